/*
 * Checks what typed-answer screens get from SchermoEsercizio: layout, menu, faces, counts, sounds
 * and the "avanti" button. SchermoProva is a minimal screen on that base, and Banco puts it in an
 * Ambiente, shows it without the navigator and gives short access to its controls. The tests type
 * answers through rispondi, then compare what the screen shows with the counts kept in
 * programma.stato. Draws are scripted: a colour for each new task, and a sound for each right
 * answer when sound is on, must be queued beforehand.
 */
#include "ambiente.h"
#include "controlli.h"
#include "impostazioni.h"
#include "schermoesercizio.h"
#include "tela.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolButton>

#include <memory>

namespace {
// The smallest typed-answer screen: the answer is always 5.
class SchermoProva final : public SchermoEsercizio {
public:
    explicit SchermoProva(Programma& programma)
        : SchermoEsercizio(programma, QStringLiteral("Prova"), QStringLiteral("FormMenuNumeri"))
    {
        // In twips, 15 to the pixel: left 264, top 232, 223 wide and 62 high, as in the Text1 row
        // of postiStandard_data.
        creaRisposta({ 3960, 3480, 3345, 930 });
    }
    // Counts the tasks started, so a test can tell whether an action kept the task or began
    // another.
    int compiti = 0;

protected:
    // The answer is stored between the two calls of the base, after the task is opened and before
    // the box is made ready. Nothing is drawn for the number, so the colour is the only draw a new
    // task takes.
    void NuovoEsercizio() override
    {
        apriCompito();
        ++compiti;
        programma_.stato.NumeroCorrente = NumeroFisso::daIntero(5);
        preparaRisposta();
    }
};

// The order of the members matters: schermo is destroyed before ambiente, whose programma it
// refers to.
struct Banco {
    Ambiente ambiente;
    std::unique_ptr<SchermoProva> schermo;

    explicit Banco(bool suoni = true)
    {
        ambiente.programma.stato.SuoniAttivi = suoni;
        // Must be queued before attiva, which starts the first task. Draw 7 counts from 0, so it
        // picks entry 8 of the colours.
        ambiente.casuale.intero(7, 18);
        schermo = std::make_unique<SchermoProva>(ambiente.programma);
        schermo->resize(800, 600);
        schermo->show();
        schermo->activateWindow();
        // A control has the focus only in an active window, so without this wait the hasFocus
        // checks would depend on timing.
        QVERIFY(QTest::qWaitForWindowActive(schermo.get()));
        schermo->attiva();
    }
    template <typename T> T* trova(const char* nome) const
    {
        return schermo->findChild<T*>(QLatin1String(nome));
    }
    QLineEdit* text1() const { return trova<QLineEdit>("Text1"); }
    QString esatti() const { return trova<QLabel>("EtichettaEsatti")->text(); }
    QString errati() const { return trova<QLabel>("EtichettaErrati")->text(); }
    // isVisible also needs the screen itself to be shown, which the constructor has done.
    bool si() const { return trova<Immagine>("ComandoIconaSi")->isVisible(); }
    bool no() const { return trova<Immagine>("ComandoIconaNo")->isVisible(); }
    bool avanti() const { return trova<QToolButton>("BottoneAvanti")->isEnabled(); }
    void rispondi(const char* testo) { DigitaEInvia(text1(), QLatin1String(testo)); }
};

QString NomeAccessibile(QWidget* controllo)
{
    // Asks for the name as a screen reader would. A control without an interface gives an empty
    // text, so the comparison fails and no null pointer is followed.
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(controllo);
    return interfaccia ? interfaccia->text(QAccessible::Name) : QString();
}
} // namespace

// Each test builds its own Banco, so counts and boxes start from nothing. It is destroyed before
// cleanup runs, and by then no window may be left.
class TestCornice : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void apertura();
    void postiStandard_data();
    void postiStandard();
    void vociDelMenu();
    void sequenzaDiRisposte_data();
    void sequenzaDiRisposte();
    void azzeraConteggio();
    void suoni_data();
    void suoni();
    void conteggioAlMassimo();
    void informazioni();
    void esciNo();
    void nomiAccessibili();
};

