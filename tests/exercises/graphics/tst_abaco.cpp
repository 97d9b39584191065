/*
 * Tests the two abacus screens: For9999a, where beads are set to match a given number, and
 * For9999b, where the beads are given and the number is typed. Random draws are scripted before
 * the action that takes them, in the order background colour, kind of number, value. The drawing
 * and conversion functions are tested first without a window, then the screens through clicks,
 * taps, accessibility actions and typed text. Results are read both from the beads on view and
 * from the program state, which holds the bead counts and the tallies of right and wrong answers.
 */
#include "ambiente.h"
#include "controlli.h"
#include "graphics/abaco.h"
#include "tela.h"
#include "trascina.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyleHints>
#include <QToolButton>
#include <QWindow>

// QTest::addColumn and QFETCH carry values through Qt's meta-type system, so the bead array is
// declared to it here. The macro has to stand outside the namespace and before the data tables
// that use the type.
Q_DECLARE_METATYPE(PallineAbaco)

namespace {
// Both lists follow the order of the entries in PallineAbaco: tens, units, tenths, hundredths,
// thousandths. The tests index them by rod number, so reordering one list alone would compare
// clicks on one rod with the beads of another.
const QStringList Aste { "Bot_da", "Bot_u", "Command1", "Command2", "Command3" };
const QStringList Palline { "pal_da", "pal_u", "pal_d", "pal_c", "pal_m" };

// The beads on view, rod by rod, as a pupil counts them.
PallineAbaco Visibili(const Ambiente& a)
{
    // The braces start the counts at zero; the increments below rely on it.
    PallineAbaco contate {};
    for (int asta = 0; asta < AsteAbaco; ++asta) {
        for (int i = 0; i < PallineAsta; ++i) {
            // Beads are looked up by name, such as "pal_u(0)" for the lowest one of the units. A
            // name that is not found counts as a hidden bead. isVisible() also needs the parents
            // on view, so the screen must be open before this is called.
            auto* pallina = a.trova<QWidget>(QStringLiteral("%1(%2)").arg(Palline[asta]).arg(i));
            if (pallina && pallina->isVisible())
                ++contate[std::size_t(asta)];
        }
    }
    return contate;
}

// Opens For9999a on a number of the given kind (0 to 9) and value.
void ApriDalNumero(Ambiente& a, int genere, int valore, int valori)
{
    // The draws are queued before apri(), because opening the screen takes them, and in this
    // order: colour out of 18, kind out of 10, value. The value is scripted one lower since the
    // draw starts from zero: 40 in the range 1 to 99 is 39 out of 99.
    a.casuale.intero(0, 18);
    a.casuale.intero(genere, 10);
    a.casuale.intero(valore - 1, valori);
    QVERIFY(a.apri("For9999a"));
}
} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table whose rows
// are passed one by one to the slot of the same name. Tests that open a screen build their own
// Ambiente, so counts and queued draws do not pass from one to the next.
class TestAbaco : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function and each data row, when the local Ambiente is already
    // destroyed, so a window that outlives its test is reported against that test.
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void dalNumero_data();
    void dalNumero();
    void dallAbaco_data();
    void dallAbaco();
    void pallineEMillesimi();
    void costruisciEConferma_data();
    void costruisciEConferma();
    void limitiDelleAste();
    void ditoSulleAste();
    void erratoPoiRicominciaPoiEsatto();
    void senzaMouse();
    void leggiEDigita_data();
    void leggiEDigita();
    void testoRifiutatoNonConta();
    void conteggiCondivisi();
    void posti_data();
    void posti();
};

