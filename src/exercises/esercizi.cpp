#include "esercizi.h"

#include "calculation/cifreposti.h"
#include "calculation/equivalenze.h"
#include "calculation/unopiumeno.h"
#include "graphics/coloragriglia.h"
#include "graphics/partecolorata.h"
#include "reading/parolesimboli.h"

Schermata* CreaEsercizio(QStringView nome, Programma& programma, const QString& menuRitorno)
{
    if (const RigaUnoPiuMeno* riga = TrovaUnoPiuMeno(nome))
        return new FormUnoPiuMeno(programma, *riga, menuRitorno);
    if (const RigaColora* riga = TrovaColora(nome))
        return new FormColora(programma, *riga, menuRitorno);
    if (const RigaParte* riga = TrovaParte(nome))
        return new FormParte(programma, *riga, menuRitorno);
    if (const RigaParoleSimboli* riga = TrovaParoleSimboli(nome))
        return new FormParoleSimboli(programma, *riga, menuRitorno);
    if (nome == u"FormSimb")
        return new FormSimb(programma, menuRitorno);
    if (nome == u"FormeqL")
        return new FormeqL(programma, menuRitorno);
    return nullptr;
}

bool EsercizioDisponibile(QStringView nome)
{
    return TrovaUnoPiuMeno(nome) || TrovaColora(nome) || TrovaParte(nome) || TrovaParoleSimboli(nome)
        || nome == u"FormSimb" || nome == u"FormeqL";
}