void TestCornice::apertura()
{
    Banco banco;
    QCOMPARE(banco.esatti(), "0");
    QCOMPARE(banco.errati(), "0");
    QVERIFY(banco.si());
    QVERIFY(!banco.no());
    QVERIFY(!banco.avanti());
    QVERIFY(banco.text1()->isEnabled());
    QVERIFY(banco.text1()->hasFocus());
    QCOMPARE(banco.text1()->maxLength(), 8);
    QCOMPARE(banco.text1()->alignment(), Qt::AlignCenter);
    // Entry 8 of the table: &H000040C0.
    QCOMPARE(banco.schermo->sfondo(), QColor(0xC0, 0x40, 0x00));
    QCOMPARE(banco.schermo->compiti, 1);
    QVERIFY(banco.ambiente.casuale.vuota());
}

// Places in pixels at scale 1. A character height of -1 marks the two faces, whose font is not
// checked.
void TestCornice::postiStandard_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QRect>("pixel");
    QTest::addColumn<int>("altezzaCarattere");
    QTest::newRow("ComandoIconaSi") << "ComandoIconaSi" << QRect(100, 32, 73, 65) << -1;
    QTest::newRow("ComandoIconaNo") << "ComandoIconaNo" << QRect(96, 34, 73, 65) << -1;
    QTest::newRow("Label1") << "Label1" << QRect(184, 61, 49, 25) << 16;
    QTest::newRow("EtichettaEsatti") << "EtichettaEsatti" << QRect(240, 54, 65, 41) << 24;
    QTest::newRow("Label2") << "Label2" << QRect(328, 64, 49, 33) << 16;
    QTest::newRow("EtichettaErrati") << "EtichettaErrati" << QRect(384, 57, 57, 41) << 24;
    QTest::newRow("BottoneAvanti") << "BottoneAvanti" << QRect(560, 408, 129, 65) << 19;
    QTest::newRow("Text1") << "Text1" << QRect(264, 232, 223, 62) << 48;
}

void TestCornice::postiStandard()
{
    QFETCH(QString, nome);
    QFETCH(QRect, pixel);
    QFETCH(int, altezzaCarattere);
    Banco banco;
    auto* controllo = banco.schermo->findChild<QWidget*>(nome);
    QVERIFY(controllo);
    QCOMPARE(banco.schermo->tela()->scala(), 1.0);
    if (nome == "Text1")
        pixel.moveLeft(controllo->x()); // this screen leaves the box where it was made
    QCOMPARE(controllo->geometry(), pixel);
    if (altezzaCarattere > 0) {
        QCOMPARE(controllo->font().pixelSize(), altezzaCarattere);
        QVERIFY(controllo->font().bold());
    }
}

void TestCornice::vociDelMenu()
{
    Banco banco;
    QMenuBar* barra = banco.schermo->barraMenu();
    QStringList voci;
    QStringList nomi;
    for (QAction* voce : barra->actions()) {
        voci << voce->text();
        nomi << voce->objectName();
    }
    // The blanks after the captions belong to the text and are compared too.
    QCOMPARE(voci, (QStringList { "Azzera conteggio        ", "Informazioni          ", "Esci" }));
    QCOMPARE(nomi, (QStringList { "MenuAzzera", "MenuInformazioni", "mnuEsci" }));
    // The canvas starts below the menu bar.
    QCOMPARE(banco.schermo->tela()->y(), barra->height());
}

// An s must not follow an e in a row: only an e moves on to a new task, so the wrong answer would
// be typed into a box that is off.
void TestCornice::sequenzaDiRisposte_data()
{
    QTest::addColumn<QString>("risposte"); // e: right, s: wrong
    QTest::addColumn<QString>("esatti");
    QTest::addColumn<QString>("errati");
    QTest::addColumn<bool>("avanti");
    QTest::newRow("one right") << "e"
                               << " 1"
                               << "0" << true;
    QTest::newRow("one wrong") << "s"
                               << "0"
                               << " 1" << false;
    QTest::newRow("three wrong then right") << "ssse"
                                            << " 1"
                                            << " 3" << true;
    QTest::newRow("twelve right over tasks") << "eeeeeeeeeeee"
                                             << " 12"
                                             << "0" << true;
}

