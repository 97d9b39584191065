/*
 * Tests the exercise in which several numbers have to be put in a row by size, from the drawing
 * and the order check alone up to the whole screen, Formord. A script of draws fixes the numbers:
 * one draw for the background, then a kind and a value for each number, written before the screen
 * opens or a new task begins. Clicks on the number buttons fill the places from the first one on,
 * and "Conferma" judges the row. The tests follow counters, messages and button states through
 * right, wrong and unfinished rows, and one long run of random clicks compares the screen with a
 * model of its own.
 */
#include "ambiente.h"
#include "controlli.h"
#include "reading/ordinanumeri.h"
#include "tela.h"
#include "testonumero.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QToolButton>

#include <algorithm>
#include <random>

namespace {
// A number in thousandths, as the kind (0 to 9) and the value within it that draw it.
struct Estrazione {
    // Kinds are numbered as in numeroPerTipo_data. They are not those of the comparison exercise,
    // whose tests draw whole numbers with kind 6 where this one uses kind 3.
    int tipo;
    // Counts from 1 up to valori; the draw written to the script is one less.
    int valore;
    int valori;
};

// The kinds by their step: the first that can hold the number exactly.
Estrazione EstrazionePer(int millesimi)
{
    // Expects 1 to 9999. The whole kind reaches only 9, hence the upper limit: 7000 gives kind 3,
    // value 7 out of 9.
    if (millesimi % 1000 == 0 && millesimi <= 9000)
        return { 3, millesimi / 1000, 9 };
    // Tenths up to 9,9: 300 gives kind 2, value 3 out of 99.
    if (millesimi % 100 == 0)
        return { 2, millesimi / 100, 99 };
    // Hundredths up to 9,99: 250 gives kind 1, value 25 out of 999. What remains, such as 25,
    // needs thousandths.
    if (millesimi % 10 == 0)
        return { 1, millesimi / 10, 999 };
    return { 0, millesimi, 9999 };
}

// The draws of a task of these numbers, after the background colour.
void ScriviNumeri(CasualeScriptata& casuale, const QList<int>& millesimi)
{
    // The background is drawn before the numbers both on opening and for each new task, so a task
    // of five numbers takes 1 + 2 * 5 = 11 draws.
    casuale.intero(0, 18);
    for (const int m : millesimi) {
        const Estrazione e = EstrazionePer(m);
        casuale.intero(e.tipo, 10);
        casuale.intero(e.valore - 1, e.valori);
    }
}

// The index follows the order of drawing, and a button keeps it after its number has been placed.
QPushButton* Numero(Ambiente& a, int i)
{
    return a.trova<QPushButton>(QString("ComandoNumero(%1)").arg(i));
}

// The index is the position in the row, with 0 for the number placed first; it says nothing about
// which button the number came from.
QLabel* Posto(Ambiente& a, int i)
{
    return a.trova<QLabel>(QString("EtNumero(%1)").arg(i));
}

// Reads the first quanti places as text. A hidden place becomes "-", so a place not yet used can
// be told from a visible one with no text.
QStringList Colonna(Ambiente& a, int quanti)
{
    QStringList testi;
    for (int i = 0; i < quanti; ++i)
        testi << (Posto(a, i)->isVisible() ? Posto(a, i)->text() : QString("-"));
    return testi;
}

// Takes button indices, not values: with 3, 1, 2, 5, 4 on the buttons, the list 3, 4, 0, 2, 1
// places 5, 4, 3, 2, 1.
void ClicchiInOrdine(Ambiente& a, const QList<int>& indici)
{
    for (const int i : indici)
        QTest::mouseClick(Numero(a, i), Qt::LeftButton);
}

// Design twips to pixels at scale 1, rounding edges and not sizes. For 360, 120, 2775, 800 the
// bottom edge is 920 / 15 = 61.33, rounded to 61, and the top is 8, so the height is 53.
QRect PixelDi(QRect twips)
{
    auto px = [](int t) { return qRound(t / 15.0); };
    return { px(twips.left()), px(twips.top()), px(twips.right() + 1) - px(twips.left()),
        px(twips.bottom() + 1) - px(twips.top()) };
}

// The second line of each message about a wrong order, after the sentence that names the two
// numbers.
const QString Ricomincia = QString::fromUtf8("Premi il bottone Ricomincia e riprova.");
} // namespace

class TestOrdinaNumeri : public QObject {
    Q_OBJECT
private slots:
    // Checked after every row, once the Ambiente of the test is gone, so that no window is carried
    // into the next one.
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void numeroPerTipo_data();
    void numeroPerTipo();
    void messaggioOrdine_data();
    void messaggioOrdine();
    void ordineGiusto();
    void toccoInOrdine();
    void ordineSbagliatoPoiRicomincia();
    void incompleto();
    void direzioneCambiata();
    void quantiNumeri_data();
    void quantiNumeri();
    void segniInScala_data();
    void segniInScala();
    void senzaMouse();
    void clicQualsiasi();
    void postiETitolo_data();
    void postiETitolo();
};

