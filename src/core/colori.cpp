#include "colori.h"

#include "casuale.h"

quint32 ColoreCasuale(Casuale& casuale)
{
    return TabellaColori[std::size_t(casuale.intero(int(TabellaColori.size())))];
}
