#include "esercizi.h"

#include "calculation/unopiumeno.h"
#include "graphics/coloragriglia.h"
#include "graphics/partecolorata.h"
#include "reading/frazione.h"
#include "reading/scrivinumero.h"

namespace {
constexpr QStringView NomeForm17 = u"Form17";
} // namespace

Schermata* CreaEsercizio(QStringView nome, Programma& programma, const QString& menuRitorno)
{
    if (const RigaUnoPiuMeno* riga = TrovaUnoPiuMeno(nome))
        return new FormUnoPiuMeno(programma, *riga, menuRitorno);
    if (const RigaColora* riga = TrovaColora(nome))
        return new FormColora(programma, *riga, menuRitorno);
    if (const RigaParte* riga = TrovaParte(nome))
        return new FormParte(programma, *riga, menuRitorno);
    if (const RigaScritta* riga = TrovaScritta(nome))
        return new FormScritto(programma, *riga, menuRitorno);
    if (nome == NomeForm17)
        return new Form17(programma, menuRitorno);
    return nullptr;
}

bool EsercizioDisponibile(QStringView nome)
{
    return TrovaUnoPiuMeno(nome) || TrovaColora(nome) || TrovaParte(nome) || TrovaScritta(nome)
        || nome == NomeForm17;
}
