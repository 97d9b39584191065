// The recording bridge below is a plugin built into this test.
#define QT_STATICPLUGIN

#include "ambiente.h"
#include "annuncio.h"
#include "catalogo.h"
#include "compiti.h"
#include "messaggiqt.h"
#include "tasti.h"
#include "testonumero.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <memory>

namespace {
// One accessibility event as a screen reader receives it, with what it could
// read of its source at that moment.
struct EventoLetto {
    QAccessible::Event tipo;
    QPointer<QObject> oggetto;
    QAccessible::Role ruolo = QAccessible::NoRole;
    QString nome;
    QString descrizione;
};

QList<EventoLetto>* Eventi = nullptr;
// While set, every event sends the bridge over the whole tree of every window,
// as a screen reader that reads everything it can, whenever it can.
bool Esplora = false;
int Letture = 0;

void EsploraAlbero(QAccessibleInterface* interfaccia, int profondita)
{
    if (!interfaccia || !interfaccia->isValid() || profondita > 30)
        return;
    ++Letture;
    for (auto tipo : { QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help })
        interfaccia->text(tipo);
    interfaccia->role();
    interfaccia->state();
    interfaccia->rect();
    for (const auto& relazione : interfaccia->relations())
        if (relazione.first)
            relazione.first->text(QAccessible::Name);
    if (QAccessibleTextInterface* testo = interfaccia->textInterface())
        testo->text(0, testo->characterCount());
    for (int i = 0; i < interfaccia->childCount(); ++i)
        EsploraAlbero(interfaccia->child(i), profondita + 1);
}

void Registra(QAccessibleEvent* evento)
{
    EventoLetto letto { evento->type(), evento->object(), QAccessible::NoRole, {}, {} };
    // A screen reader asks again whatever it hears about, even while screens come and go.
    if (evento->type() != QAccessible::ObjectDestroyed) {
        if (QAccessibleInterface* interfaccia = evento->accessibleInterface();
            interfaccia && interfaccia->isValid()) {
            letto.ruolo = interfaccia->role();
            letto.nome = interfaccia->text(QAccessible::Name);
            letto.descrizione = interfaccia->text(QAccessible::Description);
        }
    }
    Eventi->append(letto);
    if (Esplora) {
        for (QWidget* finestra : QApplication::topLevelWidgets())
            EsploraAlbero(QAccessible::queryAccessibleInterface(finestra), 0);
    }
}

// Qt's own way out to a screen reader, an accessibility bridge, here recording
// what it is sent. Offscreen, Qt 6.4 never counts accessibility as active, so an
// update handler would hear nothing; the bridges hear every event all the same.
class PonteRegistro final : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override { }
    void notifyAccessibilityUpdate(QAccessibleEvent* evento) override
    {
        if (Eventi)
            Registra(evento);
    }
};

class PluginRegistro final : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "lettore.json")
public:
    // Offscreen, Qt never deletes its bridges: the plugin, which Qt does delete, owns this one.
    QAccessibleBridge* create(const QString&) override
    {
        if (!ponte_)
            ponte_ = std::make_unique<PonteRegistro>();
        return ponte_.get();
    }

private:
    std::unique_ptr<PonteRegistro> ponte_;
};

// Every accessibility event recorded while it lives.
class Lettore {
public:
    explicit Lettore(bool esplora = false)
    {
        Eventi = &eventi;
        Esplora = esplora;
        Letture = 0;
    }
    ~Lettore()
    {
        Eventi = nullptr;
        Esplora = false;
    }
    Lettore(const Lettore&) = delete;
    Lettore& operator=(const Lettore&) = delete;

    // What was announced: a notification coming into view, by its text.
    QStringList annunci() const
    {
        QStringList testi;
        for (const EventoLetto& e : eventi)
            if (e.tipo == QAccessible::ObjectShow && e.ruolo == QAccessible::Notification)
                testi << e.nome;
        return testi;
    }
    // The index of the last focus event on a control, or -1.
    qsizetype ultimoFuoco(const QObject* controllo) const
    {
        for (qsizetype i = eventi.size() - 1; i >= 0; --i)
            if (eventi[i].tipo == QAccessible::Focus && eventi[i].oggetto == controllo)
                return i;
        return -1;
    }
    // Whether a control reported its caret, from event `da` on, before it took
    // the focus: Orca then takes the focus quietly and says nothing of it.
    bool cursorePrimaDelFuoco(const QObject* controllo, qsizetype da) const
    {
        for (qsizetype i = da; i < eventi.size(); ++i) {
            if (eventi[i].oggetto != controllo)
                continue;
            if (eventi[i].tipo == QAccessible::Focus)
                return false;
            if (eventi[i].tipo == QAccessible::TextCaretMoved)
                return true;
        }
        return false;
    }
    qsizetype ultimoAnnuncio() const
    {
        for (qsizetype i = eventi.size() - 1; i >= 0; --i)
            if (eventi[i].tipo == QAccessible::ObjectShow && eventi[i].ruolo == QAccessible::Notification)
                return i;
        return -1;
    }
    // Lets the announcements of the turn go out.
    static void attendi() { QCoreApplication::processEvents(); }

    QList<EventoLetto> eventi;
};

bool ApriPronto(Ambiente& a, const QString& schermo);

// The draws of one task of the add-and-take-one screens: background, kind, value.
void ScriviUnoPiuMeno(CasualeScriptata& casuale, int tipo, int valore, int valori)
{
    casuale.intero(0, 18);
    casuale.intero(tipo, 13);
    casuale.intero(valore - 1, valori);
}

// "Aggiungi un centesimo" on 0,99, without sounds (they draw too).
bool ApriCentesimo(Ambiente& a)
{
    a.programma.stato.SuoniAttivi = false;
    ScriviUnoPiuMeno(a.casuale, 7, 99, 99);
    return a.apri("Form4");
}
} // namespace

