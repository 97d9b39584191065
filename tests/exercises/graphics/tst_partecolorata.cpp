/*
 * Drives three graphic exercises, FormCent, FormCent1 and Form1000a, in which the user reads a
 * coloured picture as a decimal number. The tests share no state: a screen test builds its own
 * Ambiente, queues the random draws, opens the screen through Apri() and, as a rule, waits in
 * Pronto() before it inspects the picture or types. Draws and message replies are scripted, so
 * they must be queued before the action that uses them and in the order it asks for them. Several
 * tests end by checking that no draw is left over, which catches a screen that draws too little.
 */
#include "ambiente.h"
#include "controlli.h"
#include "graphics/griglia.h"
#include "graphics/partecolorata.h"
#include "testonumero.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
// The draws of a task of N coloured hundredths.
void ScriviCompito(CasualeScriptata& casuale, const QString& schermo, int n)
{
    // The number of draws differs by screen: FormCent and Form1000a first choose a kind of task
    // and then a count, while FormCent1 draws the count alone. The count is scripted as n - 1
    // because the draw starts from 0: for 40 hundredths it is 39.
    if (schermo == "FormCent") {
        casuale.intero(0, 10); // any count from 1 to 100
        casuale.intero(n - 1, 100);
    } else if (schermo == "FormCent1") {
        casuale.intero(n - 1, 99);
    } else {
        // Kind 1 can reach the whole range, so one script serves counts as far apart as 7 and 999.
        casuale.intero(1, 12); // any count from 1 to 999
        casuale.intero(n - 1, 999);
    }
}

// Opens a screen on a picture of n hundredths. The result is null if the screen that opens is not
// a FormParte, so callers check it before they use it.
FormParte* Apri(Ambiente& a, const QString& schermo, int n)
{
    // Sounds are off from the start; risposta() turns them on later, when it wants to hear the
    // answer alone.
    a.programma.stato.SuoniAttivi = false;
    // This draw comes before those of the task. The order matters, as the queue is read from the
    // front.
    a.casuale.intero(0, 18);
    ScriviCompito(a.casuale, schermo, n);
    auto* form = qobject_cast<FormParte*>(a.apri(schermo));
    return form;
}

// Waits for the yellow part to be complete.
bool Pronto(FormParte* form)
{
    // qWaitFor keeps the event loop running, so the timer that adds the squares can fire; a plain
    // sleep would stop it. The wait gives up after 5 seconds and returns false. The form must not
    // be null, hence the "form && Pronto(form)" of the callers.
    return QTest::qWaitFor([form] { return form->pronto(); }, 5000);
}

// Every text the accessibility interface gives of a widget and what it holds.
void TestiAccessibili(QAccessibleInterface* interfaccia, QStringList& testi, int profondita = 0)
{
    // The depth limit ends the walk even if an interface were to list one of its ancestors as a
    // child.
    if (!interfaccia || profondita > 20)
        return;
    // Empty texts are added too, so each interface reached adds exactly five entries.
    // accessibilitaSenzaRisposta() relies on this when it checks the size of the list.
    for (QAccessible::Text tipo : { QAccessible::Name, QAccessible::Description, QAccessible::Value,
             QAccessible::Help, QAccessible::Accelerator })
        testi << interfaccia->text(tipo);
    for (int i = 0; i < interfaccia->childCount(); ++i)
        TestiAccessibili(interfaccia->child(i), testi, profondita + 1);
}
} // namespace

// Qt Test calls the slots in the order they are declared. A slot ending in _data fills the table
// for the slot it is named after, which then runs once for each row.
class TestParteColorata : public QObject {
    Q_OBJECT
private slots:
    // Runs after each row, when the local Ambiente of the test is already destroyed, so a window
    // still open here was left behind by that test.
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void compito_data();
    void compito();
    void figura_data();
    void figura();
    void risposta_data();
    void risposta();
    void nienteDuranteLaComparsa();
    void esciDuranteLaComparsa();
    void testoRifiutato_data();
    void testoRifiutato();
    void invioSulRilascio();
    void accessibilitaSenzaRisposta_data();
    void accessibilitaSenzaRisposta();
    void dalMenuAlMenu_data();
    void dalMenuAlMenu();
};