void TestCornice::sequenzaDiRisposte()
{
    QFETCH(QString, risposte);
    QFETCH(QString, esatti);
    QFETCH(QString, errati);
    QFETCH(bool, avanti);
    Banco banco(false);
    for (int i = 0; i < risposte.size(); ++i) {
        if (risposte[i] == 'e') {
            // After a right answer the box stays off until "avanti" starts a new task. In "ssse"
            // the e follows errors, "avanti" is still off and the answer goes to the same task.
            if (i > 0 && banco.avanti()) {
                banco.ambiente.casuale.intero(0, 18);
                QTest::mouseClick(banco.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
                QVERIFY(banco.text1()->hasFocus());
            }
            banco.rispondi("5");
            QVERIFY(banco.si() && !banco.no());
            QVERIFY(!banco.text1()->isEnabled());
        } else {
            banco.rispondi("4,9");
            QVERIFY(!banco.si() && banco.no());
            QCOMPARE(banco.text1()->text(), "4,9");
            QVERIFY(banco.text1()->hasFocus());
        }
    }
    QCOMPARE(banco.esatti(), esatti);
    QCOMPARE(banco.errati(), errati);
    QCOMPARE(banco.avanti(), avanti);
    // The trim removes the blank in front of a count, so " 12" becomes 12.
    QCOMPARE(banco.ambiente.programma.stato.ContaEsatti.valore(), esatti.trimmed().toInt());
    QCOMPARE(banco.ambiente.programma.stato.ContaErrati.valore(), errati.trimmed().toInt());
}

void TestCornice::azzeraConteggio()
{
    Banco banco(false);
    // One wrong answer and one right, so that both counts stand at 1 before they are cleared.
    banco.rispondi("1");
    banco.rispondi("5");
    ScegliVoce(banco.schermo.get(), "MenuAzzera");
    QCOMPARE(banco.esatti(), "0");
    QCOMPARE(banco.errati(), "0");
    QCOMPARE(banco.ambiente.programma.stato.ContaEsatti.valore(), 0);
    QCOMPARE(banco.ambiente.programma.stato.ContaErrati.valore(), 0);
    // The task, the faces and "avanti" stay as they were.
    QVERIFY(banco.si());
    QVERIFY(banco.avanti());
    QCOMPARE(banco.schermo->compiti, 1);
    // The counts are cleared without asking first.
    QVERIFY(banco.ambiente.messaggi.boxes.isEmpty());
}

void TestCornice::suoni_data()
{
    QTest::addColumn<bool>("attivi");
    QTest::addColumn<QStringList>("suonati");
    QTest::newRow("on") << true << QStringList { "no", "si4" };
    QTest::newRow("off") << false << QStringList {};
}

void TestCornice::suoni()
{
    QFETCH(bool, attivi);
    QFETCH(QStringList, suonati);
    Banco banco(attivi);
    banco.rispondi("6");
    // The wrong answer plays "no" without a draw, the right one draws 3 of 4 for si4. With sound
    // off nothing is drawn, and a queued draw would stay behind and fail the last check.
    if (attivi)
        banco.ambiente.casuale.intero(3, 4);
    banco.rispondi("5");
    QCOMPARE(banco.ambiente.suoni.suonati, suonati);
    // Faces and counts change the same with or without sound.
    QCOMPARE(banco.esatti(), " 1");
    QCOMPARE(banco.errati(), " 1");
    QVERIFY(banco.ambiente.casuale.vuota());
}

void TestCornice::conteggioAlMassimo()
{
    Banco banco(false);
    StatoProgramma& stato = banco.ambiente.programma.stato;
    // Brings the count to 32766 straight in the state. The first wrong answer then reaches 32767
    // and the second leaves it there, so the count stops at its maximum instead of wrapping round.
    for (int i = 0; i < Conteggio::Massimo - 1; ++i)
        stato.ContaErrati.aggiungiUno();
    banco.rispondi("1");
    QCOMPARE(banco.errati(), " 32767");
    banco.rispondi("1");
    QCOMPARE(banco.errati(), " 32767");
    QCOMPARE(stato.ContaErrati.valore(), Conteggio::Massimo);
    QVERIFY(banco.no());
}

void TestCornice::informazioni()
{
    Banco banco;
    ScegliVoce(banco.schermo.get(), "MenuInformazioni");
    QCOMPARE(banco.ambiente.messaggi.boxes.size(), 1);
    const auto& box = banco.ambiente.messaggi.boxes[0];
    const QStringList righe = box.testo.split("\r\n");
    QCOMPARE(righe.size(), 4);
    QCOMPARE(righe[0], "Ardenzi  ");
    QCOMPARE(righe[1], " ----------------------- ");
    // The two addresses are the build's settings.
    QCOMPARE(righe[2], QString::fromUtf8(Impostazioni::Sito));
    QCOMPARE(righe[3], "mail: " + QString::fromUtf8(Impostazioni::Mail));
    QVERIFY(!righe[2].isEmpty());
    QCOMPARE(box.titolo, "Virgolandia");
    QCOMPARE(box.icona, Icona::Informazione);
    // This box only informs, so no reply has to be queued for it.
    QVERIFY(!box.domanda);
    QCOMPARE(banco.esatti(), "0");
    QVERIFY(banco.text1()->isEnabled());
}

void TestCornice::esciNo()
{
    Banco banco(false);
    banco.rispondi("2");
    const QColor colore = banco.schermo->sfondo();
    // The reply is queued before the item is chosen, since the question is answered within that
    // call. After a No the count, the face, the typed text and the colour must be those left by
    // the wrong answer.
    banco.ambiente.messaggi.risposte.enqueue(false);
    ScegliVoce(banco.schermo.get(), "mnuEsci");
    QCOMPARE(banco.ambiente.messaggi.boxes.size(), 1);
    QCOMPARE(banco.ambiente.messaggi.boxes[0].testo, QString::fromUtf8("Vuoi tornare al menù?"));
    QCOMPARE(banco.ambiente.messaggi.boxes[0].titolo, "Virgolandia");
    QVERIFY(banco.ambiente.messaggi.boxes[0].domanda);
    QCOMPARE(banco.errati(), " 1");
    QCOMPARE(banco.ambiente.programma.stato.ContaErrati.valore(), 1);
    QVERIFY(banco.no());
    QCOMPARE(banco.text1()->text(), "2");
    QCOMPARE(banco.schermo->sfondo(), colore);
    // Banco shows the screen itself, so the navigator has no current screen, and after a No it
    // must still have none.
    QVERIFY(!banco.ambiente.navigatore.corrente());
}

void TestCornice::nomiAccessibili()
{
    Banco banco(false);
    QCOMPARE(NomeAccessibile(banco.trova<QWidget>("ComandoIconaSi")), "Esatto");
    QCOMPARE(NomeAccessibile(banco.trova<QWidget>("ComandoIconaNo")), "Sbagliato");
    QCOMPARE(NomeAccessibile(banco.text1()), "Risposta");
    QCOMPARE(NomeAccessibile(banco.trova<QWidget>("BottoneAvanti")), "avanti");
    QCOMPARE(NomeAccessibile(banco.trova<QWidget>("Label1")), "Esatti");
    // The name of a count label follows its text, so it is read after an answer; the trim drops
    // the blank in front.
    banco.rispondi("5");
    QCOMPARE(NomeAccessibile(banco.trova<QWidget>("EtichettaEsatti")).trimmed(), "1");
}

QTEST_MAIN(TestCornice)
#include "tst_cornice.moc"
