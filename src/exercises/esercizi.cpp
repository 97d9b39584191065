#include "esercizi.h"

#include "calculation/perdieci.h"
#include "calculation/unopiumeno.h"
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
    return nullptr;
}

bool EsercizioDisponibile(QStringView nome)
{
    return TrovaUnoPiuMeno(nome) != nullptr || TrovaPerDieci(nome) != nullptr || nome == u"Formmag"
        || nome == u"Formord";
}