void TestOrdinaNumeri::numeroPerTipo_data()
{
    QTest::addColumn<int>("tipo");
    // The raw random number from 0 up to 1, which the row uses to reach the ends of a range.
    QTest::addColumn<double>("rnd");
    QTest::addColumn<QString>("testo");
    // The row names count the kinds from 1, the tipo column from 0.
    QTest::newRow("1 highest") << 0 << 0.99999 << "9,999";
    QTest::newRow("2 lowest") << 1 << 0.0 << "0,01";
    // 0.05 * 999 is 49.95, cut to 49; adding 1 gives 50 hundredths, written "0,5" without the
    // trailing zero.
    QTest::newRow("2 tenths") << 1 << 0.05 << "0,5";
    QTest::newRow("3 highest") << 2 << 0.9999 << "9,9";
    // 0.5 * 9 is 4.5, cut to 4, and adding 1 gives 5.
    QTest::newRow("4 whole") << 3 << 0.5 << "5";
    QTest::newRow("5 highest") << 4 << 0.9999 << "0,999";
    QTest::newRow("6 highest") << 5 << 0.9999 << "0,099";
    QTest::newRow("7 lowest") << 6 << 0.0 << "0,001";
    QTest::newRow("8 highest") << 7 << 0.9999 << "0,99";
    QTest::newRow("9 highest") << 8 << 0.9999 << "0,09";
    QTest::newRow("10 lowest") << 9 << 0.0 << "0,1";
}

void TestOrdinaNumeri::numeroPerTipo()
{
    QFETCH(int, tipo);
    QFETCH(double, rnd);
    QFETCH(QString, testo);
    CasualeScriptata casuale;
    casuale.intero(tipo, 10);
    casuale.valore(rnd);
    QCOMPARE(TestoOrdine(DisegnaNumeroDaOrdinare(casuale)), testo);
    QVERIFY(casuale.vuota());
}

void TestOrdinaNumeri::messaggioOrdine_data()
{
    QTest::addColumn<QList<int>>("millesimi");
    QTest::addColumn<bool>("crescente");
    QTest::addColumn<QString>("messaggio"); // empty: in order
    QTest::newRow("increasing") << QList<int> { 1, 25, 300, 7000 } << true << QString();
    // Equal neighbours are in order in either direction.
    QTest::newRow("increasing with equals") << QList<int> { 500, 500, 9999 } << true << QString();
    QTest::newRow("0,25 before 0,3 is right") << QList<int> { 250, 300 } << true << QString();
    QTest::newRow("0,3 before 0,25") << QList<int> { 1, 300, 250 } << true
                                     << QString::fromUtf8("0,3 è maggiore di 0,25.\r\n") + Ricomincia;
    // Both pairs are out of order here, but only the first one is reported.
    QTest::newRow("first pair out only")
        << QList<int> { 9000, 12, 5 } << true << QString::fromUtf8("9 è maggiore di 0,012.\r\n") + Ricomincia;
    QTest::newRow("decreasing") << QList<int> { 9999, 9000, 500, 500, 1 } << false << QString();
    // The left number of the pair is named first, so the word changes with the direction: "minore"
    // here, "maggiore" when the order should increase.
    QTest::newRow("decreasing, wrong")
        << QList<int> { 500, 510, 1 } << false << QString::fromUtf8("0,5 è minore di 0,51.\r\n") + Ricomincia;
}

void TestOrdinaNumeri::messaggioOrdine()
{
    QFETCH(QList<int>, millesimi);
    QFETCH(bool, crescente);
    QFETCH(QString, messaggio);
    QList<NumeroFisso> posti;
    for (const int m : millesimi)
        posti << NumeroFisso::daMillesimi(m);
    const std::optional<QString> trovato = MessaggioOrdine(posti, crescente);
    // No message at all is turned into an empty string, to match the rows whose order is right.
    QCOMPARE(trovato.value_or(QString()), messaggio);
}

