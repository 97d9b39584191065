#pragma once

#include "numerofisso.h"
#include "schermoesercizio.h"

#include <QString>

class Casuale;
class QLabel;

// A decimal fraction: the captions of its two terms and its value.
struct CompitoFrazione {
    QString numeratore; // padded with blanks, so that its underline is the fraction bar
    QString denominatore;
    NumeroFisso valore;
};

CompitoFrazione DisegnaFrazione(Casuale& casuale);

// "Dalla frazione al numero decimale": the fraction in a white box, the answer
// on the release of Enter.
class Form17 : public SchermoEsercizio {
    Q_OBJECT
public:
    Form17(Programma& programma, const QString& menuRitorno);
    void attiva() override;

protected:
    void NuovoEsercizio() override;

private:
    // Sizes a term to its text and centres it across the white box.
    void centra(QLabel* termine, int alto);

    QLabel* Picture1 = nullptr;
    QLabel* Numeratore = nullptr;
    QLabel* Denominatore = nullptr;
};