// "valore" is the number before its kind scales it to thousandths. Kind 3 counts hundredths, so
// 1205 becomes 12050 and reads 12,05; kind 7 counts tenths, so 5 becomes 500 and reads 0,5.
// "valori" is how many values the kind can draw, and the script has to name the same limit as the
// code.
void TestAbaco::dalNumero_data()
{
    QTest::addColumn<int>("genere");
    QTest::addColumn<int>("valore");
    QTest::addColumn<int>("valori");
    QTest::addColumn<int>("millesimi");
    QTest::addColumn<QString>("testo");
    QTest::newRow("40") << 5 << 40 << 99 << 40000 << "    40";
    QTest::newRow("12,05") << 3 << 1205 << 9999 << 12050 << "    12,05";
    QTest::newRow("0,5") << 7 << 5 << 9 << 500 << "    0,5";
    // Kind 0 spans the whole range of five digits. The two ends, here and in the next row, check
    // that no digit is lost at the top and that the zeros after the comma are kept at the bottom.
    QTest::newRow("99,999") << 0 << 99999 << 99999 << 99999 << "    99,999";
    QTest::newRow("0,001") << 0 << 1 << 99999 << 1 << "    0,001";
    QTest::newRow("9,999") << 1 << 9999 << 9999 << 9999 << "    9,999";
    QTest::newRow("0,999") << 2 << 999 << 999 << 999 << "    0,999";
    QTest::newRow("99,9") << 4 << 999 << 999 << 99900 << "    99,9";
    QTest::newRow("7") << 6 << 7 << 9 << 7000 << "    7";
    QTest::newRow("0,09") << 8 << 9 << 9 << 90 << "    0,09";
    QTest::newRow("0,009") << 9 << 9 << 9 << 9 << "    0,009";
}

// Needs no window, so only two draws are scripted: the colour belongs to the screen, not to the
// task.
void TestAbaco::dalNumero()
{
    QFETCH(int, genere);
    QFETCH(int, valore);
    QFETCH(int, valori);
    QFETCH(int, millesimi);
    QFETCH(QString, testo);
    CasualeScriptata casuale;
    casuale.intero(genere, 10);
    casuale.intero(valore - 1, valori);
    const CompitoDalNumero compito = DisegnaDalNumero(casuale);
    QCOMPARE(compito.millesimi, millesimi);
    QCOMPARE(compito.testo, testo);
    // An empty queue shows that the function took both draws and did not stop after the first.
    QVERIFY(casuale.vuota());
}

// This table has eight kinds, not ten, and the same kind number means something else than in
// dalNumero: kind 6 gives tens here, so 3 stands for 30, while there it gives units. The expected
// result is written as beads per rod, from tens to thousandths.
void TestAbaco::dallAbaco_data()
{
    QTest::addColumn<int>("genere");
    QTest::addColumn<int>("valore");
    QTest::addColumn<int>("valori");
    QTest::addColumn<PallineAbaco>("palline");
    QTest::newRow("tens: 30") << 6 << 3 << 9 << PallineAbaco { 3, 0, 0, 0, 0 };
    QTest::newRow("largest") << 0 << 99999 << 99999 << PallineAbaco { 9, 9, 9, 9, 9 };
    QTest::newRow("smallest") << 0 << 1 << 99999 << PallineAbaco { 0, 0, 0, 0, 1 };
    QTest::newRow("9,999") << 1 << 9999 << 9999 << PallineAbaco { 0, 9, 9, 9, 9 };
    QTest::newRow("0,5 (kind 3)") << 2 << 500 << 999 << PallineAbaco { 0, 0, 5, 0, 0 };
    // The zero inside the number matters: 107 thousandths must leave the rod of the hundredths
    // empty instead of moving the 7 up one place.
    QTest::newRow("0,107 (kind 4)") << 3 << 107 << 999 << PallineAbaco { 0, 0, 1, 0, 7 };
    QTest::newRow("0,099") << 4 << 99 << 99 << PallineAbaco { 0, 0, 0, 9, 9 };
    QTest::newRow("units: 9") << 5 << 9 << 9 << PallineAbaco { 0, 9, 0, 0, 0 };
    QTest::newRow("whole: 45") << 7 << 45 << 99 << PallineAbaco { 4, 5, 0, 0, 0 };
}