class TestLettore : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void finestraConRuolo();
    void annuncioUnoPerTurno();
    void annuncioSenzaSchermo();
    void milleAnnunciTuttiUditi();
    void verdettoAnnunciato_data();
    void verdettoAnnunciato();
    void nienteVerdettoSenzaRisposta_data();
    void nienteVerdettoSenzaRisposta();
    void compitoAllArrivo_data();
    void compitoAllArrivo();
    void compitoDopoAvanti();
    void fuocoDopoAvantiOgniSchermo_data();
    void fuocoDopoAvantiOgniSchermo();
    void compitoMentreSiDisegna_data();
    void compitoMentreSiDisegna();
    void numeroInteroConVirgola();
    void pallineAnnunciate_data();
    void pallineAnnunciate();
    void pezzoPresoEPosato();
    void coloritura();
    void compitoOgniSchermo_data();
    void compitoOgniSchermo();
    void nienteMouse_data();
    void nienteMouse();
    void contiSuRichiesta();
    void letturaMentreCambia();
    void letturaDuranteTrascinamento();
    void annunciConBoxAperto();
    void boxLettoIntero_data();
    void boxLettoIntero();
};

void TestLettore::finestraConRuolo()
{
    // Only a window is reported to AT-SPI as activated, and so found by Orca.
    Lettore lettore;
    Ambiente a;
    QVERIFY(ScriviPrimoCompito(a.casuale, "Form4")); // 0,99
    QVERIFY(a.apri("Form4"));
    QAccessibleInterface* finestra = QAccessible::queryAccessibleInterface(a.navigatore.finestra());
    QVERIFY(finestra);
    QCOMPARE(finestra->role(), QAccessible::Window);
    QCOMPARE(finestra->text(QAccessible::Name), QStringLiteral("Virgolandia"));
}

void TestLettore::annuncioUnoPerTurno()
{
    Lettore lettore;
    Ambiente a;
    QVERIFY(ScriviPrimoCompito(a.casuale, "Form4")); // 0,99
    QVERIFY(a.apri("Form4"));
    lettore.eventi.clear();
    // Texts of one turn are heard as one, in order, once the turn is over.
    Annuncia(a.corrente(), QStringLiteral("uno"));
    Annuncia(a.trova<QLineEdit>("Text1"), QStringLiteral("due"));
    QCOMPARE(lettore.annunci(), QStringList());
    Lettore::attendi();
    QCOMPARE(lettore.annunci(), QStringList { QStringLiteral("uno. due") });
    QCOMPARE(UltimoAnnuncio(a.corrente()), QStringLiteral("uno. due"));
    // The same text again is heard again.
    Annuncia(a.corrente(), QStringLiteral("due"));
    Annuncia(a.corrente(), QString());
    Lettore::attendi();
    QCOMPARE(lettore.annunci(), (QStringList { QStringLiteral("uno. due"), QStringLiteral("due") }));
}

void TestLettore::annuncioSenzaSchermo()
{
    // An announcement pending when its screen goes is never heard, and nothing breaks.
    Lettore lettore;
    {
        Ambiente a;
        QVERIFY(ScriviPrimoCompito(a.casuale, "Form4")); // 0,99
        QVERIFY(a.apri("Form4"));
        Annuncia(a.corrente(), QStringLiteral("tardi"));
        Annuncia(nullptr, QStringLiteral("nessuno"));
        ScriviStato(nullptr, QStringLiteral("nessuno"));
    }
    EliminaRinviati();
    Lettore::attendi();
    QCOMPARE(lettore.annunci(), QStringList());
}

// A thousand announcements in a row, each heard once (their time is measured
// in bench_annuncio, not here).
void TestLettore::milleAnnunciTuttiUditi()
{
    Lettore lettore;
    Ambiente a;
    QVERIFY(ScriviPrimoCompito(a.casuale, "Form4")); // 0,99
    QVERIFY(a.apri("Form4"));
    QWidget* schermo = a.corrente();
    constexpr int Volte = 1000;
    for (int i = 0; i < Volte; ++i) {
        Annuncia(schermo, QString::number(i));
        Lettore::attendi();
    }
    QCOMPARE(lettore.annunci().size(), Volte);
    QCOMPARE(lettore.annunci().constLast(), QString::number(Volte - 1));
}

void TestLettore::verdettoAnnunciato_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QStringList>("risposte");
    QTest::addColumn<QStringList>("annunci");
    QTest::addColumn<QString>("stato");
    // N = 0,99 in every row.
    QTest::newRow("right") << "Form4" << QStringList { "1" } << QStringList { "Esatto" }
                           << "Esatti 1, Errati 0";
    QTest::newRow("wrong") << "Form4" << QStringList { "0,100" } << QStringList { "Sbagliato" }
                           << "Esatti 0, Errati 1";
    QTest::newRow("wrong twice, then right")
        << "Form7" << QStringList { "1", "0,98", "0,99" }
        << QStringList { "Sbagliato", "Sbagliato", "Esatto" } << "Esatti 1, Errati 2";
}

void TestLettore::verdettoAnnunciato()
{
    QFETCH(QString, schermo);
    QFETCH(QStringList, risposte);
    QFETCH(QStringList, annunci);
    QFETCH(QString, stato);
    Lettore lettore;
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    QVERIFY(ScriviPrimoCompito(a.casuale, "Form4")); // 0,99
    QVERIFY(a.apri(schermo));
    QCOMPARE(TestoStato(a.corrente()), QStringLiteral("Esatti 0, Errati 0"));
    auto* text1 = a.trova<QLineEdit>("Text1");
    for (const QString& risposta : risposte) {
        DigitaEInvia(text1, risposta);
        Lettore::attendi();
    }
    // One announcement a verdict, in Italian.
    QCOMPARE(lettore.annunci(), annunci);
    // The counts, on demand.
    QCOMPARE(TestoStato(a.corrente()), stato);
    if (annunci.last() == QStringLiteral("Esatto")) {
        // Heard after the focus has come to "avanti", so that it is not cut short.
        auto* avanti = a.trova<QToolButton>("BottoneAvanti");
        QVERIFY(avanti->hasFocus());
        QVERIFY(lettore.ultimoFuoco(avanti) >= 0);
        QVERIFY(lettore.ultimoFuoco(avanti) < lettore.ultimoAnnuncio());
    }
    QVERIFY(a.casuale.vuota());
}

