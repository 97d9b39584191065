#include "esercizi.h"

#include "calculation/colonna.h"
#include "calculation/perdieci.h"
#include "calculation/unopiumeno.h"
#include "graphics/abaco.h"
#include "graphics/coloragriglia.h"
#include "graphics/lineegraduate.h"
#include "graphics/numerazioni.h"
#include "graphics/partecolorata.h"
#include "reading/caselleabaco.h"
#include "reading/frazione.h"
#include "reading/maggioreminore.h"
#include "reading/ordinanumeri.h"
#include "reading/scrivinumero.h"

namespace {
constexpr QStringView NomeForm17 = u"Form17";
} // namespace
#include "reading/riconosci.h"
#include "reading/valorecifre.h"

Schermata* CreaEsercizio(QStringView nome, Programma& programma, const QString& menuRitorno)
{
    if (const RigaUnoPiuMeno* riga = TrovaUnoPiuMeno(nome))
        return new FormUnoPiuMeno(programma, *riga, menuRitorno);
    if (const RigaColonna* riga = TrovaColonna(nome))
        return new FormColonna(programma, *riga, menuRitorno);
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
    if (const RigaCaselleAbaco* riga = TrovaCaselleAbaco(nome))
        return new FormCaselleAbaco(programma, *riga, menuRitorno);
    if (nome == u"For9999a")
        return new For9999a(programma, menuRitorno);
    if (nome == u"For9999b")
        return new For9999b(programma, menuRitorno);
    if (const RigaNumerazione* riga = TrovaNumerazione(nome))
        return new FormNumerazione(programma, *riga, menuRitorno);
    if (const RigaLineaGraduata* riga = TrovaLineaGraduata(nome))
        return new FormLineaGraduata(programma, *riga, menuRitorno);
    if (const RigaScritta* riga = TrovaScritta(nome))
        return new FormScritto(programma, *riga, menuRitorno);
    if (nome == NomeForm17)
        return new Form17(programma, menuRitorno);
    if (const RigaRiconosci* riga = TrovaRiconosci(nome))
        return new FormRiconosci(programma, *riga, menuRitorno);
    if (nome == u"Form16")
        return new Form16(programma, menuRitorno);
    return nullptr;
}

bool EsercizioDisponibile(QStringView nome)
{
    return TrovaUnoPiuMeno(nome) || TrovaColora(nome) || TrovaParte(nome) || TrovaCaselleAbaco(nome)
        || nome == u"For9999a" || nome == u"For9999b" || TrovaNumerazione(nome) || TrovaLineaGraduata(nome)
        || TrovaColonna(nome) || TrovaPerDieci(nome) || nome == u"Formmag" || nome == u"Formord"
        || TrovaScritta(nome) || nome == NomeForm17 || TrovaRiconosci(nome) || nome == u"Form16";
}