// The drawn task is a number in thousandths, and PallineDi splits it into rods, so a wrong row can
// come from either the draw or the split. pallineEMillesimi checks the split on its own.
void TestAbaco::dallAbaco()
{
    QFETCH(int, genere);
    QFETCH(int, valore);
    QFETCH(int, valori);
    QFETCH(PallineAbaco, palline);
    CasualeScriptata casuale;
    casuale.intero(genere, 8);
    casuale.intero(valore - 1, valori);
    QCOMPARE(PallineDi(DisegnaDallAbaco(casuale)), palline);
    QVERIFY(casuale.vuota());
}

void TestAbaco::pallineEMillesimi()
{
    // Every number of the two screens has exactly one bead pattern, nine at most a rod.
    for (int millesimi = 0; millesimi <= 99999; ++millesimi) {
        // Going to beads and back must return the same number, for example 12050 to 1, 2, 0, 5, 0
        // and back to 12050. Two numbers sharing one pattern would fail, since the way back can
        // give just one of them.
        const PallineAbaco palline = PallineDi(millesimi);
        QVERIFY(std::all_of(palline.begin(), palline.end(), [](int n) { return n >= 0 && n <= 9; }));
        QCOMPARE(MillesimiDi(palline), millesimi);
    }
    StatoProgramma stato;
    // Five different values, so that two fields swapped in writing or in reading show up. The
    // fields are checked one by one first, because a swap made in both directions would cancel out
    // in the last comparison.
    ScriviPalline(stato, { 1, 2, 3, 4, 5 });
    QCOMPARE(stato.PallineDecine, 1);
    QCOMPARE(stato.PallineUnita, 2);
    QCOMPARE(stato.PallineDecimi, 3);
    QCOMPARE(stato.PallineCentesimi, 4);
    QCOMPARE(stato.PallineMillesimi, 5);
    QCOMPARE(LeggiPalline(stato), (PallineAbaco { 1, 2, 3, 4, 5 }));
}

// "clic" is the number of left clicks on each rod, which may exceed the beads the rod can show.
// "esatto" is the verdict expected when the result is confirmed.
void TestAbaco::costruisciEConferma_data()
{
    QTest::addColumn<int>("genere");
    QTest::addColumn<int>("valore");
    QTest::addColumn<int>("valori");
    QTest::addColumn<PallineAbaco>("clic");
    QTest::addColumn<bool>("esatto");
    QTest::newRow("40") << 5 << 40 << 99 << PallineAbaco { 4, 0, 0, 0, 0 } << true;
    QTest::newRow("0,5") << 7 << 5 << 9 << PallineAbaco { 0, 0, 5, 0, 0 } << true;
    // The clicks after the ninth must be ignored, not carried to the next rod: 12 clicks on the
    // tens and 15 on the thousandths still leave nine beads on each, and the answer is right.
    QTest::newRow("99,999, clicks past nine")
        << 0 << 99999 << 99999 << PallineAbaco { 12, 9, 10, 9, 15 } << true;
    QTest::newRow("12,05") << 3 << 1205 << 9999 << PallineAbaco { 1, 2, 0, 5, 0 } << true;
    // The number of beads is right but the rod is wrong: four units make 4, not 40. The next row
    // does the same with 0,05 in place of 0,5.
    QTest::newRow("40 as four units") << 5 << 40 << 99 << PallineAbaco { 0, 4, 0, 0, 0 } << false;
    QTest::newRow("0,5 as five hundredths") << 7 << 5 << 9 << PallineAbaco { 0, 0, 0, 5, 0 } << false;
    // An empty abacus can still be confirmed, and it counts as an error because the task is 0,001.
    QTest::newRow("nothing") << 9 << 1 << 9 << PallineAbaco {} << false;
}

