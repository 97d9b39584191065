#include "principale.h"

#include "carattere.h"
#include "catalogo.h"
#include "esercizi.h"
#include "menu.h"

#include <QCoreApplication>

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

bool Main(Programma& programma, IstanzaUnica& istanza)
{
    if (!istanza.acquisisci()) {
        programma.messaggi.errore(QString::fromUtf8("E' già stata avviata una copia di questo programma!"),
            QStringLiteral("Error"));
        return false;
    }
    RegistraSostituzioniCaratteri();
    programma.navigatore.impostaFabbrica(
        [&programma](const QString& nome) { return CreaSchermo(nome, programma); });
    programma.stato.SuoniAttivi = true;
    return programma.navigatore.vaiA(QLatin1String(NomiSchermi::Avvio));
}

Contesto::Contesto(const QString& percorsoBlocco)
    : suoni(SuoniQt::CartellaProgramma() + QStringLiteral("/suoni"))
    , navigatore([] { QCoreApplication::quit(); })
    , programma { StatoProgramma {}, casuale, messaggi, suoni, navigatore }
    , istanza(percorsoBlocco)
{
}
