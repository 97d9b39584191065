// Screen changes in one process with the real screens: the time from a press on
// a menu button to the first frame of the exercise it opens, then memory and
// widget counts over many menu-exercise-menu round trips, and the opening of a
// real message box over an exercise.

#include "sonda.h"
#include "trascinamento.h"

#include "catalogo.h"
#include "esercizi.h"
#include "messaggiqt.h"
#include "principale.h"
#include "schermata.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QThread>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <malloc.h>

#include <algorithm>
#include <vector>

namespace {

// A modal box would stop the run, so none is shown: each one is counted, and a
// count above zero marks the run as spoiled.
class MessaggiContati final : public Messaggi {
public:
    void informa(const QString&, const QString&, Icona) override { ++volte; }
    bool chiedi(const QString&, const QString&) override
    {
        ++volte;
        return false;
    }
    int volte = 0;
};

struct Opzioni {
    int giri = 1000;
    int riscaldamento = 50;
    int perSchermo = 15;
    QString bottone = QStringLiteral("Command10");
    quint64 seme = 20020811;
};

Opzioni LeggiOpzioni(const QStringList& argomenti)
{
    Opzioni opzioni;
    for (qsizetype i = 1; i + 1 < argomenti.size(); ++i) {
        const QString& nome = argomenti[i];
        const QString& valore = argomenti[i + 1];
        if (nome == QLatin1String("--giri"))
            opzioni.giri = valore.toInt();
        else if (nome == QLatin1String("--riscaldamento"))
            opzioni.riscaldamento = valore.toInt();
        else if (nome == QLatin1String("--per-schermo"))
            opzioni.perSchermo = valore.toInt();
        else if (nome == QLatin1String("--bottone"))
            opzioni.bottone = valore;
        else if (nome == QLatin1String("--seme"))
            opzioni.seme = valore.toULongLong();
        else
            continue;
        ++i;
    }
    opzioni.giri = std::max(1, opzioni.giri);
    opzioni.riscaldamento = std::clamp(opzioni.riscaldamento, 1, opzioni.giri);
    return opzioni;
}

// The times of one change, in ns from the press (or from the navigator's call).
struct Cambio {
    qint64 costruito = 0; // the press is handled: the new screen is built and shown
    qint64 paint = 0; // its first Paint event
    qint64 frame = 0; // its window painted and flushed
};

struct Statistica {
    qsizetype n = 0;
    qint64 mediana = 0, minimo = 0, p90 = 0, massimo = 0;
};

Statistica Calcola(std::vector<qint64> valori)
{
    Statistica s;
    s.n = qsizetype(valori.size());
    if (valori.empty())
        return s;
    std::sort(valori.begin(), valori.end());
    const std::size_t n = valori.size();
    s.mediana = n % 2 ? valori[n / 2] : (valori[n / 2 - 1] + valori[n / 2]) / 2;
    s.minimo = valori.front();
    s.massimo = valori.back();
    s.p90 = valori[std::min(n - 1, (n * 9 + 9) / 10 - 1)];
    return s;
}

// The samples of one kind of change.
struct Serie {
    std::vector<qint64> costruito, paint, frame;
    void aggiungi(const Cambio& c)
    {
        costruito.push_back(c.costruito);
        paint.push_back(c.paint);
        frame.push_back(c.frame);
    }
};

void StampaSerie(
    const char* tipo, const QString& da, const QString& a, const QString& controllo, const Serie& serie)
{
    const Statistica f = Calcola(serie.frame);
    std::printf(
        "stats kind=%s from=%s to=%s control=%s n=%lld median_us=%lld min_us=%lld p90_us=%lld max_us=%lld "
        "built_median_us=%lld paint_median_us=%lld\n",
        tipo, qPrintable(da), qPrintable(a), qPrintable(controllo), (long long)f.n,
        (long long)Banco::Microsecondi(f.mediana), (long long)Banco::Microsecondi(f.minimo),
        (long long)Banco::Microsecondi(f.p90), (long long)Banco::Microsecondi(f.massimo),
        (long long)Banco::Microsecondi(Calcola(serie.costruito).mediana),
        (long long)Banco::Microsecondi(Calcola(serie.paint).mediana));
}

void StampaFreddo(const QString& da, const QString& a, const Cambio& c)
{
    std::printf("cold from=%s to=%s built_us=%lld paint_us=%lld frame_us=%lld\n", qPrintable(da),
        qPrintable(a), (long long)Banco::Microsecondi(c.costruito), (long long)Banco::Microsecondi(c.paint),
        (long long)Banco::Microsecondi(c.frame));
}

// A key's press or release sent to a window, through the path a real key takes.
void InviaTasto(QWindow* finestra, QEvent::Type tipo, int tasto)
{
    qt_handleKeyEvent(finestra, tipo, tasto, Qt::NoModifier,
        tasto == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
}

// Lets the key events' millisecond time stamps move on, so that the next press is
// never taken for a held key's repeat (a release and a press of the same instant).
// Asleep, as the program is between a pupil's keys: spinning instead would spend
// the time slice the key then needs on a busy machine.
void Riposa()
{
    QThread::msleep(2);
}

// Drives the navigator and checks, after every change, that the replaced screen
// is really gone.
class Corsa {
public:
    Corsa(Navigatore& navigatore, Banco::SondaFrame& sonda)
        : navigatore_(navigatore)
        , sonda_(sonda)
    {
    }

    // Presses and releases the left button on a control of the screen on view,
    // through the path a real mouse takes (QWindowSystemInterface, synchronous);
    // or, given a key, presses and releases that key with the control focused.
    Cambio clicca(const QString& controllo, const QString& verso, int tasto = 0)
    {
        Schermata* schermo = navigatore_.corrente();
        auto* bottone = schermo ? schermo->findChild<QAbstractButton*>(controllo) : nullptr;
        if (!bottone || !bottone->isEnabled() || !bottone->window()->windowHandle()) {
            std::fprintf(stderr, "bench_cambi: no enabled control %s on %s\n", qPrintable(controllo),
                schermo ? qPrintable(schermo->objectName()) : "no screen");
            ++fallimenti;
            return {};
        }
        QWindow* finestra = bottone->window()->windowHandle();
        if (tasto) {
            // The button has the keyboard, as after Tab; the key goes to the window.
            bottone->setFocus(Qt::TabFocusReason);
            Riposa();
            // A button acts on the release of Space and on the press of Enter:
            // the clock starts at the event that acts.
            if (tasto == Qt::Key_Space)
                InviaTasto(finestra, QEvent::KeyPress, tasto);
            return cambia(verso, [&] {
                if (tasto != Qt::Key_Space)
                    InviaTasto(finestra, QEvent::KeyPress, tasto);
                InviaTasto(finestra, QEvent::KeyRelease, tasto);
            });
        }
        const QPoint globale = bottone->mapToGlobal(bottone->rect().center());
        const QPointF locale = finestra->mapFromGlobal(globale);
        return cambia(verso, [&] {
            // Far apart in time, so that two presses never make a double click.
            tempo_ += 1000;
            qt_handleMouseEvent(finestra, locale, QPointF(globale), Qt::LeftButton, Qt::LeftButton,
                QEvent::MouseButtonPress, Qt::NoModifier, tempo_);
            tempo_ += 80;
            qt_handleMouseEvent(finestra, locale, QPointF(globale), Qt::NoButton, Qt::LeftButton,
                QEvent::MouseButtonRelease, Qt::NoModifier, tempo_);
        });
    }

    Cambio vai(const QString& verso)
    {
        return cambia(verso, [&] { navigatore_.vaiA(verso); });
    }

    int fallimenti = 0;
    int nonEliminate = 0;
    int cambi = 0;

private:
    Cambio cambia(const QString& verso, const std::function<void()>& azione)
    {
        QPointer<Schermata> vecchia = navigatore_.corrente();
        const QWidget* indirizzoVecchia = vecchia.data();
        sonda_.arma([verso, indirizzoVecchia](
                        const QWidget* w) { return w != indirizzoVecchia && w->objectName() == verso; });
        const qint64 inizio = Banco::AdessoNs();
        azione();
        const qint64 costruito = Banco::AdessoNs();
        const bool visto = sonda_.aspetta();
        ++cambi;
        // The replaced screen was deleteLater()'d: let it go, and check that it went.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (vecchia)
            ++nonEliminate;
        const Schermata* nuova = navigatore_.corrente();
        if (!visto || !nuova || nuova->objectName() != verso) {
            std::fprintf(stderr, "bench_cambi: no frame of %s\n", qPrintable(verso));
            ++fallimenti;
            return {};
        }
        return { costruito - inizio, sonda_.paint() - inizio, sonda_.frame() - inizio };
    }

    Navigatore& navigatore_;
    Banco::SondaFrame& sonda_;
    int tempo_ = 1000;
};

// Bytes the heap has handed out and not got back: unlike VmRSS, blind to pages
// the allocator keeps for later.
long HeapKb()
{
    return long(mallinfo2().uordblks / 1024);
}

void StampaMemoria(int giri)
{
    std::printf("memory trips=%d rss_kb=%ld heap_kb=%ld widgets=%lld\n", giri, Banco::CampoStatus("VmRSS"),
        HeapKb(), (long long)QApplication::allWidgets().size());
    std::fflush(stdout);
}

// Opening a real message box over the screen on view, from the call to its
// first frame; the probe closes it as soon as that frame is out.
Serie ApriMessaggi(Navigatore& navigatore, Banco::SondaFrame& sonda, int volte)
{
    if (QWidget* finestra = navigatore.finestra()) {
        // The box takes its scale from the active window, as it does for a pupil.
        finestra->activateWindow();
        for (int i = 0; i < 100 && !finestra->isActiveWindow(); ++i)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    MessaggiQt veri;
    Serie serie;
    for (int volta = 0; volta <= volte; ++volta) {
        sonda.arma([](const QWidget* w) { return qobject_cast<const QMessageBox*>(w) != nullptr; },
            [] {
                if (QWidget* box = QApplication::activeModalWidget())
                    box->close();
            });
        const qint64 inizio = Banco::AdessoNs();
        veri.chiedi(QStringLiteral("Vuoi tornare al menù?"), QStringLiteral("Virgolandia"));
        // The first box of the run is its cold one, as a screen's first open.
        if (volta > 0 && sonda.frame() > 0)
            serie.aggiungi({ sonda.paint() - inizio, sonda.paint() - inizio, sonda.frame() - inizio });
    }
    return serie;
}

// Enter in the answer box of the exercise on view, with a wrong answer typed:
// from the press to the first frame of the verdict (the wrong count repainted).
Serie Verdetti(Navigatore& navigatore, Banco::SondaFrame& sonda, const StatoProgramma& stato, int volte,
    int& fallimenti)
{
    Serie serie;
    Schermata* schermo = navigatore.corrente();
    auto* casella = schermo ? schermo->findChild<QLineEdit*>(QStringLiteral("Text1")) : nullptr;
    QWindow* finestra = navigatore.finestra() ? navigatore.finestra()->windowHandle() : nullptr;
    if (!casella || !finestra) {
        std::fprintf(stderr, "bench_cambi: no answer box Text1 on %s\n",
            schermo ? qPrintable(schermo->objectName()) : "no screen");
        ++fallimenti;
        return serie;
    }
    // Adding one never gives nought: always wrong, never refused.
    casella->setText(QStringLiteral("0"));
    casella->setFocus(Qt::TabFocusReason);
    for (int volta = 0; volta <= volte; ++volta) {
        const qint64 errati = stato.ContaErrati.valore();
        sonda.arma([](const QWidget* w) { return w->objectName() == QLatin1String("EtichettaErrati"); });
        Riposa();
        const qint64 inizio = Banco::AdessoNs();
        InviaTasto(finestra, QEvent::KeyPress, Qt::Key_Return);
        InviaTasto(finestra, QEvent::KeyRelease, Qt::Key_Return);
        const qint64 gestito = Banco::AdessoNs();
        if (!sonda.aspetta(5000) || stato.ContaErrati.valore() != errati + 1) {
            std::fprintf(stderr, "bench_cambi: Enter in Text1 gave no verdict\n");
            ++fallimenti;
            break;
        }
        if (volta > 0)
            serie.aggiungi({ gestito - inizio, sonda.paint() - inizio, sonda.frame() - inizio });
    }
    return serie;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication applicazione(argc, argv);
    const Opzioni opzioni = LeggiOpzioni(QCoreApplication::arguments());

    CasualeOrologio casuale(opzioni.seme);
    MessaggiContati messaggi;
    SuoniQt suoni(SuoniQt::CartellaProgramma() + QStringLiteral("/suoni"));
    Navigatore navigatore;
    RisoluzioneFissa risoluzione;
    Programma programma { StatoProgramma {}, casuale, messaggi, suoni, navigatore, risoluzione };
    IstanzaUnica istanza(QDir::tempPath()
        + QStringLiteral("/virgolandia-bench-%1.lock").arg(QCoreApplication::applicationPid()));
    Banco::SondaFrame sonda;
    Corsa corsa(navigatore, sonda);

    const QString avvio = QLatin1String(NomiSchermi::Avvio);
    const QString menu = QLatin1String(NomiSchermi::Menu);
    const QString numeri = QLatin1String(NomiSchermi::MenuNumeri);
    QString esercizio;
    for (const VoceCatalogo& voce : Catalogo) {
        if (voce.menu == MenuEsercizi::Numeri && opzioni.bottone == QLatin1String(voce.controllo))
            esercizio = QLatin1String(voce.schermo);
    }
    if (esercizio.isEmpty()) {
        std::fprintf(stderr, "bench_cambi: no button %s on %s\n", qPrintable(opzioni.bottone),
            NomiSchermi::MenuNumeri);
        return 1;
    }

    // The start screen, then the numbers menu the way a pupil gets there.
    sonda.arma([&avvio](const QWidget* w) { return w->objectName() == avvio; });
    if (!Main(programma, istanza) || !sonda.aspetta()) {
        std::fprintf(stderr, "bench_cambi: the start screen did not show\n");
        return 1;
    }
    StampaFreddo(avvio, menu, corsa.clicca(QStringLiteral("BottoneAvvio"), menu));
    StampaFreddo(menu, numeri, corsa.clicca(QStringLiteral("Command3"), numeri));
    StampaMemoria(0);

    // The round trips: the first is cold, the warm-up ones are left out of the figures.
    Serie andata, ritorno;
    for (int giro = 1; giro <= opzioni.giri; ++giro) {
        const Cambio a = corsa.clicca(opzioni.bottone, esercizio);
        const Cambio r = corsa.vai(numeri);
        if (giro == 1) {
            StampaFreddo(numeri, esercizio, a);
            StampaFreddo(esercizio, numeri, r);
        } else if (giro > opzioni.riscaldamento) {
            andata.aggiungi(a);
            ritorno.aggiungi(r);
        }
        if (giro == 1 || giro == opzioni.riscaldamento || giro % 100 == 0 || giro == opzioni.giri)
            StampaMemoria(giro);
    }
    StampaSerie("open", numeri, esercizio, opzioni.bottone, andata);
    StampaSerie("back", esercizio, numeri, QStringLiteral("navigator"), ritorno);
    const long rssFine = Banco::CampoStatus("VmRSS");
    const long heapFine = HeapKb();
    const qsizetype widgetFine = QApplication::allWidgets().size();

    // Every exercise either menu can open, a few times each, from its own menu.
    const QString grafici = QLatin1String(NomiSchermi::MenuGrafici);
    std::vector<const VoceCatalogo*> aperti;
    for (const VoceCatalogo& voce : Catalogo) {
        const QString schermo = QLatin1String(voce.schermo);
        if (!EsercizioDisponibile(schermo))
            continue;
        const QString& suoMenu = voce.menu == MenuEsercizi::Grafici ? grafici : numeri;
        const QString controllo = QLatin1String(voce.controllo);
        Serie serie;
        corsa.vai(suoMenu);
        for (int volta = 0; volta <= opzioni.perSchermo; ++volta) {
            const Cambio c = corsa.clicca(controllo, schermo);
            corsa.vai(suoMenu);
            // The first open of each screen is its cold one.
            if (volta > 0)
                serie.aggiungi(c);
            else
                StampaFreddo(suoMenu, schermo, c);
        }
        StampaSerie("screen", suoMenu, schermo, controllo, serie);
        aperti.push_back(&voce);
    }

    // A message box over an exercise.
    corsa.clicca(opzioni.bottone, esercizio);
    StampaSerie("box", esercizio, QStringLiteral("QMessageBox"), QStringLiteral("mnuEsci"),
        ApriMessaggi(navigatore, sonda, opzioni.perSchermo));
    corsa.vai(numeri);

    // Keys: Space and Enter on the menu button to the exercise's first frame, and
    // Enter in its answer box to the verdict's (sounds off: the first would load their module).
    {
        // Many, so that a burst of the machine's other work weighs on the median no
        // more than on the clicks' round trips.
        const int volte = std::max(opzioni.perSchermo, opzioni.giri / 4);
        for (const auto& [tasto, nome] : { std::pair { Qt::Key_Space, "+Space" }, { Qt::Key_Return, "+Return" } }) {
            Serie serie;
            corsa.vai(numeri);
            for (int volta = 0; volta <= volte; ++volta) {
                const Cambio c = corsa.clicca(opzioni.bottone, esercizio, tasto);
                corsa.vai(numeri);
                if (volta > 0)
                    serie.aggiungi(c);
            }
            StampaSerie("key", numeri, esercizio, opzioni.bottone + QLatin1String(nome), serie);
        }
        const bool suoni = programma.stato.SuoniAttivi;
        programma.stato.SuoniAttivi = false;
        corsa.vai(QStringLiteral("Form1"));
        StampaSerie("key", QStringLiteral("Form1"), QStringLiteral("verdict"), QStringLiteral("Text1+Return"),
            Verdetti(navigatore, sonda, programma.stato, volte, corsa.fallimenti));
        programma.stato.SuoniAttivi = suoni;
        corsa.vai(numeri);
    }

    // A digit lifted, then carried round a 1920 x 1080 window.
    {
        constexpr int Mosse = 300;
        const auto tempi = Banco::MisuraTrascinamento(navigatore, sonda, Mosse);
        Serie mosse;
        for (std::size_t i = 0; i < tempi.size(); ++i) {
            const Cambio c { tempi[i][0], tempi[i][1], tempi[i][2] };
            if (i == 0)
                StampaFreddo(QStringLiteral("FormInsL1"), QStringLiteral("lift"), c);
            else
                mosse.aggiungi(c);
        }
        StampaSerie("drag", QStringLiteral("FormInsL1"), QStringLiteral("move"),
            QStringLiteral("ComandoNumero(0)@1920x1080"), mosse);
        if (int(tempi.size()) <= Mosse)
            ++corsa.fallimenti;
    }

    // Memory again, over round trips that cycle through every built screen.
    if (!aperti.empty()) {
        std::printf("cyclemem trips=0 rss_kb=%ld heap_kb=%ld widgets=%lld\n", Banco::CampoStatus("VmRSS"),
            HeapKb(), (long long)QApplication::allWidgets().size());
        for (int giro = 1; giro <= opzioni.giri; ++giro) {
            const VoceCatalogo& voce = *aperti[std::size_t(giro - 1) % aperti.size()];
            const QString& suoMenu = voce.menu == MenuEsercizi::Grafici ? grafici : numeri;
            if (navigatore.corrente()->objectName() != suoMenu)
                corsa.vai(suoMenu);
            corsa.clicca(QLatin1String(voce.controllo), QLatin1String(voce.schermo));
            corsa.vai(suoMenu);
            if (giro == opzioni.riscaldamento || giro % 100 == 0 || giro == opzioni.giri)
                std::printf("cyclemem trips=%d rss_kb=%ld heap_kb=%ld widgets=%lld\n", giro,
                    Banco::CampoStatus("VmRSS"), HeapKb(), (long long)QApplication::allWidgets().size());
        }
        std::fflush(stdout);
    }

    // The memory figures are those at the end of the round trips; VmHWM covers the whole run.
    std::printf(
        "end trips=%d changes=%d failures=%d not_deleted=%d boxes=%d hwm_kb=%ld rss_kb=%ld heap_kb=%ld "
        "widgets=%lld",
        opzioni.giri, corsa.cambi, corsa.fallimenti, corsa.nonEliminate, messaggi.volte,
        Banco::CampoStatus("VmHWM"), rssFine, heapFine, (long long)widgetFine);
    Banco::StampaPiattaforma();
    std::printf("\n");
    std::fflush(stdout);
    return corsa.fallimenti == 0 && corsa.nonEliminate == 0 && messaggi.volte == 0 ? 0 : 1;
}