// The rows give raw draws between 0 and 1 and the task they must lead to. "rnd" holds exactly as
// many values as the task uses, since compito() fails on a leftover.
void TestParteColorata::compito_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QList<double>>("rnd");
    QTest::addColumn<int>("centesimi");
    QTest::addColumn<QString>("atteso");
    QTest::addColumn<QString>("riga");
    using L = QList<double>;
    // The first draw picks the kind of task among ten: 0.0 and 0.45 fall on 0 and 4, both "any
    // count". The second picks the count: 0.9999 of 100 gives 99, plus 1 makes 100.
    QTest::newRow("FormCent any, lowest") << "FormCent" << L { 0.0, 0.0 } << 1 << "0,01"
                                          << "";
    QTest::newRow("FormCent any, highest") << "FormCent" << L { 0.45, 0.9999 } << 100 << "1"
                                           << "";
    // The whole unit needs no second draw, so the row has a single value.
    QTest::newRow("FormCent whole unit") << "FormCent" << L { 0.55 } << 100 << "1"
                                         << "";
    QTest::newRow("FormCent 0,0x") << "FormCent" << L { 0.65, 0.999 } << 9 << "0,09"
                                   << "";
    QTest::newRow("FormCent tenths, lowest") << "FormCent" << L { 0.75, 0.0 } << 10 << "0,1"
                                             << "";
    // 0.35 of nine choices is 3.15, cut to 3; plus 1 that makes 4 tenths, or 40 hundredths.
    QTest::newRow("FormCent tenths: 0,4") << "FormCent" << L { 0.85, 0.35 } << 40 << "0,4"
                                          << "";
    QTest::newRow("FormCent tenths, highest") << "FormCent" << L { 0.95, 0.999 } << 90 << "0,9"
                                              << "";
    QTest::newRow("FormCent1 lowest") << "FormCent1" << L { 0.0 } << 1 << "0,99"
                                      << "0,01 + ";
    // The half in 36.5 puts the draw in the middle of its step, away from rounding at the edges:
    // times 99 it is 36.5, cut to 36, plus 1 is 37. The answer is the missing part, 100 - 37 = 63
    // hundredths, and "riga" shows the part already there.
    QTest::newRow("FormCent1 0,37") << "FormCent1" << L { 36.5 / 99 } << 37 << "0,63"
                                    << "0,37 + ";
    QTest::newRow("FormCent1 tenths") << "FormCent1" << L { 39.5 / 99 } << 40 << "0,6"
                                      << "0,4 + ";
    QTest::newRow("FormCent1 highest") << "FormCent1" << L { 0.9999 } << 99 << "0,01"
                                       << "0,99 + ";
    // The count stops at 999, so the answer never gets to 10 and its whole part stays a single
    // digit.
    QTest::newRow("Form1000a never ten") << "Form1000a" << L { 0.0, 0.9999 } << 999 << "9,99"
                                         << "";
    QTest::newRow("Form1000a 3,05") << "Form1000a" << L { 0.2, 304.5 / 999 } << 305 << "3,05"
                                    << "";
    QTest::newRow("Form1000a 0,07") << "Form1000a" << L { 0.95, 6.5 / 9 } << 7 << "0,07"
                                    << "";
    QTest::newRow("Form1000a 9") << "Form1000a" << L { 0.35, 0.95 } << 900 << "9"
                                 << "";
    // Three draws here: one for the kind, then 0.75 and 0.25. Out of nine choices, counted from 1,
    // they give 7 and 3, so the hundredths are drawn before the units.
    QTest::newRow("Form1000a units and hundredths") << "Form1000a" << L { 0.55, 0.75, 0.25 } << 307 << "3,07"
                                                    << "";
}

