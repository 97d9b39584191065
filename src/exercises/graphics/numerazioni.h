#pragma once

#include "carattere.h"
#include "numerofisso.h"
#include "schermoesercizio.h"

#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class Casuale;
class CasellaRisposta;
class Riquadro;
class Segmento;

// How the step of a counting sequence is drawn.
enum class PassiNumerazione {
    Decimi, // 1 to 9 tenths
    DecimiGrandi, // 6 to 19 tenths
    Centesimi, // 1 to 9, 10 to 90, or 25, 50, 75 hundredths
    CentesimiMisti, // as above, or 25 to 175 by 25, or 15, 30, 45
    DecimiInversi, // 1 to 9, 11 or 12 tenths, 12 drawn twice as often
};

// The picture beside the sequence.
enum class FiguraNumerazione {
    DieciUnita, // ten units of ten strips
    TreUnita, // three units of a hundred cells
    QuadratiEUnita, // twelve whole-unit squares and one unit of a hundred cells
};

// The six counting-sequence screens.
struct RigaNumerazione {
    const char* nome;
    PassiNumerazione passi;
    FiguraNumerazione figura;
    // The last term is at most this many tenths or hundredths; the picture
    // follows the terms up to it.
    int limite;
    int denominatore;
    bool indietro;
    // The sequence runs to the last box; the boxes past the limit are yellow.
    bool finoAllUltima;
    int altoRighe;
    QRect postoLabel4;
    Carattere carattereLabel4;
    quint32 sfondo;
    const char* istruzione; // empty: written by each task
};

inline constexpr const char* IstruzioneAvanti
    = "Parti da 0 e completa la numerazione aggiungendo sempre il numero richiesto nella casella verde.\r\n"
      "Aiutati osservando la parte colorata.";
inline constexpr const char* IstruzioneGialle
    = "Parti da 0 e completa la numerazione aggiungendo sempre sempre il numero richiesto nella casella "
      "verde.\r\nAiutati prima osservando la parte colorata: dove le caselle di testo sono gialle il disegno "
      "non ti aiuta più.";

inline constexpr std::array<RigaNumerazione, 6> FamigliaNumerazioni { {
    { "Form12", PassiNumerazione::Decimi, FiguraNumerazione::DieciUnita, 99, 10, false, false, 4560,
        { 240, 7320, 9015, 735 }, Carattere { "Arial", 9.75 }, 0xFFFF80, IstruzioneAvanti },
    { "Form13", PassiNumerazione::DecimiGrandi, FiguraNumerazione::DieciUnita, 99, 10, false, true, 4440,
        { 240, 7200, 9015, 735 }, Carattere { "Arial", 9 }, 0xFFFFC0, IstruzioneGialle },
    { "Form14", PassiNumerazione::Centesimi, FiguraNumerazione::TreUnita, 300, 100, false, false, 4560,
        { 240, 7320, 9015, 735 }, Carattere { "Arial", 9.75 }, 0xC0FFC0, IstruzioneAvanti },
    { "Form15", PassiNumerazione::CentesimiMisti, FiguraNumerazione::QuadratiEUnita, 1100, 100, false, false,
        4560, { 240, 7320, 9015, 735 }, Carattere { "Arial", 9.75 }, 0xFFC0FF, IstruzioneAvanti },
    { "Form18", PassiNumerazione::DecimiInversi, FiguraNumerazione::DieciUnita, 99, 10, true, false, 4560,
        { 240, 7320, 9015, 615 }, Carattere { "Arial", 9.75 }, 0xFFFF80, "" },
    { "Form19", PassiNumerazione::Centesimi, FiguraNumerazione::TreUnita, 300, 100, true, false, 4440,
        { 240, 7200, 9015, 615 }, Carattere { "Arial", 9.75 }, 0xC0FFC0, "" },
} };

const RigaNumerazione* TrovaNumerazione(QStringView nome);

inline constexpr int UltimoIndiceCaselle = 18;

// One sequence. Values of the picture are whole counts of the smallest part
// (tenths or hundredths).
struct CompitoNumerazione {
    int Passo = 1;
    int UltimaCasella = 0;
    // The box whose right term ends the sequence.
    int fine = 0;
    int limite = 99;
    int denominatore = 10;
    bool indietro = false;
    bool finoAllUltima = false;
    QString label3;
    QString label4; // empty when the instruction is fixed

    NumeroFisso passo() const;
    // The term expected in box i.
    NumeroFisso atteso(int i) const;
    bool visibile(int i) const { return finoAllUltima || i <= UltimaCasella; }
    bool gialla(int i) const { return finoAllUltima && i > UltimaCasella; }
    // The picture at the start of the sequence.
    int figuraIniziale() const;
    // The picture after a right term in box i, short of the end: the value of the
    // next term, or nothing when that value lies past what the picture follows.
    std::optional<int> figuraDopo(int i) const;
};

CompitoNumerazione DisegnaNumerazione(const RigaNumerazione& riga, Casuale& casuale);

class FormNumerazione : public SchermoEsercizio {
    Q_OBJECT
public:
    FormNumerazione(Programma& programma, const RigaNumerazione& riga, const QString& menuRitorno);

    const CompitoNumerazione& compito() const { return compito_; }

protected:
    void NuovoEsercizio() override;

private:
    void rispostaTermine(int i);
    void mostraFigura(int valore);
    void coloraCasella(int i, bool gialla);

    const RigaNumerazione& riga_;
    CompitoNumerazione compito_;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    std::array<CasellaRisposta*, UltimoIndiceCaselle + 1> caselle_ {};
    std::array<bool, UltimoIndiceCaselle + 1> gialle_ {};
    std::vector<Riquadro*> unita_;
    std::vector<Segmento*> quadrati_;
};
