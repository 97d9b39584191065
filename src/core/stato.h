#pragma once

#include "numerofisso.h"

#include <QSizeF>
#include <QString>

#include <array>
#include <limits>

// A count of answers: signed 16 bits, and it stays at its top rather than wrap.
class Conteggio {
public:
    static constexpr qint16 Massimo = std::numeric_limits<qint16>::max();
    qint16 valore() const { return valore_; }
    void aggiungiUno()
    {
        if (valore_ < Massimo)
            ++valore_;
    }
    void azzera() { valore_ = 0; }

private:
    qint16 valore_ = 0;
};

// The program-wide values every screen shares; one per run.
struct StatoProgramma {
    Conteggio ContaEsatti;
    Conteggio ContaErrati;
    bool SuoniAttivi = true;
    bool NumeroValido = false;
    NumeroFisso NumeroCorrente;
    double ValoreAtteso = 0.0;
    std::array<QString, 7> NomiPosizioni;
    QSizeF DimensioniSchermo;
    // The beads on the five rods of the abacus screens: whole counts from 0 to 9.
    int PallineDecine = 0;
    int PallineUnita = 0;
    int PallineDecimi = 0;
    int PallineCentesimi = 0;
    int PallineMillesimi = 0;

    void azzeraConteggi()
    {
        ContaEsatti.azzera();
        ContaErrati.azzera();
    }
};
