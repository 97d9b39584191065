#include "esercizi.h"

#include "calculation/colonna.h"
#include "calculation/unopiumeno.h"
#include "graphics/coloragriglia.h"
#include "graphics/partecolorata.h"

Schermata* CreaEsercizio(QStringView nome, Programma& programma, const QString& menuRitorno)
{
    if (const RigaUnoPiuMeno* riga = TrovaUnoPiuMeno(nome))
        return new FormUnoPiuMeno(programma, *riga, menuRitorno);
    if (const RigaColonna* riga = TrovaColonna(nome))
        return new FormColonna(programma, *riga, menuRitorno);
    if (const RigaColora* riga = TrovaColora(nome))
        return new FormColora(programma, *riga, menuRitorno);
    if (const RigaParte* riga = TrovaParte(nome))
        return new FormParte(programma, *riga, menuRitorno);
    return nullptr;
}

bool EsercizioDisponibile(QStringView nome)
{
    return TrovaUnoPiuMeno(nome) || TrovaColonna(nome) || TrovaColora(nome) || TrovaParte(nome);
}
