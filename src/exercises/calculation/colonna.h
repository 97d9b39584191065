#pragma once

#include "schermoesercizio.h"

#include <QString>

#include <array>

class Casuale;
class CasellaRisposta;
class Etichetta;
struct Trascinato;

// The column addition and the column subtraction. The subtraction is the
// addition with the differences of its row: sign, words, borrowing, and the
// larger number always in the first row.
struct RigaColonna {
    const char* nome;
    bool sottrazione;
    const char* segno;
    // Width of the sign on the task line in twips; 0: fitted to its text.
    int larghezzaSegno;
    // What the two numbers are called in the instructions.
    const char* numero;
    const char* verbo;
    const char* scrivi;
    // The vertical stroke of the sign right of the grid.
    bool lineaVerticale;
};

inline constexpr std::array<RigaColonna, 2> FamigliaColonna { {
    { "FormCola", false, "+", 0, "addendo", "Somma", "Scrivine", true },
    { "FormColb", true, "-", 255, "numero", "Sottrai", "Scrivi", false },
} };

const RigaColonna* TrovaColonna(QStringView nome);

// The six digits of a number, from the hundreds to the thousandths.
inline constexpr int Colonne = 6;
using Cifre = std::array<int, Colonne>;

// A positive number of thousandths up to 399 000, by one of nine kinds.
int DisegnaNumeroColonna(Casuale& casuale);
Cifre CifreDi(int millesimi);
int MillesimiDi(const Cifre& cifre);
// The result column by column from the thousandths, with the carry or the borrow.
Cifre CifreRisultato(const RigaColonna& riga, const Cifre& primo, const Cifre& secondo);

// The captions of one number on the task line: hundreds, tens, units, comma,
// tenths, hundredths, thousandths; empty where the label is hidden.
inline constexpr int PezziNumero = 7;
std::array<QString, PezziNumero> DidascalieNumero(int millesimi);
// Index of a column's digit among the pieces of the task line.
constexpr int PezzoDellaColonna(int colonna)
{
    return colonna < 3 ? colonna : colonna + 1;
}

// The result on the task line, without a comma when it is whole.
QString TestoRisultato(const Cifre& risultato);

QString IstruzioneIncolonna(const RigaColonna& riga, int numero);
QString IstruzioneColonna(const RigaColonna& riga, int colonna);

struct CompitoColonna {
    int primo;
    int secondo;
    Cifre cifre1;
    Cifre cifre2;
    Cifre risultato;
};

CompitoColonna DisegnaCompito(const RigaColonna& riga, Casuale& casuale);

class FormColonna : public SchermoEsercizio {
    Q_OBJECT
public:
    FormColonna(Programma& programma, const RigaColonna& riga, const QString& menuRitorno);

    void Controlla1();
    void Controlla2();
    void PassaAlSecondo();

protected:
    void NuovoEsercizio() override;

private:
    enum class Fase { PrimoNumero, SecondoNumero, Calcolo, Risolto };

    void mostraNumero(int numero, int millesimi);
    void rendiTrascinabili(int numero);
    void disponiRiga();
    void rilascio(int numero, int colonna, const Trascinato& trascinato);
    void invioColonna(int colonna);
    void nominaCasella(int numero, int colonna);
    void scriviRisultato(const QString& testo);

    const RigaColonna& riga_;
    QLabel* Label3 = nullptr;
    QLabel* Piu = nullptr;
    QLabel* Uguale = nullptr;
    QLabel* Lris = nullptr;
    // The two numbers on the task line, and their rows of the grid.
    std::array<std::array<Etichetta*, PezziNumero>, 2> numeri_ {};
    std::array<std::array<Etichetta*, Colonne>, 2> griglia_ {};
    std::array<CasellaRisposta*, Colonne> risultato_ {};
    CompitoColonna compito_ {};
    std::array<int, 2> DaIncolonnare { 0, 0 };
    Fase fase_ = Fase::PrimoNumero;
};