void TestLettore::nienteVerdettoSenzaRisposta_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("messaggi");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("refused") << "1,2,3" << 1;
}

void TestLettore::nienteVerdettoSenzaRisposta()
{
    QFETCH(QString, testo);
    QFETCH(int, messaggi);
    Lettore lettore;
    Ambiente a;
    QVERIFY(ScriviPrimoCompito(a.casuale, "Form4")); // 0,99
    QVERIFY(a.apri("Form4"));
    DigitaEInvia(a.trova<QLineEdit>("Text1"), testo);
    Lettore::attendi();
    QCOMPARE(int(a.messaggi.boxes.size()), messaggi);
    QCOMPARE(lettore.annunci(), QStringList());
    QCOMPARE(TestoStato(a.corrente()), QStringLiteral("Esatti 0, Errati 0"));
}

void TestLettore::compitoAllArrivo_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QList<int>>("estrazioni"); // pairs: value, out of
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<QString>("compito");
    QTest::newRow("add one") << "Form4" << QList<int> { 0, 18, 7, 13, 98, 99 } << "Text1"
                             << "0,99 + 0,01 =";
    QTest::newRow("take one") << "Form6" << QList<int> { 0, 18, 5, 13, 6, 9 } << "Text1"
                              << "8 - 1 =";
    QTest::newRow("digits, with the instruction and the whole number")
        << "Form11" << QList<int> { 0, 18, 5, 9, 122, 999 } << "Lu1"
        << "Scegli con Spazio o Invio la cifra che rappresenta le unità. Numero 0,123";
    QTest::newRow("the red digit, by its order")
        << "Form16" << QList<int> { 0, 18, 3, 10, 124, 999, 3, 6 } << "Text1"
        << "Scrivi il valore della cifra rossa, la terza cifra. Numero 12,5";
    QTest::newRow("a sign, with the two numbers")
        << "Formmag" << QList<int> { 0, 18, 6, 10, 2, 9, 4, 10, 29, 99 } << "comando(0)"
        << "maggiore. Confronta 3 e 3";
    QTest::newRow("a place to find") << "FormSimL" << QList<int> { 0, 18, 4, 7 } << "ComandoNumero(0)"
                                     << "Da trovare: decimo";
    QTest::newRow("divide by 1.000") << "Formd10" << QList<int> { 0, 18, 5, 9, 998, 999, 2, 3 } << "Text1"
                                     << "9.990 : 1.000 =";
    QTest::newRow("a fraction") << "Form17" << QList<int> { 0, 18, 2, 5, 44, 99, 0, 3 } << "Text1"
                                << "45 fratto 10";
    QTest::newRow("the yellow part in words")
        << "FormCent" << QList<int> { 0, 18, 0, 10, 39, 100 } << "Text1"
        << "Definisci quale parte è colorata di giallo: l'intero è "
           "un'unità. Colorati nel quadrato di 100: 4 colonne intere di 10 e 0 quadretti";
    QTest::newRow("the part to complete")
        << "FormCent1" << QList<int> { 0, 18, 36, 99 } << "Text1"
        << "Definisci quale parte manca per completare l'unità. 0,37 + … =1. Colorati nel quadrato di 100: 3 "
           "colonne intere di 10 e 7 quadretti";
    QTest::newRow("units and hundredths in words")
        << "Form1000a" << QList<int> { 0, 18, 1, 12, 304, 999 } << "Text1"
        << "3 quadrati interi colorati. Colorati nel quadrato di 100: 0 colonne intere di 10 e 5 quadretti";
    QTest::newRow("the abacus in words")
        << "For9999b" << QList<int> { 0, 18, 6, 8, 2, 9 } << "TestoNumero"
        << "da: 3 palline, u: 0 palline, d: 0 palline, c: 0 palline, m: 0 palline";
    QTest::newRow("the asked tick and the written ones")
        << "FormGradi1" << QList<int> { 0, 3, 36, 99, 4, 19, 2, 18 } << "Text1"
        << "Valore della tacca rossa numero 5 di 20. tacca 0: 3,7, tacca 10: 4,7, tacca 20: 5,7";
    QTest::newRow("the number to build, where the focus lands")
        << "For9999a" << QList<int> { 0, 18, 5, 10, 39, 99 } << "Bot_ricomincia"
        << "Forma il numero 40.";
    QTest::newRow("the order asked") << "Formord"
                                     << QList<int> { 0, 18, 2, 10, 2, 99, 1, 10, 24, 999, 0, 10, 0, 9999, 0,
                                            10, 9998, 9999, 3, 10, 6, 9 }
                                     << "ComandoNumero(0)"
                                     << "Ordina i numeri dal minore al maggiore";
    QTest::newRow("the step of a sequence")
        << "Form12" << QList<int> { 8, 9 } << "Text1(0)"
        << "Parti da 0 e completa la numerazione aggiungendo sempre il numero richiesto nella casella verde. "
           "Aiutati osservando la parte colorata., Passo + 0,9";
}

void TestLettore::compitoAllArrivo()
{
    QFETCH(QString, schermo);
    QFETCH(QList<int>, estrazioni);
    QFETCH(QString, controllo);
    QFETCH(QString, compito);
    Lettore lettore;
    Ambiente a;
    Scrivi(a.casuale, estrazioni);
    QVERIFY(ApriPronto(a, schermo));
    QVERIFY(a.casuale.vuota());
    auto* risponde = a.trova<QWidget>(controllo);
    QVERIFY(risponde);
    QVERIFY(risponde->hasFocus());
    // The focus is heard on arrival, and with it the task.
    const qsizetype fuoco = lettore.ultimoFuoco(risponde);
    QVERIFY(fuoco >= 0);
    QCOMPARE(lettore.eventi[fuoco].descrizione, compito);
    QCOMPARE(QAccessible::queryAccessibleInterface(risponde)->text(QAccessible::Description), compito);
}

