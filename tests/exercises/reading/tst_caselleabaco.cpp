/*
 * Tests the exercises where pieces are dragged onto the seven boxes of an abacus: unit symbols put
 * in order on FormOrdl, the digits of a drawn number on FormInsL1 and FormInsL. Two tests call the
 * drawing functions directly; the others open a screen in an Ambiente and drop pieces by mouse,
 * finger, accessible action or real X events. Random values are queued in a CasualeScriptata
 * before the step that draws them, in drawing order, and an empty script at the end shows that all
 * were used. Small helpers turn button and box numbers into drops and read the counters of right
 * and wrong answers.
 */
#include "ambiente.h"
#include "controlli.h"
#include "reading/caselleabaco.h"
#include "tela.h"
#include "trascina.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <memory>

namespace {
// Buttons are numbered from 0 in the order of the drawn pieces, which says nothing about the box a
// piece belongs to: on a shuffled screen button 4 may go to box 3.
QPushButton* Pezzo(const Ambiente& a, int k)
{
    return a.trova<QPushButton>(QStringLiteral("ComandoNumero(%1)").arg(k));
}

QLabel* Casella(const Ambiente& a, int i)
{
    return a.trova<QLabel>(QStringLiteral("EtNumero(%1)").arg(i));
}

// A point of the window, from a control's place in twips: the hit test has to
// follow the canvas's scale.
QPoint Centro(const Ambiente& a, const QWidget* controllo)
{
    // rettangolo gives the place in twips, inPixel applies the present scale, and mapTo moves the
    // point from the canvas to the window. The result holds only until the next resize, so it is
    // worked out anew for each drop.
    Tela* tela = a.corrente()->tela();
    return tela->mapTo(a.navigatore.finestra(), tela->inPixel(tela->rettangolo(controllo)).center());
}

// Drags the piece of a button to a point of the window, as a pupil does, with
// the mouse or a finger. False when nothing took the drop.
bool RilasciaIn(const Ambiente&, QPushButton* bottone, QPoint punto, Puntatore via = Puntatore::Mouse)
{
    return TrascinaIn(bottone, punto, via);
}

bool Rilascia(const Ambiente& a, int bottone, int casella, Puntatore via = Puntatore::Mouse)
{
    return RilasciaIn(a, Pezzo(a, bottone), Centro(a, Casella(a, casella)), via);
}

int Esatti(const Ambiente& a)
{
    return a.programma.stato.ContaEsatti.valore();
}

int Errati(const Ambiente& a)
{
    return a.programma.stato.ContaErrati.valore();
}

// The draws of one number: the unit where it is drawn, the three digits, the shape.
void ScriviCifre(CasualeScriptata& casuale, int unita, std::array<int, 3> cifre, int forma, int forme)
{
    // A unit of -1 queues nothing, for the screens that work in fixed units and so make no such
    // draw. A value queued here without need would be taken for the first digit.
    if (unita >= 0)
        casuale.intero(unita, 7);
    // All three digits are drawn even when the shape shows one or two of them. A digit is drawn
    // from 0 to 8 and raised by one, so 5 is queued as 4 and a 0 never comes up.
    for (int cifra : cifre)
        casuale.intero(cifra - 1, 9);
    // The shape comes last, and its range depends on the unit, because not every shape fits beside
    // every column.
    casuale.intero(forma, forme);
}

// The index is both the unit's number and the number of its box, so 3 is the column of the units.
// The order runs from the largest unit to the smallest.
const QStringList Colonne { "uk", "h", "da", "u", "d", "c", "m" };
} // namespace

class TestCaselleAbaco : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // The hand is one object shared by all the tests, so a piece still held when a check fails
        // would otherwise reach the next test. The windows are counted here because the test's own
        // Ambiente is gone by the time cleanup runs.
        Mano::unica().rimetti();
        QCOMPARE(FinestreAperte(), 0);
    }

    void mescola_data();
    void mescola();
    void cifre_data();
    void cifre();
    void ricostruisci_data();
    void ricostruisci();
    void inserisci_data();
    void inserisci();
    void cifreUguali();
    void senzaMouse();
    void trascinamentoVero();
};

