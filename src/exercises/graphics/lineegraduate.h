#pragma once

#include "numerofisso.h"
#include "schermoesercizio.h"

#include <QPoint>
#include <QString>

#include <array>

class Casuale;
class Segmento;

inline constexpr int NumeroTacche = 21;

// The three graduated-line screens: the graduation and the vertical placing.
struct RigaLineaGraduata {
    const char* nome;
    int denominatore; // 10 or 100; 0 when drawn for each line
    int lineaY;
    int taccheLungheY;
    int taccheCorteY;
    int altoEtichetteLunghe;
    int altoEtichette;
    QPoint text1;
    PostiCornice posti;
};

constexpr PostiCornice PostiLineaGraduata(QPoint avanti, QPoint si, QPoint label1, QPoint esatti)
{
    // No and Errati stand as far from Si and Esatti on all three screens.
    return {
        { si, QSize(1095, 975) },
        { si + QPoint(-60, 30), QSize(1095, 975) },
        { label1, QSize(735, 375) },
        { esatti, QSize(975, 615) },
        { label1 + QPoint(0, 525), QSize(735, 495) },
        { esatti + QPoint(0, 525), QSize(855, 615) },
        { avanti, QSize(1935, 975) },
    };
}

inline constexpr std::array<RigaLineaGraduata, 3> FamigliaLineeGraduate { {
    { "FormGradi1", 10, 3885, 3360, 3570, 2835, 3255, { 3960, 6120 },
        PostiLineaGraduata({ 9000, 6240 }, { 6180, 360 }, { 7920, 555 }, { 8760, 450 }) },
    { "FormGradi2", 100, 4005, 3480, 3690, 2955, 3375, { 3480, 6000 },
        PostiLineaGraduata({ 8520, 6120 }, { 5700, 240 }, { 7440, 435 }, { 8280, 330 }) },
    { "FormGradi", 0, 4245, 3720, 3930, 3195, 3615, { 3960, 6240 },
        PostiLineaGraduata({ 9000, 6360 }, { 6180, 480 }, { 7920, 675 }, { 8760, 570 }) },
} };

const RigaLineaGraduata* TrovaLineaGraduata(QStringView nome);

// The X of tick i in twips: each from its own index, so nothing accumulates.
constexpr int XTacca(int i)
{
    return 300 + 500 * i;
}

// The left of a value label centred on tick i, moved in just enough to stay
// whole inside the design's width.
int SinistraEtichetta(int tacca, int larghezza);

// One line: tick i is worth (V0 + i) / denominatore.
struct LineaGraduata {
    int V0 = 1;
    int denominatore = 10;
    NumeroFisso valore(int i) const;
    // The text of a long tick: whole values without a comma.
    QString etichetta(int i) const;
};

LineaGraduata DisegnaLinea(const RigaLineaGraduata& riga, Casuale& casuale);

// The tick to ask: 1 to 19, drawn again while it is red or worth a whole number;
// -1 when no tick is left (never on a real line).
int DisegnaTacca(const LineaGraduata& linea, const std::array<bool, NumeroTacche>& rosse, Casuale& casuale);

class FormLineaGraduata : public SchermoEsercizio {
    Q_OBJECT
public:
    FormLineaGraduata(Programma& programma, const RigaLineaGraduata& riga, const QString& menuRitorno);

    void GeneraNumero();
    void ColoraLinea();

    const LineaGraduata& linea() const { return linea_; }
    int TaccaSegnata() const { return TaccaSegnata_; }
    int EsattiLinea() const { return EsattiLinea_; }

protected:
    void NuovoEsercizio() override;
    void rispostaDigitata() override;

private:
    void coloraTacca(int i, bool rossa);
    void mostraEtichetta(int i, const QString& testo);

    const RigaLineaGraduata& riga_;
    LineaGraduata linea_;
    int TaccaSegnata_ = 1;
    int EsattiLinea_ = 0;
    bool attivato_ = false;
    std::array<bool, NumeroTacche> rosse_ {};
    std::array<Segmento*, NumeroTacche> Line2 {};
    std::array<QLabel*, NumeroTacche> Label3 {};
    Segmento* Line1 = nullptr;
};
