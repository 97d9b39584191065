#include "ambiente.h"
#include "catalogo.h"
#include "compiti.h"
#include "controlli.h"
#include "messaggiqt.h"
#include "principale.h"
#include "schermoesercizio.h"
#include "tastierax.h"
#include "trascina.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <xcb/xcb.h>
// The XKB header names a field "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <memory>

namespace {
// One key event as the window system sends it: the key, down or up, its time
// stamp, and whether the system marked it as a repeat.
struct Tasto {
    QEvent::Type tipo;
    int tasto;
    ulong tempo;
    bool ripetuto;
};

// A sequence written as tokens: "Ret+100" presses Return at 100 ms, "Ret-180"
// lets it go, a final "r" marks a repeat; "Ent" is the keypad's Enter, "Spc" Space.
// Each sequence starts after the last one ended, as the system's clock runs on.
QList<Tasto> Leggi(const QString& sequenza)
{
    static const QRegularExpression voce(QStringLiteral("^(Ret|Ent|Spc)([+-])(\\d+)(r?)$"));
    static ulong inizio = 1000;
    QList<Tasto> tasti;
    for (const QString& parola : sequenza.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = voce.match(parola);
        if (!m.hasMatch())
            qFatal("bad key token %s", qPrintable(parola));
        const QString nome = m.captured(1);
        const int tasto = nome == "Ret" ? Qt::Key_Return : nome == "Ent" ? Qt::Key_Enter : Qt::Key_Space;
        tasti.append({ m.captured(2) == "+" ? QEvent::KeyPress : QEvent::KeyRelease, tasto,
            inizio + m.captured(3).toULong(), !m.captured(4).isEmpty() });
    }
    if (!tasti.isEmpty())
        inizio = tasti.last().tempo + 1000;
    return tasti;
}

// How a system sends a key held down.
enum class Ripetizione {
    CoppieX11, // release and press with one time stamp, not marked (a busy X11)
    CoppieMarcate, // the same pairs, marked as repeats (a quiet X11, Wayland)
    SoloPressioni, // presses alone (XKB's detectable auto-repeat, a stuck key)
};

// Return held from `da` to `a` ms: the press, the first repeat after `ritardo`,
// then one every `passo`, then the release.
QString Tenuto(int da, int a, Ripetizione ripetizione, int ritardo = 500, int passo = 40)
{
    QStringList parole { QStringLiteral("Ret+%1").arg(da) };
    for (int t = da + ritardo; t < a; t += passo) {
        switch (ripetizione) {
        case Ripetizione::CoppieX11:
            parole << QStringLiteral("Ret-%1").arg(t) << QStringLiteral("Ret+%1").arg(t);
            break;
        case Ripetizione::CoppieMarcate:
            parole << QStringLiteral("Ret-%1r").arg(t) << QStringLiteral("Ret+%1r").arg(t);
            break;
        case Ripetizione::SoloPressioni:
            parole << QStringLiteral("Ret+%1").arg(t);
            break;
        }
    }
    parole << QStringLiteral("Ret-%1").arg(a);
    return parole.join(QLatin1Char(' '));
}

QString TestoDi(int tasto)
{
    return tasto == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
}

// The window the keyboard talks to: the message box in front, or the active window.
QWindow* FinestraDavanti()
{
    QWidget* davanti = QApplication::activeModalWidget();
    if (!davanti)
        davanti = QApplication::activeWindow();
    // Just after a box closes, before the window under it is active again.
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (!davanti && finestra->isVisible())
            davanti = finestra;
    }
    return davanti ? davanti->windowHandle() : nullptr;
}

// Delivers one key the way the platform does: to a window first, which hands it
// to its control with the focus, with its time stamp.
void Invia(const Tasto& tasto)
{
    QKeyEvent evento(tasto.tipo, tasto.tasto, Qt::NoModifier, TestoDi(tasto.tasto), tasto.ripetuto);
    evento.setTimestamp(tasto.tempo);
    QWindow* finestra = FinestraDavanti();
    QVERIFY(finestra);
    QCoreApplication::sendEvent(finestra, &evento);
}

// Closes a message box left open, and says whether there was one.
bool ChiudiBoxAperto()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return false;
    box->done(0);
    return true;
}

