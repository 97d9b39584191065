// What a screen reader costs in-process: the time of one announcement (said and
// brought into view, the turn of the event loop that speaks it), and screen
// changes with a reader that reads every event's control against none.
// Usage: bench_annuncio [--volte N] [--giri N]

// The reader below is a plugin built into this program.
#define QT_STATICPLUGIN

#include "sonda.h"

#include "annuncio.h"
#include "casuale.h"
#include "messaggi.h"
#include "muti.h"
#include "navigatore.h"
#include "principale.h"
#include "programma.h"
#include "schermata.h"
#include "stilescalato.h"
#include "suoni.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QApplication>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
// Set while the reader reads: every event's control, its name and description,
// as an AT-SPI bridge does for a screen reader listening.
bool Legge = false;
qint64 Letti = 0;

class PonteLettore final : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override { }
    void notifyAccessibilityUpdate(QAccessibleEvent* evento) override
    {
        if (!Legge || evento->type() == QAccessible::ObjectDestroyed)
            return;
        if (QAccessibleInterface* i = evento->accessibleInterface(); i && i->isValid())
            Letti += i->text(QAccessible::Name).size() + i->text(QAccessible::Description).size() + 1;
    }
};

class PluginLettore final : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "lettore.json")
public:
    QAccessibleBridge* create(const QString&) override
    {
        if (!ponte_)
            ponte_ = std::make_unique<PonteLettore>();
        return ponte_.get();
    }

private:
    std::unique_ptr<PonteLettore> ponte_;
};

int Opzione(const QStringList& argomenti, const QString& nome, int predefinito)
{
    const qsizetype i = argomenti.indexOf(nome);
    return i >= 0 && i + 1 < argomenti.size() ? argomenti[i + 1].toInt() : predefinito;
}

struct Statistiche {
    double mediana;
    double p99;
    double massimo;
};

Statistiche Calcola(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    auto us = [](qint64 v) { return double(v) / 1000.0; };
    return { us(ns[ns.size() / 2]), us(ns[ns.size() * 99 / 100]), us(ns.back()) };
}

// One change to a screen and the turn that follows it, in ns.
qint64 Cambia(Navigatore& navigatore, const QString& verso)
{
    const qint64 inizio = Banco::AdessoNs();
    navigatore.vaiA(verso);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Banco::AdessoNs() - inizio;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication applicazione(argc, argv);
    const QStringList argomenti = QCoreApplication::arguments();
    const int volte = Opzione(argomenti, QStringLiteral("--volte"), 5000);
    const int giri = Opzione(argomenti, QStringLiteral("--giri"), 200);

    CasualeOrologio casuale(20020811);
    MessaggiMuti messaggi;
    SuoniMuti suoni;
    Navigatore navigatore;
    RisoluzioneFissa risoluzione;
    Programma programma { StatoProgramma {}, casuale, messaggi, suoni, navigatore, risoluzione };
    PreparaAspetto();
    CollegaSchermi(programma);
    const QString menu = QStringLiteral("FormMenuNumeri");
    const QString esercizio = QStringLiteral("Form4");

    // Screen changes, the reader off and on in turn, so that both see the same machine.
    std::vector<qint64> senza, con;
    navigatore.vaiA(menu);
    for (int giro = 0; giro < 2 * giri + 20; ++giro) {
        Legge = giro % 2 == 1;
        const qint64 andata = Cambia(navigatore, esercizio);
        const qint64 ritorno = Cambia(navigatore, menu);
        if (giro < 20)
            continue; // warm-up
        (Legge ? con : senza).push_back(andata + ritorno);
    }

    // Announcements on the exercise screen, each with the turn that brings it into view.
    Legge = true;
    navigatore.vaiA(esercizio);
    QCoreApplication::processEvents();
    QWidget* schermo = navigatore.corrente();
    std::vector<qint64> annunci;
    for (int i = 0; i < volte; ++i) {
        const QString testo = (i % 2 ? QStringLiteral("Sbagliato") : QStringLiteral("Esatto"));
        const qint64 inizio = Banco::AdessoNs();
        Annuncia(schermo, testo);
        QCoreApplication::processEvents();
        annunci.push_back(Banco::AdessoNs() - inizio);
    }
    const bool sentito = UltimoAnnuncio(schermo) == QStringLiteral("Sbagliato") && Letti > 0;

    const Statistiche a = Calcola(annunci);
    const Statistiche s = Calcola(senza);
    const Statistiche c = Calcola(con);
    std::printf("announcement (us): median %.1f  p99 %.1f  max %.1f  over %d%s\n", a.mediana, a.p99,
        a.massimo, volte, sentito ? "" : "  NOT HEARD");
    std::printf(
        "menu -> Form4 -> menu (us), no reader:   median %.0f  p99 %.0f  over %d\n", s.mediana, s.p99, giri);
    std::printf(
        "menu -> Form4 -> menu (us), reader on:   median %.0f  p99 %.0f  over %d\n", c.mediana, c.p99, giri);
    return sentito ? 0 : 1;
}

#include "annuncio.moc"
Q_IMPORT_PLUGIN(PluginLettore)