// Tests the drawing of a task by itself, without opening a screen.
void TestParteColorata::compito()
{
    QFETCH(QString, schermo);
    QFETCH(QList<double>, rnd);
    QFETCH(int, centesimi);
    QFETCH(QString, atteso);
    QFETCH(QString, riga);
    const RigaParte* famiglia = TrovaParte(schermo);
    // A failed QVERIFY returns from the test, so the pointer is not dereferenced below when the
    // name is unknown.
    QVERIFY(famiglia);
    CasualeScriptata casuale;
    for (double r : rnd)
        casuale.valore(r);
    const CompitoParte compito = DisegnaCompito(*famiglia, casuale);
    QCOMPARE(compito.centesimi, centesimi);
    // Comparing the formatted text instead of the number avoids an exact comparison of decimals
    // and also checks that trailing zeros are dropped: 40 hundredths read "0,4".
    QCOMPARE(FormattaNumero(compito.atteso, Formato::Cifra, Formato::CifraDecimali), atteso);
    QCOMPARE(compito.riga, riga);
    QVERIFY(casuale.vuota());
}

// "blu" and "rossi" are the units and the hundredths left over: 305 is 3 blue and 5 red. They
// count for Form1000a alone; the other rows leave them at 0.
void TestParteColorata::figura_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("centesimi");
    QTest::addColumn<int>("blu");
    QTest::addColumn<int>("rossi");
    QTest::newRow("FormCent whole unit") << "FormCent" << 100 << 0 << 0;
    QTest::newRow("FormCent four columns") << "FormCent" << 40 << 0 << 0;
    QTest::newRow("FormCent one hundredth") << "FormCent" << 1 << 0 << 0;
    QTest::newRow("FormCent1 37") << "FormCent1" << 37 << 0 << 0;
    QTest::newRow("Form1000a 3,05") << "Form1000a" << 305 << 3 << 5;
    QTest::newRow("Form1000a 0,07") << "Form1000a" << 7 << 0 << 7;
    QTest::newRow("Form1000a 9") << "Form1000a" << 900 << 9 << 0;
    QTest::newRow("Form1000a 9,99") << "Form1000a" << 999 << 9 << 99;
}

void TestParteColorata::figura()
{
    QFETCH(QString, schermo);
    QFETCH(int, centesimi);
    QFETCH(int, blu);
    QFETCH(int, rossi);
    Ambiente a;
    FormParte* form = Apri(a, schermo, centesimi);
    QVERIFY(form);
    QVERIFY(Pronto(form));
    if (schermo == "Form1000a") {
        // One grid holds both parts of the picture: cells 0 to 8 are the units, cells 9 to 108 the
        // hundredths.
        auto* griglia = a.trova<Griglia>("Griglia");
        for (int i = 0; i < 9; ++i)
            QCOMPARE(griglia->colore(i), i < blu ? ColoriGriglia::Blu : ColoriGriglia::Bianco);
        // For 305, cells 9 to 13 must be red and cells 14 to 108 white.
        for (int i = 0; i < 100; ++i)
            QCOMPARE(griglia->colore(9 + i), i < rossi ? ColoriGriglia::Rosso : ColoriGriglia::Bianco);
        // The red cells run down the first column of the small grid, from the top.
        if (rossi == 5)
            QCOMPARE(griglia->twips(9 + 4), QRect(7485, 2130 + 4 * 165, 180, 180));
        // The checks below are about Frame1, the picture of the other two screens.
        return;
    }
    // Cell 0 is the blue whole and cells 1 to 100 are its hundredths.
    auto* cornice = a.trova<Griglia>("Frame1");
    QCOMPARE(cornice->colore(0), ColoriGriglia::Blu);
    QCOMPARE(cornice->twips(0).size(), QSize(7215, 7350));
    int visibili = 0;
    for (int i = 0; i < 100; ++i) {
        // All hundredths are yellow from the start, hidden ones included; the count is shown by
        // visibility alone. For 40, cells 1 to 40 are visible and 41 to 100 hidden.
        QCOMPARE(cornice->visibile(1 + i), i < centesimi);
        QCOMPARE(cornice->colore(1 + i), ColoriGriglia::Giallo);
        visibili += cornice->visibile(1 + i);
    }
    QCOMPARE(visibili, centesimi);
    // The text is fixed because 37 is the one count that figura_data() gives FormCent1; a row with
    // another count would need its own text here.
    if (schermo == "FormCent1")
        QCOMPARE(a.trova<QLabel>("Label3")->text(), "0,37 + ");
}