void TestCaselleAbaco::mescola_data()
{
    QTest::addColumn<QList<int>>("estratti");
    QTest::addColumn<QStringList>("simboli");
    // A drawn position already used gives way to the nearest free one below it, going round from 0
    // to 6. Seven draws of 0 thus take positions 0, 6, 5, 4, 3, 2, 1 of uK, h, da, u, d, c, m.
    QTest::newRow("all first") << QList<int> { 0, 0, 0, 0, 0, 0, 0 }
                               << QStringList { "uK", "m", "c", "d", "u", "da", "h" };
    QTest::newRow("all fourth") << QList<int> { 3, 3, 3, 3, 3, 3, 3 }
                                << QStringList { "u", "da", "h", "uK", "m", "c", "d" };
    QTest::newRow("in order") << QList<int> { 0, 1, 2, 3, 4, 5, 6 }
                              << QStringList { "uK", "h", "da", "u", "d", "c", "m" };
    // The second 6 finds m gone and takes c at 5; 2 and 0 are free; the third 6 passes 5 and stops
    // at d, position 4; 1 is free; the last 4 falls to u at 3.
    QTest::newRow("last, then any") << QList<int> { 6, 6, 2, 0, 6, 1, 4 }
                                    << QStringList { "m", "c", "da", "uK", "d", "h", "u" };
}

void TestCaselleAbaco::mescola()
{
    QFETCH(QList<int>, estratti);
    QFETCH(QStringList, simboli);
    CasualeScriptata casuale;
    // Every draw is out of 7, even when fewer symbols are left, and the seventh is made although
    // only one remains.
    for (int j : estratti)
        casuale.intero(j, 7);
    const std::array<QString, 7> dati = MescolaSimboli(TrovaCaselleAbaco(u"FormOrdl")->posizioni, casuale);
    QCOMPARE(QStringList(dati.begin(), dati.end()), simboli);
    QVERIFY(casuale.vuota());
}

void TestCaselleAbaco::cifre_data()
{
    QTest::addColumn<int>("unita"); // -1: the units, not drawn
    QTest::addColumn<int>("forma");
    QTest::addColumn<int>("forme");
    QTest::addColumn<QList<int>>("cifre");
    QTest::addColumn<QStringList>("posti");
    QTest::addColumn<int>("virgola");
    QTest::addColumn<Puntatore>("via");
    // d1, d2, d3 = 5, 3, 7 in every row.
    QTest::newRow("7 alone: u") << -1 << 0 << 6 << QList<int> { 5 } << QStringList { "u" } << -1;
    // With a, b, c for the three digits, the shapes in order are a; a,b; a,bc; ab,c; ab; abc. The
    // unit is the column of the last digit before the comma, or of the last digit of all when
    // there is no comma. "virgola" is the index of the digit the comma follows, or -1.
    QTest::newRow("5,3: u d") << -1 << 1 << 6 << QList<int> { 5, 3 } << QStringList { "u", "d" } << 0;
    QTest::newRow("5,37") << -1 << 2 << 6 << QList<int> { 5, 3, 7 } << QStringList { "u", "d", "c" } << 0;
    QTest::newRow("53,7: da u d") << -1 << 3 << 6 << QList<int> { 5, 3, 7 } << QStringList { "da", "u", "d" }
                                  << 1;
    QTest::newRow("53") << -1 << 4 << 6 << QList<int> { 5, 3 } << QStringList { "da", "u" } << -1;
    QTest::newRow("537: h da u") << -1 << 5 << 6 << QList<int> { 5, 3, 7 } << QStringList { "h", "da", "u" }
                                 << -1;
    // h is column 1, so abc would need a column to the left of uk. That shape drops out, five
    // remain, and ab becomes the last one at index 4.
    QTest::newRow("h 5,3") << 1 << 1 << 5 << QList<int> { 5, 3 } << QStringList { "h", "da" } << 0;
    QTest::newRow("h: five shapes, the last ab")
        << 1 << 4 << 5 << QList<int> { 5, 3 } << QStringList { "uk", "h" } << -1;
    // m is column 6, with nothing to its right, so the three shapes with a comma drop out. The
    // others move up to 0, 1 and 2, and shape 2 is the whole 537.
    QTest::newRow("m 537") << 6 << 2 << 3 << QList<int> { 5, 3, 7 } << QStringList { "d", "c", "m" } << -1;
    QTest::newRow("m: second shape ab")
        << 6 << 1 << 3 << QList<int> { 5, 3 } << QStringList { "c", "m" } << -1;
    // uk is column 0, so only one digit fits before the comma: a; a,b; a,bc.
    QTest::newRow("uk: a,bc last") << 0 << 2 << 3 << QList<int> { 5, 3, 7 } << QStringList { "uk", "h", "da" }
                                   << 0;
    QTest::newRow("da 537") << 2 << 5 << 6 << QList<int> { 5, 3, 7 } << QStringList { "uk", "h", "da" } << -1;
    // c has only m to its right, too little for a,bc. With that shape gone, index 2 means ab,c:
    // 53,7 with 5 on d, 3 on c and 7 on m.
    QTest::newRow("c: a,bc left out")
        << 5 << 2 << 5 << QList<int> { 5, 3, 7 } << QStringList { "d", "c", "m" } << 1;
    QTest::newRow("c: abc last") << 5 << 4 << 5 << QList<int> { 5, 3, 7 } << QStringList { "u", "d", "c" }
                                 << -1;
}

