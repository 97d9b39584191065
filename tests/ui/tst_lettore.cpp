// The recording bridge below is a plugin built into this test.
#define QT_STATICPLUGIN

#include "ambiente.h"
#include "annuncio.h"
#include "compiti.h"
#include "tasti.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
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
    Lettore() { Eventi = &eventi; }
    ~Lettore() { Eventi = nullptr; }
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
} // namespace

class TestLettore : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void finestraConRuolo();
    void annuncioUnoPerTurno();
    void annuncioSenzaSchermo();
    void annuncioVeloce();
    void verdettoAnnunciato_data();
    void verdettoAnnunciato();
    void nienteVerdettoSenzaRisposta_data();
    void nienteVerdettoSenzaRisposta();
    void compitoAllArrivo_data();
    void compitoAllArrivo();
    void compitoDopoAvanti();
    void numeroInteroConVirgola();
    void pallineAnnunciate_data();
    void pallineAnnunciate();
    void pezzoPresoEPosato();
    void coloritura();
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

void TestLettore::annuncioVeloce()
{
    Lettore lettore;
    Ambiente a;
    QVERIFY(ScriviPrimoCompito(a.casuale, "Form4")); // 0,99
    QVERIFY(a.apri("Form4"));
    QWidget* schermo = a.corrente();
    constexpr int Volte = 1000;
    const auto inizio = std::chrono::steady_clock::now();
    for (int i = 0; i < Volte; ++i) {
        Annuncia(schermo, QString::number(i));
        Lettore::attendi();
    }
    const auto durata = std::chrono::steady_clock::now() - inizio;
    QCOMPARE(lettore.annunci().size(), Volte);
    // Under a millisecond each, sanitizers and all.
    QVERIFY(durata < std::chrono::milliseconds(Volte));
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
        << "Clicca sulla cifra che rappresenta le unità. Numero 0,123";
    QTest::newRow("the red digit, by its order")
        << "Form16" << QList<int> { 0, 18, 3, 10, 124, 999, 3, 6 } << "Text1"
        << "Valore della cifra rossa, la terza cifra. Numero 12,5";
    QTest::newRow("a sign, with the two numbers")
        << "Formmag" << QList<int> { 0, 18, 6, 10, 2, 9, 4, 10, 29, 99 } << "comando(0)"
        << "maggiore. Confronta 3 e 3";
    QTest::newRow("a place to find") << "FormSimL" << QList<int> { 0, 18, 4, 7 } << "ComandoNumero(0)"
                                     << "Da trovare: decimo";
    QTest::newRow("divide by 1.000") << "Formd10" << QList<int> { 0, 18, 5, 9, 998, 999, 2, 3 } << "Text1"
                                     << "9.990 : 1.000 =";
    QTest::newRow("a fraction") << "Form17" << QList<int> { 0, 18, 2, 5, 44, 99, 0, 3 } << "Text1"
                                << "45 fratto 10";
    QTest::newRow("the step of a sequence") << "Form12" << QList<int> { 8, 9 } << "Text1(0)"
                                            << "Passo + 0,9";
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
    QVERIFY(a.apri(schermo));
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
    a.programma.stato.SuoniAttivi = false;
    QVERIFY(ScriviPrimoCompito(a.casuale, "Form4")); // 0,99
    QVERIFY(a.apri("Form4"));
    auto* text1 = a.trova<QLineEdit>("Text1");
    DigitaEInvia(text1, "1");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QVERIFY(avanti->hasFocus());
    Scrivi(a.casuale, { 0, 18, 5, 13, 6, 9 }); // 7 + 0,01
    QTest::keyClick(avanti, Qt::Key_Space);
    QVERIFY(text1->hasFocus());
    const qsizetype fuoco = lettore.ultimoFuoco(text1);
    QVERIFY(fuoco >= 0);
    QCOMPARE(lettore.eventi[fuoco].descrizione, QStringLiteral("7 + 0,01 ="));
    QCOMPARE(lettore.eventi[fuoco].nome, QStringLiteral("Risposta"));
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
    QCOMPARE(
        lettore.annunci(), (QStringList { "10 quadretti colorati su 100", "11 quadretti colorati su 100" }));
}

Q_IMPORT_PLUGIN(PluginRegistro)

QTEST_MAIN(TestLettore)
#include "tst_lettore.moc"