void TestOrdinaNumeri::ordineGiusto()
{
    Ambiente a;
    // 0,5 twice, once drawn as tenths and once as hundredths: both orders are right.
    a.casuale.intero(0, 18);
    // Written by hand because EstrazionePer returns only kinds 0 to 3 and would draw 0,5 the same
    // way both times.
    a.casuale.intero(9, 10);
    a.casuale.intero(4, 9); // 0,5 as k / 10
    a.casuale.intero(7, 10);
    a.casuale.intero(49, 99); // 0,50 as k / 100
    for (const int m : { 7000, 25, 300 }) {
        const Estrazione e = EstrazionePer(m);
        a.casuale.intero(e.tipo, 10);
        a.casuale.intero(e.valore - 1, e.valori);
    }
    // An old error that opening the screen must wipe out.
    a.programma.stato.ContaErrati.aggiungiUno();
    QVERIFY(a.apri("Formord"));
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QCOMPARE(Numero(a, 0)->text(), "0,5");
    QCOMPARE(Numero(a, 1)->text(), "0,5");
    QCOMPARE(Numero(a, 2)->text(), "7");
    QVERIFY(Numero(a, 4)->isVisible());
    // A task starts with five numbers, so the sixth of the eight buttons is hidden.
    QVERIFY(!Numero(a, 5)->isVisible());
    QVERIFY(!a.trova<QToolButton>("BottoneAvanti")->isEnabled());

    // Button 1 goes before button 0: either 0,5 may come first, since only the values are judged.
    ClicchiInOrdine(a, { 3, 4, 1, 0 });
    QCOMPARE(Colonna(a, 5), (QStringList { "0,025", "0,3", "0,5", "0,5", "-" }));
    // A placed number leaves its button in view, but blank and disabled.
    QVERIFY(Numero(a, 1)->text().isEmpty());
    QVERIFY(!Numero(a, 1)->isEnabled());
    QVERIFY(Numero(a, 1)->isVisible());
    // A placed number cannot be placed again.
    QTest::mouseClick(Numero(a, 1), Qt::LeftButton);
    QCOMPARE(Colonna(a, 5), (QStringList { "0,025", "0,3", "0,5", "0,5", "-" }));
    ClicchiInOrdine(a, { 2 });
    // The draw of one sound out of four, which only a right answer takes; draw 3 gives "si4". It
    // is written here, after the draws that the opening has used up.
    a.casuale.intero(3, 4);
    QTest::mouseClick(a.trova<QToolButton>("BottoneConferma"), Qt::LeftButton);
    QVERIFY(a.messaggi.boxes.isEmpty());
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    QCOMPARE(a.suoni.suonati, QStringList { "si4" });
    // Solving the task closes "Conferma" and "Ricomincia" and opens "avanti", so the same row
    // cannot be counted twice.
    QVERIFY(!a.trova<QToolButton>("BottoneConferma")->isEnabled());
    QVERIFY(!a.trova<QToolButton>("BottoneRicomincia")->isEnabled());
    QVERIFY(a.trova<QToolButton>("BottoneAvanti")->isEnabled());

    // "avanti": five new numbers, everything open again.
    ScriviNumeri(a.casuale, { 1, 2, 3, 4, 5 });
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    QCOMPARE(Numero(a, 0)->text(), "0,001");
    QVERIFY(Numero(a, 1)->isEnabled());
    // The places of the solved task are hidden again, not just emptied.
    QCOMPARE(Colonna(a, 2), (QStringList { "-", "-" }));
    QVERIFY(a.trova<QToolButton>("BottoneConferma")->isEnabled());
    QVERIFY(a.trova<QToolButton>("BottoneRicomincia")->isEnabled());
    QVERIFY(!a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    QVERIFY(a.casuale.vuota());
}

void TestOrdinaNumeri::toccoInOrdine()
{
    // Finger taps place the numbers and confirm, as clicks do.
    Ambiente a;
    a.casuale.intero(0, 18);
    a.casuale.intero(9, 10);
    a.casuale.intero(4, 9); // 0,5 as k / 10
    a.casuale.intero(7, 10);
    a.casuale.intero(49, 99); // 0,50 as k / 100
    for (const int m : { 7000, 25, 300 }) {
        const Estrazione e = EstrazionePer(m);
        a.casuale.intero(e.tipo, 10);
        a.casuale.intero(e.valore - 1, e.valori);
    }
    QVERIFY(a.apri("Formord"));
    for (const int i : { 3, 4, 1, 0, 2 })
        Tocca(Numero(a, i), Puntatore::Dito);
    QCOMPARE(Colonna(a, 5), (QStringList { "0,025", "0,3", "0,5", "0,5", "7" }));
    // Sounds are on in this test, so the right answer needs its draw.
    a.casuale.intero(3, 4);
    Tocca(a.trova<QToolButton>("BottoneConferma"), Puntatore::Dito);
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    QVERIFY(a.casuale.vuota());
}

void TestOrdinaNumeri::ordineSbagliatoPoiRicomincia()
{
    Ambiente a;
    // With the sounds off, a right answer takes no draw, so none is written for it below.
    a.programma.stato.SuoniAttivi = false;
    ScriviNumeri(a.casuale, { 250, 300, 1000, 9, 90 });
    QVERIFY(a.apri("Formord"));
    ClicchiInOrdine(a, { 3, 4, 1, 0, 2 }); // 0,009 0,09 0,3 0,25 1
    auto* conferma = a.trova<QToolButton>("BottoneConferma");
    QTest::mouseClick(conferma, Qt::LeftButton);
    QCOMPARE(a.messaggi.boxes.size(), 1);
    // 0,009, 0,09 and 0,3 are in order, so the first pair out is 0,3 and 0,25.
    QCOMPARE(a.messaggi.boxes[0].testo, QString::fromUtf8("0,3 è maggiore di 0,25.\r\n") + Ricomincia);
    QCOMPARE(a.messaggi.boxes[0].titolo, "Virgolandia");
    QCOMPARE(a.messaggi.boxes[0].icona, Icona::Errore);
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 1");
    QVERIFY(a.trova<Immagine>("ComandoIconaNo")->isVisible());
    QCOMPARE(Colonna(a, 5), (QStringList { "0,009", "0,09", "0,3", "0,25", "1" }));
    // "Conferma" again tells the same and counts again.
    QTest::mouseClick(conferma, Qt::LeftButton);
    QCOMPARE(a.messaggi.boxes.size(), 2);
    QCOMPARE(a.messaggi.boxes[1].testo, a.messaggi.boxes[0].testo);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 2);

    // "Ricomincia": the same numbers back on their buttons, the column empty, counts kept.
    QTest::mouseClick(a.trova<QToolButton>("BottoneRicomincia"), Qt::LeftButton);
    QCOMPARE(Colonna(a, 5), (QStringList { "-", "-", "-", "-", "-" }));
    const QStringList numeri { "0,25", "0,3", "1", "0,009", "0,09" };
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(Numero(a, i)->text(), numeri[i]);
        QVERIFY(Numero(a, i)->isEnabled());
    }
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 2);
    // The same buttons give the same numbers after "Ricomincia", so this order places 0,009, 0,09,
    // 0,25, 0,3 and 1.
    ClicchiInOrdine(a, { 3, 4, 0, 1, 2 });
    QTest::mouseClick(conferma, Qt::LeftButton);
    QCOMPARE(a.messaggi.boxes.size(), 2);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    // Once right, nothing more is counted.
    QTest::mouseClick(conferma, Qt::LeftButton);
    // Once the task is solved "Ricomincia" is closed as well, so the finished row stays in place.
    QTest::mouseClick(a.trova<QToolButton>("BottoneRicomincia"), Qt::LeftButton);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(Colonna(a, 5), (QStringList { "0,009", "0,09", "0,25", "0,3", "1" }));
}