void TestCaselleAbaco::cifre()
{
    QFETCH(int, unita);
    QFETCH(int, forma);
    QFETCH(int, forme);
    QFETCH(QList<int>, cifre);
    QFETCH(QStringList, posti);
    QFETCH(int, virgola);
    CasualeScriptata casuale;
    ScriviCifre(casuale, unita, { 5, 3, 7 }, forma, forme);
    const CompitoCifre compito = DisegnaCifre(unita >= 0, casuale);
    // When the unit is not drawn, the task must still name one: column 3, the units.
    QCOMPARE(compito.unita, unita >= 0 ? unita : 3);
    QCOMPARE(QList<int>(compito.cifre.begin(), compito.cifre.end()), cifre);
    QStringList simboli;
    for (int posto : compito.posti)
        simboli << Colonne[posto];
    QCOMPARE(simboli, posti);
    QCOMPARE(compito.virgola, virgola);
    QVERIFY(casuale.vuota());
}

void TestCaselleAbaco::ricostruisci_data()
{
    QTest::addColumn<QSize>("finestra");
    QTest::addColumn<Puntatore>("via");
    QTest::newRow("800x600") << QSize(800, 600) << Puntatore::Mouse;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << Puntatore::Mouse;
    QTest::newRow("1920x1080, dito") << QSize(1920, 1080) << Puntatore::Dito;
}