// Answers are judged by value and not by spelling: "1,00" equals "1", and " ,4 " passes with its
// blanks and without the leading zero. Wrong rows hold likely slips, such as "3,5" for 3,05 or the
// count of hundredths "900" for 9.
void TestParteColorata::risposta_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("centesimi");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("esatta");
    QTest::newRow("FormCent 1") << "FormCent" << 100 << "1" << true;
    QTest::newRow("FormCent 1,00") << "FormCent" << 100 << "1,00" << true;
    QTest::newRow("FormCent 0,4") << "FormCent" << 40 << "0,4" << true;
    QTest::newRow("FormCent 0,40") << "FormCent" << 40 << "0,40" << true;
    QTest::newRow("FormCent blanks around") << "FormCent" << 40 << " ,4 " << true;
    QTest::newRow("FormCent 4") << "FormCent" << 40 << "4" << false;
    QTest::newRow("FormCent 0,04") << "FormCent" << 40 << "0,04" << false;
    QTest::newRow("FormCent1 0,63") << "FormCent1" << 37 << "0,63" << true;
    // 0,37 is what the picture shows, but the question is what is missing from the unit.
    QTest::newRow("FormCent1 the yellow part") << "FormCent1" << 37 << "0,37" << false;
    QTest::newRow("Form1000a 3,05") << "Form1000a" << 305 << "3,05" << true;
    QTest::newRow("Form1000a 3,5") << "Form1000a" << 305 << "3,5" << false;
    QTest::newRow("Form1000a 0,07") << "Form1000a" << 7 << "0,07" << true;
    QTest::newRow("Form1000a 9") << "Form1000a" << 900 << "9" << true;
    QTest::newRow("Form1000a 9,000") << "Form1000a" << 900 << "9,000" << true;
    QTest::newRow("Form1000a 900") << "Form1000a" << 900 << "900" << false;
}

void TestParteColorata::risposta()
{
    QFETCH(QString, schermo);
    QFETCH(int, centesimi);
    QFETCH(QString, testo);
    QFETCH(bool, esatta);
    Ambiente a;
    FormParte* form = Apri(a, schermo, centesimi);
    QVERIFY(form && Pronto(form));
    // Turned on only once the picture is complete, so that the list of sounds played must hold the
    // sound of the answer and nothing else.
    a.programma.stato.SuoniAttivi = true;
    auto* text1 = a.trova<QLineEdit>("Text1");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QVERIFY(avanti->isVisible());
    QVERIFY(text1->isEnabled());
    QVERIFY(text1->hasFocus());
    QVERIFY(text1->text().isEmpty());
    // With sounds on, a right answer takes one more draw, and 0 goes with "si1". A wrong answer
    // takes none, and the check for an empty queue at the end would fail if one were scripted.
    if (esatta)
        a.casuale.intero(0, 4);
    DigitaEInvia(text1, testo);
    QVERIFY(a.messaggi.boxes.isEmpty());
    // A counter shows "0" until it first counts, then its number after a blank, hence " 1".
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), esatta ? " 1" : "0");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), esatta ? "0" : " 1");
    QCOMPARE(a.trova<Immagine>("ComandoIconaSi")->isVisible(), esatta);
    QCOMPARE(a.trova<Immagine>("ComandoIconaNo")->isVisible(), !esatta);
    QCOMPARE(a.suoni.suonati, QStringList { esatta ? "si1" : "no" });
    // The box and "avanti" swap roles: a right answer closes the box and opens the way on, a wrong
    // one leaves the box open for another try.
    QCOMPARE(avanti->isEnabled(), esatta);
    QCOMPARE(text1->isEnabled(), !esatta);
    if (esatta) {
        // Form1000a hands the focus to "avanti", so that Enter goes on.
        if (schermo == "Form1000a")
            QVERIFY(avanti->hasFocus());
        // A second Enter counts nothing.
        QTest::keyClick(text1, Qt::Key_Return);
        QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    } else {
        // The wrong text stays in the box, so that it can be corrected.
        QCOMPARE(text1->text(), testo);
        QVERIFY(text1->hasFocus());
    }
    QVERIFY(a.casuale.vuota());
}