// Delivers a sequence one key at a time from the event loop, so that keys reach
// a message box while it is open (its loop runs inside the key that opened it).
// False if the keys did not all go in time; `aperto` tells whether a box was
// still open after the last key (it is closed then).
bool InviaNelTempo(const QList<Tasto>& tasti, bool& aperto)
{
    auto indice = std::make_shared<qsizetype>(0);
    auto finito = std::make_shared<bool>(false);
    auto restato = std::make_shared<bool>(false);
    std::shared_ptr<std::function<void()>> passo = std::make_shared<std::function<void()>>();
    *passo = [tasti, indice, finito, restato, passo] {
        if (*indice >= tasti.size()) {
            *restato = ChiudiBoxAperto();
            *finito = true;
            return;
        }
        const Tasto tasto = tasti[(*indice)++];
        // The next key is on its way before this one is handled.
        QTimer::singleShot(1, *passo);
        Invia(tasto);
    };
    QTimer::singleShot(0, *passo);
    const bool inTempo = QTest::qWaitFor([finito] { return *finito; }, 60000);
    *passo = nullptr;
    aperto = *restato;
    return inTempo;
}

// Counts the message boxes shown.
class ContaBox final : public QObject {
public:
    ContaBox() { qApp->installEventFilter(this); }
    int mostrati = 0;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show && qobject_cast<QMessageBox*>(oggetto))
            ++mostrati;
        return false;
    }
};

bool AttivaFinestra(QWidget* finestra)
{
    finestra->activateWindow();
    return QTest::qWaitForWindowActive(finestra);
}

// The whole program on a random source and message boxes of the test's choice:
// real boxes, or a seeded source whose tasks never run dry.
template <typename C, typename M> struct Banco {
    template <typename... Seme>
    explicit Banco(Seme... seme)
        : casuale(seme...)
    {
        CollegaSchermi(programma);
        programma.stato.SuoniAttivi = false;
    }
    SchermoEsercizio* apri(const QString& nome)
    {
        if (!navigatore.vaiA(nome))
            return nullptr;
        EliminaRinviati();
        if (!AttivaFinestra(navigatore.finestra()))
            qWarning("the window did not become active");
        return qobject_cast<SchermoEsercizio*>(navigatore.corrente());
    }
    template <typename T> T* trova(const QString& nome) const
    {
        return navigatore.corrente()->template findChild<T*>(nome);
    }

    C casuale;
    M messaggi;
    SuoniRegistrati suoni;
    Navigatore navigatore;
    RisoluzioneFissa risoluzione;
    Programma programma { StatoProgramma {}, casuale, messaggi, suoni, navigatore, risoluzione };
};
using ConBoxVeri = Banco<CasualeScriptata, MessaggiQt>;
using Seminato = Banco<CasualeOrologio, MessaggiRegistrati>;

// Every exercise screen of the catalogue, as rows.
void OgniSchermo()
{
    QTest::addColumn<QString>("schermo");
    for (const VoceCatalogo& voce : Catalogo)
        QTest::newRow(voce.schermo) << QString::fromLatin1(voce.schermo);
}

// Counts the Return presses the X server sends this program, before Qt sees them.
class ContaPressioniX final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr*) override
    {
        if (tipo != "xcb_generic_event_t")
            return false;
        const auto* evento = static_cast<const xcb_generic_event_t*>(messaggio);
        if ((evento->response_type & 0x7F) == XCB_KEY_PRESS)
            ++pressioni;
        return false;
    }
    int pressioni = 0;
};
} // namespace

class TestTastoTenuto : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void casella_data();
    void casella();
    void unBoxAllaVolta_data();
    void unBoxAllaVolta();
    void conteggiTenuti_data();
    void conteggiTenuti();
    void avantiUnaVolta_data();
    void avantiUnaVolta();
    void fuocoDopoEsatto_data();
    void fuocoDopoEsatto();
    void invioSuiBottoni_data();
    void invioSuiBottoni();
    void tastoVeroTenuto_data();
    void invioRapidoConBox_data();
    void invioRapidoConBox();
    void tastoVeroTenuto();
};