void TestCaselleAbaco::ricostruisci()
{
    QFETCH(QSize, finestra);
    QFETCH(Puntatore, via);
    Ambiente a;
    a.casuale.intero(0, 18);
    for (int i = 0; i < 7; ++i)
        a.casuale.intero(0, 7); // uK, m, c, d, u, da, h
    QVERIFY(a.apri("FormOrdl"));
    // The resize comes after the screen is open and before any drop, so the points below are taken
    // at the new scale and not at the one the screen opened with.
    a.navigatore.finestra()->resize(finestra);
    QCOMPARE(a.corrente()->tela()->scala(), Tela::scalaPer(finestra));
    QCOMPARE(a.programma.stato.NomiPosizioni[0], "uK");
    QCOMPARE(Casella(a, 3)->palette().color(QPalette::Window), QColor(Qt::red));
    QCOMPARE(Pezzo(a, 1)->text(), "m");

    // A wrong box: counted wrong, the symbol stays on its button.
    QVERIFY(Rilascia(a, 1, 0, via));
    QCOMPARE(Errati(a), 1);
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 1");
    QVERIFY(a.trova<QWidget>("ComandoIconaNo")->isVisible());
    QCOMPARE(a.suoni.suonati, QStringList { "no" });
    QCOMPARE(Pezzo(a, 1)->text(), "m");
    QVERIFY(Casella(a, 0)->text().isEmpty());
    // Let go over its own button, over a counter, or off the abacus: nothing at all.
    QVERIFY(!RilasciaIn(a, Pezzo(a, 1), Centro(a, Pezzo(a, 1)), via));
    QVERIFY(!RilasciaIn(a, Pezzo(a, 1), Centro(a, a.trova<QWidget>("EtichettaEsatti")), via));
    // The centre of the last box plus its full height lies half a height below its lower edge, so
    // the point is off the box at any scale.
    QVERIFY(!RilasciaIn(a, Pezzo(a, 1), Centro(a, Casella(a, 6)) + QPoint(0, Casella(a, 6)->height()), via));
    QVERIFY(NienteSollevato(a.navigatore.finestra()));
    QCOMPARE(Errati(a), 1);
    QCOMPARE(a.suoni.suonati.size(), 1);

    // Seven right drops, in any order: each shows the yes face and plays, one answer counts.
    const QList<std::pair<int, int>> giuste { { 4, 3 }, { 0, 0 }, { 6, 1 }, { 1, 6 }, { 2, 5 }, { 5, 2 },
        { 3, 4 } };
    const QStringList posizioni { "uK", "h", "da", "u", "d", "c", "m" };
    int passo = 0;
    for (auto [bottone, casella] : giuste) {
        // A right drop draws one of four sounds, which has to be queued before it: passo runs from
        // 0 to 6, giving si1, si2, si3, si4, si1, si2, si3. A wrong drop plays "no" without a
        // draw.
        a.casuale.intero(passo % 4, 4);
        const QString simbolo = Pezzo(a, bottone)->text();
        QVERIFY(Rilascia(a, bottone, casella, via));
        ++passo;
        QCOMPARE(Casella(a, casella)->text(), simbolo);
        QCOMPARE(Pezzo(a, bottone)->text(), QString());
        QVERIFY(Pezzo(a, bottone)->isVisible()); // the empty button stays
        QVERIFY(a.trova<QWidget>("ComandoIconaSi")->isVisible());
        QCOMPARE(a.suoni.suonati.last(), QStringLiteral("si%1").arg((passo - 1) % 4 + 1));
        QCOMPARE(Esatti(a), passo == 7 ? 1 : 0);
        QCOMPARE(a.trova<QToolButton>("BottoneAvanti")->isEnabled(), passo == 7);
    }
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    for (int i = 0; i < 7; ++i)
        QCOMPARE(Casella(a, i)->text(), posizioni[i]);
    // The accessible name counts the boxes from 1, so box 2 is read as "Casella 3", followed by
    // the symbol it holds.
    QCOMPARE(QAccessible::queryAccessibleInterface(Casella(a, 2))->text(QAccessible::Name), "Casella 3: da");

    // An empty button dragged onto a box is wrong, also once the task is done.
    QVERIFY(Rilascia(a, 0, 3, via));
    QCOMPARE(Errati(a), 2);
    QCOMPARE(Esatti(a), 1);
    QCOMPARE(Casella(a, 3)->text(), "u");

    // "avanti": empty boxes, seven new symbols.
    a.casuale.intero(0, 18);
    // Draws of 0 to 6 in turn never meet a used position, so the symbols land on the buttons
    // unshuffled and can be compared with posizioni one by one.
    for (int j : { 0, 1, 2, 3, 4, 5, 6 })
        a.casuale.intero(j, 7);
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    for (int i = 0; i < 7; ++i) {
        QVERIFY(Casella(a, i)->text().isEmpty());
        QCOMPARE(Pezzo(a, i)->text(), posizioni[i]);
    }
    QVERIFY(!a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    QVERIFY(a.casuale.vuota());
}

void TestCaselleAbaco::inserisci_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QSize>("finestra");
    QTest::addColumn<int>("unita");
    QTest::addColumn<int>("forma");
    QTest::addColumn<int>("forme");
    QTest::addColumn<QList<int>>("caselle"); // the right box of each digit
    QTest::addColumn<QString>("mostrata"); // the unit in front of the digits
    QTest::addColumn<int>("virgola");
    QTest::addColumn<Puntatore>("via");
    // d1, d2, d3 = 5, 3, 7 in every row.
    QTest::newRow("FormInsL1 7") << "FormInsL1" << QSize(800, 600) << -1 << 0 << 6 << QList<int> { 3 }
                                 << QString() << -1 << Puntatore::Mouse;
    QTest::newRow("FormInsL1 5,3") << "FormInsL1" << QSize(1920, 1080) << -1 << 1 << 6 << QList<int> { 3, 4 }
                                   << QString() << 0 << Puntatore::Mouse;
    QTest::newRow("FormInsL1 53,7") << "FormInsL1" << QSize(800, 600) << -1 << 3 << 6
                                    << QList<int> { 2, 3, 4 } << QString() << 1 << Puntatore::Mouse;
    QTest::newRow("FormInsL1 537") << "FormInsL1" << QSize(1920, 1080) << -1 << 5 << 6
                                   << QList<int> { 1, 2, 3 } << QString() << -1 << Puntatore::Mouse;
    QTest::newRow("FormInsL h 5,3") << "FormInsL" << QSize(800, 600) << 1 << 1 << 5 << QList<int> { 1, 2 }
                                    << "h" << 0 << Puntatore::Mouse;
    QTest::newRow("FormInsL m 537") << "FormInsL" << QSize(1920, 1080) << 6 << 2 << 3
                                    << QList<int> { 4, 5, 6 } << "m" << -1 << Puntatore::Mouse;
    QTest::newRow("FormInsL da 537") << "FormInsL" << QSize(800, 600) << 2 << 5 << 6 << QList<int> { 0, 1, 2 }
                                     << "da" << -1 << Puntatore::Mouse;
    QTest::newRow("FormInsL uk 5,37") << "FormInsL" << QSize(1920, 1080) << 0 << 2 << 3
                                      << QList<int> { 0, 1, 2 } << "uk" << 0 << Puntatore::Mouse;
    QTest::newRow("FormInsL1 53,7, dito") << "FormInsL1" << QSize(1920, 1080) << -1 << 3 << 6
                                          << QList<int> { 2, 3, 4 } << QString() << 1 << Puntatore::Dito;
    QTest::newRow("FormInsL h 5,3, dito") << "FormInsL" << QSize(1920, 1080) << 1 << 1 << 5
                                          << QList<int> { 1, 2 } << "h" << 0 << Puntatore::Dito;
}

