/*
 * Tests the exercise in which the sign between two numbers has to be chosen, first as a bare draw
 * and then on its screen, Formmag. Random draws come from a script: a test writes them in the
 * order they will be taken, then opens the screen or asks for a new pair, and vuota() shows that
 * none is left over. The screen tests build their own Ambiente, find controls by name, act on them
 * by mouse, touch or accessibility, and read back labels, counters, sounds and messages. Draws
 * have to be written before the step that takes them.
 */
#include "ambiente.h"
#include "controlli.h"
#include "reading/maggioreminore.h"
#include "tela.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {
// The draws of one task: each number's kind (0 to 9) and its value within the kind.
void ScriviCompito(CasualeScriptata& casuale, int tipoSinistro, int sinistro, int valoriSinistro,
    int tipoDestro, int destro, int valoriDestro)
{
    casuale.intero(tipoSinistro, 10);
    // The numbers in the test rows count from 1 and the draws from 0, so 25 out of 999 is written
    // as draw 24.
    casuale.intero(sinistro - 1, valoriSinistro);
    casuale.intero(tipoDestro, 10);
    casuale.intero(destro - 1, valoriDestro);
}

// Turns a design rectangle in twips into pixels at scale 1, 15 twips to the pixel. The edges are
// rounded and the size is their difference, so neighbours that share an edge in twips share it in
// pixels too. QRect::right() is left + width - 1, hence the + 1: for 1560, 1800, 3000, 1425 the
// edges fall at 104 and 304, and at 120 and 215, which gives 200 by 95.
QRect PixelDi(QRect twips)
{
    auto px = [](int t) { return qRound(t / 15.0); };
    return { px(twips.left()), px(twips.top()), px(twips.right() + 1) - px(twips.left()),
        px(twips.bottom() + 1) - px(twips.top()) };
}
} // namespace

// Qt Test calls each private slot once for every row that the slot of the same name ending in
// _data has filled in, or just once if there is none.
class TestMaggioreMinore : public QObject {
    Q_OBJECT
private slots:
    // Runs after every row, when the test's local Ambiente is already destroyed, so a window that
    // outlives it fails the row that left it behind.
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void confronto_data();
    void confronto();
    void segni_data();
    void segni();
    void sbagliatoPoiGiusto();
    void toccoSulSegno();
    void senzaMouse();
    void posti_data();
    void posti();
};

void TestMaggioreMinore::confronto_data()
{
    QTest::addColumn<int>("tipoSinistro");
    QTest::addColumn<int>("sinistro");
    QTest::addColumn<int>("valoriSinistro");
    QTest::addColumn<int>("tipoDestro");
    QTest::addColumn<int>("destro");
    QTest::addColumn<int>("valoriDestro");
    QTest::addColumn<QString>("testoSinistro");
    QTest::addColumn<QString>("testoDestro");
    QTest::addColumn<int>("segno");

    QTest::newRow("equal") << 6 << 3 << 9 << 6 << 3 << 9 << "3"
                           << "3" << int(Segno::Uguale);
    // 5 tenths against 50 hundredths: equality goes by value, and the text drops the trailing
    // zero.
    QTest::newRow("equal, other kinds") << 7 << 5 << 9 << 3 << 50 << 999 << "0,5"
                                        << "0,5" << int(Segno::Uguale);
    // A distance of exactly 5 is still allowed, so both numbers stay as drawn.
    QTest::newRow("exactly 5 apart") << 6 << 2 << 9 << 6 << 7 << 9 << "2"
                                     << "7" << int(Segno::Minore);
    // 9 and 2 are 7 apart, more than 5, so the larger one loses 5 and is shown as 4. The sign does
    // not change, since 4 is still above 2.
    QTest::newRow("9 and 2") << 6 << 9 << 9 << 6 << 2 << 9 << "4"
                             << "2" << int(Segno::Maggiore);
    QTest::newRow("2 and 9") << 6 << 2 << 9 << 6 << 9 << 9 << "2"
                             << "4" << int(Segno::Minore);
    // Guards against comparing the digits alone: 25 is more than 3, but 0,25 is less than 0,3.
    QTest::newRow("0,25 and 0,3") << 3 << 25 << 999 << 7 << 3 << 9 << "0,25"
                                  << "0,3" << int(Segno::Minore);
    QTest::newRow("99 and 1") << 5 << 99 << 99 << 6 << 1 << 9 << "4"
                              << "1" << int(Segno::Maggiore);
    // Only the whole part is brought down: 9,999 - 5 leaves 4,999 with its thousandths intact.
    QTest::newRow("thousandths far apart") << 0 << 9999 << 9999 << 9 << 1 << 9 << "4,999"
                                           << "0,001" << int(Segno::Maggiore);
    // The same kind draws from 99 values on the left and from 999 on the right, so the two ranges
    // must not be merged into one.
    QTest::newRow("third kind, each its range") << 2 << 99 << 99 << 2 << 999 << 999 << "0,099"
                                                << "0,999" << int(Segno::Minore);
    // The reduction follows the larger number, not the side: here 9,99 on the right becomes 4,99.
    QTest::newRow("right brought down") << 9 << 1 << 9 << 3 << 999 << 999 << "0,001"
                                        << "4,99" << int(Segno::Minore);
}