void TestLettore::compitoDopoAvanti()
{
    Lettore lettore;
    Ambiente a;
    QVERIFY(ApriCentesimo(a));
    auto* text1 = a.trova<QLineEdit>("Text1");
    DigitaEInvia(text1, "1");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QVERIFY(avanti->hasFocus());
    Scrivi(a.casuale, { 0, 18, 5, 13, 6, 9 }); // 7 + 0,01
    const qsizetype prima = lettore.eventi.size();
    QTest::keyClick(avanti, Qt::Key_Space);
    QVERIFY(text1->hasFocus());
    const qsizetype fuoco = lettore.ultimoFuoco(text1);
    QVERIFY(fuoco >= prima);
    QVERIFY(!lettore.cursorePrimaDelFuoco(text1, prima));
    QCOMPARE(lettore.eventi[fuoco].descrizione, QStringLiteral("7 + 0,01 ="));
    QCOMPARE(lettore.eventi[fuoco].nome, QStringLiteral("Risposta"));
}

void TestLettore::fuocoDopoAvantiOgniSchermo_data()
{
    QTest::addColumn<QString>("schermo");
    for (const QString& schermo : SchermiConCopione())
        QTest::newRow(qPrintable(schermo)) << schermo;
}

void TestLettore::fuocoDopoAvantiOgniSchermo()
{
    // The next task is heard as the first: the control the focus lands on after
    // "avanti" reports no caret before its focus, which Orca would take quietly.
    QFETCH(QString, schermo);
    const Copione* copione = CopioneDi(schermo);
    Lettore lettore;
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    Scrivi(a.casuale, copione->compito);
    Scrivi(a.casuale, copione->prossimo.isEmpty() ? copione->compito : copione->prossimo);
    for (int i = 0; i < 64; ++i)
        a.casuale.valore(0.0);
    QVERIFY(a.apri(schermo));
    for (const QString& passo : copione->passi) {
        const std::optional<QString> errore = EseguiPasso(a.corrente(), passo);
        QVERIFY2(!errore, qPrintable(errore.value_or(QString())));
    }
    auto* avanti = a.trova<QWidget>("BottoneAvanti");
    QVERIFY(QTest::qWaitFor([avanti] { return avanti->isEnabled(); }, 2000));
    const qsizetype prima = lettore.eventi.size();
    const std::optional<QString> errore = EseguiPasso(a.corrente(), QStringLiteral("BottoneAvanti"));
    QVERIFY2(!errore, qPrintable(errore.value_or(QString())));
    QVERIFY(!avanti->isEnabled());
    QWidget* fuoco = QApplication::focusWidget();
    QVERIFY(fuoco && a.corrente()->isAncestorOf(fuoco));
    QVERIFY(lettore.ultimoFuoco(fuoco) >= prima);
    QVERIFY2(!lettore.cursorePrimaDelFuoco(fuoco, prima), qPrintable(fuoco->objectName()));
}

void TestLettore::compitoMentreSiDisegna_data()
{
    // The draws of two tasks (background, then the coloured count), what each
    // one's box says, and the first one's answer.
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QList<int>>("primo");
    QTest::addColumn<QString>("compito");
    QTest::addColumn<QString>("risposta");
    QTest::addColumn<QList<int>>("secondo");
    QTest::addColumn<QString>("compitoDopo");
    QTest::newRow("FormCent") << "FormCent" << QList<int> { 0, 18, 0, 10, 46, 100 }
                              << "4 colonne intere di 10 e 7 quadretti"
                              << "0,47" << QList<int> { 3, 18, 9, 10, 5, 9 }
                              << "6 colonne intere di 10 e 0 quadretti";
    QTest::newRow("FormCent1") << "FormCent1" << QList<int> { 0, 18, 36, 99 } << "0,37 + … =1"
                               << "0,63" << QList<int> { 3, 18, 87, 99 } << "0,88 + … =1";
}

void TestLettore::compitoMentreSiDisegna()
{
    // A picture that grows for a moment: the box takes the focus and says its
    // task at once, on arrival and after "avanti", not once the picture is complete.
    QFETCH(QString, schermo);
    QFETCH(QList<int>, primo);
    QFETCH(QString, compito);
    QFETCH(QString, risposta);
    QFETCH(QList<int>, secondo);
    QFETCH(QString, compitoDopo);
    Lettore lettore;
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    Scrivi(a.casuale, primo);
    QVERIFY(a.apri(schermo));
    Schermata* s = a.corrente();
    auto* text1 = a.trova<QLineEdit>("Text1");
    QVERIFY(s->inCostruzione());
    QVERIFY(text1->hasFocus());
    // Editable all along: Qt 6.4 would never tell a screen reader that a box made
    // read-only for the picture turned editable again.
    QVERIFY(!QAccessible::queryAccessibleInterface(text1)->state().readOnly);
    qsizetype fuoco = lettore.ultimoFuoco(text1);
    QVERIFY(fuoco >= 0);
    QVERIFY2(
        lettore.eventi[fuoco].descrizione.contains(compito), qPrintable(lettore.eventi[fuoco].descrizione));
    QVERIFY(QTest::qWaitFor([s] { return !s->inCostruzione(); }, 5000));
    // Complete, it is heard no second time.
    QCOMPARE(lettore.ultimoFuoco(text1), fuoco);
    DigitaEInvia(text1, risposta);
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QVERIFY(avanti->hasFocus());

    Scrivi(a.casuale, secondo);
    const qsizetype prima = lettore.eventi.size();
    QTest::keyClick(avanti, Qt::Key_Space);
    QVERIFY(s->inCostruzione());
    QVERIFY(text1->hasFocus());
    fuoco = lettore.ultimoFuoco(text1);
    QVERIFY(fuoco >= prima);
    QVERIFY(!lettore.cursorePrimaDelFuoco(text1, prima));
    QVERIFY2(lettore.eventi[fuoco].descrizione.contains(compitoDopo),
        qPrintable(lettore.eventi[fuoco].descrizione));
    QVERIFY(QTest::qWaitFor([s] { return !s->inCostruzione(); }, 5000));
    QCOMPARE(lettore.ultimoFuoco(text1), fuoco);
    QVERIFY(a.casuale.vuota());
}

