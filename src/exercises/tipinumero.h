#pragma once

#include "casuale.h"
#include "numerofisso.h"

#include <span>

// One kind of drawn number: a whole k from 1 to valori, each equally likely,
// worth k steps of so many thousandths (1000 for whole numbers, 1 for thousandths).
struct TipoNumero {
    int valori;
    int millesimi;
};

inline NumeroFisso DisegnaTipo(Casuale& casuale, const TipoNumero& tipo)
{
    return NumeroFisso::daMillesimi(qint64(casuale.daUnoA(tipo.valori)) * tipo.millesimi);
}

// The kind first, each equally likely, then the number within it.
inline NumeroFisso DisegnaPerTipo(Casuale& casuale, std::span<const TipoNumero> tipi)
{
    return DisegnaTipo(casuale, tipi[std::size_t(casuale.intero(int(tipi.size())))]);
}