void TestAbaco::costruisciEConferma()
{
    QFETCH(int, genere);
    QFETCH(int, valore);
    QFETCH(int, valori);
    QFETCH(PallineAbaco, clic);
    QFETCH(bool, esatto);
    Ambiente a;
    ApriDalNumero(a, genere, valore, valori);
    QCOMPARE(Visibili(a), PallineAbaco {});
    for (int asta = 0; asta < AsteAbaco; ++asta) {
        for (int n = 0; n < clic[std::size_t(asta)]; ++n)
            QTest::mouseClick(a.trova<QWidget>(Aste[asta]), Qt::LeftButton);
    }
    // A rod holds nine beads at most, so the expected count is the number of clicks cut off at
    // nine. The check is made on the screen and on the state, which have to agree.
    PallineAbaco attese = clic;
    for (int& n : attese)
        n = std::min(n, 9);
    QCOMPARE(Visibili(a), attese);
    QCOMPARE(LeggiPalline(a.programma.stato), attese);

    // A right answer draws one of four sounds, and 2 gives "si3". A wrong one plays "no" without a
    // draw, so scripting one then would leave it in the queue and fail the final vuota().
    if (esatto)
        a.casuale.intero(2, 4);
    QTest::mouseClick(a.trova<QToolButton>("BottoneConferma"), Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), esatto ? " 1" : "0");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), esatto ? "0" : " 1");
    QCOMPARE(a.trova<QWidget>("ComandoIconaSi")->isVisible(), esatto);
    QCOMPARE(a.trova<QWidget>("ComandoIconaNo")->isVisible(), !esatto);
    QCOMPARE(a.suoni.suonati, QStringList { esatto ? "si3" : "no" });
    // A right answer opens the way to the next task and closes confirming and starting again; a
    // wrong one leaves the pupil free to correct and confirm again.
    QCOMPARE(a.trova<QToolButton>("BottoneAvanti")->isEnabled(), esatto);
    QCOMPARE(a.trova<QToolButton>("BottoneConferma")->isEnabled(), !esatto);
    QCOMPARE(a.trova<QToolButton>("Bot_ricomincia")->isEnabled(), !esatto);
    // The beads stay as they were, right or wrong.
    QCOMPARE(Visibili(a), attese);
    QVERIFY(a.messaggi.boxes.isEmpty());
    QVERIFY(a.casuale.vuota());
}

// Takes one rod past both ends of its range, 0 to 9, and checks that a refused click changes
// nothing.
void TestAbaco::limitiDelleAste()
{
    Ambiente a;
    ApriDalNumero(a, 6, 3, 9); // 3
    auto* u = a.trova<QWidget>("Bot_u");
    // Right clicks on an empty rod take nothing away.
    QTest::mouseClick(u, Qt::RightButton);
    QCOMPARE(a.programma.stato.PallineUnita, 0);
    // Eleven clicks on an empty rod: the last two are refused.
    for (int i = 0; i < 11; ++i)
        QTest::mouseClick(u, Qt::LeftButton);
    QCOMPARE(a.programma.stato.PallineUnita, 9);
    QVERIFY(a.trova<QWidget>("pal_u(8)")->isVisible());
    QTest::mouseClick(u, Qt::RightButton);
    QCOMPARE(a.programma.stato.PallineUnita, 8);
    // Beads are numbered from 0 at the bottom, so going from nine to eight hides number 8, the top
    // one, and leaves number 7 on view.
    QVERIFY(!a.trova<QWidget>("pal_u(8)")->isVisible());
    QVERIFY(a.trova<QWidget>("pal_u(7)")->isVisible());
    // Nine right clicks on eight beads: the last one falls on an empty rod and must not take the
    // count below zero.
    for (int i = 0; i < 9; ++i)
        QTest::mouseClick(u, Qt::RightButton);
    QCOMPARE(a.programma.stato.PallineUnita, 0);
    QCOMPARE(Visibili(a), PallineAbaco {});
    // The rod's count is told to assistive technology.
    QCOMPARE(a.trova<QWidget>("FiloAbaco(1)")->accessibleName(), "u: 0 palline");
    QTest::mouseClick(u, Qt::LeftButton);
    // The name uses the singular for exactly one bead, so both forms are checked.
    QCOMPARE(a.trova<QWidget>("FiloAbaco(1)")->accessibleName(), "u: 1 pallina");
    // Two quick clicks are two beads: a double click is a press, then a double-click event.
    QTest::mouseClick(u, Qt::LeftButton);
    // The rod already had one bead. The click adds the second, and the double-click event must add
    // the third by itself; a rod that handled plain presses alone would stop at two.
    QTest::mouseDClick(u, Qt::LeftButton);
    QTest::mouseRelease(u, Qt::LeftButton);
    QCOMPARE(a.programma.stato.PallineUnita, 3);
    // No click on a rod is counted.
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QVERIFY(a.suoni.suonati.isEmpty());
}

