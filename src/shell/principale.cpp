/*
 * Ties screen names to the classes that show them and starts the program. CollegaSchermi() gives
 * the navigator a factory that calls CreaSchermo(), so a screen is made when its name is asked
 * for. Main() must install that factory before its first vaiA().
 */
#include "principale.h"

#include "catalogo.h"
#include "esercizi.h"
#include "menu.h"
#include "stilescalato.h"

#include <QCoreApplication>
#include <QStringList>

// Tries the four fixed names, then the catalogue, whose entry also tells an exercise which screen
// to return to. An unknown name gives null.
Schermata* CreaSchermo(const QString& nome, Programma& programma)
{
    if (nome == QLatin1String(NomiSchermi::Avvio))
        return new FormAvvio(programma);
    if (nome == QLatin1String(NomiSchermi::Menu))
        return new FormMenu(programma);
    if (nome == QLatin1String(NomiSchermi::MenuGrafici))
        return new FormMenuEsercizi(programma, MenuEsercizi::Grafici);
    if (nome == QLatin1String(NomiSchermi::MenuNumeri))
        return new FormMenuEsercizi(programma, MenuEsercizi::Numeri);
    if (const VoceCatalogo* voce = VoceDelloSchermo(nome))
        return CreaEsercizio(nome, programma, QLatin1String(voce->ritorno));
    return nullptr;
}

void CollegaSchermi(Programma& programma)
{
    programma.navigatore.impostaFabbrica(
        [&programma](const QString& nome) { return CreaSchermo(nome, programma); });
}

QStringList SchermiCostruiti()
{
    QStringList nomi { QLatin1String(NomiSchermi::Avvio), QLatin1String(NomiSchermi::Menu),
        QLatin1String(NomiSchermi::MenuGrafici), QLatin1String(NomiSchermi::MenuNumeri) };
    for (const VoceCatalogo& voce : Catalogo) {
        const QString nome = QLatin1String(voce.schermo);
        if (EsercizioDisponibile(nome))
            nomi << nome;
    }
    return nomi;
}

bool Main(Programma& programma, IstanzaUnica& istanza)
{
    // The claim comes first, so a second copy shows the error box and builds no screen.
    if (!istanza.acquisisci()) {
        programma.messaggi.errore(QString::fromUtf8("E' già stata avviata una copia di questo programma!"),
            QStringLiteral("Error"));
        return false;
    }
    PreparaAspetto();
    CollegaSchermi(programma);
    programma.stato.SuoniAttivi = true;
    return programma.navigatore.vaiA(QLatin1String(NomiSchermi::Avvio));
}

// Members are built in the order the header declares them, so programma must stay below the
// services it is given. Here istanza only gets its name; the claim is made in Main().
Contesto::Contesto(const QString& nomeIstanza)
    : suoni(SuoniQt::CartellaSuoni(), SuoniQt::CartellaModulo())
    , navigatore([] { QCoreApplication::quit(); })
    , programma { StatoProgramma {}, casuale, messaggi, suoni, navigatore, risoluzione }
    , istanza(nomeIstanza)
{
}
