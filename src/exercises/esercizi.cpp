#include "esercizi.h"

#include "calculation/colonna.h"
#include "calculation/unopiumeno.h"

Schermata* CreaEsercizio(QStringView nome, Programma& programma, const QString& menuRitorno)
{
    if (const RigaUnoPiuMeno* riga = TrovaUnoPiuMeno(nome))
        return new FormUnoPiuMeno(programma, *riga, menuRitorno);
    if (const RigaColonna* riga = TrovaColonna(nome))
        return new FormColonna(programma, *riga, menuRitorno);
    return nullptr;
}

bool EsercizioDisponibile(QStringView nome)
{
    return TrovaUnoPiuMeno(nome) != nullptr || TrovaColonna(nome) != nullptr;
}