// Checks that a short tap adds and a long one takes away, and that the long-press rule for fingers
// leaves the mouse alone.
void TestAbaco::ditoSulleAste()
{
    Ambiente a;
    ApriDalNumero(a, 6, 3, 9); // 3
    auto* u = a.trova<QWidget>("Bot_u");
    QWindow* w = a.navigatore.finestra()->windowHandle();
    // Touch points and mouse events below are sent to the window, so the centre of the rod's
    // button is converted to window coordinates.
    const QPoint punto = u->mapTo(u->window(), u->rect().center());
    // The threshold comes from the platform's style hints, so the waits below follow it with 100
    // ms to spare instead of relying on a fixed time.
    const int tenuta = QGuiApplication::styleHints()->mousePressAndHoldInterval();
    // A tap is the left button: a bead more each, two quick taps two beads.
    for (int i = 0; i < 3; ++i)
        Tocca(u, Puntatore::Dito);
    QCOMPARE(a.programma.stato.PallineUnita, 3);
    // Held in place, as touch screens give the other button: a bead less, and
    // nothing more when the finger is lifted.
    auto dito = QTest::touchEvent(w, SchermoTattile(), false);
    dito.press(0, punto).commit();
    // The press alone changes nothing yet, because the code cannot know whether it will be a tap
    // or a hold. The bead goes when the interval has passed, from 3 to 2, and the release must not
    // then count as a tap.
    QCOMPARE(a.programma.stato.PallineUnita, 3);
    QTest::qWait(tenuta + 100);
    QCOMPARE(a.programma.stato.PallineUnita, 2);
    QVERIFY(!a.trova<QWidget>("pal_u(2)")->isVisible());
    dito.release(0, punto).commit();
    QCOMPARE(a.programma.stato.PallineUnita, 2);
    // The mouse works as ever: its left button adds on the press, held or not.
    QTest::mousePress(w, Qt::LeftButton, {}, punto);
    QCOMPARE(a.programma.stato.PallineUnita, 3);
    QTest::qWait(tenuta + 100);
    QTest::mouseRelease(w, Qt::LeftButton, {}, punto);
    QCOMPARE(a.programma.stato.PallineUnita, 3);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
}

