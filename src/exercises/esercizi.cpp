#include "esercizi.h"

#include "calculation/unopiumeno.h"
#include "graphics/coloragriglia.h"
#include "graphics/partecolorata.h"
#include "reading/riconosci.h"
#include "reading/valorecifre.h"

Schermata* CreaEsercizio(QStringView nome, Programma& programma, const QString& menuRitorno)
{
    if (const RigaUnoPiuMeno* riga = TrovaUnoPiuMeno(nome))
        return new FormUnoPiuMeno(programma, *riga, menuRitorno);
    if (const RigaColora* riga = TrovaColora(nome))
        return new FormColora(programma, *riga, menuRitorno);
    if (const RigaParte* riga = TrovaParte(nome))
        return new FormParte(programma, *riga, menuRitorno);
    if (const RigaRiconosci* riga = TrovaRiconosci(nome))
        return new FormRiconosci(programma, *riga, menuRitorno);
    if (nome == QLatin1String("Form16"))
        return new Form16(programma, menuRitorno);
    return nullptr;
}

bool EsercizioDisponibile(QStringView nome)
{
    return TrovaUnoPiuMeno(nome) || TrovaColora(nome) || TrovaParte(nome) || TrovaRiconosci(nome)
        || nome == QLatin1String("Form16");
}
