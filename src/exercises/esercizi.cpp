/*
 * Turns a screen name into a new exercise screen, or tells whether the name is known without
 * building anything. Two tables hold the names: families, whose screens share a class and differ
 * by a data row, and single screens with a class each. Both public functions walk the same tables,
 * so an entry added there serves creation and availability alike.
 */
#include "esercizi.h"

#include "calculation/cifreposti.h"
#include "calculation/colonna.h"
#include "calculation/equivalenze.h"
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
#include "reading/parolesimboli.h"
#include "reading/riconosci.h"
#include "reading/scrivinumero.h"
#include "reading/valorecifre.h"

#include <array>

namespace {
// A family of screens that differ only by data: its row, if it has one by this name.
template <typename Form, auto Trova>
Schermata* DallaFamiglia(QStringView nome, Programma& programma, const QString& menuRitorno)
{
    const auto* riga = Trova(nome);
    return riga ? new Form(programma, *riga, menuRitorno) : nullptr;
}

// A screen of its own.
template <typename Form> Schermata* DaSolo(Programma& programma, const QString& menuRitorno)
{
    return new Form(programma, menuRitorno);
}

template <auto Trova> bool Ha(QStringView nome)
{
    return Trova(nome) != nullptr;
}

// Template instances are stored as plain function pointers, which gives unrelated screen classes
// one signature. Both pointers of a row must be built on the same Trova, or a name could be
// reported as available and then not be created.
struct Famiglia {
    bool (*ha)(QStringView);
    Schermata* (*crea)(QStringView, Programma&, const QString&);
};
constexpr std::array<Famiglia, 11> Famiglie { {
    { &Ha<TrovaUnoPiuMeno>, &DallaFamiglia<FormUnoPiuMeno, TrovaUnoPiuMeno> },
    { &Ha<TrovaColonna>, &DallaFamiglia<FormColonna, TrovaColonna> },
    { &Ha<TrovaPerDieci>, &DallaFamiglia<FormPerDieci, TrovaPerDieci> },
    { &Ha<TrovaColora>, &DallaFamiglia<FormColora, TrovaColora> },
    { &Ha<TrovaParte>, &DallaFamiglia<FormParte, TrovaParte> },
    { &Ha<TrovaCaselleAbaco>, &DallaFamiglia<FormCaselleAbaco, TrovaCaselleAbaco> },
    { &Ha<TrovaNumerazione>, &DallaFamiglia<FormNumerazione, TrovaNumerazione> },
    { &Ha<TrovaLineaGraduata>, &DallaFamiglia<FormLineaGraduata, TrovaLineaGraduata> },
    { &Ha<TrovaScritta>, &DallaFamiglia<FormScritto, TrovaScritta> },
    { &Ha<TrovaRiconosci>, &DallaFamiglia<FormRiconosci, TrovaRiconosci> },
    { &Ha<TrovaParoleSimboli>, &DallaFamiglia<FormParoleSimboli, TrovaParoleSimboli> },
} };

struct Singolo {
    QStringView nome;
    Schermata* (*crea)(Programma&, const QString&);
};
// Names match letter for letter, capitals included. CreaEsercizio reaches this table only when no
// family holds the name.
constexpr std::array<Singolo, 8> Singoli { {
    { u"For9999a", &DaSolo<For9999a> },
    { u"For9999b", &DaSolo<For9999b> },
    { u"Formmag", &DaSolo<Formmag> },
    { u"Formord", &DaSolo<Formord> },
    { u"Form17", &DaSolo<Form17> },
    { u"Form16", &DaSolo<Form16> },
    { u"FormSimb", &DaSolo<FormSimb> },
    { u"FormeqL", &DaSolo<FormeqL> },
} };

} // namespace

// Form7, for instance, is found by the first family, which builds a FormUnoPiuMeno from the row
// that subtracts 0.1. The screen comes from new and no parent is passed here, so the caller has to
// take charge of it.
Schermata* CreaEsercizio(QStringView nome, Programma& programma, const QString& menuRitorno)
{
    for (const Famiglia& famiglia : Famiglie) {
        // The factory does its own lookup, so a null result simply means trying the next family.
        if (Schermata* schermo = famiglia.crea(nome, programma, menuRitorno))
            return schermo;
    }
    for (const Singolo& singolo : Singoli) {
        if (nome == singolo.nome)
            return singolo.crea(programma, menuRitorno);
    }
    return nullptr;
}

bool EsercizioDisponibile(QStringView nome)
{
    for (const Famiglia& famiglia : Famiglie) {
        if (famiglia.ha(nome))
            return true;
    }
    for (const Singolo& singolo : Singoli) {
        if (nome == singolo.nome)
            return true;
    }
    return false;
}