// Follows one task from two wrong confirmations through starting again to the right answer, then
// to the next task and out to the menu, checking what is kept and what is cleared at each step.
void TestAbaco::erratoPoiRicominciaPoiEsatto()
{
    Ambiente a;
    // With the sounds off a right answer takes no draw, so none is scripted for it and the queue
    // must be empty after "avanti".
    a.programma.stato.SuoniAttivi = false;
    ApriDalNumero(a, 7, 5, 9); // 0,5
    auto* conferma = a.trova<QToolButton>("BottoneConferma");
    // Five units make 5, which is wrong for 0,5. Confirming twice without a change counts two
    // errors.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(a.trova<QWidget>("Bot_u"), Qt::LeftButton);
    QTest::mouseClick(conferma, Qt::LeftButton);
    QTest::mouseClick(conferma, Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 2");
    QTest::mouseClick(a.trova<QToolButton>("Bot_ricomincia"), Qt::LeftButton);
    QCOMPARE(Visibili(a), PallineAbaco {});
    QCOMPARE(a.trova<QLabel>("EtichettaNumero")->text(), "    0,5"); // the task stays
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(a.trova<QWidget>("Command1"), Qt::LeftButton);
    QTest::mouseClick(conferma, Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    // After the right answer: "Conferma" and "Ricomincia" do nothing, the rods still work.
    QTest::mouseClick(conferma, Qt::LeftButton);
    QTest::mouseClick(a.trova<QToolButton>("Bot_ricomincia"), Qt::LeftButton);
    QCOMPARE(a.programma.stato.PallineDecimi, 5);
    QTest::mouseClick(a.trova<QWidget>("Command1"), Qt::LeftButton);
    QCOMPARE(a.programma.stato.PallineDecimi, 6);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 2);

    // "avanti": a new task on an empty abacus, the buttons back on.
    a.casuale.intero(17, 18);
    // Kind 5 counts whole numbers, and 39 plus one gives 40. The colour was queued just before, as
    // the new task takes it first.
    a.casuale.intero(5, 10);
    a.casuale.intero(39, 99); // 40
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("EtichettaNumero")->text(), "    40");
    QCOMPARE(a.corrente()->sfondo(), QColor(0xFF, 0x00, 0xFF));
    QCOMPARE(Visibili(a), PallineAbaco {});
    QCOMPARE(LeggiPalline(a.programma.stato), PallineAbaco {});
    QVERIFY(conferma->isEnabled());
    QVERIFY(a.trova<QToolButton>("Bot_ricomincia")->isEnabled());
    QVERIFY(!a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    QCOMPARE(a.programma.stato.NumeroCorrente, NumeroFisso::daIntero(40));
    QVERIFY(a.casuale.vuota());

    // "Esci" goes back to the graphic menu and resets the counts.
    a.messaggi.risposte.enqueue(true);
    a.casuale.intero(0, 18); // the menu's colour
    ScegliVoce(a.corrente(), "mnuEsci");
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormMenuGrafici");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
}

void TestAbaco::senzaMouse()
{
    // Both mouse buttons of a rod, and "Conferma", through accessibility.
    Ambiente a;
    ApriDalNumero(a, 5, 40, 99); // 40
    auto* da = a.trova<QWidget>("Bot_da");
    for (int i = 0; i < 5; ++i)
        QVERIFY(PremiAccessibile(da));
    // Five presses, then one removal through the named action, leave the four tens that make 40.
    QCOMPARE(a.programma.stato.PallineDecine, 5);
    QVERIFY(AzioneAccessibile(da, "Togli una pallina"));
    QCOMPARE(Visibili(a), (PallineAbaco { 4, 0, 0, 0, 0 }));
    QCOMPARE(QAccessible::queryAccessibleInterface(da)->text(QAccessible::Name), "da");
    // The sounds are on in this test, so the right answer takes one draw.
    a.casuale.intero(0, 4);
    QVERIFY(PremiAccessibile(a.trova<QWidget>("BottoneConferma")));
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
}

// The typed text is judged by its value, not by its characters: "30,0" is right for 30, while "3"
// and "0,17" are errors although they hold the same digits other than zero.
void TestAbaco::leggiEDigita_data()
{
    QTest::addColumn<int>("genere");
    QTest::addColumn<int>("valore");
    QTest::addColumn<int>("valori");
    QTest::addColumn<QString>("risposta");
    QTest::addColumn<bool>("esatto");
    QTest::newRow("30") << 6 << 3 << 9 << "30" << true;
    QTest::newRow("30,0") << 6 << 3 << 9 << "30,0" << true;
    QTest::newRow("3 for 30") << 6 << 3 << 9 << "3" << false;
    QTest::newRow("99,999") << 0 << 99999 << 99999 << "99,999" << true;
    QTest::newRow("0,107") << 3 << 107 << 999 << "0,107" << true;
    QTest::newRow("0,107 as 0,17") << 3 << 107 << 999 << "0,17" << false;
    QTest::newRow("45") << 7 << 45 << 99 << "45" << true;
}

void TestAbaco::leggiEDigita()
{
    QFETCH(int, genere);
    QFETCH(int, valore);
    QFETCH(int, valori);
    QFETCH(QString, risposta);
    QFETCH(bool, esatto);
    Ambiente a;
    // The same order as for the other screen, but with eight kinds. Here the number decides the
    // beads and stays hidden from the pupil.
    a.casuale.intero(4, 18);
    a.casuale.intero(genere, 8);
    a.casuale.intero(valore - 1, valori);
    QVERIFY(a.apri("For9999b"));
    auto* testo = a.trova<QLineEdit>("TestoNumero");
    QVERIFY(testo->hasFocus());
    const PallineAbaco palline = LeggiPalline(a.programma.stato);
    QCOMPARE(Visibili(a), palline);
    // The state keeps the number in ten-thousandths and the beads give thousandths, hence the
    // factor ten: 30 is 30000 and 300000.
    QCOMPARE(MillesimiDi(palline) * 10, a.programma.stato.NumeroCorrente.decimillesimi());

    if (esatto)
        a.casuale.intero(0, 4);
    DigitaEInvia(testo, risposta);
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), esatto ? " 1" : "0");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), esatto ? "0" : " 1");
    QCOMPARE(a.suoni.suonati, QStringList { esatto ? "si1" : "no" });
    QCOMPARE(a.trova<QToolButton>("BottoneAvanti")->isEnabled(), esatto);
    QCOMPARE(testo->isEnabled(), !esatto);
    // After an error the text stays, in focus, to be corrected, and there is no next task to test,
    // so the row ends here.
    if (!esatto) {
        QCOMPARE(testo->text(), risposta);
        QVERIFY(testo->hasFocus());
        return;
    }
    // "avanti": new beads, the box emptied, on again and focused.
    a.casuale.intero(0, 18);
    a.casuale.intero(4, 8);
    a.casuale.intero(0, 99); // 0,001
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    QCOMPARE(Visibili(a), (PallineAbaco { 0, 0, 0, 0, 1 }));
    QVERIFY(testo->isEnabled());
    QVERIFY(testo->text().isEmpty());
    QVERIFY(testo->hasFocus());
    QVERIFY(a.casuale.vuota());
}