void TestCaselleAbaco::inserisci()
{
    QFETCH(QString, schermo);
    QFETCH(QSize, finestra);
    QFETCH(int, unita);
    QFETCH(int, forma);
    QFETCH(int, forme);
    QFETCH(QList<int>, caselle);
    QFETCH(QString, mostrata);
    QFETCH(int, virgola);
    QFETCH(Puntatore, via);
    Ambiente a;
    // With the sounds off a right drop draws nothing, so no sound has to be queued in the loop
    // below.
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    ScriviCifre(a.casuale, unita, { 5, 3, 7 }, forma, forme);
    QVERIFY(a.apri(schermo));
    a.navigatore.finestra()->resize(finestra);
    // The grey copies have different names on the two screens. On FormInsL the plain "Label3" is
    // the unit written in front of the digits, and the copies are the array Label6.
    const QString grigi = schermo == "FormInsL1" ? "Label3(%1)" : "Label6(%1)";
    if (schermo == "FormInsL")
        QCOMPARE(a.trova<QLabel>("Label3")->text(), mostrata);
    QCOMPARE(a.programma.stato.NomiPosizioni[0], schermo == "FormInsL1" ? "k" : "uk");
    // At most one of the two commas shows: virgola(0) after the first digit, virgola(1) after the
    // second, neither when the row says -1.
    for (int v = 0; v < 2; ++v)
        QCOMPARE(a.trova<QLabel>(QStringLiteral("virgola(%1)").arg(v))->isVisible(), virgola == v);
    const QList<int> cifre { 5, 3, 7 };
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(Pezzo(a, k)->isVisible(), k < caselle.size());
        if (k < caselle.size())
            QCOMPARE(Pezzo(a, k)->text(), QStringLiteral(" %1").arg(cifre[k]));
        QVERIFY(!a.trova<QLabel>(grigi.arg(k))->isVisible());
    }

    int errati = 0;
    for (int k = 0; k < caselle.size(); ++k) {
        // First a wrong box (the one after the right one, round the seven), then the right one.
        const int sbagliata = (caselle[k] + 1) % 7;
        // For box 6 the wrong box is 0. For a number such as 5,3 on boxes 3 and 4, the first wrong
        // box is the one awaiting the other digit, so a box is not right merely because the number
        // uses it.
        QVERIFY(Rilascia(a, k, sbagliata, via));
        QCOMPARE(Errati(a), ++errati);
        QVERIFY(Pezzo(a, k)->isVisible());
        QVERIFY(Rilascia(a, k, caselle[k], via));
        QCOMPARE(Casella(a, caselle[k])->text(), QStringLiteral(" %1").arg(cifre[k]));
        QVERIFY(!Pezzo(a, k)->isVisible());
        // The number stays readable, in grey, where it was written.
        QVERIFY(a.trova<QLabel>(grigi.arg(k))->isVisible());
        QCOMPARE(a.trova<QLabel>(grigi.arg(k))->text(), QStringLiteral(" %1").arg(cifre[k]));
        // Placing a digit is only part of an answer: the right counter moves once, with the last
        // digit, while every wrong drop has already counted by itself. Three digits end at 1 right
        // and 3 wrong.
        QCOMPARE(Esatti(a), k + 1 == caselle.size() ? 1 : 0);
        QCOMPARE(Errati(a), errati);
    }
    QVERIFY(a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    for (int k = 0; k < 3; ++k)
        QVERIFY(!Pezzo(a, k)->isEnabled());
    // A hidden, placed piece cannot be dropped again, by mouse data or by hand.
    Rilascia(a, 0, caselle[0], via);
    QCOMPARE(Esatti(a), 1);
    QCOMPARE(Errati(a), errati);

    // "avanti": the buttons back, the grey copies gone.
    a.casuale.intero(0, 18);
    // Only FormInsL draws a unit, so only there is 3 queued. Shape 0 shows a single digit, hence
    // the check of button 0 alone; the units allow all six shapes.
    ScriviCifre(a.casuale, unita >= 0 ? 3 : -1, { 9, 9, 9 }, 0, 6);
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    QVERIFY(Pezzo(a, 0)->isVisible() && Pezzo(a, 0)->isEnabled());
    QVERIFY(!a.trova<QLabel>(grigi.arg(0))->isVisible());
    QCOMPARE(Pezzo(a, 0)->text(), " 9");
    for (int i = 0; i < 7; ++i)
        QVERIFY(Casella(a, i)->text().isEmpty());
    QVERIFY(a.casuale.vuota());
}