void TestTastoTenuto::casella_data()
{
    QTest::addColumn<QString>("sequenza");
    QTest::addColumn<int>("sullaPressione");
    QTest::addColumn<int>("sulRilascio");
    QTest::newRow("press and release") << "Ret+100 Ret-180" << 1 << 1;
    QTest::newRow("two quick real presses") << "Ret+100 Ret-150 Ret+200 Ret-250" << 2 << 2;
    QTest::newRow("keypad Enter") << "Ent+100 Ent-180" << 1 << 1;
    QTest::newRow("2 s hold, X11 pairs without marks") << Tenuto(100, 2100, Ripetizione::CoppieX11) << 1 << 1;
    QTest::newRow("2 s hold, pairs marked as repeats")
        << Tenuto(100, 2100, Ripetizione::CoppieMarcate) << 1 << 1;
    QTest::newRow("2 s hold, presses alone (detectable auto-repeat)")
        << Tenuto(100, 2100, Ripetizione::SoloPressioni) << 1 << 1;
    QTest::newRow("hold with some pairs marked, some not")
        << "Ret+100 Ret-600 Ret+600 Ret-640r Ret+640r Ret-680 Ret+680 Ret-720r Ret+720r Ret-2000" << 1 << 1;
    QTest::newRow("10 s hold, X11 pairs") << Tenuto(100, 10100, Ripetizione::CoppieX11) << 1 << 1;
    QTest::newRow("stuck key: a flood of presses")
        << Tenuto(100, 1100, Ripetizione::SoloPressioni, 1, 1) << 1 << 1;
    QTest::newRow("two holds") << Tenuto(100, 2100, Ripetizione::CoppieX11) + " "
            + Tenuto(3000, 5000, Ripetizione::CoppieX11)
                               << 2 << 2;
    QTest::newRow("Enter and Space together") << "Ret+100 Spc+105 Ret-180 Spc-185" << 1 << 1;
    QTest::newRow("Space and Enter held together")
        << "Spc+90 Ret+100 Spc-600 Spc+600 Ret-600 Ret+600 Spc-640 Spc+640 Ret-640 Ret+640 Ret-900 Spc-905"
        << 1 << 1;
    // The release of an Enter pressed elsewhere (the one that closed a message box).
    QTest::newRow("release alone") << "Ret-100" << 0 << 0;
}

void TestTastoTenuto::casella()
{
    QFETCH(QString, sequenza);
    QFETCH(int, sullaPressione);
    QFETCH(int, sulRilascio);
    const QList<Tasto> tasti = Leggi(sequenza);
    for (const auto evento : { CasellaRisposta::Evento::Pressione, CasellaRisposta::Evento::Rilascio }) {
        QWidget finestra;
        auto* casella = new CasellaRisposta(&finestra);
        casella->impostaEvento(evento);
        (new QVBoxLayout(&finestra))->addWidget(casella);
        finestra.show();
        QVERIFY(AttivaFinestra(&finestra));
        casella->setFocus();
        QSignalSpy invii(casella, &CasellaRisposta::invio);
        for (const Tasto& tasto : tasti)
            Invia(tasto);
        QCOMPARE(invii.size(), evento == CasellaRisposta::Evento::Pressione ? sullaPressione : sulRilascio);
    }
}

void TestTastoTenuto::unBoxAllaVolta_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("sequenza");
    QTest::addColumn<bool>("apertoAllaFine");
    for (const char* schermo : { "Form1", "Formx10" }) {
        const QString nome = QString::fromLatin1(schermo);
        QTest::addRow("%s: held, X11 pairs", schermo) << nome << Tenuto(100, 2100, Ripetizione::CoppieX11) << true;
        QTest::addRow("%s: held, presses alone", schermo)
            << nome << Tenuto(100, 2100, Ripetizione::SoloPressioni) << true;
        QTest::addRow("%s: held 10 s, marked pairs", schermo)
            << nome << Tenuto(100, 10100, Ripetizione::CoppieMarcate) << true;
        // The box closes on the press of Enter; that Enter, held, answers nothing more.
        QTest::addRow("%s: Enter pressed while the box closes, held", schermo)
            << nome << "Ret+100 Ret-180 " + Tenuto(1000, 3000, Ripetizione::CoppieX11) << false;
        QTest::addRow("%s: the closing Enter held, presses alone", schermo)
            << nome << "Ret+100 Ret-180 " + Tenuto(1000, 3000, Ripetizione::SoloPressioni) << false;
        QTest::addRow("%s: a stuck key", schermo)
            << nome << Tenuto(100, 1100, Ripetizione::SoloPressioni, 1, 1) << true;
    }
    // Space closes the box it finds in front; the release of Enter then lands in the answer box.
    QTest::newRow("Form1: Enter and Space together") << "Form1" << "Ret+100 Spc+110 Ret-180 Spc-190" << false;
}