void TestLettore::numeroInteroConVirgola()
{
    Lettore lettore;
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    Scrivi(a.casuale, { 0, 18, 5, 9, 122, 999 }); // 0,123
    QVERIFY(a.apri("Form11"));
    QCOMPARE(QAccessible::queryAccessibleInterface(a.trova<QWidget>("Picture1"))->text(QAccessible::Name),
        QStringLiteral("Numero 0,123"));
    // Every digit on view carries the whole number; hidden ones are not read.
    for (const char* nome : { "Ld1", "Lc1", "Lm1" }) {
        auto* cifra = a.trova<QLabel>(QLatin1String(nome));
        QVERIFY(cifra && cifra->isVisible());
        QVERIFY2(QAccessible::queryAccessibleInterface(cifra)
                     ->text(QAccessible::Description)
                     .endsWith(QStringLiteral("Numero 0,123")),
            nome);
    }
}

void TestLettore::pallineAnnunciate_data()
{
    QTest::addColumn<QList<int>>("tasti");
    QTest::addColumn<QStringList>("annunci");
    QTest::newRow("added") << QList<int> { Qt::Key_Space, Qt::Key_Return }
                           << QStringList { "d: 1 pallina, numero 0,1", "d: 2 palline, numero 0,2" };
    QTest::newRow("added and taken away")
        << QList<int> { Qt::Key_Plus, Qt::Key_Delete, Qt::Key_Minus }
        << QStringList { "d: 1 pallina, numero 0,1", "d: 0 palline, numero 0", "d: 0 palline, numero 0" };
}

void TestLettore::pallineAnnunciate()
{
    QFETCH(QList<int>, tasti);
    QFETCH(QStringList, annunci);
    Lettore lettore;
    Ambiente a;
    Scrivi(a.casuale, { 0, 18, 7, 10, 4, 9 }); // 0,5
    QVERIFY(a.apri("For9999a"));
    auto* decimi = a.trova<QWidget>("Command1");
    QVERIFY(decimi);
    // The rods tell the number to build, and the keys, not the mouse buttons.
    const QString descrizione = QAccessible::queryAccessibleInterface(decimi)->text(QAccessible::Description);
    QVERIFY2(descrizione.startsWith(QStringLiteral("Forma il numero 0,5.")), qPrintable(descrizione));
    QVERIFY2(descrizione.contains(QStringLiteral("Spazio")), qPrintable(descrizione));
    QVERIFY2(!descrizione.contains(QStringLiteral("tasto sinistro")), qPrintable(descrizione));
    decimi->setFocus(Qt::TabFocusReason);
    for (int tasto : tasti) {
        QTest::keyClick(decimi, Qt::Key(tasto));
        Lettore::attendi();
    }
    QCOMPARE(lettore.annunci(), annunci);
}

void TestLettore::pezzoPresoEPosato()
{
    Lettore lettore;
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    Scrivi(a.casuale, { 0, 18, 4, 9, 2, 9, 6, 9, 1, 6 }); // 5,3 of the digits 5, 3 and 7
    QVERIFY(a.apri("FormInsL1"));
    auto* cinque = a.trova<QWidget>("ComandoNumero(0)");
    auto* decimi = a.trova<QWidget>("EtNumero(4)");
    auto* unita = a.trova<QWidget>("EtNumero(3)");
    QVERIFY(cinque && decimi && unita);
    // Each piece carries the whole number, with its comma, and the keys.
    QCOMPARE(QAccessible::queryAccessibleInterface(cinque)->text(QAccessible::Description),
        QStringLiteral(
            "Numero 5,3. Spazio o Invio prende la cifra, Tab porta alle caselle, Spazio o Invio la posa."));
    // Taken, put on a wrong box, taken again and put on its own.
    QVERIFY(TabFino(cinque));
    QTest::keyClick(cinque, Qt::Key_Space);
    Lettore::attendi();
    QVERIFY(TabFino(decimi));
    QTest::keyClick(decimi, Qt::Key_Space);
    Lettore::attendi();
    QVERIFY(TabFino(cinque));
    QTest::keyClick(cinque, Qt::Key_Space);
    Lettore::attendi();
    QVERIFY(TabFino(unita));
    QTest::keyClick(unita, Qt::Key_Space);
    Lettore::attendi();
    QCOMPARE(
        lettore.annunci(), (QStringList { "In mano: 5", "Sbagliato", "In mano: 5", "Esatto. Casella u: 5" }));
}

void TestLettore::coloritura()
{
    Lettore lettore;
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    Scrivi(a.casuale, { 0, 18, 0, 10, 37, 101 }); // 0,37
    QVERIFY(a.apri("Form100g"));
    auto* decimo = a.trova<QWidget>("Command1");
    auto* centesimo = a.trova<QWidget>("Command2");
    QVERIFY(decimo && centesimo);
    QCOMPARE(QAccessible::queryAccessibleInterface(decimo)->text(QAccessible::Description),
        QStringLiteral("Colora il numero 0,37"));
    QVERIFY(TabFino(decimo));
    QTest::keyClick(decimo, Qt::Key_Space);
    Lettore::attendi();
    QVERIFY(TabFino(centesimo));
    QTest::keyClick(centesimo, Qt::Key_Return);
    Lettore::attendi();
    // "Ricomincia" is heard as well.
    auto* ricomincia = a.trova<QWidget>("BottoneRicomincia");
    QVERIFY(TabFino(ricomincia));
    QTest::keyClick(ricomincia, Qt::Key_Space);
    Lettore::attendi();
    QCOMPARE(lettore.annunci(),
        (QStringList {
            "10 quadretti colorati su 100", "11 quadretti colorati su 100", "0 quadretti colorati su 100" }));
}