void TestOrdinaNumeri::incompleto()
{
    Ambiente a;
    ScriviNumeri(a.casuale, { 1, 2, 3, 4, 5 });
    QVERIFY(a.apri("Formord"));
    auto* conferma = a.trova<QToolButton>("BottoneConferma");
    // Tried with an empty row, then with four of the five numbers placed.
    for (const int piazzati : { 0, 4 }) {
        if (piazzati)
            ClicchiInOrdine(a, { 0, 1, 2, 3 });
        QTest::mouseClick(conferma, Qt::LeftButton);
        QCOMPARE(a.messaggi.boxes.last().testo, "Devi ordinare tutti i numeri");
        QCOMPARE(a.messaggi.boxes.last().titolo, "Virgolandia");
        QCOMPARE(a.messaggi.boxes.last().icona, Icona::Errore);
    }
    QCOMPARE(a.messaggi.boxes.size(), 2);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    // Sounds are on here, so an empty list shows that an unfinished row is not treated as a wrong
    // answer.
    QVERIFY(a.suoni.suonati.isEmpty());
    // A wrong order would show ComandoIconaNo; this refusal leaves the other icon in view.
    QVERIFY(a.trova<Immagine>("ComandoIconaSi")->isVisible());
}

void TestOrdinaNumeri::direzioneCambiata()
{
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    ScriviNumeri(a.casuale, { 3000, 1000, 2000, 5000, 4000 });
    QVERIFY(a.apri("Formord"));
    auto* titolo = a.trova<QLabel>("Titolo");
    // This title ends with a space and the one for decreasing order does not; both are compared
    // exactly.
    QCOMPARE(titolo->text(), "Ordina i numeri dal minore al maggiore ");
    QVERIFY(titolo->isVisible());
    QCOMPARE(a.navigatore.finestra()->windowTitle(), titolo->text());
    auto* su = a.corrente()->findChild<QAction*>("MenuSu");
    auto* giu = a.corrente()->findChild<QAction*>("MenuGiu");
    QVERIFY(su->isChecked() && !giu->isChecked());

    ClicchiInOrdine(a, { 3, 4, 0, 2, 1 }); // 5 4 3 2 1
    ScegliVoce(a.corrente(), "MenuGiu");
    QCOMPARE(titolo->text(), "Ordina i numeri dal maggiore al minore");
    QCOMPARE(a.navigatore.finestra()->windowTitle(), titolo->text());
    QVERIFY(!su->isChecked() && giu->isChecked());
    // No new task: the numbers placed stay, judged the new way.
    QCOMPARE(Colonna(a, 5), (QStringList { "5", "4", "3", "2", "1" }));
    QTest::mouseClick(a.trova<QToolButton>("BottoneConferma"), Qt::LeftButton);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);

    // Back to increasing: the same arrangement is now wrong, told with "maggiore".
    ScriviNumeri(a.casuale, { 3000, 1000, 2000, 5000, 4000 });
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    ClicchiInOrdine(a, { 3, 4, 0, 2, 1 });
    ScegliVoce(a.corrente(), "MenuSu");
    QVERIFY(su->isChecked() && !giu->isChecked());
    QTest::mouseClick(a.trova<QToolButton>("BottoneConferma"), Qt::LeftButton);
    QCOMPARE(a.messaggi.boxes.last().testo, QString::fromUtf8("5 è maggiore di 4.\r\n") + Ricomincia);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 1);
    // The direction lasts from task to task.
    ScegliVoce(a.corrente(), "MenuGiu");
    ScriviNumeri(a.casuale, { 1, 2, 3, 4, 5 });
    // The last answer was wrong, so "avanti" is still closed. It is opened by hand to reach a new
    // task without solving this one.
    a.corrente()->findChild<QToolButton*>("BottoneAvanti")->setEnabled(true);
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    QCOMPARE(titolo->text(), "Ordina i numeri dal maggiore al minore");
    QVERIFY(a.casuale.vuota());

    // Back on the menu the window bears the program's name again.
    a.messaggi.risposte.enqueue(true);
    a.casuale.intero(0, 18);
    ScegliVoce(a.corrente(), "mnuEsci");
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormMenuNumeri");
    QCOMPARE(a.navigatore.finestra()->windowTitle(), "Virgolandia");
}