void TestTastoTenuto::unBoxAllaVolta()
{
    QFETCH(QString, schermo);
    QFETCH(QString, sequenza);
    QFETCH(bool, apertoAllaFine);
    ConBoxVeri p;
    QVERIFY(ScriviPrimoCompito(p.casuale, schermo));
    QVERIFY(p.apri(schermo));
    auto* text1 = p.trova<QLineEdit>("Text1");
    QTest::keyClicks(text1, "1,2,3");
    QVERIFY(text1->hasFocus());

    ContaBox box;
    bool aperto = false;
    QVERIFY(InviaNelTempo(Leggi(sequenza), aperto));
    QCOMPARE(aperto, apertoAllaFine);
    QCOMPARE(box.mostrati, 1);
    QCOMPARE(text1->text(), "1,2,3");
    QCOMPARE(p.programma.stato.ContaErrati.valore(), 0);
    QCOMPARE(p.programma.stato.ContaEsatti.valore(), 0);
}

void TestTastoTenuto::conteggiTenuti_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("sequenza");
    QTest::addColumn<int>("errati");
    for (const char* schermo : { "Form1", "Formx10" }) {
        const QString nome = QString::fromLatin1(schermo);
        QTest::addRow("%s: held 10 s, X11 pairs", schermo)
            << nome << Tenuto(100, 10100, Ripetizione::CoppieX11) << 1;
        QTest::addRow("%s: held 10 s, presses alone", schermo)
            << nome << Tenuto(100, 10100, Ripetizione::SoloPressioni) << 1;
        QTest::addRow("%s: a stuck key", schermo)
            << nome << Tenuto(100, 1100, Ripetizione::SoloPressioni, 1, 1) << 1;
        QTest::addRow("%s: three holds", schermo) << nome
                                                  << Tenuto(100, 2100, Ripetizione::CoppieX11) + " "
                + Tenuto(3000, 5000, Ripetizione::CoppieMarcate) + " "
                + Tenuto(6000, 8000, Ripetizione::SoloPressioni)
                                                  << 3;
    }
}

void TestTastoTenuto::conteggiTenuti()
{
    QFETCH(QString, schermo);
    QFETCH(QString, sequenza);
    QFETCH(int, errati);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    QVERIFY(ScriviPrimoCompito(a.casuale, schermo));
    QVERIFY(a.apri(schermo));
    auto* text1 = a.trova<QLineEdit>("Text1");
    QTest::keyClicks(text1, "5");
    QVERIFY(text1->hasFocus());

    // Counted after every key: the count only ever grows by one a press.
    int massimo = 0;
    for (const Tasto& tasto : Leggi(sequenza)) {
        Invia(tasto);
        massimo = std::max(massimo, int(a.programma.stato.ContaErrati.valore()));
    }
    QCOMPARE(a.programma.stato.ContaErrati.valore(), errati);
    QCOMPARE(massimo, errati);
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " " + QString::number(errati));
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QVERIFY(a.messaggi.boxes.isEmpty());
    QVERIFY(text1->hasFocus());
}

void TestTastoTenuto::avantiUnaVolta_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("ripetizione");
    for (const char* schermo : { "Form1", "Formx10" }) {
        QTest::addRow("%s, X11 pairs", schermo) << schermo << int(Ripetizione::CoppieX11);
        QTest::addRow("%s, marked pairs", schermo) << schermo << int(Ripetizione::CoppieMarcate);
        QTest::addRow("%s, presses alone", schermo) << schermo << int(Ripetizione::SoloPressioni);
    }
}