void TestMaggioreMinore::confronto()
{
    QFETCH(int, tipoSinistro);
    QFETCH(int, sinistro);
    QFETCH(int, valoriSinistro);
    QFETCH(int, tipoDestro);
    QFETCH(int, destro);
    QFETCH(int, valoriDestro);
    QFETCH(QString, testoSinistro);
    QFETCH(QString, testoDestro);
    QFETCH(int, segno);

    CasualeScriptata casuale;
    ScriviCompito(casuale, tipoSinistro, sinistro, valoriSinistro, tipoDestro, destro, valoriDestro);
    const CompitoConfronto compito = DisegnaConfronto(casuale);
    QCOMPARE(TestoConfronto(compito.sinistro), testoSinistro);
    QCOMPARE(TestoConfronto(compito.destro), testoDestro);
    QCOMPARE(int(compito.segno), segno);
    // A draw left in the script would mean that fewer random numbers were taken than the task is
    // meant to use.
    QVERIFY(casuale.vuota());
}

void TestMaggioreMinore::segni_data()
{
    // The index of the button in comando(i): 0 is ">", 1 is "<" and 2 is "=".
    QTest::addColumn<int>("premuto");
    QTest::addColumn<bool>("esatto");
    // 0,25 on the left, 0,3 on the right: only "<" is right.
    QTest::newRow(">") << 0 << false;
    QTest::newRow("<") << 1 << true;
    QTest::newRow("=") << 2 << false;
}

void TestMaggioreMinore::segni()
{
    QFETCH(int, premuto);
    QFETCH(bool, esatto);
    Ambiente a;
    // Opening the screen takes one draw out of 18 ahead of the four of the pair, so this one has
    // to be written first.
    a.casuale.intero(4, 18);
    ScriviCompito(a.casuale, 3, 25, 999, 7, 3, 9);
    QVERIFY(a.apri("Formmag"));
    QCOMPARE(a.trova<QLabel>("EtNumero(0)")->text(), "0,25");
    QCOMPARE(a.trova<QLabel>("EtNumero(1)")->text(), "0,3");
    auto* label3 = a.trova<QLabel>("Label3");
    QVERIFY(label3->text().isEmpty());
    auto* bottone = a.trova<QPushButton>(QString("comando(%1)").arg(premuto));
    // Only a right answer draws one of four sounds, and draw 0 gives "si1". Written for a wrong
    // answer too, it would stay in the script and fail vuota() at the end.
    if (esatto)
        a.casuale.intero(0, 4);
    QTest::mouseClick(bottone, Qt::LeftButton);

    // A count above zero is shown with a space in front, while zero is a plain "0".
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), esatto ? " 1" : "0");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), esatto ? "0" : " 1");
    QCOMPARE(a.trova<Immagine>("ComandoIconaSi")->isVisible(), esatto);
    QCOMPARE(a.trova<Immagine>("ComandoIconaNo")->isVisible(), !esatto);
    QCOMPARE(a.suoni.suonati, QStringList { esatto ? "si1" : "no" });
    QCOMPARE(a.trova<QToolButton>("BottoneAvanti")->isEnabled(), esatto);
    QCOMPARE(label3->text(), esatto ? "<" : "");
    // The right answer closes all three signs; a wrong one leaves them open for another try.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(a.trova<QPushButton>(QString("comando(%1)").arg(i))->isEnabled(), !esatto);
    QVERIFY(a.messaggi.boxes.isEmpty());
    QVERIFY(a.casuale.vuota());
}

void TestMaggioreMinore::sbagliatoPoiGiusto()
{
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    // A count left from before, which opening the screen must clear.
    a.programma.stato.ContaEsatti.aggiungiUno();
    a.casuale.intero(0, 18);
    ScriviCompito(a.casuale, 6, 3, 9, 4, 30, 99); // 3 and 3
    QVERIFY(a.apri("Formmag"));
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), "0");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    auto* maggiore = a.trova<QPushButton>("comando(0)");
    auto* uguale = a.trova<QPushButton>("comando(2)");
    QTest::mouseClick(maggiore, Qt::LeftButton);
    // The same wrong sign pressed twice counts as two errors.
    QTest::mouseClick(maggiore, Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 2");
    QVERIFY(maggiore->isEnabled());
    QTest::mouseClick(uguale, Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("Label3")->text(), "=");
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    // Clicks after the right answer do nothing.
    QTest::mouseClick(maggiore, Qt::LeftButton);
    QTest::mouseClick(uguale, Qt::LeftButton);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 2);

    // "avanti": a new pair, the sign gone, the buttons back.
    a.casuale.intero(17, 18);
    // The draws of the next pair must be in the script before "avanti" is clicked, because the
    // click takes them at once.
    ScriviCompito(a.casuale, 9, 7, 9, 7, 1, 9); // 0,007 and 0,1
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("EtNumero(0)")->text(), "0,007");
    QCOMPARE(a.trova<QLabel>("EtNumero(1)")->text(), "0,1");
    QVERIFY(a.trova<QLabel>("Label3")->text().isEmpty());
    QVERIFY(maggiore->isEnabled());
    QVERIFY(!a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    // Draw 17, the last of the 18 counted from 0, gives this background.
    QCOMPARE(a.corrente()->sfondo(), QColor(0xFF, 0x00, 0xFF));
    QVERIFY(a.casuale.vuota());
}