void TestParteColorata::nienteDuranteLaComparsa()
{
    Ambiente a;
    FormParte* form = Apri(a, "FormCent", 50);
    QVERIFY(form);
    auto* text1 = a.trova<QLineEdit>("Text1");
    auto* cornice = a.trova<Griglia>("Frame1");
    // The squares appear one by one; meanwhile the box has the focus and takes nothing.
    QVERIFY(!form->pronto());
    // Cell 50 is the last square of this picture, as the hundredths start at cell 1.
    QVERIFY(!cornice->visibile(50));
    QVERIFY(text1->hasFocus());
    DigitaEInvia(text1, "0,5");
    QVERIFY(text1->text().isEmpty());
    // Waits for a moment in the middle of the growth, to repeat the attempt when the timer has
    // already run several times.
    QTRY_VERIFY(cornice->visibile(10) && !cornice->visibile(50));
    QTest::keyClicks(text1, "0,5");
    QVERIFY(text1->text().isEmpty());
    QTest::keyClick(text1, Qt::Key_Return);
    QVERIFY(Pronto(form));
    // Both counters are checked, since an early Enter could have been judged as right or as wrong.
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QVERIFY(a.messaggi.boxes.isEmpty());
    // Then the box is open, empty and focused.
    QVERIFY(text1->isEnabled());
    QVERIFY(text1->text().isEmpty());
    QVERIFY(text1->hasFocus());
    DigitaEInvia(text1, "0,5");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);

    // The next task: its answer typed during its picture is not judged against
    // the one before, nor against its own.
    a.casuale.intero(3, 18);
    // The new count, 60, differs from the 50 before, so "0,5" is right for the old task and wrong
    // for the new one. The draws are queued before the click that uses them.
    ScriviCompito(a.casuale, "FormCent", 60);
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    QVERIFY(!form->pronto());
    // The first square comes with the new task, in the same frame; the rest follow.
    QVERIFY(cornice->visibile(1));
    QVERIFY(!cornice->visibile(2));
    QVERIFY(!a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    // Nor does an undo bring the answer before back.
    QTest::keyClick(text1, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(text1->text().isEmpty());
    // Tries the answer to the old task and the answer to the new one; neither may move a counter.
    for (const char* testo : { "0,5", "0,6" })
        DigitaEInvia(text1, testo);
    QVERIFY(Pronto(form));
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    // Once the picture is complete the same two texts do count: "0,5" is now an error and "0,6" is
    // right, which shows that the new task is the one being judged.
    DigitaEInvia(text1, "0,5");
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 1);
    DigitaEInvia(text1, "0,6");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 2);
    QVERIFY(a.casuale.vuota());
}

void TestParteColorata::esciDuranteLaComparsa()
{
    Ambiente a;
    // 99 is the longest picture this screen can draw, which leaves time to use the menus while it
    // is still growing.
    FormParte* form = Apri(a, "FormCent1", 99);
    QVERIFY(form && !form->pronto());
    // "Azzera conteggio" and "Informazioni" leave the picture growing.
    ScegliVoce(a.corrente(), "MenuAzzera");
    ScegliVoce(a.corrente(), "MenuInformazioni");
    QCOMPARE(a.messaggi.boxes.last().icona, Icona::Informazione);
    // Leaving asks for confirmation and then opens the menu screen, which makes a draw of its own;
    // both the reply and the draw must be ready before the menu entry is chosen.
    a.messaggi.risposte.enqueue(true);
    a.casuale.intero(0, 18);
    ScegliVoce(a.corrente(), "mnuEsci");
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormMenuGrafici");
    // The timer went with its screen.
    QTest::qWait(3 * FormParte::PassoComparsa);
    QCOMPARE(a.corrente()->objectName(), "FormMenuGrafici");
}