void TestTastoTenuto::avantiUnaVolta()
{
    QFETCH(QString, schermo);
    QFETCH(int, ripetizione);
    const auto tenuto = [ripetizione](int da) {
        return Leggi(Tenuto(da, da + 2000, Ripetizione(ripetizione)));
    };
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    QVERIFY(ScriviPrimoCompito(a.casuale, schermo));
    QVERIFY(a.apri(schermo));
    auto* text1 = a.trova<QLineEdit>("Text1");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QTest::keyClicks(text1, RispostaGiusta(schermo));

    // The right answer, Enter held: the focus goes to "avanti", which the same Enter never presses.
    for (const Tasto& tasto : tenuto(100))
        Invia(tasto);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QVERIFY(avanti->isEnabled());
    QVERIFY(avanti->hasFocus());
    QVERIFY(!text1->isEnabled());
    QCOMPARE(text1->text(), RispostaGiusta(schermo));

    // A new press on "avanti", held: one new task (the script holds one), the focus in its box.
    QVERIFY(ScriviPrimoCompito(a.casuale, schermo));
    for (const Tasto& tasto : tenuto(3000))
        Invia(tasto);
    QVERIFY(a.casuale.vuota());
    QVERIFY(!avanti->isEnabled());
    QVERIFY(text1->isEnabled());
    QVERIFY(text1->text().isEmpty());
    QVERIFY(text1->hasFocus());
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QVERIFY(a.messaggi.boxes.isEmpty());
}

void TestTastoTenuto::fuocoDopoEsatto_data()
{
    OgniSchermo();
}

void TestTastoTenuto::fuocoDopoEsatto()
{
    QFETCH(QString, schermo);
    Seminato a(7);
    SchermoEsercizio* esercizio = a.apri(schermo);
    QVERIFY(esercizio);
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    // Where the task puts the focus, once it is drawn (some screens draw their
    // picture first); a screen may have no control for the keyboard yet.
    const auto fuocoNelCompito = [esercizio, avanti] {
        const auto inCompito = [esercizio, avanti] {
            QWidget* fuoco = QApplication::focusWidget();
            return fuoco && fuoco != avanti && esercizio->isAncestorOf(fuoco) && fuoco->isEnabled();
        };
        return QTest::qWaitFor(inCompito, 1500) ? QApplication::focusWidget()->objectName() : QString();
    };
    const QString primo = fuocoNelCompito();

    esercizio->SegnaEsatto();
    QVERIFY(avanti->isEnabled());
    QVERIFY(avanti->hasFocus());

    // Enter on "avanti": the new task, its focus where the screen opened with it.
    for (const Tasto& tasto : Leggi("Ret+100 Ret-600 Ret+600 Ret-640 Ret+640 Ret-700"))
        Invia(tasto);
    QVERIFY(!avanti->isEnabled());
    // A screen of pieces starts on its first piece, which the new task decides.
    const QString dopo = fuocoNelCompito();
    auto* pezzo = esercizio->findChild<QWidget*>(dopo);
    if (pezzo && Trascinabile(pezzo) && !primo.isEmpty())
        QVERIFY(Trascinabile(esercizio->findChild<QWidget*>(primo)));
    else
        QCOMPARE(dopo, primo);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QVERIFY(a.messaggi.boxes.isEmpty());
}

void TestTastoTenuto::invioSuiBottoni_data()
{
    OgniSchermo();
}

void TestTastoTenuto::invioSuiBottoni()
{
    QFETCH(QString, schermo);
    Seminato a(11);
    SchermoEsercizio* esercizio = a.apri(schermo);
    QVERIFY(esercizio);
    // Enter held on a button: one click.
    const auto premi = [](QAbstractButton* bottone) {
        bottone->setFocus();
        QSignalSpy clic(bottone, &QAbstractButton::clicked);
        for (const Tasto& tasto : Leggi(Tenuto(100, 1100, Ripetizione::CoppieX11)))
            Invia(tasto);
        return clic.size();
    };
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QList<QPointer<QAbstractButton>> bottoni;
    for (QAbstractButton* bottone : esercizio->findChildren<QAbstractButton*>())
        bottoni << bottone;
    for (const QPointer<QAbstractButton>& bottone : bottoni) {
        // Each button the pupil can reach now.
        // (A piece to drag is taken into the hand by Enter, not clicked.)
        if (!bottone || bottone == avanti || !bottone->isEnabled() || !bottone->isVisible()
            || !(bottone->focusPolicy() & Qt::TabFocus) || Trascinabile(bottone))
            continue;
        QVERIFY(bottone->isEnabled());
        QVERIFY2(premi(bottone) == 1, qPrintable(bottone->objectName()));
    }
    // "avanti", once the task is answered: one new task.
    esercizio->SegnaEsatto();
    QCOMPARE(premi(avanti), 1);
    QVERIFY(!avanti->isEnabled());
}