void TestMaggioreMinore::toccoSulSegno()
{
    // A finger's tap is a click on the signs: a wrong one, then the right one.
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    ScriviCompito(a.casuale, 6, 3, 9, 4, 30, 99); // 3 and 3
    QVERIFY(a.apri("Formmag"));
    Tocca(a.trova<QPushButton>("comando(0)"), Puntatore::Dito);
    // Exactly one error also shows that a single tap is not taken twice, once as touch and once as
    // mouse.
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 1");
    Tocca(a.trova<QPushButton>("comando(2)"), Puntatore::Dito);
    QCOMPARE(a.trova<QLabel>("Label3")->text(), "=");
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    QVERIFY(a.casuale.vuota());
}

void TestMaggioreMinore::senzaMouse()
{
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    ScriviCompito(a.casuale, 6, 9, 9, 6, 2, 9); // 4 and 2
    QVERIFY(a.apri("Formmag"));
    auto* label3 = a.trova<QLabel>("Label3");
    // The empty place of the sign is still read, and each sign button can be pressed.
    QCOMPARE(QAccessible::queryAccessibleInterface(label3)->text(QAccessible::Name), "Segno da scegliere");
    QVERIFY(PremiAccessibile(a.trova<QWidget>("comando(1)")));
    // A Qt button pressed through accessibility may click a moment after the call returns, so the
    // count is waited for.
    QTRY_COMPARE(a.programma.stato.ContaErrati.valore(), 1);
    QVERIFY(PremiAccessibile(a.trova<QWidget>("comando(0)")));
    QTRY_COMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(QAccessible::queryAccessibleInterface(label3)->text(QAccessible::Name), ">");
    // A disabled sign does nothing more.
    PremiAccessibile(a.trova<QWidget>("comando(2)"));
    // Gives a late click time to arrive. "=" would be wrong for 4 and 2, so an unchanged error
    // count shows that the press had no effect.
    QTest::qWait(200);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 1);
}

void TestMaggioreMinore::posti_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QRect>("twips");
    // Left, top, width and height in twips, as PixelDi expects them.
    QTest::newRow("EtNumero(0)") << "EtNumero(0)" << QRect(1560, 1800, 3000, 1425);
    QTest::newRow("Label3") << "Label3" << QRect(4920, 1800, 1215, 1335);
    QTest::newRow("EtNumero(1)") << "EtNumero(1)" << QRect(6480, 1800, 3000, 1545);
    QTest::newRow("comando(0)") << "comando(0)" << QRect(2160, 4560, 1905, 1170);
    // The middle sign stands 30 twips lower than the other two, so its top is at pixel 306 and
    // theirs at 304.
    QTest::newRow("comando(1)") << "comando(1)" << QRect(4620, 4590, 1905, 1170);
    QTest::newRow("comando(2)") << "comando(2)" << QRect(7080, 4560, 1905, 1170);
    QTest::newRow("BottoneAvanti") << "BottoneAvanti" << QRect(8520, 6600, 1935, 975);
    QTest::newRow("ComandoIconaSi") << "ComandoIconaSi" << QRect(5700, 120, 1095, 975);
    QTest::newRow("EtichettaErrati") << "EtichettaErrati" << QRect(9840, 450, 855, 615);
}

void TestMaggioreMinore::posti()
{
    QFETCH(QString, nome);
    QFETCH(QRect, twips);
    Ambiente a;
    a.casuale.intero(0, 18);
    // 9,999 and 9,998 are less than 5 apart, so neither is brought down and the left box keeps its
    // wide text.
    ScriviCompito(a.casuale, 0, 9999, 9999, 0, 9998, 9999);
    QVERIFY(a.apri("Formmag"));
    QWidget* controllo = a.trova<QWidget>(nome);
    // Compared before any resize, because PixelDi holds only at scale 1.
    QCOMPARE(controllo->geometry(), PixelDi(twips));
    // The widest number fits its box at any scale.
    for (const QSize finestra : { QSize(800, 600), QSize(1920, 1080) }) {
        a.navigatore.finestra()->resize(finestra);
        auto* numero = a.trova<QLabel>("EtNumero(0)");
        QCOMPARE(numero->text(), "9,999");
        QVERIFY(numero->fontMetrics().horizontalAdvance(numero->text()) < numero->width());
        QVERIFY(a.corrente()->tela()->rect().contains(controllo->geometry()));
    }
    // The trailing spaces are part of the expected text.
    QCOMPARE(a.corrente()->findChild<QAction*>("MenuInformazioni")->text(), "Informazioni           ");
}

// The Q_OBJECT class is defined in this source file, so the moc output has to be included here,
// after the class; without it the test would not link.
QTEST_MAIN(TestMaggioreMinore)
#include "tst_maggioreminore.moc"
