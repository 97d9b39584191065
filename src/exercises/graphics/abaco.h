#pragma once

#include "schermoesercizio.h"

#include <QString>

#include <array>

class Casuale;
class QLabel;
class QWidget;
class Tela;
struct StatoProgramma;

// The five rods of the abacus, tens to thousandths, and the beads on each.
inline constexpr int AsteAbaco = 5;
inline constexpr int PallineAsta = 9;
using PallineAbaco = std::array<int, AsteAbaco>;

// The bead counts held in the program-wide state, rod by rod.
PallineAbaco LeggiPalline(const StatoProgramma& stato);
void ScriviPalline(StatoProgramma& stato, const PallineAbaco& palline);

// Thousandths the beads stand for, and the beads of a number of thousandths
// from 0 to 99 999.
int MillesimiDi(const PallineAbaco& palline);
PallineAbaco PallineDi(int millesimi);

// A number to build on the abacus: its thousandths and the text shown for it.
struct CompitoDalNumero {
    int millesimi;
    QString testo;
};
CompitoDalNumero DisegnaDalNumero(Casuale& casuale);
// A number to read from the abacus, in thousandths.
int DisegnaDallAbaco(Casuale& casuale);

// Where a screen draws its abacus, in twips.
struct DisegnoAbaco {
    int t0; // top of the lowest bead
    std::array<int, AsteAbaco> sinistre; // left of the beads of each rod
    int lineaDa;
    int lineaA;
    QPoint virgola;
};

// Beads, rods, the red line over the fifth bead and the comma, on a canvas.
class Abaco {
public:
    Abaco(Tela* tela, const DisegnoAbaco& disegno);
    // Shows the counts of the program-wide state.
    void mostra(const PallineAbaco& palline);
    QWidget* pallina(int asta, int indice) const { return palline_[std::size_t(asta)][std::size_t(indice)]; }

private:
    std::array<std::array<QWidget*, PallineAsta>, AsteAbaco> palline_ {};
    std::array<QWidget*, AsteAbaco> fili_ {};
};

// From the number to the abacus: the pupil adds beads with the left button and
// takes them away with the right one, then confirms.
class For9999a : public SchermoEsercizio {
    Q_OBJECT
public:
    For9999a(Programma& programma, const QString& menuRitorno);

    void premutaAsta(int asta, Qt::MouseButton bottone);
    void Ricomincia();
    void Conferma();

protected:
    void NuovoEsercizio() override;

private:
    // A rod's beads and the number built so far, to a screen reader.
    void annunciaAsta(int asta);

    Abaco abaco_;
    QLabel* EtichettaNumero = nullptr;
    std::array<QWidget*, AsteAbaco> aste_ {};
    QWidget* Bot_ricomincia = nullptr;
    QWidget* BottoneConferma = nullptr;
};

// From the abacus to the number: the pupil types the number the beads show.
class For9999b : public SchermoEsercizio {
    Q_OBJECT
public:
    For9999b(Programma& programma, const QString& menuRitorno);

protected:
    void NuovoEsercizio() override;

private:
    Abaco abaco_;
};