void TestCaselleAbaco::cifreUguali()
{
    // 5,55: each 5 has its own box; a 5 on the box of another 5 is wrong.
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    // Shape 2 gives 5,55, with buttons 0, 1, 2 for boxes 3, 4, 5. Buttons 1 and 2 first go one box
    // too far left, which makes the two wrong answers, though the digit shown is the same.
    ScriviCifre(a.casuale, -1, { 5, 5, 5 }, 2, 6);
    QVERIFY(a.apri("FormInsL1"));
    QVERIFY(Rilascia(a, 1, 3));
    QVERIFY(Rilascia(a, 2, 4));
    QCOMPARE(Errati(a), 2);
    QVERIFY(Rilascia(a, 1, 4));
    QVERIFY(Rilascia(a, 0, 3));
    QVERIFY(Rilascia(a, 2, 5));
    QCOMPARE(Esatti(a), 1);
    QCOMPARE(Errati(a), 2);
    // The first box holds "k", which no digit carries.
    QCOMPARE(a.trova<QLabel>("Label5(0)")->text(), "uk");
}

void TestCaselleAbaco::senzaMouse()
{
    Ambiente a;
    a.casuale.intero(0, 18);
    ScriviCifre(a.casuale, -1, { 5, 3, 7 }, 1, 6); // 5,3
    QVERIFY(a.apri("FormInsL1"));
    QPushButton* cinque = Pezzo(a, 0);
    QCOMPARE(QAccessible::queryAccessibleInterface(cinque)->text(QAccessible::Name), "5");
    QCOMPARE(QAccessible::queryAccessibleInterface(Casella(a, 3))->text(QAccessible::Name), "Casella u");

    // Nothing in the hand: "Posa" does nothing.
    QVERIFY(AzioneAccessibile(Casella(a, 3), AzionePosa));
    // The sum is checked, so that neither a right nor a wrong answer has been counted.
    QCOMPARE(Esatti(a) + Errati(a), 0);
    // Taken and put on a wrong box, then on the right one: as the mouse does.
    QVERIFY(AzioneAccessibile(cinque, AzionePrendi));
    QVERIFY(AzioneAccessibile(Casella(a, 4), AzionePosa));
    QCOMPARE(Errati(a), 1);
    // A wrong box empties the hand too, so the piece has to be taken again before the next try.
    QVERIFY(!Mano::unica().pezzo());
    QVERIFY(AzioneAccessibile(cinque, AzionePrendi));
    // The sounds are on in this test, so each right placing needs its draw out of four; the wrong
    // one above needed none.
    a.casuale.intero(0, 4);
    QVERIFY(AzioneAccessibile(Casella(a, 3), AzionePosa));
    QCOMPARE(Casella(a, 3)->text(), " 5");
    QVERIFY(!cinque->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(Casella(a, 3))->text(QAccessible::Name), "Casella u: 5");
    // The placed piece, taken again though hidden, goes nowhere.
    AzioneAccessibile(cinque, AzionePrendi);
    // The results of these four actions are left unchecked: what matters is that neither the right
    // box nor the wrong box 0 moves a counter.
    AzioneAccessibile(Casella(a, 3), AzionePosa);
    AzioneAccessibile(cinque, AzionePrendi);
    AzioneAccessibile(Casella(a, 0), AzionePosa);
    QCOMPARE(Esatti(a), 0);
    QCOMPARE(Errati(a), 1);

    // A piece taken in one task is no piece of the next.
    QVERIFY(AzioneAccessibile(Pezzo(a, 1), AzionePrendi)); // " 3", for "d"
    a.casuale.intero(1, 4);
    // The last digit is placed by a drag while the same piece has been taken by the accessible
    // action, so the task ends with both ways in play.
    QVERIFY(Rilascia(a, 1, 4));
    QCOMPARE(Esatti(a), 1);
    a.casuale.intero(0, 18);
    ScriviCifre(a.casuale, -1, { 3, 3, 7 }, 3, 6); // 33,7: the first 3 for "da"
    QVERIFY(PremiAccessibile(a.trova<QToolButton>("BottoneAvanti")));
    QVERIFY(!Mano::unica().pezzo());
    // In 33,7 box 4 awaits the 7, so an old 3 still in the hand would be counted wrong here.
    // Unmoved counters show that the hand was emptied by "avanti".
    AzioneAccessibile(Casella(a, 4), AzionePosa);
    QCOMPARE(Esatti(a), 1);
    QCOMPARE(Errati(a), 1);
    QVERIFY(a.casuale.vuota());
}