// Text that is no valid number must count neither as right nor as wrong. The tallies are read once
// at the end, so they cover all three attempts.
void TestAbaco::testoRifiutatoNonConta()
{
    Ambiente a;
    a.casuale.intero(0, 18);
    a.casuale.intero(6, 8);
    a.casuale.intero(2, 9); // 30
    QVERIFY(a.apri("For9999b"));
    auto* testo = a.trova<QLineEdit>("TestoNumero");
    // Nothing typed is ignored without a message, while two commas bring up the message below.
    DigitaEInvia(testo, "");
    QVERIFY(a.messaggi.boxes.isEmpty());
    DigitaEInvia(testo, "3,0,0");
    QCOMPARE(a.messaggi.boxes.size(), 1);
    QCOMPARE(a.messaggi.boxes[0].testo, "Hai inserito due virgole.\r\nCancella il numero e riprova.");
    // Six characters at most: the seventh is not taken.
    a.casuale.intero(0, 4);
    DigitaEInvia(testo, "30,0000");
    // The box keeps "30,000", which has the value 30, so the shortened text is judged right.
    QCOMPARE(testo->text(), "30,000");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
}

// Leaves beads in the state from one screen, then opens the other in the same Ambiente. If
// For9999a did not clear them, it would start with 1, 2, 3, 4, 5 instead of an empty abacus.
void TestAbaco::conteggiCondivisi()
{
    // The bead counts are the program's; each screen resets them before use.
    Ambiente a;
    a.casuale.intero(0, 18);
    a.casuale.intero(0, 8);
    a.casuale.intero(12344, 99999); // 12,345
    QVERIFY(a.apri("For9999b"));
    QCOMPARE(LeggiPalline(a.programma.stato), (PallineAbaco { 1, 2, 3, 4, 5 }));
    ApriDalNumero(a, 6, 1, 9);
    QCOMPARE(LeggiPalline(a.programma.stato), PallineAbaco {});
    QCOMPARE(Visibili(a), PallineAbaco {});
}

// "t0" is the top of the lowest bead and "sinistraUnita" the left edge of the units, both in
// twips. They do not depend on the window size, so each screen repeats them for the two sizes.
void TestAbaco::posti_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QSize>("finestra");
    QTest::addColumn<int>("t0");
    QTest::addColumn<int>("sinistraUnita");
    QTest::newRow("For9999a 800x600") << "For9999a" << QSize(800, 600) << 6045 << 1890;
    QTest::newRow("For9999a 1920x1080") << "For9999a" << QSize(1920, 1080) << 6045 << 1890;
    QTest::newRow("For9999b 800x600") << "For9999b" << QSize(800, 600) << 4740 << 2295;
    QTest::newRow("For9999b 1920x1080") << "For9999b" << QSize(1920, 1080) << 4740 << 2295;
}

