#pragma once

#include "comune.h"
#include "numerofisso.h"
#include "schermoesercizio.h"

#include <QString>

#include <array>

class Casuale;
class QLabel;

// The eight drills that add or take away one unit, tenth, hundredth or thousandth.
struct RigaUnoPiuMeno {
    const char* nome;
    bool sottrazione;
    // Index into the four amounts (1, 0,1, 0,01, 0,001); -1 when drawn at each task.
    int passo;
};

inline constexpr std::array<RigaUnoPiuMeno, 8> FamigliaUnoPiuMeno { {
    { "Form1", false, 0 },
    { "Form3", false, 1 },
    { "Form4", false, 2 },
    { "Form5", false, -1 },
    { "Form6", true, 0 },
    { "Form7", true, 1 },
    { "Form8", true, 2 },
    { "Form9", true, -1 },
} };

const RigaUnoPiuMeno* TrovaUnoPiuMeno(QStringView nome);

using CompitoUnoPiuMeno = CompitoDigitato;

// A positive number of thousandths below 100, by one of thirteen kinds.
NumeroFisso DisegnaNumero(Casuale& casuale);
CompitoUnoPiuMeno DisegnaCompito(const RigaUnoPiuMeno& riga, Casuale& casuale);

class FormUnoPiuMeno : public SchermoEsercizio {
    Q_OBJECT
public:
    FormUnoPiuMeno(Programma& programma, const RigaUnoPiuMeno& riga, const QString& menuRitorno);

protected:
    void NuovoEsercizio() override;
    bool rispostaEsatta(NumeroFisso valore) const override;

private:
    const RigaUnoPiuMeno& riga_;
    QLabel* Label3 = nullptr;
    NumeroFisso atteso_;
};