namespace {
// A long run of varied draws, enough for the first task of any screen.
void ScriviMolte(CasualeScriptata& casuale)
{
    quint32 seme = 12345;
    for (int i = 0; i < 600; ++i) {
        seme = seme * 1103515245U + 12345U;
        casuale.valore(double((seme >> 8) % 100000) / 100000.0);
    }
}

// Opens a screen and waits until its picture is complete and a control has the keyboard.
bool ApriPronto(Ambiente& a, const QString& schermo)
{
    if (!a.apri(schermo))
        return false;
    return QTest::qWaitFor(
        [&a] { return !a.corrente()->inCostruzione() && QApplication::focusWidget(); }, 10000);
}

// What a screen reader hears at a control: its name, its description and the
// names of what labels it.
QString Sentito(QWidget* controllo)
{
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(controllo);
    QStringList parti { interfaccia->text(QAccessible::Name), interfaccia->text(QAccessible::Description) };
    for (const auto& relazione : interfaccia->relations(QAccessible::Label))
        parti << relazione.first->text(QAccessible::Name);
    return parti.join(QLatin1Char(' '));
}

// What the eye reads of a control: its text, or the words a picture is read by.
QString Visto(const QWidget* controllo)
{
    if (const auto* etichetta = qobject_cast<const QLabel*>(controllo))
        return etichetta->text();
    if (const auto* bottone = qobject_cast<const QAbstractButton*>(controllo))
        return bottone->text();
    QAccessibleInterface* interfaccia
        = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(controllo));
    const QString descrizione = interfaccia->text(QAccessible::Description);
    return descrizione.isEmpty() ? interfaccia->text(QAccessible::Name) : descrizione;
}

QString SenzaSpazi(QString testo)
{
    testo.remove(QRegularExpression(QStringLiteral("\\s")));
    return testo;
}

// Where each screen shows its task, as groups of controls; a group's controls on
// view are read left to right as one text ("1", ",", "7": "1,7"). "@menu" is the
// caption of the screen's menu button, where the screen shows nothing else.
QHash<QString, QStringList> DoveSiVedeIlCompito()
{
    const QString cifre = QStringLiteral("Lh1+Lda1+Lu1+Virgola1+Ld1+Lc1+Lm1");
    const QString pezzi = QStringLiteral("ComandoNumero(0)+ComandoNumero(1)+ComandoNumero(2)+ComandoNumero(3)"
                                         "+virgola(0)+virgola(1)+virgola(2)");
    const QStringList numerazione { "Label4", "Label3" };
    const QStringList linea { "Label3(0)", "Label3(10)", "Label3(20)" };
    const QStringList riga { "Label3" };
    return {
        { "Form100g", { "EtichettaNumero" } },
        { "FormCent", { "Label3", "Frame1" } },
        { "Form1000g", { "EtichettaNumero" } },
        { "Form1000a", { "Griglia" } },
        { "For9999a", { "EtichettaNumero" } },
        { "For9999b", { "FiloAbaco(0)", "FiloAbaco(1)", "FiloAbaco(2)", "FiloAbaco(3)", "FiloAbaco(4)" } },
        { "FormCent1", { "Label5", "Label3", "Label4", "Frame1" } },
        { "Form12", numerazione },
        { "Form13", numerazione },
        { "Form14", numerazione },
        { "Form15", numerazione },
        { "Form18", numerazione },
        { "Form19", numerazione },
        { "FormGradi1", linea },
        { "FormGradi2", linea },
        { "FormGradi", linea },
        { "FormSimL", { "EtNumero" } },
        { "FormSimL1", { "EtNumero" } },
        { "FormOrdl", { "@menu" } },
        { "FormInsL1", { pezzi } },
        { "FormInsL", { pezzi, "Label3" } },
        { "Form10", riga },
        { "Form11", { cifre } },
        { "Form21", { cifre } },
        { "Form22", { cifre } },
        { "Form16", { "Label3", cifre } },
        { "Form2", { "Label3", "Label4" } },
        { "Form17", { "Numeratore", "Denominatore" } },
        { "Form20", riga },
        { "Formmag", { "EtNumero(0)", "EtNumero(1)" } },
        { "Formord", { "Titolo" } },
        { "FormSimb", { "EtichettaNumero" } },
        { "Form1", riga },
        { "Form3", riga },
        { "Form4", riga },
        { "Form5", riga },
        { "Form6", riga },
        { "Form7", riga },
        { "Form8", riga },
        { "Form9", riga },
        { "FormeqL", riga },
        { "Formx10", riga },
        { "Formd10", riga },
        { "FormCola", { cifre } },
        { "FormColb", { cifre } },
    };
}

// The text of a group of controls on view, read left to right; empty when none is on view.
QString TestoGruppo(const QWidget* schermo, const QString& gruppo)
{
    QList<QWidget*> controlli;
    for (const QString& nome : gruppo.split(QLatin1Char('+'))) {
        auto* controllo = schermo->findChild<QWidget*>(nome);
        if (controllo && controllo->isVisible())
            controlli << controllo;
    }
    std::sort(controlli.begin(), controlli.end(), [schermo](const QWidget* a, const QWidget* b) {
        return a->mapTo(schermo, QPoint()).x() < b->mapTo(schermo, QPoint()).x();
    });
    QString testo;
    for (const QWidget* controllo : controlli)
        testo += Visto(controllo);
    return testo;
}

void OgniSchermo()
{
    QTest::addColumn<QString>("schermo");
    for (const VoceCatalogo& voce : Catalogo)
        QTest::newRow(voce.schermo) << QString::fromLatin1(voce.schermo);
}
} // namespace

void TestLettore::compitoOgniSchermo_data()
{
    OgniSchermo();
}