void TestAbaco::posti()
{
    QFETCH(QString, schermo);
    QFETCH(QSize, finestra);
    QFETCH(int, t0);
    QFETCH(int, sinistraUnita);
    Ambiente a;
    a.casuale.intero(0, 18);
    a.casuale.intero(0, schermo == "For9999a" ? 10 : 8);
    // Kind 0 with the highest draw gives 99,999, so For9999b opens with nine beads on each rod.
    a.casuale.intero(99998, 99999);
    QVERIFY(a.apri(schermo));
    a.navigatore.finestra()->resize(finestra);
    Tela* tela = a.corrente()->tela();
    const double scala = Tela::scalaPer(finestra);
    QCOMPARE(tela->scala(), scala);
    // Nine beads that touch, stacked upwards from the lowest, on the centre of the rod.
    for (int i = 0; i < PallineAsta; ++i) {
        auto* pallina = a.trova<QWidget>(QStringLiteral("pal_u(%1)").arg(i));
        // Beads are squares of 550 twips, each 550 above the one before. For For9999a, bead 0
        // starts at 6045 and bead 8 at 6045 - 4400 = 1645.
        QCOMPARE(tela->rettangolo(pallina), QRect(sinistraUnita, t0 - 550 * i, 550, 550));
        QCOMPARE(pallina->geometry(), tela->inPixel(tela->rettangolo(pallina)));
    }
    auto* filo = a.trova<QWidget>("FiloAbaco(1)");
    QCOMPARE(tela->rettangolo(filo).center().x(), sinistraUnita + 275);
    QCOMPARE(tela->rettangolo(filo).top(), t0 - 4400);
    // The rod spans the nine beads exactly, from the top of bead 8 to the foot of bead 0: 4400 +
    // 550 = 4950 twips. QRect::bottom() is one less than top plus height, hence the added one.
    QCOMPARE(tela->rettangolo(filo).bottom() + 1, t0 + 550);
    QCOMPARE(tela->rettangolo(a.trova<QWidget>("Line3")).center().y(), t0 - 2200);
    if (finestra == QSize(800, 600)) {
        // At the design size every control stands at its twips / 15.
        auto* pallina = a.trova<QWidget>("pal_u(0)");
        // At 15 twips a pixel a bead is 36.67 pixels wide. With its edges rounded it covers 37,
        // which the whole division 550 / 15 = 36 plus one gives. For For9999a the left edge is
        // 1890 / 15 = 126.
        QCOMPARE(pallina->geometry(), QRect(sinistraUnita / 15, t0 / 15, 550 / 15 + 1, 550 / 15 + 1));
    } else {
        // The expected width is the distance between two rounded edges, not a rounded width.
        // Rounding the edges lets beads that touch in twips touch in pixels too.
        QCOMPARE(a.trova<QWidget>("pal_u(8)")->width(),
            qRound((sinistraUnita + 550) * scala / 15) - qRound(sinistraUnita * scala / 15));
    }
    // Every bead on view, nine to a rod, inside the screen and clear of the counters.
    if (schermo == "For9999a") {
        for (const QString& asta : Aste) {
            for (int i = 0; i < PallineAsta; ++i)
                QTest::mouseClick(a.trova<QWidget>(asta), Qt::LeftButton);
        }
    }
    QCOMPARE(Visibili(a), (PallineAbaco { 9, 9, 9, 9, 9 }));
    for (QWidget* pallina : tela->findChildren<QWidget*>(QRegularExpression("^pal_")))
        QVERIFY(tela->rect().contains(pallina->geometry()));
    QVERIFY(
        !a.trova<QWidget>("pal_m(8)")->geometry().intersects(a.trova<QWidget>("ComandoIconaSi")->geometry()));
}

QTEST_MAIN(TestAbaco)
#include "tst_abaco.moc"
