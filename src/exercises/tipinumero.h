#pragma once

#include "casuale.h"
#include "numerofisso.h"

#include <span>

// One kind of drawn number: a whole k from 1 to valori, each equally likely,
// worth k steps of so many thousandths (1000 for whole numbers, 1 for thousandths);
// a kind with no values is one step, with nothing drawn.
struct TipoNumero {
    int valori;
    int millesimi;
};

inline NumeroFisso DisegnaTipo(Casuale& casuale, const TipoNumero& tipo)
{
    const qint64 k = tipo.valori > 0 ? casuale.daUnoA(tipo.valori) : 1;
    return NumeroFisso::daMillesimi(k * tipo.millesimi);
}

// The kind first, each equally likely, then the number within it.
inline NumeroFisso DisegnaPerTipo(Casuale& casuale, std::span<const TipoNumero> tipi)
{
    return DisegnaTipo(casuale, tipi[std::size_t(casuale.intero(int(tipi.size())))]);
}
