#pragma once

#include "numerofisso.h"
#include "schermoesercizio.h"

#include <QString>

#include <array>

class Casuale;
class QLabel;
class QPushButton;

// The three signs in the order of their buttons.
enum class Segno { Maggiore, Minore, Uguale };

// Two numbers side by side, and the sign that stands between them.
struct CompitoConfronto {
    NumeroFisso sinistro;
    NumeroFisso destro;
    Segno segno;
};

// Each number by a kind of its own, then the larger brought within 5 of the other.
CompitoConfronto DisegnaConfronto(Casuale& casuale);
// How a number of this screen is written: no grouping, no trailing zeros.
QString TestoConfronto(NumeroFisso valore);

class Formmag : public SchermoEsercizio {
    Q_OBJECT
public:
    Formmag(Programma& programma, const QString& menuRitorno);

    // The counts start from zero each time the screen is shown.
    void attiva() override;

protected:
    void NuovoEsercizio() override;

private:
    void comandoClick(int indice);
    void mostraSegno(const QString& segno);

    std::array<QLabel*, 2> EtNumero {};
    QLabel* Label3 = nullptr;
    std::array<QPushButton*, 3> comando {};
    Segno giusto_ = Segno::Uguale;
};