// Refused texts are neither right nor wrong. None is longer than five characters, so each fits the
// shortest box, whose limit dalMenuAlMenu() checks.
void TestParteColorata::testoRifiutato_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("inizio"); // empty: ignored without a box
    // "1234" lacks the point between the thousands and the hundreds, while "12.34" further down
    // has a point that is not followed by a group of three digits.
    QTest::newRow("FormCent four digits") << "FormCent"
                                          << "1234"
                                          << "Non hai separato esattamente i periodi.";
    QTest::newRow("FormCent letters") << "FormCent"
                                      << "o,4"
                                      << "Hai inserito dei caratteri errati nel numero.";
    QTest::newRow("FormCent1 point after comma") << "FormCent1"
                                                 << "0,5.1"
                                                 << "Hai inserito un punto dopo la virgola.";
    QTest::newRow("FormCent1 two commas") << "FormCent1"
                                          << "0,6,3"
                                          << "Hai inserito due virgole.";
    QTest::newRow("Form1000a groups") << "Form1000a"
                                      << "12.34"
                                      << "Non hai separato esattamente i periodi.";
    // A lone comma holds no digit and is treated like an empty box: no message and no count.
    QTest::newRow("Form1000a lone comma") << "Form1000a"
                                          << "," << QString();
    QTest::newRow("FormCent empty") << "FormCent"
                                    << "" << QString();
}

void TestParteColorata::testoRifiutato()
{
    QFETCH(QString, schermo);
    QFETCH(QString, testo);
    QFETCH(QString, inizio);
    Ambiente a;
    FormParte* form = Apri(a, schermo, 37);
    QVERIFY(form && Pronto(form));
    auto* text1 = a.trova<QLineEdit>("Text1");
    DigitaEInvia(text1, testo);
    if (inizio.isEmpty()) {
        QVERIFY(a.messaggi.boxes.isEmpty());
    } else {
        // The size is checked first, because the lines below read the first element.
        QCOMPARE(a.messaggi.boxes.size(), 1);
        // Only the beginning is compared, so the rest of the message may change without breaking
        // the test.
        QVERIFY(a.messaggi.boxes[0].testo.startsWith(inizio));
        QCOMPARE(a.messaggi.boxes[0].titolo, "Virgolandia");
        QCOMPARE(a.messaggi.boxes[0].icona, Icona::Nessuna);
    }
    QCOMPARE(text1->text(), testo);
    QVERIFY(text1->isEnabled());
    QVERIFY(text1->hasFocus());
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
}

