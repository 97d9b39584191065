#include "esercizi.h"

#include "calculation/perdieci.h"
#include "calculation/unopiumeno.h"
#include "graphics/coloragriglia.h"
#include "graphics/partecolorata.h"
#include "reading/maggioreminore.h"
#include "reading/ordinanumeri.h"

Schermata* CreaEsercizio(QStringView nome, Programma& programma, const QString& menuRitorno)
{
    if (const RigaUnoPiuMeno* riga = TrovaUnoPiuMeno(nome))
        return new FormUnoPiuMeno(programma, *riga, menuRitorno);
    if (const RigaPerDieci* riga = TrovaPerDieci(nome))
        return new FormPerDieci(programma, *riga, menuRitorno);
    if (nome == u"Formmag")
        return new Formmag(programma, menuRitorno);
    if (nome == u"Formord")
        return new Formord(programma, menuRitorno);
    if (const RigaColora* riga = TrovaColora(nome))
        return new FormColora(programma, *riga, menuRitorno);
    if (const RigaParte* riga = TrovaParte(nome))
        return new FormParte(programma, *riga, menuRitorno);
    return nullptr;
}

bool EsercizioDisponibile(QStringView nome)
{
    return TrovaUnoPiuMeno(nome) || TrovaPerDieci(nome) || nome == u"Formmag" || nome == u"Formord"
        || TrovaColora(nome) || TrovaParte(nome);
}