void TestTastoTenuto::tastoVeroTenuto_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("risposta");
    QTest::addColumn<bool>("rilevabile");
    // A typed screen of each family, the result box of a column operation
    // included; the answer is wrong for the seeded task each one draws.
    const QList<std::pair<const char*, const char*>> schermi { { "Form1", "0,001" }, { "Formx10", "0,001" },
        { "Form10", "0,001" }, { "Form1000a", "9,999" }, { "Form12", "0,001" }, { "FormGradi1", "0,001" },
        { "FormCola", "" }, { "FormSimb", "0,001" }, { "FormeqL", "0,001" }, { "FormCent", "0,001" } };
    for (const auto& [schermo, risposta] : schermi)
        QTest::newRow(schermo) << schermo << risposta << true;
    // The X server asked for nothing: the pairs are told by their time stamps.
    QTest::newRow("Form1, plain X11 repeats") << "Form1" << "0,001" << false;
    QTest::newRow("Formx10, plain X11 repeats") << "Formx10" << "0,001" << false;
}

void TestTastoTenuto::tastoVeroTenuto()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real X server (the tst_tastotenuto_x11 test runs this under Xvfb)");
    QFETCH(QString, schermo);
    QFETCH(QString, risposta);
    QFETCH(bool, rilevabile);

    TastieraX tastiera;
    QVERIFY(tastiera.pronta());

    // Two busy programs, as on an old classroom computer.
    std::vector<std::unique_ptr<QProcess>> occupati;
    for (int i = 0; i < 2; ++i) {
        occupati.push_back(std::make_unique<QProcess>());
        occupati.back()->start("sh", { "-c", "while :; do :; done" });
        QVERIFY(occupati.back()->waitForStarted());
    }
    const auto ferma = qScopeGuard([&occupati] {
        for (auto& processo : occupati) {
            processo->kill();
            processo->waitForFinished();
        }
    });

    Seminato a(3);
    QVERIFY(a.apri(schermo));
    QVERIFY(QTest::qWaitForWindowExposed(a.navigatore.finestra()));
    const StatoProgramma& stato = a.programma.stato;

    if (schermo == "FormCola") {
        // The digits go into the grid through the accessibility actions; the result boxes open.
        for (int numero = 1; numero <= 2; ++numero) {
            for (const char* radice : { "Lh", "Lda", "Lu", "Ld", "Lc", "Lm" }) {
                auto* cifra = a.trova<QLabel>(QLatin1String(radice) + QString::number(numero));
                auto* posto = a.trova<QWidget>(
                    QLatin1Char('E') + QLatin1String(radice + 1) + QString::number(numero));
                QVERIFY(cifra && posto);
                if (cifra->text().isEmpty())
                    continue;
                QVERIFY(AzioneAccessibile(cifra, AzionePrendi));
                QVERIFY(AzioneAccessibile(posto, AzionePosa));
            }
        }
        // A thousandth other than the sum's.
        const int somma = a.trova<QLabel>("Em1")->text().trimmed().toInt() + a.trova<QLabel>("Em2")->text().trimmed().toInt();
        risposta = QString::number((somma + 1) % 10);
    }
    // Some screens take an answer once their picture is drawn.
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) && QApplication::focusWidget()->isEnabled()
        && !a.navigatore.corrente()->inCostruzione());
    auto* casella = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QTest::keyClicks(casella, risposta);

    // The server is asked again, or told to send plain repeats, on the program's own connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connessione = x11->connection();
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    std::free(xcb_xkb_per_client_flags_reply(connessione,
        xcb_xkb_per_client_flags(connessione, XCB_XKB_ID_USE_CORE_KBD, flag, rilevabile ? flag : 0, 0, 0, 0),
        nullptr));

    ContaPressioniX pressioni;
    qApp->installNativeEventFilter(&pressioni);
    const auto togli = qScopeGuard([&pressioni] { qApp->removeNativeEventFilter(&pressioni); });
    constexpr int Volte = 2;
    for (int volta = 1; volta <= Volte; ++volta) {
        const int prima = pressioni.pressioni;
        tastiera.invio(true);
        QTest::qWait(2000);
        tastiera.invio(false);
        QTest::qWait(400);
        // The server did repeat the key, many times.
        QVERIFY2(pressioni.pressioni - prima > 10, qPrintable(QString::number(pressioni.pressioni - prima)));
        QCOMPARE(stato.ContaErrati.valore(), volta);
        QCOMPARE(stato.ContaEsatti.valore(), 0);
        QVERIFY(casella->hasFocus());
    }
    QVERIFY(a.messaggi.boxes.isEmpty());
}

