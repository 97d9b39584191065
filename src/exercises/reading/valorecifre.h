#pragma once

#include "cifregrandi.h"
#include "numerofisso.h"

// One task of "Il valore delle cifre": the number, the red digit and its value.
struct CompitoValore {
    NumeroInCifre numero;
    int posto = Unita;
    NumeroFisso atteso;
};

// A number of one of ten kinds, then a place drawn until it is one written.
CompitoValore DisegnaCompitoValore(Casuale& casuale);

// One digit is red; the pupil types what it is worth.
class Form16 : public SchermoCifre {
    Q_OBJECT
public:
    Form16(Programma& programma, const QString& menuRitorno);

protected:
    void NuovoEsercizio() override;
};