void TestOrdinaNumeri::quantiNumeri_data()
{
    QTest::addColumn<int>("opzione");
    QTest::addColumn<bool>("accessibile");
    QTest::newRow("3 by mouse") << 0 << false;
    QTest::newRow("8 by mouse") << 5 << false;
    // Choosing the count already in use is not ignored: it starts a new task like the other
    // choices.
    QTest::newRow("5 again, by mouse") << 2 << false;
    QTest::newRow("8 through accessibility") << 5 << true;
    QTest::newRow("5 again, through accessibility") << 2 << true;
}

void TestOrdinaNumeri::quantiNumeri()
{
    QFETCH(int, opzione);
    QFETCH(bool, accessibile);
    // The options start at 3 numbers, so option 0 is 3 and option 5 is 8.
    const int quanti = 3 + opzione;
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    ScriviNumeri(a.casuale, { 1, 2, 3, 4, 5 });
    QVERIFY(a.apri("Formord"));
    // The first task is solved on purpose: it opens "avanti", so that the choice can be seen
    // closing it, and brings the count of right answers to 1.
    ClicchiInOrdine(a, { 0, 1, 2, 3, 4 });
    QTest::mouseClick(a.trova<QToolButton>("BottoneConferma"), Qt::LeftButton);
    QVERIFY(a.trova<QToolButton>("BottoneAvanti")->isEnabled());

    ScegliVoce(a.corrente(), "MenuQuantiNumeri");
    auto* scelta = a.trova<QGroupBox>("EtNumeri");
    QVERIFY(scelta->isVisible());
    QCOMPARE(scelta->title(), "Scegli quanti numeri vuoi ordinare");
    // It covers the whole screen below the menu bar, and each option stands at its place.
    QCOMPARE(scelta->geometry(), a.corrente()->tela()->geometry());
    // At scale 1 this is 98, 329 with a size of 57 by 31.
    QCOMPARE(a.trova<QWidget>("Option3D1(5)")->geometry(), PixelDi({ 1470, 4935, 855, 465 }));
    // Nothing under the choice can be used meanwhile, by any road.
    QVERIFY(!a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    // The press through accessibility must be refused, not just have no effect.
    QVERIFY(!PremiAccessibile(a.trova<QWidget>("BottoneRicomincia")));
    auto* bottone = a.trova<QRadioButton>(QString("Option3D1(%1)").arg(opzione));
    QCOMPARE(bottone->text(), QString::number(quanti));
    QVERIFY(bottone->isVisible());

    // Distinct numbers that fall from button to button: for three of them 9, 8,999 and 8,998. They
    // must be written before the option is chosen, because choosing it draws the task at once.
    QList<int> numeri;
    for (int i = 0; i < quanti; ++i)
        numeri << 9000 - i;
    ScriviNumeri(a.casuale, numeri);
    // A radio button is operated through accessibility with the toggle action, not with the press
    // used for the other buttons.
    if (accessibile)
        QVERIFY(AzioneAccessibile(bottone, QAccessibleActionInterface::toggleAction()));
    else
        QTest::mouseClick(bottone, Qt::LeftButton);
    QVERIFY(!scelta->isVisible());
    QVERIFY(!bottone->isVisible());
    for (int i = 0; i < 8; ++i)
        QCOMPARE(Numero(a, i)->isVisible(), i < quanti);
    QVERIFY(a.trova<QToolButton>("BottoneConferma")->isEnabled());
    QVERIFY(a.trova<QToolButton>("BottoneRicomincia")->isEnabled());
    QVERIFY(!a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    QVERIFY(a.casuale.vuota());

    // All of them used: every button and, once placed, every label.
    QList<int> ordine;
    for (int i = quanti - 1; i >= 0; --i)
        ordine << i;
    ClicchiInOrdine(a, ordine);
    for (int i = 0; i < quanti; ++i)
        QVERIFY(Posto(a, i)->isVisible());
    QTest::mouseClick(a.trova<QToolButton>("BottoneConferma"), Qt::LeftButton);
    // One from the task solved before the choice and one from this task, so changing the count
    // does not reset the counters.
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 2);
    QVERIFY(a.messaggi.boxes.isEmpty());
}

void TestOrdinaNumeri::senzaMouse()
{
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    ScriviNumeri(a.casuale, { 300, 250, 1, 9999, 7000 });
    QVERIFY(a.apri("Formord"));
    // Every number is pressed from outside, in order, and then "Conferma".
    for (const int i : { 2, 1, 0, 4, 3 })
        QVERIFY(PremiAccessibile(Numero(a, i)));
    // The presses may take effect after the calls return, so the row is waited for instead of
    // being read at once.
    QTRY_COMPARE(Colonna(a, 5), (QStringList { "0,001", "0,25", "0,3", "7", "9,999" }));
    // An empty, placed button is still named, and pressing it does nothing.
    QCOMPARE(QAccessible::queryAccessibleInterface(Numero(a, 0))->text(QAccessible::Name),
        QString::fromUtf8("Numero già messo in fila"));
    // The result is not checked, since only the lack of an effect matters; the wait after it
    // leaves time for a late click.
    PremiAccessibile(Numero(a, 0));
    QTest::qWait(200);
    QCOMPARE(Colonna(a, 5), (QStringList { "0,001", "0,25", "0,3", "7", "9,999" }));
    QVERIFY(PremiAccessibile(a.trova<QWidget>("BottoneConferma")));
    QTRY_COMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(QAccessible::queryAccessibleInterface(Posto(a, 3))->text(QAccessible::Name), "7");
}

void TestOrdinaNumeri::clicQualsiasi()
{
    // Thousands of clicks of any kind, in any order: a count changes only on
    // "Conferma" with every number placed, by one, and then as the order says.
    std::mt19937 generatore(1999);
    std::uniform_real_distribution<double> uniforme(0.0, 0.999);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    // Enough for the whole run: a task takes at most 1 + 2 * 8 = 17 draws and each step starts at
    // most one, so 3000 steps need no more than 51000, plus 11 for the opening.
    for (int i = 0; i < 60000; ++i)
        a.casuale.valore(uniforme(generatore));
    QVERIFY(a.apri("Formord"));
    // The screen itself is needed for the count and the direction in force, from which the
    // expected result is worked out.
    auto* schermo = qobject_cast<Formord*>(a.corrente());
    QVERIFY(schermo);
    const QStringList bottoni { "BottoneConferma", "BottoneRicomincia", "BottoneAvanti" };
    int esatti = 0;
    int errati = 0;
    for (int prova = 0; prova < 3000; ++prova) {
        const int scelta = int(generatore() % 16);
        const qsizetype boxPrima = a.messaggi.boxes.size();
        if (scelta < 8) {
            QTest::mouseClick(Numero(a, scelta), Qt::LeftButton);
        } else if (scelta < 12) {
            // Choices 8 to 11 give the indices 0, 1, 2, 2, so "avanti" is tried twice as often as
            // each of the other two.
            const QString nome = bottoni[std::min(scelta - 8, 2)];
            auto* bottone = a.trova<QToolButton>(nome);
            // The button and the row are read before the click, because the click may close the
            // button or start a new task.
            const bool conferma = nome == "BottoneConferma" && bottone->isEnabled() && bottone->isVisible();
            QStringList colonna;
            // A hidden place becomes an empty string, which marks the row as unfinished in the
            // check after the click.
            for (int i = 0; i < schermo->quanti(); ++i)
                colonna << (Posto(a, i)->isVisible() ? Posto(a, i)->text() : QString());
            QTest::mouseClick(bottone, Qt::LeftButton);
            if (conferma && !colonna.contains(QString())) {
                QList<NumeroFisso> posti;
                for (const QString& testo : colonna)
                    posti << *LeggiNumero(testo);
                (MessaggioOrdine(posti, schermo->crescente()) ? errati : esatti)++;
            }
        } else if (scelta == 12) {
            ScegliVoce(a.corrente(), generatore() % 2 ? "MenuSu" : "MenuGiu");
        } else if (scelta == 13) {
            ScegliVoce(a.corrente(), "MenuQuantiNumeri");
            QTest::mouseClick(
                a.trova<QWidget>(QString("Option3D1(%1)").arg(generatore() % 6)), Qt::LeftButton);
        } else if (scelta == 14) {
            // The numbers left, clicked in the order asked.
            QList<std::pair<NumeroFisso, int>> rimasti;
            for (int i = 0; i < schermo->quanti(); ++i) {
                if (Numero(a, i)->isEnabled())
                    rimasti.append({ *LeggiNumero(Numero(a, i)->text()), i });
            }
            // Sorts by value and then by button index; for a decreasing order the list is turned
            // round.
            std::sort(rimasti.begin(), rimasti.end());
            if (!schermo->crescente())
                std::reverse(rimasti.begin(), rimasti.end());
            for (const auto& [valore, i] : rimasti)
                QTest::mouseClick(Numero(a, i), Qt::LeftButton);
        } else {
            // A click under the open choice, which must do nothing.
            ScegliVoce(a.corrente(), "MenuQuantiNumeri");
            QTest::mouseClick(Numero(a, int(generatore() % 8)), Qt::LeftButton);
            QTest::mouseClick(a.trova<QWidget>("BottoneConferma"), Qt::LeftButton);
            QCOMPARE(a.messaggi.boxes.size(), boxPrima);
            // Closes the choice again. Option 2 stands for five numbers and starts a new task, so
            // later steps do not find the screen covered.
            QTest::mouseClick(a.trova<QWidget>("Option3D1(2)"), Qt::LeftButton);
        }
        // Checked after every step, so a failure shows up at the very click that caused it.
        QVERIFY(a.messaggi.boxes.size() - boxPrima <= 1);
        QCOMPARE(a.programma.stato.ContaEsatti.valore(), esatti);
        QCOMPARE(a.programma.stato.ContaErrati.valore(), errati);
        QCOMPARE(a.corrente(), schermo);
    }
    // Without enough answers of both sorts the comparisons above would pass while proving little.
    QVERIFY(esatti > 10);
    QVERIFY(errati > 10);
}

void TestOrdinaNumeri::postiETitolo_data()
{
    QTest::addColumn<QSize>("finestra");
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestOrdinaNumeri::postiETitolo()
{
    QFETCH(QSize, finestra);
    Ambiente a;
    ScriviNumeri(a.casuale, { 9999, 9990, 9900, 1, 10 });
    QVERIFY(a.apri("Formord"));
    a.navigatore.finestra()->resize(finestra);
    Tela* tela = a.corrente()->tela();
    // PixelDi knows nothing of the scale, so the exact places are compared only at the design
    // size.
    if (finestra.width() == 800) {
        QCOMPARE(Numero(a, 0)->geometry(), PixelDi({ 360, 120, 2775, 800 }));
        // The rows are 960 twips apart, or 64 pixels, so button 4 starts at 3960 / 15 = 264.
        QCOMPARE(Numero(a, 4)->geometry(), PixelDi({ 360, 120 + 960 * 4, 2775, 800 }));
        QCOMPARE(Posto(a, 7)->geometry(), PixelDi({ 4680, 120 + 960 * 7, 2295, 795 }));
        QCOMPARE(a.trova<QWidget>("BottoneRicomincia")->geometry(), PixelDi({ 8880, 3840, 1905, 1110 }));
        QCOMPARE(a.trova<QWidget>("BottoneConferma")->geometry(), PixelDi({ 8880, 5040, 1905, 990 }));
        QCOMPARE(a.trova<QWidget>("BottoneAvanti")->geometry(), PixelDi({ 8880, 6120, 1935, 975 }));
        QCOMPARE(a.trova<QWidget>("ComandoIconaSi")->geometry(), PixelDi({ 9300, 480, 1095, 975 }));
    }
    // The smaller ratio decides: 1920 / 800 is 2.4 but 1080 / 600 is 1.8, so the whole screen
    // still fits.
    QCOMPARE(tela->scala(), finestra.width() == 800 ? 1.0 : 1.8);
    // The title stands whole inside the screen, below the lowest place.
    auto* titolo = a.trova<QLabel>("Titolo");
    QVERIFY(tela->rect().contains(titolo->geometry()));
    // The last of the eight places ends at 120 + 6720 + 795 = 7635 twips, 509 pixels at scale 1,
    // even though only five numbers are in use here.
    QVERIFY(titolo->geometry().top() > tela->inPixel({ 4680, 120 + 960 * 7, 2295, 795 }).bottom());
    QVERIFY(titolo->fontMetrics().horizontalAdvance(titolo->text()) < titolo->width());
    for (int i = 0; i < 5; ++i)
        QVERIFY(Numero(a, i)->fontMetrics().horizontalAdvance(Numero(a, i)->text()) < Numero(a, i)->width());
    QCOMPARE(a.corrente()->findChild<QAction*>("MenuQuantiNumeri")->text(),
        "Scegli quanti numeri da ordinare        ");
    QCOMPARE(a.corrente()->findChild<QAction*>("MenuOrdinamento")->text(), "Tipo di ordinamento        ");

    // The choice of the count covers the whole screen, its options at their places.
    ScegliVoce(a.corrente(), "MenuQuantiNumeri");
    QCOMPARE(a.trova<QWidget>("EtNumeri")->geometry(), tela->geometry());
    auto* otto = a.trova<QRadioButton>("Option3D1(5)");
    // inPixel follows the current scale, so this check holds at both window sizes, which PixelDi
    // could not do.
    QCOMPARE(otto->geometry(), tela->inPixel({ 1470, 4935, 855, 465 }));
    QVERIFY(otto->isVisible());
    QVERIFY(otto->fontMetrics().horizontalAdvance("8") < otto->width());
}

void TestOrdinaNumeri::segniInScala_data()
{
    QTest::addColumn<QSize>("finestra");
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

// The radio marks of the count choice, and the menu of the order, grow with
// the text beside them: on a whiteboard they are not left at their design size.
void TestOrdinaNumeri::segniInScala()
{
    QFETCH(QSize, finestra);
    // Declared before the Ambiente, so it is in place when the screen is built and is destroyed
    // after it.
    const CarattereDiSistemaFisso carattere;
    Ambiente a;
    ScriviNumeri(a.casuale, { 1, 2, 3, 4, 5 });
    QVERIFY(a.apri("Formord"));
    a.navigatore.finestra()->resize(finestra);
    const double scala = Tela::scalaPer(finestra);
    QCOMPARE(a.corrente()->tela()->scala(), scala);
    ScegliVoce(a.corrente(), "MenuQuantiNumeri");
    for (int i = 0; i < 6; ++i) {
        auto* opzione = a.trova<QRadioButton>(QString("Option3D1(%1)").arg(i));
        QVERIFY(opzione->isVisible());
        // The mark is drawn where the style puts it, at the size the style gives it.
        QStyleOptionButton stile;
        // The style needs the state, font and text of the real button to work out where its mark
        // goes.
        stile.initFrom(opzione);
        stile.text = opzione->text();
        const QRect segno
            = opzione->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &stile, opzione);
        // 14 pixels at scale 1 become 25.2 at 1.8, so the whole number of pixels is compared
        // through InScala. On failure the measured size is printed.
        QVERIFY2(InScala(segno.width(), 14, scala), qPrintable(QString::number(segno.width())));
        QVERIFY2(InScala(segno.height(), 14, scala), qPrintable(QString::number(segno.height())));
        QVERIFY(opzione->rect().contains(segno));
    }

    auto* menu = a.corrente()->findChild<QMenu*>("MenuOrdinamento");
    QVERIFY(menu);
    // QFontInfo gives the size of the font really used, while QFont::pixelSize() would be -1 for a
    // font set in points.
    QVERIFY(InScala(QFontInfo(menu->font()).pixelSize(), 12, scala));
    for (QAction* voce : menu->actions()) {
        const QRect posto = menu->actionGeometry(voce);
        // At 1.8 an entry of 192 by 22 should come to about 345.6 by 39.6, so the whole entry has
        // to grow and not just its text.
        QVERIFY2(InScala(posto.width(), 192, scala), qPrintable(QString::number(posto.width())));
        QVERIFY2(InScala(posto.height(), 22, scala), qPrintable(QString::number(posto.height())));
    }
}

// As the class with Q_OBJECT is defined in this source file, its moc output must be included after
// it.
QTEST_MAIN(TestOrdinaNumeri)
#include "tst_ordinanumeri.moc"
