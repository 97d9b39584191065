#pragma once

#include "numerofisso.h"
#include "schermoesercizio.h"

#include <QString>

#include <array>

class Casuale;
class QLabel;

// The seven units, from the thousands (0) to the thousandths (6).
inline constexpr std::array<const char*, 7> SimboliUnita { "k", "h", "da", "u", "d", "c", "m" };

// One equivalence: "da 4,5 = u " and the answer 45.
struct CompitoEquivalenza {
    int partenza = 0; // the unit the number is given in
    int tipo = 0; // 1-based kind of the number, within the table of its unit
    int arrivo = 0; // the unit asked for
    NumeroFisso numero; // as shown
    NumeroFisso atteso;
    QString testo;
};

// Draws the starting unit, the kind of number, the number and the unit asked for.
// The starting unit is named from nomi, the unit asked for from SimboliUnita.
CompitoEquivalenza DisegnaEquivalenza(const std::array<QString, 7>& nomi, Casuale& casuale);

class FormeqL : public SchermoEsercizio {
    Q_OBJECT
public:
    FormeqL(Programma& programma, const QString& menuRitorno);

    void attiva() override;

protected:
    void NuovoEsercizio() override;
    bool rispostaEsatta(NumeroFisso valore) const override;

private:
    std::array<QLabel*, 7> EtNumero {};
    QLabel* Label3 = nullptr;
    NumeroFisso atteso_;
};