void TestParteColorata::invioSulRilascio()
{
    Ambiente a;
    FormParte* form = Apri(a, "Form1000a", 305);
    QVERIFY(form && Pronto(form));
    auto* text1 = a.trova<QLineEdit>("Text1");
    QTest::keyClicks(text1, "3,05");
    // Form1000a answers when Enter comes up, not when it goes down.
    QTest::keyPress(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QTest::keyRelease(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    // Enter on the focused "avanti" goes on to the next task.
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QVERIFY(avanti->hasFocus());
    a.casuale.intero(0, 18);
    ScriviCompito(a.casuale, "Form1000a", 7);
    QTest::keyClick(avanti, Qt::Key_Space);
    // There is no wait here: Form1000a must have its box open as soon as the key is handled,
    // unlike FormCent, which keeps it shut until the last square.
    QVERIFY(text1->isEnabled());
    QVERIFY(text1->text().isEmpty());
    QVERIFY(text1->hasFocus());
    // The task before, 305, had this unit cell blue; 7 hundredths have no units, so it must have
    // turned white again.
    QCOMPARE(a.trova<Griglia>("Griglia")->colore(0), ColoriGriglia::Bianco);
    QVERIFY(a.casuale.vuota());
}

// The counts have two or three digits because the search is for any part of a text, and a single
// digit could turn up in an unrelated one. For FormCent1 the forbidden value is the missing part,
// 100 - 47 = 53, since the screen itself shows 0,47.
void TestParteColorata::accessibilitaSenzaRisposta_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("centesimi");
    QTest::addColumn<QStringList>("risposta");
    QTest::newRow("FormCent") << "FormCent" << 47 << QStringList { "47", "0,47" };
    QTest::newRow("FormCent1") << "FormCent1" << 47 << QStringList { "53", "0,53" };
    QTest::newRow("Form1000a") << "Form1000a" << 359 << QStringList { "359", "3,59", "59" };
}

void TestParteColorata::accessibilitaSenzaRisposta()
{
    // Reading the picture is the exercise: nothing a screen reader can reach may tell it.
    QFETCH(QString, schermo);
    QFETCH(int, centesimi);
    QFETCH(QStringList, risposta);
    Ambiente a;
    FormParte* form = Apri(a, schermo, centesimi);
    QVERIFY(form && Pronto(form));
    // Looked up by type, as the grid is called "Griglia" on one screen and "Frame1" on the others.
    auto* griglia = a.corrente()->findChild<Griglia*>();
    QVERIFY(griglia);
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(griglia);
    // The grid must have a name to be announced, but no children: cells exposed one by one could
    // be counted.
    QVERIFY(!interfaccia->text(QAccessible::Name).isEmpty());
    QCOMPARE(interfaccia->childCount(), 0);

    QStringList testi;
    TestiAccessibili(QAccessible::queryAccessibleInterface(a.corrente()), testi);
    // Guards against passing on an empty walk: at five texts per interface, more than 20 means
    // that at least five were reached.
    QVERIFY(testi.size() > 20);
    for (const QString& testo : testi) {
        for (const QString& parte : risposta)
            QVERIFY2(!testo.contains(parte), qPrintable(testo));
    }
}

void TestParteColorata::dalMenuAlMenu_data()
{
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("lunghezza");
    // A flat list of pairs, the name of a label followed by its expected text.
    QTest::addColumn<QStringList>("etichette");
    QTest::newRow("FormCent") << "Command13"
                              << "FormCent" << 5
                              << QStringList { "Label3",
                                     QString::fromUtf8(
                                         "Definisci quale parte è colorata di giallo: l'intero è un'unità") };
    QTest::newRow("FormCent1") << "Command20"
                               << "FormCent1" << 5
                               << QStringList { "Label4", "=1", "Label5",
                                      QString::fromUtf8(
                                          "Definisci quale parte manca per completare l'unità") };
    QTest::newRow("Form1000a") << "Command4"
                               << "Form1000a" << 8 << QStringList {};
}

void TestParteColorata::dalMenuAlMenu()
{
    QFETCH(QString, bottone);
    QFETCH(QString, schermo);
    QFETCH(int, lunghezza);
    QFETCH(QStringList, etichette);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    // Order of the draws: one for the menu, then one for the exercise screen, then those of its
    // task. The draw for the return to the menu is queued later.
    a.casuale.intero(0, 18);
    QVERIFY(a.apri("FormMenuGrafici"));
    a.casuale.intero(0, 18);
    // Two hundredths make a short picture, so the wait for it is brief.
    ScriviCompito(a.casuale, schermo, 2);
    QTest::mouseClick(a.trova<QAbstractButton>(bottone), Qt::LeftButton);
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), schermo);
    auto* form = qobject_cast<FormParte*>(a.corrente());
    QVERIFY(form && Pronto(form));
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), "0");
    QCOMPARE(a.trova<QLineEdit>("Text1")->maxLength(), lunghezza);
    // Steps over the pairs; the bound i + 1 also covers the empty list of Form1000a.
    for (qsizetype i = 0; i + 1 < etichette.size(); i += 2) {
        auto* etichetta = a.trova<QLabel>(etichette[i]);
        QVERIFY(etichetta);
        QCOMPARE(etichetta->text(), etichette[i + 1]);
        // A fixed text is never cut.
        QVERIFY(etichetta->fontMetrics().horizontalAdvance(etichetta->text()) <= etichetta->width()
            || etichetta->wordWrap());
    }
    a.messaggi.risposte.enqueue(true);
    a.casuale.intero(0, 18);
    ScegliVoce(a.corrente(), "mnuEsci");
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormMenuGrafici");
    // An empty queue shows that each screen, the menu opened twice included, made exactly the
    // draws scripted for it.
    QVERIFY(a.casuale.vuota());
}

// Creates the application object that widgets need before the tests run. The include after it is
// required because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestParteColorata)
#include "tst_partecolorata.moc"
