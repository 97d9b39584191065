#pragma once

#include "numerofisso.h"
#include "schermoesercizio.h"

#include <QString>

#include <array>

class Casuale;
class QLabel;

// A number given place by place, "  da 3  d 4", to be written as 30,4.
struct CompitoCifrePosti {
    int schema = 0; // 1 to 30: which places are named
    std::array<int, 7> cifre {}; // thousands to thousandths; 0 where not named
    QString testo;
    NumeroFisso valore;
};

CompitoCifrePosti DisegnaCifrePosti(Casuale& casuale);

class FormSimb : public SchermoEsercizio {
    Q_OBJECT
public:
    FormSimb(Programma& programma, const QString& menuRitorno);

    void attiva() override;

protected:
    void NuovoEsercizio() override;

private:
    QLabel* EtichettaNumero = nullptr;
};
