#pragma once

#include "carattere.h"
#include "schermoesercizio.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

class Casuale;
class Etichetta;
class QLabel;
class QPushButton;
struct Trascinato;

// The three screens where pieces are dragged into the seven boxes of the abacus,
// from the thousands to the thousandths: the place symbols themselves, or the
// digits of a number written in a unit.
enum class PezziAbaco { Simboli, Cifre };

struct RigaCaselleAbaco {
    const char* nome;
    PezziAbaco pezzi;
    std::array<const char*, 7> posizioni; // the screen's NomiPosizioni
    bool unitaEstratta; // the unit of the number is drawn and shown in front of it
    // Places in twips.
    int altoCaselle;
    std::array<int, 7> sinistreCaselle;
    QSize caselle;
    Carattere carattereCaselle;
    int altoIntestazioni; // 0: no column headings
    std::array<int, 7> sinistreIntestazioni;
    int altoBottoni;
    std::array<int, 7> sinistreBottoni; // as many as the pieces
    QSize bottoni;
    Carattere carattereBottoni;
    const char* nomeGrigi; // the grey copies of the digits; nullptr where there are none
    std::array<QPoint, 2> virgole;
    QPoint unita;
    PostiCornice cornice;
};

inline constexpr std::array<const char*, 7> Intestazioni { "uk", "h", "da", "u", "d", "c", "m" };

inline constexpr std::array<RigaCaselleAbaco, 3> FamigliaCaselleAbaco { {
    { "FormOrdl", PezziAbaco::Simboli, { "uK", "h", "da", "u", "d", "c", "m" }, false, 2160,
        { 360, 1920, 3480, 5040, 6600, 8160, 9720 }, { 1305, 1005 }, { "Arial", 36 }, 0, {}, 4320,
        { 360, 1920, 3480, 5040, 6600, 8160, 9720 }, { 1300, 1000 }, { "Arial", 27.75 }, nullptr, {}, {},
        { { 7140, 270, 1095, 975 }, { 7080, 300, 1095, 975 }, { 8760, 345, 735, 375 },
            { 9600, 240, 975, 615 }, { 8760, 870, 735, 495 }, { 9600, 765, 855, 615 },
            { 8880, 6480, 1935, 975 } } },
    { "FormInsL1", PezziAbaco::Cifre, { "k", "h", "da", "u", "d", "c", "m" }, false, 2520,
        { 480, 2160, 3600, 4920, 6480, 7920, 9360 }, { 1200, 1200 }, { "Arial", 48 }, 2040,
        { 720, 2640, 3960, 5280, 6840, 8400, 9720 }, 5400, { 3120, 4800, 6480 }, { 1200, 1200 },
        { "Arial", 48 }, "Label3", { { { 4440, 5640 }, { 6120, 5640 } } }, {},
        { { 7620, 270, 1095, 975 }, { 7560, 300, 1095, 975 }, { 9240, 345, 735, 375 },
            { 10080, 240, 975, 615 }, { 9240, 870, 735, 495 }, { 10080, 765, 855, 615 },
            { 9360, 6480, 1935, 975 } } },
    { "FormInsL", PezziAbaco::Cifre, { "uk", "h", "da", "u", "d", "c", "m" }, true, 2400,
        { 720, 2400, 3840, 5280, 6840, 8280, 9720 }, { 1200, 1200 }, { "Arial", 48 }, 1920,
        { 960, 2880, 4200, 5640, 7200, 8760, 10080 }, 5280, { 3480, 5160, 6840 }, { 1200, 1200 },
        { "Arial", 48 }, "Label6", { { { 4800, 5520 }, { 6480, 5520 } } }, { 240, 5280 },
        { { 7740, 270, 1095, 975 }, { 7680, 300, 1095, 975 }, { 9360, 345, 735, 375 },
            { 10200, 240, 975, 615 }, { 9360, 870, 735, 495 }, { 10200, 765, 855, 615 },
            { 9240, 6600, 1935, 975 } } },
} };

const RigaCaselleAbaco* TrovaCaselleAbaco(QStringView nome);

// The seven symbols handed out to the seven buttons in a shuffled order.
std::array<QString, 7> MescolaSimboli(const std::array<const char*, 7>& simboli, Casuale& casuale);

// A number to put into the boxes: its digits left to right, the place of each
// (0 to 6, the column order), and the comma shown after the first or the second
// digit (-1: none).
struct CompitoCifre {
    int unita;
    std::vector<int> cifre;
    std::vector<int> posti;
    int virgola;
};
CompitoCifre DisegnaCifre(bool unitaEstratta, Casuale& casuale);

class FormCaselleAbaco : public SchermoEsercizio {
    Q_OBJECT
public:
    FormCaselleAbaco(Programma& programma, const RigaCaselleAbaco& riga, const QString& menuRitorno);

    void attiva() override;
    // A piece let go on a box, by the mouse or by the accessibility "Posa".
    void rilasciata(int casella, const Trascinato& pezzo);

protected:
    void NuovoEsercizio() override;

private:
    void disegnaSimboli();
    void disegnaCifre();
    // The task and the keys that move the pieces, at every piece.
    void descriviPezzi(const QString& compito);
    void scriviCasella(int casella, const QString& testo);
    void scriviBottone(QPushButton* bottone, const QString& testo);

    const RigaCaselleAbaco& riga_;
    std::array<Etichetta*, 7> EtNumero {};
    std::vector<QPushButton*> ComandoNumero;
    std::vector<QLabel*> grigi_;
    std::array<QLabel*, 2> virgola {};
    QLabel* Label3 = nullptr; // the unit in front of the digits
    int piazzati_ = 0;
    int necessari_ = 0;
};