// How a pupil closes the box a quick Enter opened.
enum class Chiusura { Invio, Mouse, Escape, Accessibile };
Q_DECLARE_METATYPE(Chiusura)

void TestTastoTenuto::invioRapidoConBox_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<Chiusura>("chiusura");
    for (const char* schermo : { "Form1", "Formx10" }) {
        const QString nome = QString::fromLatin1(schermo);
        QTest::addRow("%s: closed by one Enter", schermo) << nome << Chiusura::Invio;
        QTest::addRow("%s: closed by the mouse", schermo) << nome << Chiusura::Mouse;
        QTest::addRow("%s: closed by Escape", schermo) << nome << Chiusura::Escape;
        QTest::addRow("%s: closed by an accessible Press", schermo) << nome << Chiusura::Accessibile;
    }
}

// A press and its release sent at once, as a switch device or a quick finger
// sends them, open a message box: the release lands on the window the box
// blocks. The box closes at the first Enter, and after it the first Enter in
// the answer box answers.
void TestTastoTenuto::invioRapidoConBox()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real X server (the tst_tastotenuto_x11 test runs this under Xvfb)");
    QFETCH(QString, schermo);
    QFETCH(Chiusura, chiusura);
    TastieraX tastiera;
    QVERIFY(tastiera.pronta());

    ConBoxVeri p;
    QVERIFY(ScriviPrimoCompito(p.casuale, schermo));
    QVERIFY(p.apri(schermo));
    QVERIFY(QTest::qWaitForWindowExposed(p.navigatore.finestra()));
    auto* text1 = p.trova<QLineEdit>("Text1");
    QTest::keyClicks(text1, "1,2,3");
    QVERIFY(text1->hasFocus());

    // Closes the box in front once it has stood a moment; by force if the
    // pupil's way did not close it in time.
    bool chiusoDalPupillo = false;
    bool forzato = false;
    QElapsedTimer davanti;
    QTimer guarda;
    connect(&guarda, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (!davanti.isValid())
            davanti.start();
        if (davanti.elapsed() < 300)
            return;
        if (chiusoDalPupillo) {
            if (davanti.elapsed() > 2300) {
                forzato = true;
                box->done(0);
            }
            return;
        }
        chiusoDalPupillo = true;
        QAbstractButton* ok = box->buttons().value(0);
        QVERIFY(ok);
        switch (chiusura) {
        case Chiusura::Invio:
            tastiera.invio(true);
            tastiera.invio(false);
            break;
        case Chiusura::Mouse:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case Chiusura::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Chiusura::Accessibile:
            QVERIFY(PremiAccessibile(ok));
            break;
        }
    });
    guarda.start(20);
    tastiera.invio(true);
    tastiera.invio(false);
    QTRY_VERIFY(chiusoDalPupillo && !QApplication::activeModalWidget());
    QVERIFY2(!forzato, "the Enter that should close the box was lost");
    QCOMPARE(p.programma.stato.ContaErrati.valore(), 0);

    // The right answer, and one Enter.
    QTRY_VERIFY(text1->hasFocus());
    text1->clear();
    QTest::keyClicks(text1, RispostaGiusta(schermo));
    tastiera.invio(true);
    tastiera.invio(false);
    QTRY_COMPARE(p.programma.stato.ContaEsatti.valore(), 1);
    QTest::qWait(200);
    QCOMPARE(p.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(p.programma.stato.ContaErrati.valore(), 0);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestTastoTenuto)
#include "tst_tastotenuto.moc"