void TestLettore::compitoOgniSchermo()
{
    QFETCH(QString, schermo);
    static const QHash<QString, QStringList> dove = DoveSiVedeIlCompito();
    // A new screen joins the table with the place of its task.
    QVERIFY2(dove.contains(schermo), "no place of the task given for this screen");
    Lettore lettore;
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    ScriviMolte(a.casuale);
    // On arrival, not once a picture still being drawn is complete.
    QVERIFY(a.apri(schermo));
    static const QStringList crescono { "FormCent", "FormCent1" };
    QVERIFY2(!crescono.contains(schermo) || a.corrente()->inCostruzione(), "the picture is drawn already");
    QWidget* fuoco = QApplication::focusWidget();
    QVERIFY(a.corrente()->isAncestorOf(fuoco));
    // The focus is heard on arrival, and with it the task as the pupil sees it.
    const qsizetype evento = lettore.ultimoFuoco(fuoco);
    QVERIFY2(evento >= 0, qPrintable(fuoco->objectName()));
    const QString sentito = SenzaSpazi(Sentito(fuoco));
    const QString allArrivo
        = SenzaSpazi(lettore.eventi[evento].nome + lettore.eventi[evento].descrizione) + sentito;
    for (const QString& gruppo : dove.value(schermo)) {
        const QString visto = gruppo == QStringLiteral("@menu")
            ? QString::fromUtf8(VoceDelloSchermo(schermo)->didascalia)
            : TestoGruppo(a.corrente(), gruppo);
        QVERIFY2(!SenzaSpazi(visto).isEmpty(), qPrintable(gruppo));
        QVERIFY2(sentito.contains(SenzaSpazi(visto)),
            qPrintable(QStringLiteral("%1 hears \"%2\", not \"%3\"")
                           .arg(fuoco->objectName(), Sentito(fuoco), visto)));
        QVERIFY2(allArrivo.contains(SenzaSpazi(visto)), qPrintable(fuoco->objectName()));
    }
}

void TestLettore::nienteMouse_data()
{
    OgniSchermo();
}

void TestLettore::nienteMouse()
{
    // What a keyboard pupil hears of any control tells keys, never mouse buttons.
    QFETCH(QString, schermo);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    ScriviMolte(a.casuale);
    QVERIFY(ApriPronto(a, schermo));
    const QRegularExpression mouse(
        QStringLiteral("clic|mouse|tasto (sinistro|destro)"), QRegularExpression::CaseInsensitiveOption);
    int descritti = 0;
    for (QWidget* controllo : a.navigatore.finestra()->findChildren<QWidget*>()) {
        const QString descrizione
            = QAccessible::queryAccessibleInterface(controllo)->text(QAccessible::Description);
        descritti += descrizione.isEmpty() ? 0 : 1;
        QVERIFY2(!descrizione.contains(mouse),
            qPrintable(QStringLiteral("%1: %2").arg(controllo->objectName(), descrizione)));
    }
    QVERIFY(descritti > 0);
}

void TestLettore::contiSuRichiesta()
{
    // The counts are a status bar of the window, found by walking the window's
    // accessible tree as a screen reader does, and follow every verdict.
    Lettore lettore;
    Ambiente a;
    QVERIFY(ApriCentesimo(a));
    auto barra = [&a]() -> QString {
        QList<QAccessibleInterface*> daVedere { QAccessible::queryAccessibleInterface(
            a.navigatore.finestra()) };
        while (!daVedere.isEmpty()) {
            QAccessibleInterface* i = daVedere.takeFirst();
            if (i->role() == QAccessible::StatusBar && !i->state().invisible)
                return i->text(QAccessible::Name);
            for (int k = 0; k < i->childCount(); ++k)
                daVedere << i->child(k);
        }
        return {};
    };
    QCOMPARE(barra(), QStringLiteral("Esatti 0, Errati 0"));
    auto* text1 = a.trova<QLineEdit>("Text1");
    DigitaEInvia(text1, "2");
    QCOMPARE(barra(), QStringLiteral("Esatti 0, Errati 1"));
    DigitaEInvia(text1, "1");
    QCOMPARE(barra(), QStringLiteral("Esatti 1, Errati 1"));
    // A change of the counts is sent as a change of the bar's name.
    bool mandato = false;
    for (const EventoLetto& e : lettore.eventi)
        mandato |= e.tipo == QAccessible::NameChanged && e.nome == QStringLiteral("Esatti 1, Errati 1");
    QVERIFY(mandato);
}

void TestLettore::letturaMentreCambia()
{
    // A screen reader reading every control at every event, while a task is
    // answered, a new one drawn and the screen torn down: nothing breaks (the
    // sanitizers watch), and the new task is what the focus brings.
    Lettore lettore(true);
    Ambiente a;
    QVERIFY(ApriCentesimo(a));
    auto* text1 = a.trova<QLineEdit>("Text1");
    DigitaEInvia(text1, "1");
    ScriviUnoPiuMeno(a.casuale, 5, 7, 9); // 7 + 0,01
    const qsizetype prima = lettore.eventi.size();
    QTest::keyClick(a.trova<QToolButton>("BottoneAvanti"), Qt::Key_Space);
    Lettore::attendi();
    for (qsizetype i = prima; i < lettore.eventi.size(); ++i) {
        const EventoLetto& e = lettore.eventi[i];
        if (e.tipo == QAccessible::Focus && e.oggetto == text1)
            QCOMPARE(e.descrizione, QStringLiteral("7 + 0,01 ="));
    }
    QVERIFY(lettore.ultimoFuoco(text1) >= prima);
    // Out to the menu and into a screen of pieces, read all the while.
    a.messaggi.risposte.enqueue(true);
    a.casuale.intero(0, 18);
    ScegliVoce(a.corrente(), "mnuEsci");
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), QStringLiteral("FormMenuNumeri"));
    QVERIFY(Letture > 1000);
    QCOMPARE(lettore.annunci(), QStringList { QStringLiteral("Esatto") });
}