void TestCaselleAbaco::trascinamentoVero()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real X server (the tst_caselleabaco_x11 test runs this under Xvfb)");
    // A real drag: the mouse goes down on the digit, moves onto its box and is let
    // go there, through the X server's own pointer events.
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    ScriviCifre(a.casuale, -1, { 7, 3, 1 }, 0, 6); // 7, for "u"
    QVERIFY(a.apri("FormInsL1"));
    QWidget* finestra = a.navigatore.finestra();
    // The pointer events go to a window on the X server, so it has to be on the screen before the
    // first one is sent.
    QVERIFY(QTest::qWaitForWindowExposed(finestra));
    QPushButton* sette = Pezzo(a, 0);
    QWindow* w = finestra->windowHandle();
    const QPoint partenza = Centro(a, sette);
    const QPoint arrivo = Centro(a, Casella(a, 3));

    QList<Trascinato> rilasci;
    // Listening to the box's own signal shows which piece the drop carried and how often it came,
    // which the box's text alone cannot tell.
    connect(qobject_cast<Etichetta*>(Casella(a, 3)), &Etichetta::rilasciata,
        [&rilasci](const Trascinato& t) { rilasci << t; });

    // The moves and the release come from the event loop, as the hand goes on.
    int passi = 0;
    QTimer mano;
    connect(&mano, &QTimer::timeout, [&] {
        ++passi;
        // Ten ticks cover the way, a tenth each: at tick 5 the pointer is halfway. Ticks 11 and 12
        // stay on the target, so the pointer rests there before tick 13 lets go.
        const QPoint punto = partenza + (arrivo - partenza) * std::min(passi, 10) / 10;
        if (passi <= 12) {
            QTest::mouseMove(w, punto);
        } else {
            // Stopped before the release, so that a further tick cannot send a second one. The
            // test function also waits for this stop.
            mano.stop();
            QTest::mouseRelease(w, Qt::LeftButton, {}, arrivo);
        }
    });
    // Started before the press, so that the moves and the release still come if the drag keeps an
    // event loop of its own running.
    mano.start(30);
    QTest::mousePress(w, Qt::LeftButton, {}, partenza);
    QTRY_VERIFY_WITH_TIMEOUT(!mano.isActive(), 5000);
    // The drop reaches the box through later events, so the text is waited for; the checks after
    // it rely on the drop being done.
    QTRY_COMPARE_WITH_TIMEOUT(Casella(a, 3)->text(), QString(" 7"), 2000);
    QCOMPARE(Esatti(a), 1);
    QVERIFY(sette->isHidden());
    // The drop names its source.
    QCOMPARE(rilasci.size(), 1);
    QCOMPARE(rilasci[0].sorgente.data(), sette);
    QCOMPARE(rilasci[0].etichetta, "u");
}

// The class with Q_OBJECT is defined in a .cpp, so the code moc makes for it has to be included
// below.
QTEST_MAIN(TestCaselleAbaco)
#include "tst_caselleabaco.moc"
