#pragma once

#include "comune.h"
#include "numerofisso.h"
#include "schermoesercizio.h"

#include <QString>

#include <array>

class Casuale;
class CasellaRisposta;
class QLabel;

// The twin drills that multiply or divide by 10, 100 and 1.000, under a chart
// of the place names. The two differ in the operation and in their places.
struct RigaPerDieci {
    const char* nome;
    bool divisione;
    int sinistraTabella; // left of the "k" box; the others follow every 1320 twips
    int sinistraLabel3;
    int larghezzaText1;
    PostiCornice posti;
};

inline constexpr std::array<RigaPerDieci, 2> FamigliaPerDieci { {
    { "Formx10", false, 480, 840, 4050,
        { { 7380, 390, 1095, 975 }, { 7320, 420, 1095, 975 }, { 9000, 465, 735, 375 },
            { 9840, 360, 975, 615 }, { 9000, 990, 735, 495 }, { 9840, 885, 855, 615 },
            { 8880, 6390, 1935, 975 } } },
    { "Formd10", true, 600, 960, 3810,
        { { 7500, 390, 1095, 975 }, { 7440, 420, 1095, 975 }, { 9120, 465, 735, 375 },
            { 9960, 360, 975, 615 }, { 9120, 990, 735, 495 }, { 9960, 885, 855, 615 },
            { 9000, 6390, 1935, 975 } } },
} };

const RigaPerDieci* TrovaPerDieci(QStringView nome);

using CompitoPerDieci = CompitoDigitato;

// A positive number with at most two decimals, by one of nine kinds.
NumeroFisso DisegnaNumeroPerDieci(Casuale& casuale);
CompitoPerDieci DisegnaCompito(const RigaPerDieci& riga, Casuale& casuale);

class FormPerDieci : public SchermoEsercizio {
    Q_OBJECT
public:
    FormPerDieci(Programma& programma, const RigaPerDieci& riga, const QString& menuRitorno);

    // The counts start from zero each time the screen is shown.
    void attiva() override;

protected:
    void NuovoEsercizio() override;
    bool rispostaEsatta(NumeroFisso valore) const override;

private:
    const RigaPerDieci& riga_;
    std::array<QLabel*, 7> EtNumero {};
    QLabel* Label3 = nullptr;
    NumeroFisso atteso_;
};
