#pragma once

#include "carattere.h"
#include "numerofisso.h"
#include "schermoesercizio.h"

#include <QRect>
#include <QString>

#include <array>

class Casuale;
class QLabel;

// One task of a screen where the pupil types a number after a line of text.
struct CompitoScritto {
    QString riga; // the caption of Label3
    NumeroFisso corrente; // what NumeroCorrente holds
    NumeroFisso atteso; // the value of the right answer
};

// A quantity in words of place value, to be written as a number.
CompitoScritto DisegnaScriviNumero(Casuale& casuale);
// Hundredths below one, to be completed to the unit.
CompitoScritto DisegnaCompletaUnita(Casuale& casuale);
// A number padded with zeros on both sides, to be written without them.
CompitoScritto DisegnaZeriInutili(Casuale& casuale);

// The number written without any useless zero: no leading zero, no trailing
// decimal zero, no comma when it is whole, groups of three with ".".
QString TestoSenzaZeriInutili(NumeroFisso numero);
// Whether a typed text is the number written without useless zeros; a blank
// may stand for the group point, as everywhere a number is typed.
bool ScrittoSenzaZeriInutili(QStringView scritto, NumeroFisso numero);

enum class StileRiga {
    Riquadro, // white box with a border, text centred
    Trasparente, // on the background, text aligned right
};

// The typed screens that show one line and take one number.
struct RigaScritta {
    const char* nome;
    CompitoScritto (*disegna)(Casuale&);
    QRect label3;
    StileRiga stile;
    Carattere carattere;
    QRect text1;
    int lunghezza;
    const char* label4; // a fixed caption after the answer box, or nullptr
    QRect postoLabel4;
    // The answer is compared as written, not by its value.
    bool senzaZeriInutili;
};

inline constexpr std::array<RigaScritta, 3> FamigliaScritta { {
    { "Form10", DisegnaScriviNumero, { 960, 2160, 7920, 840 }, StileRiga::Riquadro, Caratteri::Arial36,
        { 3240, 4200, 3345, 930 }, 8, nullptr, {}, false },
    { "Form2", DisegnaCompletaUnita, { 480, 3480, 3405, 1230 }, StileRiga::Trasparente, Caratteri::Arial48,
        { 3960, 3480, 3465, 1065 }, 5, "=1", { 7560, 3480, 1290, 1215 }, false },
    { "Form20", DisegnaZeriInutili, { 960, 2160, 7920, 840 }, StileRiga::Riquadro, Caratteri::Arial36,
        { 2520, 4200, 4785, 930 }, 11, nullptr, {}, true },
} };

const RigaScritta* TrovaScritta(QStringView nome);

class FormScritto : public SchermoEsercizio {
    Q_OBJECT
public:
    FormScritto(Programma& programma, const RigaScritta& riga, const QString& menuRitorno);

protected:
    void NuovoEsercizio() override;
    bool rispostaEsatta(NumeroFisso valore) const override;

private:
    const RigaScritta& riga_;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    NumeroFisso atteso_;
};