void TestLettore::letturaDuranteTrascinamento()
{
    // A flood of reads during a drag by the mouse: the piece lands and its verdict is heard once.
    Lettore lettore(true);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    for (int cifra : { 5, 3, 7 })
        a.casuale.intero(cifra - 1, 9);
    a.casuale.intero(1, 6); // 5,3
    QVERIFY(a.apri("FormInsL1"));
    const int prima = Letture;
    QVERIFY(Trascina(a.trova<QWidget>("ComandoNumero(0)"), a.trova<QWidget>("EtNumero(3)")));
    Lettore::attendi();
    QVERIFY(Letture > prima);
    QCOMPARE(lettore.annunci(), (QStringList { "In mano: 5", "Esatto. Casella u: 5" }));
    QVERIFY(NienteSollevato(a.navigatore.finestra()));
}

void TestLettore::annunciConBoxAperto()
{
    // A wrong order brings its box first, then the verdict: heard once, after
    // the box, and the Enter that closes the box is not lost.
    Lettore lettore(true);
    AmbienteBoxVeri a;
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    // 0,3  0,25  0,001  9,999  7
    const QList<int> numeri { 2, 10, 2, 99, 1, 10, 24, 999, 0, 10, 0, 9999, 0, 10, 9998, 9999, 3, 10, 6, 9 };
    for (qsizetype k = 0; k + 1 < numeri.size(); k += 2)
        a.casuale.intero(numeri[k], numeri[k + 1]);
    QVERIFY(a.navigatore.vaiA("Formord"));
    EliminaRinviati();
    QWidget* finestra = a.navigatore.finestra();
    finestra->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(finestra));
    Schermata* s = a.navigatore.corrente();
    // In the order drawn: not from the smallest to the largest.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(s->findChild<QWidget*>(QStringLiteral("ComandoNumero(%1)").arg(i)), Qt::Key_Space);
    Lettore::attendi();
    QStringList durante;
    bool chiuso = false;
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || chiuso || !box->isActiveWindow())
            return;
        // Something said while the box is open is heard then, once.
        Annuncia(s, QStringLiteral("mentre il box è aperto"));
        Lettore::attendi();
        durante = lettore.annunci();
        chiuso = true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    guarda.start(10);
    QTest::keyClick(s->findChild<QWidget*>(QStringLiteral("BottoneConferma")), Qt::Key_Space);
    guarda.stop();
    Lettore::attendi();
    QVERIFY(chiuso);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(durante, QStringList { QStringLiteral("mentre il box è aperto") });
    QCOMPARE(lettore.annunci(),
        (QStringList { QStringLiteral("mentre il box è aperto"), QStringLiteral("Sbagliato") }));
    QCOMPARE(TestoStato(s), QStringLiteral("Esatti 0, Errati 1"));
    a.navigatore.termina();
    EliminaRinviati();
}

namespace {
// What a screen reader reads of a box on view, as Orca presents an alert: its
// name, then the texts of the labels in it that label nothing and are labelled
// by nothing, then each button by its caption.
QStringList LettoDelBox(QAccessibleInterface* box)
{
    QStringList letto { box->text(QAccessible::Name) };
    QStringList bottoni;
    QList<QAccessibleInterface*> daVedere;
    for (int i = 0; i < box->childCount(); ++i)
        daVedere << box->child(i);
    while (!daVedere.isEmpty()) {
        QAccessibleInterface* i = daVedere.takeFirst();
        if (i->state().invisible)
            continue;
        const QString nome = i->text(QAccessible::Name);
        // A speech synthesizer takes a line break for a blank.
        if (i->role() == QAccessible::StaticText && i->relations().isEmpty() && !nome.isEmpty()
            && nome != letto.first())
            letto << nome.simplified();
        if (i->role() == QAccessible::PushButton)
            bottoni << nome;
        for (int k = 0; k < i->childCount(); ++k)
            daVedere << i->child(k);
    }
    return letto + bottoni;
}
} // namespace

void TestLettore::boxLettoIntero_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("icona"); // -1: a question
    QTest::addColumn<QStringList>("bottoni");
    const QStringList ok { "OK" };
    QTest::newRow("one line") << "Devi ordinare tutti i numeri" << int(Icona::Errore) << ok;
    QTest::newRow("a wrong order, two lines") << QStringLiteral("0,3 è maggiore di 0,25.") + ACapo
            + QStringLiteral("Premi il bottone Ricomincia e riprova.")
                                              << int(Icona::Errore) << ok;
    QTest::newRow("a refused text, three lines, no icon")
        << MessaggioErrore(ErroreNumero::Periodi) << int(Icona::Nessuna) << ok;
    QTest::newRow("information") << QStringLiteral("Ardenzi") + ACapo + QStringLiteral("mail: posta")
                                 << int(Icona::Informazione) << ok;
    QTest::newRow("question") << QStringLiteral("Vuoi tornare al menù?") << -1
                              << QStringList { QStringLiteral("Sì"), QStringLiteral("No") };
}

void TestLettore::boxLettoIntero()
{
    // Every box is read whole, one line or several: its title, its whole text, its buttons.
    QFETCH(QString, testo);
    QFETCH(int, icona);
    QFETCH(QStringList, bottoni);
    MessaggiQt messaggi;
    QStringList letto;
    QAccessible::Role ruolo = QAccessible::NoRole;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(box);
        ruolo = interfaccia->role();
        letto = LettoDelBox(interfaccia);
        box->escapeButton()->click();
    });
    if (icona < 0)
        messaggi.chiedi(testo, TitoloProgramma);
    else
        messaggi.informa(testo, TitoloProgramma, Icona(icona));
    QCOMPARE(ruolo, QAccessible::AlertMessage);
    QCOMPARE(letto, (QStringList { TitoloProgramma, testo.simplified() } + bottoni));
}

Q_IMPORT_PLUGIN(PluginRegistro)

QTEST_MAIN(TestLettore)
#include "tst_lettore.moc"
