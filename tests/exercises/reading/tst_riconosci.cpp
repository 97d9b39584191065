/*
 * Checks the exercises on the digits of a decimal number: Form11, Form21 and Form22 ask for a
 * click on the digit of one place, Form16 for the typed value of the red digit. The first tests
 * exercise the number functions alone: drawing, splitting into digits, laying out. The others open
 * a screen on scripted draws, act as a pupil would and read back counts, icons, colours and focus.
 * The draws for a task must be queued in the program's order before the move that asks for them,
 * and sounds, when on, add one for each right answer.
 */
#include "ambiente.h"
#include "controlli.h"
#include "reading/riconosci.h"
#include "reading/valorecifre.h"
#include "tela.h"
#include "testonumero.h"
#include "trascina.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cmath>
#include <random>

namespace {
// How many values k may take in each kind (0: none drawn), as the screens draw them.
constexpr std::array<int, 9> ValoriRiconosci { 999, 99, 0, 999, 999, 999, 99, 99, 99 };
// Unlike the table above, this one has no 0 entry, so a task of Form16 takes a draw for k whatever
// its kind.
constexpr std::array<int, 10> ValoriValore { 999, 99, 99999, 999, 999, 999, 9999, 99, 9999, 99999 };

// The draws of one task of Form11, Form21 or Form22: colour, kind (1 to 9), k.
void ScriviRiconosci(CasualeScriptata& casuale, int tipo, int k, int colore = 0)
{
    // The queue must follow the order in which the screen asks. Kinds and k count from 1 and draws
    // from 0, hence the subtractions: kind 5 with k 305 queues 0 of 18, 4 of 9 and 304 of 999, and
    // gives 3,05.
    casuale.intero(colore, 18);
    casuale.intero(tipo - 1, 9);
    // Kind 3 has the bound 0 and takes no draw for k, so whatever k the caller passes is ignored.
    if (const int valori = ValoriRiconosci[std::size_t(tipo - 1)])
        casuale.intero(k - 1, valori);
}

// The draws of one task of Form16: colour, kind (1 to 10), k, the places tried.
void ScriviValore(CasualeScriptata& casuale, int tipo, int k, std::initializer_list<int> posti)
{
    casuale.intero(0, 18);
    casuale.intero(tipo - 1, 10);
    casuale.intero(k - 1, ValoriValore[std::size_t(tipo - 1)]);
    // Refused places take a draw as well, so the whole series has to be listed. For 0,5 the series
    // 5, 4, 2 passes over the hidden thousandths and hundredths and ends on the units.
    for (int posto : posti)
        casuale.intero(posto, 6);
}

// Joins the seven captions, comma included, with slashes. Empty ones stay visible as slashes side
// by side: the number 10 reads "/ 1/ 0////".
QString Didascalie(const RigaCifre& riga)
{
    QStringList testi;
    for (const QString& testo : riga.testo)
        testi << testo;
    return testi.join(QLatin1Char('/'));
}

// The position is the place index used by the draws and by the digit arrays, 0 for the hundreds to
// 5 for the thousandths. The comma is left out because it would shift the decimals by one.
const QStringList NomiCifre { "Lh1", "Lda1", "Lu1", "Ld1", "Lc1", "Lm1" };
// All seven labels from left to right, the comma at index 3, in the same order as the arrays of
// RigaCifre.
const QStringList NomiEtichette { "Lh1", "Lda1", "Lu1", "Virgola1", "Ld1", "Lc1", "Lm1" };

// Where a twips rectangle stands at 800 x 600: each edge at twips / 15.
QRect PixelDi(QRect twips)
{
    // Rounds edges and not lengths. The gap of 100 twips between labels is 6.67 pixels, so a left
    // edge need not fall on a whole pixel, and a rounded width could differ by one from what is on
    // the screen.
    auto px = [](int t) { return int(std::lround(t / 15.0)); };
    return { px(twips.left()), px(twips.top()), px(twips.left() + twips.width()) - px(twips.left()),
        px(twips.top() + twips.height()) - px(twips.top()) };
}

// The pixels of a control that are clearly red: seen on the screen, not only set.
int PixelRossi(QWidget* controllo)
{
    const QImage immagine = controllo->grab().toImage();
    int rossi = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            // All three channels are tested: the grey E0E0E0 passes the limit on red but fails on
            // green and blue, and so does white. Smoothed edges of a digit may fall outside too,
            // so the result is a lower figure than the digit's full area.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                ++rossi;
        }
    return rossi;
}

// What the pupil sees, not what the program counts: the texts keep their leading space, so one
// answer is " 1" and none is "0".
struct Verdetti {
    QString esatti;
    QString errati;
    bool si;
    bool no;
};

Verdetti Leggi(Ambiente& a)
{
    return { a.trova<QLabel>("EtichettaEsatti")->text(), a.trova<QLabel>("EtichettaErrati")->text(),
        a.trova<Immagine>("ComandoIconaSi")->isVisible(), a.trova<Immagine>("ComandoIconaNo")->isVisible() };
}

// A click as a pupil makes it: with the mouse, a finger's tap, or the Press of a screen reader.
enum class Come { Mouse, Dito, Lettore };
// Only the screen reader's road reports whether the press was delivered. For mouse and finger the
// result is true in any case, so the effect has to be read from the counts.
bool Clicca(QWidget* controllo, Come come)
{
    if (come == Come::Lettore)
        return PremiAccessibile(controllo);
    if (come == Come::Dito)
        Tocca(controllo, Puntatore::Dito);
    else
        QTest::mouseClick(controllo, Qt::LeftButton);
    return true;
}
} // namespace

class TestRiconosci : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row as well as each plain test, and fails the one that leaves a window
    // open.
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void scomponi_data();
    void scomponi();
    void numeroPerTipo_data();
    void numeroPerTipo();
    void compitoValore_data();
    void compitoValore();
    void righeDisposte();

    void dalMenuEIndietro_data();
    void dalMenuEIndietro();
    void clicca_data();
    void clicca();
    void dopoLaRisposta_data();
    void dopoLaRisposta();
    void doppioClic();
    void avantiRimetteTutto();
    void nienteDuranteUnMessaggio();
    void suonoEConteggiAzzerati();
    void clicQualsiasi();
    void allineate_data();
    void allineate();
    void rossoVisibile_data();
    void rossoVisibile();

    void valore_data();
    void valore();
    void valoreTestiRifiutati_data();
    void valoreTestiRifiutati();
    void valoreInvioSuAvanti();
};

void TestRiconosci::scomponi_data()
{
    // Numbers travel as whole thousandths, which keeps the decimals exact: 20,4 is 20400 and 0,001
    // is 1.
    QTest::addColumn<qint64>("millesimi");
    QTest::addColumn<QString>("didascalie");
    QTest::addColumn<QList<int>>("cifre");
    QTest::newRow("10") << qint64(10000) << "/ 1/ 0////" << QList<int> { 0, 1, 0, 0, 0, 0 };
    // Zeros before the first digit are hidden, but the units are shown even when they are 0, or
    // the comma would have nothing in front of it.
    QTest::newRow("0,05: the units 0") << qint64(50) << "// 0/,/ 0/ 5/" << QList<int> { 0, 0, 0, 0, 5, 0 };
    QTest::newRow("3,5") << qint64(3500) << "// 3/,/ 5//" << QList<int> { 0, 0, 3, 5, 0, 0 };
    QTest::newRow("3,05: inner zero") << qint64(3050) << "// 3/,/ 0/ 5/" << QList<int> { 0, 0, 3, 0, 5, 0 };
    // The 0 in the tens stays because a larger digit stands before it. The three decimals and the
    // comma are empty, as the number is whole.
    QTest::newRow("105: inner zero") << qint64(105000) << " 1/ 0/ 5////" << QList<int> { 1, 0, 5, 0, 0, 0 };
    QTest::newRow("100") << qint64(100000) << " 1/ 0/ 0////" << QList<int> { 1, 0, 0, 0, 0, 0 };
    QTest::newRow("0,001") << qint64(1) << "// 0/,/ 0/ 0/ 1" << QList<int> { 0, 0, 0, 0, 0, 1 };
    QTest::newRow("999,999") << qint64(999999) << " 9/ 9/ 9/,/ 9/ 9/ 9" << QList<int> { 9, 9, 9, 9, 9, 9 };
    QTest::newRow("7") << qint64(7000) << "// 7////" << QList<int> { 0, 0, 7, 0, 0, 0 };
    QTest::newRow("20,4") << qint64(20400) << "/ 2/ 0/,/ 4//" << QList<int> { 0, 2, 0, 4, 0, 0 };
}

void TestRiconosci::scomponi()
{
    QFETCH(qint64, millesimi);
    QFETCH(QString, didascalie);
    QFETCH(QList<int>, cifre);
    const NumeroInCifre numero = Scomponi(millesimi);
    // The digit array holds 0 for hidden places too, so it cannot tell a hidden place from a 0 on
    // show; the captions compared below do.
    QCOMPARE(QList<int>(numero.cifra.begin(), numero.cifra.end()), cifre);
    // Whole means that nothing is left after dividing by 1000 thousandths: 105000 is whole and
    // 3050 is not.
    QCOMPARE(numero.intero, millesimi % 1000 == 0);
    QCOMPARE(Didascalie(DisponiCifre(numero)), didascalie);
}

void TestRiconosci::numeroPerTipo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("k");
    QTest::addColumn<qint64>("millesimi");
    // The kind sets the unit that k counts: whole numbers for 1 and 2, tenths for 4 and 7,
    // hundredths for 5 and 8, thousandths for 6 and 9. So 999 gives 999000 in kind 1, 99900 in
    // kind 4 and 999 in kind 6.
    QTest::newRow("1 lowest") << 1 << 1 << qint64(1000);
    QTest::newRow("1 highest") << 1 << 999 << qint64(999000);
    QTest::newRow("2") << 2 << 99 << qint64(99000);
    // The 0 for k is a filler, as this kind draws nothing after the kind itself.
    QTest::newRow("3 always 10") << 3 << 0 << qint64(10000);
    QTest::newRow("4") << 4 << 999 << qint64(99900);
    QTest::newRow("5") << 5 << 5 << qint64(50);
    QTest::newRow("6") << 6 << 999 << qint64(999);
    QTest::newRow("7") << 7 << 99 << qint64(9900);
    QTest::newRow("8") << 8 << 1 << qint64(10);
    QTest::newRow("9") << 9 << 99 << qint64(99);
}

void TestRiconosci::numeroPerTipo()
{
    QFETCH(int, tipo);
    QFETCH(int, k);
    QFETCH(qint64, millesimi);
    CasualeScriptata casuale;
    // No colour is queued: the function under test draws only the number, and the colour belongs
    // to the screen's task.
    casuale.intero(tipo - 1, 9);
    if (const int valori = ValoriRiconosci[std::size_t(tipo - 1)])
        casuale.intero(k - 1, valori);
    QCOMPARE(DisegnaNumeroRiconosci(casuale), millesimi);
    QVERIFY(casuale.vuota());
}

void TestRiconosci::compitoValore_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("posti");
    QTest::addColumn<int>("posto");
    // The expected value is the digit times its place, written with a decimal comma: the 7 of 3,75
    // is worth 0,7 and the 4 of 407 is worth 400.
    QTest::addColumn<QString>("atteso");
    QTest::newRow("red 7 of 3,75") << 5 << 375 << QList<int> { 3 } << 3 << "0,7";
    QTest::newRow("red 4 of 407") << 1 << 407 << QList<int> { 0 } << 0 << "400";
    QTest::newRow("red 0 of 105") << 1 << 105 << QList<int> { 1 } << 1 << "0";
    QTest::newRow("red 4 among the thousandths") << 6 << 4 << QList<int> { 5 } << 5 << "0,004";
    // 3,75 has no hundreds, tens or thousandths on show, so the places 0, 1 and 5 are refused in
    // turn and 4 is kept, where the 5 is worth 0,05.
    QTest::newRow("hidden places drawn again") << 5 << 375 << QList<int> { 0, 1, 5, 4 } << 4 << "0,05";
    // Only the units and the tenths of 0,5 can be seen. Four draws are refused before the units,
    // whose 0 is worth 0.
    QTest::newRow("units of 0,5") << 4 << 5 << QList<int> { 5, 4, 0, 1, 2 } << 2 << "0";
    QTest::newRow("kind 3: 99,999") << 3 << 99999 << QList<int> { 1 } << 1 << "90";
    QTest::newRow("kind 7: 999,9") << 7 << 9999 << QList<int> { 0 } << 0 << "900";
    QTest::newRow("kind 8: 0,99") << 8 << 99 << QList<int> { 4 } << 4 << "0,09";
    QTest::newRow("kind 9: 9,999") << 9 << 9999 << QList<int> { 5 } << 5 << "0,009";
    QTest::newRow("kind 10: 0,001") << 10 << 1 << QList<int> { 5 } << 5 << "0,001";
    QTest::newRow("kind 2: 99") << 2 << 99 << QList<int> { 2 } << 2 << "9";
}

void TestRiconosci::compitoValore()
{
    QFETCH(int, tipo);
    QFETCH(int, k);
    QFETCH(QList<int>, posti);
    QFETCH(int, posto);
    QFETCH(QString, atteso);
    CasualeScriptata casuale;
    casuale.intero(tipo - 1, 10);
    casuale.intero(k - 1, ValoriValore[std::size_t(tipo - 1)]);
    for (int p : posti)
        casuale.intero(p, 6);
    const CompitoValore compito = DisegnaCompitoValore(casuale);
    QCOMPARE(compito.posto, posto);
    // The rule behind the repeated draws: the red digit must be one the pupil can see.
    QVERIFY(compito.numero.mostrata[std::size_t(posto)]);
    QCOMPARE(FormattaNumero(compito.atteso, Formato::Intero, Formato::Decimale), atteso);
    QVERIFY(casuale.vuota());
}

void TestRiconosci::righeDisposte()
{
    // 10: two digits; the comma and the decimals hidden still add their gaps.
    const RigaCifre riga = DisponiCifre(Scomponi(10000));
    // Widths are measured with the same text function and font as the layout, so the expected
    // figures follow the fonts of the machine.
    const int uno = Tela::larghezzaTesto(" 1", Caratteri::Arial72);
    const int zero = Tela::larghezzaTesto(" 0", Caratteri::Arial72);
    QCOMPARE(riga.larghezza, (std::array<int, 7> { 0, uno, zero, 0, 0, 0, 0 }));
    QCOMPARE(riga.sinistra[0], 240);
    // The hidden hundreds have width 0 yet still cost their gap: 240 + 0 + 100.
    QCOMPARE(riga.sinistra[1], 340);
    QCOMPARE(riga.sinistra[2], 440 + uno);
    QCOMPARE(riga.sinistra[3], 540 + uno + zero);
    // Three more gaps after the comma's left, from 540 to 840, although the comma and the decimals
    // have no width.
    QCOMPARE(riga.sinistra[6], 840 + uno + zero);
    // Every line: each left is the previous left, width and 100 twips.
    for (qint64 millesimi : { 1, 50, 3050, 105000, 999999, 20400 }) {
        const RigaCifre r = DisponiCifre(Scomponi(millesimi));
        for (std::size_t i = 1; i < r.sinistra.size(); ++i)
            QCOMPARE(r.sinistra[i], r.sinistra[i - 1] + r.larghezza[i - 1] + 100);
        // A width of 0 and an empty caption must go together; later tests take width 0 as the mark
        // of a hidden label.
        for (std::size_t i = 0; i < r.testo.size(); ++i)
            QCOMPARE(r.larghezza[i] == 0, r.testo[i].isEmpty());
    }
}

void TestRiconosci::dalMenuEIndietro_data()
{
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("consegna");
    QTest::newRow("Form11") << "Command6"
                            << "Form11"
                            << "Clicca sulla cifra che rappresenta le unità.";
    QTest::newRow("Form21") << "Command29"
                            << "Form21"
                            << "Clicca sulla cifra che rappresenta i decimi.";
    QTest::newRow("Form22") << "Command30"
                            << "Form22"
                            << "Clicca sulla cifra che rappresenta i centesimi.";
    QTest::newRow("Form16") << "Command26"
                            << "Form16"
                            << "Scrivi il valore della cifra rossa";
}

void TestRiconosci::dalMenuEIndietro()
{
    QFETCH(QString, bottone);
    QFETCH(QString, schermo);
    QFETCH(QString, consegna);
    Ambiente a;
    a.casuale.intero(0, 18);
    QVERIFY(a.apri("FormMenuNumeri"));
    // Raised after the menu is open, so the 0 checked further down can only come from opening the
    // exercise.
    a.programma.stato.ContaErrati.aggiungiUno();
    // Both branches give 12,5, which is kind 4 with k 125. Form16 also needs a place, and 3, the
    // tenths, is on show and so is accepted at once.
    if (schermo == "Form16")
        ScriviValore(a.casuale, 4, 125, { 3 }); // 12,5, the red 5
    else
        ScriviRiconosci(a.casuale, 4, 125);
    QTest::mouseClick(a.trova<QPushButton>(bottone), Qt::LeftButton);
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), schermo);
    QVERIFY(a.casuale.vuota());
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QCOMPARE(a.trova<QLabel>("Label3")->text(), consegna);
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), "0");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), "0");
    QVERIFY(a.trova<Immagine>("ComandoIconaSi")->isVisible());
    QVERIFY(!a.trova<Immagine>("ComandoIconaNo")->isVisible());
    QVERIFY(!a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    QCOMPARE(a.trova<QLabel>("Lda1")->text(), " 1");
    QCOMPARE(a.trova<QLabel>("Lu1")->text(), " 2");
    QCOMPARE(a.trova<QLabel>("Virgola1")->text(), ",");
    QCOMPARE(a.trova<QLabel>("Ld1")->text(), " 5");
    QVERIFY(a.trova<QLabel>("Lh1")->isHidden());
    QVERIFY(a.trova<QLabel>("Lc1")->isHidden());
    // The digits of the click screens show the hand; those of Form16 answer nothing.
    for (const QString& nome : NomiCifre) {
        auto* cifra = a.trova<QLabel>(nome);
        // Holds in both directions: the click screens must show the hand and offer the press
        // action, and Form16 must do neither, or its digits would look like answers.
        QCOMPARE(cifra->cursor().shape() == Qt::BitmapCursor, schermo != "Form16");
        QCOMPARE(QAccessible::queryAccessibleInterface(cifra)->actionInterface()->actionNames().contains(
                     QAccessibleActionInterface::pressAction()),
            schermo != "Form16");
    }
    // The button is the answer for a number that lacks the place asked for. Form11 asks for the
    // units, which are shown for every number, and has no such button.
    QCOMPARE(a.corrente()->findChild<QPushButton*>("Command1") != nullptr,
        schermo == "Form21" || schermo == "Form22");
    QCOMPARE(a.corrente()->findChild<QLineEdit*>("Text1") != nullptr, schermo == "Form16");
    // The frame of the digits sits elsewhere on Form22, and the labels are placed from its corner.
    QCOMPARE(a.corrente()->tela()->rettangolo(a.trova<QWidget>("Picture1")).topLeft(),
        schermo == "Form22" ? QPoint(480, 1680) : QPoint(600, 2160));

    // "Esci", No: nothing changes; Yes: back to the menu, the counts at 0.
    ScegliVoce(a.corrente(), "mnuEsci");
    QCOMPARE(a.corrente()->objectName(), schermo);
    // Puts an answer on the count before leaving, so that the 0 at the end shows that the return
    // to the menu clears it.
    a.programma.stato.ContaEsatti.aggiungiUno();
    a.messaggi.risposte.enqueue(true);
    // This draw is for the menu, which takes one out of 18 each time it opens.
    a.casuale.intero(0, 18);
    ScegliVoce(a.corrente(), "mnuEsci");
    EliminaRinviati();
    QCOMPARE(a.messaggi.boxes.size(), 2);
    QCOMPARE(a.messaggi.boxes[1].testo, "Vuoi tornare al menù?");
    QCOMPARE(a.corrente()->objectName(), "FormMenuNumeri");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
}

void TestRiconosci::clicca_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("cliccato");
    QTest::addColumn<bool>("esatto");
    QTest::addColumn<Come>("come");
    struct Riga {
        const char* nome;
        const char* schermo;
        int tipo;
        int k;
        const char* cliccato;
        bool esatto;
    };
    // The button is right only where the place asked for is hidden. 10 has no tenths, so it is
    // right on Form21; 0,05 shows a 0 in the tenths, so there the 0 is right and the button wrong.
    const Riga righe[] = {
        { "Form11 10: the 0", "Form11", 3, 0, "Lu1", true },
        { "Form11 10: the 1", "Form11", 3, 0, "Lda1", false },
        { "Form21 10: the button", "Form21", 3, 0, "Command1", true },
        { "Form22 10: the button", "Form22", 3, 0, "Command1", true },
        { "Form11 0,05: the units 0", "Form11", 5, 5, "Lu1", true },
        { "Form11 0,05: the 5", "Form11", 5, 5, "Lc1", false },
        { "Form21 0,05: the tenths 0", "Form21", 5, 5, "Ld1", true },
        { "Form21 0,05: the button", "Form21", 5, 5, "Command1", false },
        { "Form22 3,5: the button", "Form22", 7, 35, "Command1", true },
        { "Form22 3,5: the 5", "Form22", 7, 35, "Ld1", false },
        { "Form22 3,05: the 5", "Form22", 5, 305, "Lc1", true },
        { "Form22 3,05: the button", "Form22", 5, 305, "Command1", false },
        { "Form21 807: the hundreds", "Form21", 1, 807, "Lh1", false },
        { "Form21 0,999: the thousandths", "Form21", 6, 999, "Lm1", false },
        { "Form11 999: the units", "Form11", 1, 999, "Lu1", true },
    };
    // Each of the 15 cases is run by mouse, finger and screen reader, which gives 45 rows; all
    // three roads must lead to the same verdict.
    for (const Riga& r : righe) {
        for (Come come : { Come::Mouse, Come::Dito, Come::Lettore })
            QTest::addRow("%s, %s", r.nome,
                come == Come::Lettore ? "screen reader" : (come == Come::Dito ? "finger" : "mouse"))
                << r.schermo << r.tipo << r.k << r.cliccato << r.esatto << come;
    }
}

void TestRiconosci::clicca()
{
    QFETCH(QString, schermo);
    QFETCH(int, tipo);
    QFETCH(int, k);
    QFETCH(QString, cliccato);
    QFETCH(bool, esatto);
    QFETCH(Come, come);
    Ambiente a;
    // With sounds off a right answer takes no draw, so the queue is empty at the end whether the
    // click was right or wrong.
    a.programma.stato.SuoniAttivi = false;
    ScriviRiconosci(a.casuale, tipo, k);
    QVERIFY(a.apri(schermo));
    QWidget* controllo = a.trova<QWidget>(cliccato);
    QVERIFY(controllo && !controllo->isHidden());
    // A screen reader finds it by what it shows.
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(controllo);
    // The caption of a digit starts with a space that its accessible name does not have, hence the
    // trim; the button's text is compared as it is.
    const QString testo = qobject_cast<QLabel*>(controllo)
        ? qobject_cast<QLabel*>(controllo)->text().trimmed()
        : qobject_cast<QPushButton*>(controllo)->text();
    QCOMPARE(interfaccia->text(QAccessible::Name), testo);

    QVERIFY(Clicca(controllo, come));
    const Verdetti v = Leggi(a);
    QCOMPARE(v.esatti, esatto ? " 1" : "0");
    QCOMPARE(v.errati, esatto ? "0" : " 1");
    QCOMPARE(v.si, esatto);
    // The check that tells more: the "Si" icon is already visible when the screen opens, while
    // "No" appears only after a wrong answer.
    QCOMPARE(v.no, !esatto);
    QCOMPARE(a.trova<QToolButton>("BottoneAvanti")->isEnabled(), esatto);
    auto* command1 = a.corrente()->findChild<QPushButton*>("Command1");
    if (cliccato == "Command1") {
        // Right: red and off until the next task; wrong: it stays as it was.
        QCOMPARE(command1->isEnabled(), !esatto);
        QCOMPARE(qobject_cast<Bottone*>(command1)->colore(),
            esatto ? QColor(255, 0, 0) : QColor(0xE0, 0xE0, 0xE0));
    } else {
        auto* etichetta = qobject_cast<QLabel*>(controllo);
        // Right: the digit turns red; wrong: greyed, it takes no more clicks.
        QCOMPARE(etichetta->isEnabled(), esatto);
        QCOMPARE(etichetta->palette().color(QPalette::Active, QPalette::WindowText),
            esatto ? QColor(255, 0, 0) : QColor(0, 0, 0));
        // Form11 has no button. On the others a click on a digit, right or wrong, must leave it
        // on.
        if (command1)
            QVERIFY(command1->isEnabled());
    }
    QVERIFY(a.casuale.vuota());
}

void TestRiconosci::dopoLaRisposta_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("giusto");
    QTest::addColumn<QStringList>("sbagliati");
    QTest::addColumn<Come>("come");
    struct Riga {
        const char* nome;
        const char* schermo;
        int tipo;
        int k;
        const char* giusto;
        QStringList sbagliati;
    };
    // The wrong controls listed are ones that the number shows: 807 offers only its three whole
    // digits, and 3,5 only two digits. Where the target is a digit, the button is wrong and
    // belongs in the list.
    const Riga righe[] = {
        { "Form11 3,05", "Form11", 5, 305, "Lu1", { "Ld1", "Lc1" } },
        { "Form21 3,05", "Form21", 5, 305, "Ld1", { "Lu1", "Command1", "Lc1" } },
        { "Form22 3,05", "Form22", 5, 305, "Lc1", { "Command1", "Ld1", "Lu1" } },
        { "Form21 807: the button", "Form21", 1, 807, "Command1", { "Lh1", "Lu1", "Lda1" } },
        { "Form22 3,5: the button", "Form22", 7, 35, "Command1", { "Ld1", "Lu1" } },
    };
    for (const Riga& r : righe) {
        for (Come come : { Come::Mouse, Come::Dito, Come::Lettore })
            QTest::addRow("%s, %s", r.nome,
                come == Come::Lettore ? "screen reader" : (come == Come::Dito ? "finger" : "mouse"))
                << r.schermo << r.tipo << r.k << r.giusto << r.sbagliati << come;
    }
}

void TestRiconosci::dopoLaRisposta()
{
    // After the right answer only the target is protected: every other digit,
    // and the button where it is wrong, still counts as a wrong answer.
    QFETCH(QString, schermo);
    QFETCH(int, tipo);
    QFETCH(int, k);
    QFETCH(QString, giusto);
    QFETCH(QStringList, sbagliati);
    QFETCH(Come, come);
    Ambiente a;
    ScriviRiconosci(a.casuale, tipo, k);
    QVERIFY(a.apri(schermo));
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QWidget* bersaglio = a.trova<QWidget>(giusto);
    // Sounds are on in this test, so the right answer needs its draw: 1 selects "si2". It is the
    // only one, as wrong answers take none.
    a.casuale.intero(1, 4);
    Clicca(bersaglio, come);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QVERIFY(avanti->isEnabled());

    // The target a second time: nothing.
    Clicca(bersaglio, come);
    // Gives a delayed press time to arrive. Without the wait, the counts could be read before a
    // second answer had been added.
    QTest::qWait(50);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QCOMPARE(a.suoni.suonati, QStringList { "si2" });

    int errati = 0;
    for (const QString& nome : sbagliati) {
        QWidget* controllo = a.trova<QWidget>(nome);
        // Checked before each click, since a control already switched off would make the count
        // below meaningless.
        QVERIFY2(controllo && !controllo->isHidden() && controllo->isEnabled(), qPrintable(nome));
        Clicca(controllo, come);
        ++errati;
        // Waits for the count, as a press through the accessible interface may land only after
        // events have run.
        QTRY_COMPARE(a.programma.stato.ContaErrati.valore(), errati);
        const Verdetti v = Leggi(a);
        QCOMPARE(v.errati, QStringLiteral(" %1").arg(errati));
        QCOMPARE(v.esatti, " 1");
        // A late mistake changes the icon to "No" even though the task is solved and "avanti"
        // stays on.
        QVERIFY(v.no && !v.si);
        // One sound for the right answer and one for each wrong one; the ignored repeats are
        // silent.
        QCOMPARE(a.suoni.suonati.size(), 1 + errati);
        QCOMPARE(a.suoni.suonati.last(), "no");
        // A wrong digit greys and takes no more clicks; the button stays on.
        QCOMPARE(controllo->isEnabled(), nome == "Command1");
        // The second click falls on a digit that has just been greyed and must leave the count
        // where it was. The button is left out because it would count again.
        if (nome != "Command1") {
            Clicca(controllo, come);
            QCOMPARE(a.programma.stato.ContaErrati.valore(), errati);
        }
    }
    // The task stays answered: "avanti" is on, the target red or the button off.
    QVERIFY(avanti->isEnabled());
    if (giusto == "Command1")
        QVERIFY(!bersaglio->isEnabled());
    else
        QCOMPARE(qobject_cast<QLabel*>(bersaglio)->palette().color(QPalette::Active, QPalette::WindowText),
            QColor(255, 0, 0));
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QVERIFY(a.casuale.vuota());
}

void TestRiconosci::doppioClic()
{
    // A double click is one answer, wrong or right.
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    ScriviRiconosci(a.casuale, 1, 807);
    QVERIFY(a.apri("Form11"));
    // The first click greys the hundreds, so the second half of the double click finds a digit
    // that no longer answers. On the units below, the digit stays enabled and the task already
    // solved is what stops it.
    QTest::mouseDClick(a.trova<QLabel>("Lh1"), Qt::LeftButton);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 1);
    QTest::mouseDClick(a.trova<QLabel>("Lu1"), Qt::LeftButton);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 1);
    // The right button answers nothing.
    ScriviRiconosci(a.casuale, 1, 807);
    // Loads 807 again as a fresh task. The digits could answer once more, so the unchanged counts
    // are due to the right mouse button alone.
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    QTest::mouseClick(a.trova<QLabel>("Lh1"), Qt::RightButton);
    QTest::mouseClick(a.trova<QLabel>("Lu1"), Qt::RightButton);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 1);
}

void TestRiconosci::avantiRimetteTutto()
{
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    // 10 has no hundredths, so on Form22 the button is the right answer and the tens digit a wrong
    // one. That leaves a red button and a grey digit for "avanti" to restore.
    ScriviRiconosci(a.casuale, 3, 0); // 10
    QVERIFY(a.apri("Form22"));
    auto* command1 = a.trova<QPushButton>("Command1");
    QTest::mouseClick(a.trova<QLabel>("Lda1"), Qt::LeftButton);
    QTest::mouseClick(command1, Qt::LeftButton);
    QVERIFY(!command1->isEnabled());
    QVERIFY(!a.trova<QLabel>("Lda1")->isEnabled());

    ScriviRiconosci(a.casuale, 6, 123, 17); // 0,123
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    QVERIFY(a.casuale.vuota());
    // The colour drawn for this task was number 17 of the table, and it shows as the background.
    QCOMPARE(a.corrente()->sfondo(), QColor(0xFF, 0x00, 0xFF));
    QVERIFY(!a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    QVERIFY(command1->isEnabled());
    QCOMPARE(qobject_cast<Bottone*>(command1)->colore(), QColor(0xE0, 0xE0, 0xE0));
    QStringList testi;
    for (const QString& nome : NomiEtichette) {
        auto* etichetta = a.trova<QLabel>(nome);
        // Hidden labels are written as "-", so a label that is hidden and one that is shown but
        // empty give different results.
        testi << (etichetta->isHidden() ? QString("-") : etichetta->text());
        if (!etichetta->isHidden())
            QVERIFY2(etichetta->isEnabled(), qPrintable(nome));
    }
    // The layout of 0,123: hundreds and tens hidden, the 0 of the units shown, then the comma and
    // three decimals.
    QCOMPARE(testi.join('/'), "-/-/ 0/,/ 1/ 2/ 3");
    // The tens label of the last task is hidden now, and comes back enabled.
    QVERIFY(a.trova<QLabel>("Lda1")->isHidden());
    // The faces stay as the last answer left them.
    QVERIFY(a.trova<Immagine>("ComandoIconaSi")->isVisible());

    QTest::mouseClick(a.trova<QLabel>("Lc1"), Qt::LeftButton);
    // One answer from the button in the first task and one from the hundredths in this one.
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 2);
    QCOMPARE(
        a.trova<QLabel>("Lc1")->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 0, 0));

    // The next task paints the target black again.
    ScriviRiconosci(a.casuale, 5, 305);
    // 3,05 also shows its hundredths, so it is the same label, red a moment ago, that must now be
    // black.
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    QCOMPARE(
        a.trova<QLabel>("Lc1")->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 0));
    QVERIFY(a.trova<QLabel>("Lc1")->isEnabled());
}

void TestRiconosci::nienteDuranteUnMessaggio()
{
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    ScriviRiconosci(a.casuale, 1, 807);
    QVERIFY(a.apri("Form21"));
    auto* lu1 = a.trova<QLabel>("Lu1");
    auto* command1 = a.trova<QPushButton>("Command1");
    // A real modal box over the screen, as "Informazioni" or "Esci" shows.
    QMessageBox box(QMessageBox::Information, "Virgolandia", "Informazioni", QMessageBox::Ok, a.corrente());
    bool premuti = true;
    // Fires only once exec() below is running its event loop, so all that follows happens while
    // the box is open.
    QTimer::singleShot(0, &box, [&] {
        // The presses must be reported as delivered and yet count for nothing; the combined result
        // is checked after the box closes.
        premuti = PremiAccessibile(lu1) && PremiAccessibile(command1);
        // The mouse through the window system, as a pupil's hand comes.
        QWindow* finestra = a.navigatore.finestra()->windowHandle();
        // The click goes to the window at the control's position, the road on which Qt holds back
        // input behind a modal box. QTest aimed at the widget itself would hand it the event
        // directly.
        for (QWidget* controllo : { static_cast<QWidget*>(lu1), static_cast<QWidget*>(command1) })
            QTest::mouseClick(finestra, Qt::LeftButton, {},
                controllo->mapTo(a.navigatore.finestra(), controllo->rect().center()));
        // Ends exec(); without it the test would hang on the open box.
        box.accept();
    });
    box.exec();
    QVERIFY(premuti);
    // Leaves time for a press that was only postponed by the box to show up as an unwanted answer.
    QTest::qWait(200);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QVERIFY(lu1->isEnabled());
    // Once the box is closed, the screen answers both roads again.
    QTest::mouseClick(a.navigatore.finestra()->windowHandle(), Qt::LeftButton, {},
        lu1->mapTo(a.navigatore.finestra(), lu1->rect().center()));
    // 807 has no tenths, so on Form21 the units are a wrong answer and the button, pressed next,
    // is the right one.
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 1);
    QVERIFY(PremiAccessibile(command1));
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
}

void TestRiconosci::suonoEConteggiAzzerati()
{
    Ambiente a;
    ScriviRiconosci(a.casuale, 2, 42);
    QVERIFY(a.apri("Form11"));
    QTest::mouseClick(a.trova<QLabel>("Lda1"), Qt::LeftButton);
    // Queued between the two clicks, but only the second uses it: the wrong tens digit of 42 plays
    // "no" without a draw, and 2 then selects "si3".
    a.casuale.intero(2, 4);
    QTest::mouseClick(a.trova<QLabel>("Lu1"), Qt::LeftButton);
    QCOMPARE(a.suoni.suonati, (QStringList { "no", "si3" }));
    // Clears the counts and nothing else; the solved task keeps "avanti" on.
    ScegliVoce(a.corrente(), "MenuAzzera");
    QCOMPARE(Leggi(a).esatti, "0");
    QCOMPARE(Leggi(a).errati, "0");
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    // The task stays answered.
    QVERIFY(a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    ScegliVoce(a.corrente(), "MenuInformazioni");
    QCOMPARE(a.messaggi.boxes.size(), 1);
    QCOMPARE(a.messaggi.boxes[0].icona, Icona::Informazione);
    QVERIFY(a.casuale.vuota());
}

void TestRiconosci::clicQualsiasi()
{
    // Thousands of clicks anywhere, by mouse and by screen reader: each task
    // counts one right answer, each wrong digit once, the button each time.
    std::mt19937 generatore(1105);
    // Each screen gets its own environment, so counts and queue start afresh while the random
    // sequence runs on.
    for (const RigaRiconosci& riga : FamigliaRiconosci) {
        Ambiente a;
        a.programma.stato.SuoniAttivi = false;
        ScriviRiconosci(a.casuale, 1, 1);
        QVERIFY(a.apri(QLatin1String(riga.nome)));
        auto* avanti = a.trova<QToolButton>("BottoneAvanti");
        auto* command1 = a.corrente()->findChild<QPushButton*>("Command1");
        int esatti = 0;
        int errati = 0;
        for (int prova = 0; prova < 1500; ++prova) {
            // 0 to 5 pick a digit by its place, 6 the button and 7 "avanti".
            const int scelta = int(generatore() % 8);
            const Come come = generatore() % 2 ? Come::Lettore : Come::Mouse;
            // Read before the click, because the click itself may solve the task and switch
            // "avanti" on.
            const bool risolto = avanti->isEnabled();
            if (scelta == 7) {
                // "avanti" is off in an open task, and queued draws would then be left over, so
                // the step is skipped.
                if (risolto) {
                    // k stays between 1 and 99, which fits the bound of every kind that draws it;
                    // kind 3 ignores it.
                    ScriviRiconosci(a.casuale, int(generatore() % 9) + 1, int(generatore() % 99) + 1,
                        int(generatore() % 18));
                    QTest::mouseClick(avanti, Qt::LeftButton);
                    QVERIFY(a.casuale.vuota());
                }
                continue;
            }
            QWidget* controllo
                = scelta == 6 ? static_cast<QWidget*>(command1) : a.trova<QWidget>(NomiCifre[scelta]);
            // Skips the button on Form11, where it does not exist, and the places that the current
            // number does not show.
            if (!controllo || controllo->isHidden())
                continue;
            // Only the target, once answered, counts no more.
            const bool attivo = controllo->isEnabled() && !(scelta == riga.bersaglio && risolto);
            // Two ways to be right: the place asked for, or the button when that place is hidden.
            // The skip above has already dropped a target that is itself hidden.
            const bool giusto = scelta == riga.bersaglio
                || (scelta == 6 && a.trova<QWidget>(NomiCifre[riga.bersaglio])->isHidden());
            if (scelta == 6 && attivo)
                command1->click(); // no press animation to wait for
            else
                Clicca(controllo, come);
            // The parentheses choose which counter to raise, so each effective click adds to
            // exactly one of the two.
            if (attivo)
                (giusto ? esatti : errati)++;
            QCOMPARE(a.programma.stato.ContaEsatti.valore(), esatti);
            QCOMPARE(a.programma.stato.ContaErrati.valore(), errati);
        }
        // Guards against an empty success: the comparisons in the loop would also hold if hardly
        // any click had been an answer.
        QVERIFY(esatti > 50);
        QVERIFY(errati > 50);
    }
}

void TestRiconosci::allineate_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("k");
    QTest::addColumn<QSize>("finestra");
    // Four numbers at two window sizes. They cover a hidden leading place, hidden decimals and a
    // row with every whole place filled.
    for (const QSize finestra : { QSize(800, 600), QSize(1920, 1080) }) {
        const QByteArray f
            = QByteArray::number(finestra.width()) + "x" + QByteArray::number(finestra.height());
        QTest::newRow("Form11 99,9 " + f) << "Form11" << 4 << 999 << finestra;
        QTest::newRow("Form21 0,999 " + f) << "Form21" << 6 << 999 << finestra;
        QTest::newRow("Form22 10 " + f) << "Form22" << 3 << 0 << finestra;
        QTest::newRow("Form22 888 " + f) << "Form22" << 1 << 888 << finestra;
    }
}

void TestRiconosci::allineate()
{
    QFETCH(QString, schermo);
    QFETCH(int, tipo);
    QFETCH(int, k);
    QFETCH(QSize, finestra);
    Ambiente a;
    ScriviRiconosci(a.casuale, tipo, k);
    QVERIFY(a.apri(schermo));
    a.navigatore.finestra()->resize(finestra);
    Tela* tela = a.corrente()->tela();
    const double scala = Tela::scalaPer(finestra);
    QCOMPARE(tela->scala(), scala);
    // The canvas keeps positions in twips, whatever the size of the window; geometry() gives the
    // pixels worked out from them.
    const QPoint picture1 = tela->rettangolo(a.trova<QWidget>("Picture1")).topLeft();
    QCOMPARE(a.trova<QWidget>("Picture1")->geometry(), tela->inPixel({ picture1, QSize(9735, 2295) }));

    // The rule, in twips: each label at the previous one's left + width + 100.
    int sinistra = picture1.x() + 240;
    // The last label on show. Hidden ones are not compared for touching, though they still move
    // the running left edge.
    QLabel* precedente = nullptr;
    for (const QString& nome : NomiEtichette) {
        auto* etichetta = a.trova<QLabel>(nome);
        const QRect twips = tela->rettangolo(etichetta);
        QCOMPARE(twips.left(), sinistra);
        // The comma stands 15 twips higher than the digits, one pixel at 800 x 600.
        QCOMPARE(twips.top(), picture1.y() + (nome == "Virgola1" ? 120 : 135));
        QCOMPARE(twips.height(), 1665);
        const bool mostrata = !etichetta->isHidden();
        QCOMPARE(twips.width(), mostrata ? Tela::larghezzaTesto(etichetta->text(), { "Arial", 72 }) : 0);
        // A hidden label adds its gap alone. On Form22 with 10, the frame at 480 puts the hundreds
        // at 720 and, with no width, the tens at 820.
        sinistra += twips.width() + 100;
        if (!mostrata)
            continue;
        // On the screen: at twips / 15 at 800 x 600, scaled edge by edge beyond.
        QCOMPARE(etichetta->geometry(), tela->inPixel(twips));
        // A second calculation that does not go through the canvas, so a mistake in inPixel()
        // cannot confirm itself.
        if (finestra == QSize(800, 600))
            QCOMPARE(etichetta->geometry(), PixelDi(twips));
        // 72 points are 96 pixels at scale 1. The result is cut and not rounded, so 172.8 at scale
        // 1.8 gives 172; the tiny addition keeps a product that falls just short of a whole number
        // from losing a pixel.
        QCOMPARE(etichetta->font().pixelSize(), int(96 * scala + 1e-6));
        // The digit fits its label, and the labels never touch.
        QVERIFY(etichetta->fontMetrics().horizontalAdvance(etichetta->text()) <= etichetta->width());
        // QRect::right() is the last column inside the rectangle, so the strict comparison lets
        // two labels stand side by side but not share a column.
        if (precedente)
            QVERIFY(precedente->geometry().right() < etichetta->geometry().left());
        QVERIFY(a.trova<QWidget>("Picture1")->geometry().contains(etichetta->geometry()));
        precedente = etichetta;
    }
}

void TestRiconosci::rossoVisibile_data()
{
    QTest::addColumn<QSize>("finestra");
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestRiconosci::rossoVisibile()
{
    QFETCH(QSize, finestra);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    ScriviRiconosci(a.casuale, 7, 35); // 3,5
    QVERIFY(a.apri("Form22"));
    a.navigatore.finestra()->resize(finestra);
    auto* lu1 = a.trova<QLabel>("Lu1");
    auto* command1 = a.trova<QPushButton>("Command1");
    // Zero red pixels before the click, so those counted afterwards come from the answer.
    QCOMPARE(PixelRossi(lu1), 0);
    QCOMPARE(PixelRossi(command1), 0);
    QTest::mouseClick(command1, Qt::LeftButton);
    // Most of the button is red, also once disabled.
    QVERIFY(!command1->isEnabled());
    // 3,5 has no hundredths, so the button is right; more than half of its area must be painted
    // red although it is disabled.
    QVERIFY2(PixelRossi(command1) > command1->width() * command1->height() / 2,
        qPrintable(QString::number(PixelRossi(command1))));

    // The red digit of a right click on Form11.
    a.casuale.intero(0, 18);
    // Kind 4 with k 125, written out as raw draws: 3 of 9 and 124 of 999.
    a.casuale.intero(3, 9);
    a.casuale.intero(124, 999); // 12,5
    QVERIFY(a.apri("Form11"));
    a.navigatore.finestra()->resize(finestra);
    // Looked up again, because the pointer from before belongs to the label of Form22.
    lu1 = a.trova<QLabel>("Lu1");
    QCOMPARE(PixelRossi(lu1), 0);
    QTest::mouseClick(lu1, Qt::LeftButton);
    // The area of a digit grows with the square of the scale. The limit is 800 red pixels at scale
    // 1 and about 2592 at scale 1.8.
    const int scala2 = int(Tela::scalaPer(finestra) * Tela::scalaPer(finestra) * 100);
    QVERIFY2(PixelRossi(lu1) > 8 * scala2, qPrintable(QString::number(PixelRossi(lu1))));
    // A wrong digit greys, and is not red.
    QTest::mouseClick(a.trova<QLabel>("Lda1"), Qt::LeftButton);
    QCOMPARE(PixelRossi(a.trova<QLabel>("Lda1")), 0);

    // The red digit of Form16, the 5 of 12,5.
    ScriviValore(a.casuale, 4, 125, { 3 });
    QVERIFY(a.apri("Form16"));
    a.navigatore.finestra()->resize(finestra);
    // No click is needed on this screen: the digit to be valued is red from the start of the task.
    QVERIFY(PixelRossi(a.trova<QLabel>("Ld1")) > 8 * scala2);
    for (const char* nome : { "Lda1", "Lu1", "Virgola1" })
        QCOMPARE(PixelRossi(a.trova<QLabel>(nome)), 0);
}

void TestRiconosci::valore_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("posti");
    QTest::addColumn<QString>("rossa");
    QTest::addColumn<QString>("risposta");
    QTest::addColumn<bool>("esatta");
    QTest::newRow("red 7 of 3,75") << 5 << 375 << QList<int> { 3 } << "Ld1"
                                   << "0,7" << true;
    // Answers are compared as numbers, so a closing zero does not matter.
    QTest::newRow("red 7 of 3,75: 0,70") << 5 << 375 << QList<int> { 3 } << "Ld1"
                                         << "0,70" << true;
    // The digit alone is not its value, which is the mistake this exercise is about; 0,07 in the
    // next row has the right digit in the wrong place.
    QTest::newRow("red 7 of 3,75: 7") << 5 << 375 << QList<int> { 3 } << "Ld1"
                                      << "7" << false;
    QTest::newRow("red 7 of 3,75: 0,07") << 5 << 375 << QList<int> { 3 } << "Ld1"
                                         << "0,07" << false;
    QTest::newRow("red 4 of 407") << 1 << 407 << QList<int> { 0 } << "Lh1"
                                  << "400" << true;
    QTest::newRow("red 4 of 407: 400,00") << 1 << 407 << QList<int> { 0 } << "Lh1"
                                          << "400,00" << true;
    QTest::newRow("red 4 of 407: 4") << 1 << 407 << QList<int> { 0 } << "Lh1"
                                     << "4" << false;
    QTest::newRow("red 0 of 105") << 1 << 105 << QList<int> { 1 } << "Lda1"
                                  << "0" << true;
    QTest::newRow("red 0 of 105: 0,0") << 1 << 105 << QList<int> { 1 } << "Lda1"
                                       << "0,0" << true;
    QTest::newRow("red 0 of 105: 10") << 1 << 105 << QList<int> { 1 } << "Lda1"
                                      << "10" << false;
    // The hundreds of 0,004 are hidden, so place 0 is refused and the second draw, the
    // thousandths, is kept.
    QTest::newRow("red 4 among the thousandths") << 6 << 4 << QList<int> { 0, 5 } << "Lm1"
                                                 << "0,004" << true;
    QTest::newRow("redrawn to the units of 0,5") << 4 << 5 << QList<int> { 5, 4, 2 } << "Lu1"
                                                 << "0" << true;
    // The spaces around the number must not spoil the answer, and the text box keeps them as
    // typed.
    QTest::newRow("9 of 99,999") << 3 << 99999 << QList<int> { 1 } << "Lda1"
                                 << " 90 " << true;
}

void TestRiconosci::valore()
{
    QFETCH(int, tipo);
    QFETCH(int, k);
    QFETCH(QList<int>, posti);
    QFETCH(QString, rossa);
    QFETCH(QString, risposta);
    QFETCH(bool, esatta);
    Ambiente a;
    // The places come as a QList, which cannot be passed as an initializer_list, so an empty one
    // is given and the loop below queues them in the same order.
    ScriviValore(a.casuale, tipo, k, std::initializer_list<int>());
    for (int p : posti)
        a.casuale.intero(p, 6);
    QVERIFY(a.apri("Form16"));
    QVERIFY(a.casuale.vuota());
    auto* text1 = a.trova<QLineEdit>("Text1");
    QVERIFY(text1->hasFocus());
    QCOMPARE(text1->maxLength(), 6);
    for (const QString& nome : NomiCifre) {
        auto* etichetta = a.trova<QLabel>(nome);
        const bool questa = nome == rossa;
        QCOMPARE(etichetta->palette().color(QPalette::Active, QPalette::WindowText),
            questa ? QColor(255, 0, 0) : QColor(0, 0, 0));
        // A screen reader is told which digit is the red one.
        QCOMPARE(QAccessible::queryAccessibleInterface(etichetta)->text(QAccessible::Description),
            questa ? "Cifra rossa" : "");
        // The digits answer nothing here.
        QVERIFY(!PremiAccessibile(etichetta));
    }
    QVERIFY(!a.trova<QLabel>(rossa)->isHidden());
    QVERIFY(PixelRossi(a.trova<QLabel>(rossa)) > 0);

    // Only a right answer chooses among the four sounds, and a draw queued for a wrong one would
    // be left over at the end.
    if (esatta)
        a.casuale.intero(0, 4);
    DigitaEInvia(text1, risposta);
    QVERIFY(a.messaggi.boxes.isEmpty());
    const Verdetti v = Leggi(a);
    QCOMPARE(v.esatti, esatta ? " 1" : "0");
    QCOMPARE(v.errati, esatta ? "0" : " 1");
    QCOMPARE(v.si, esatta);
    QCOMPARE(a.suoni.suonati, QStringList { esatta ? "si1" : "no" });
    // A right answer closes the box and moves the focus to "avanti". A wrong one leaves box, text
    // and focus in place, so the pupil can correct it at once.
    QCOMPARE(text1->isEnabled(), !esatta);
    QCOMPARE(text1->text(), risposta);
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QCOMPARE(avanti->isEnabled(), esatta);
    QCOMPARE(avanti->hasFocus(), esatta);
    QCOMPARE(text1->hasFocus(), !esatta);
    QVERIFY(a.casuale.vuota());
}

void TestRiconosci::valoreTestiRifiutati_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("messaggio"); // empty: ignored without a box
    // Four digits in a row without a separator between the groups; the limit of six characters
    // still lets them be typed.
    QTest::newRow("four digits") << "4000"
                                 << "Non hai separato esattamente i periodi.\r\nPuoi farlo utilizzando il "
                                    "punto o lo spazio.\r\nCancella il numero e riprova.";
    QTest::newRow("letters") << "4oo"
                             << "Hai inserito dei caratteri errati nel numero.\r\nCancellalo e riprova.";
    QTest::newRow("two commas") << "0,4,0"
                                << "Hai inserito due virgole.\r\nCancella il numero e riprova.";
    QTest::newRow("point after comma")
        << "0,4.0"
        << "Hai inserito un punto dopo la virgola.\r\nCancella il numero e riprova.";
    // Nothing typed, like a comma without digits, is passed over in silence and not treated as an
    // error.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("lone comma") << ","
                                << "";
}

void TestRiconosci::valoreTestiRifiutati()
{
    QFETCH(QString, testo);
    QFETCH(QString, messaggio);
    Ambiente a;
    ScriviValore(a.casuale, 1, 407, { 0 });
    QVERIFY(a.apri("Form16"));
    auto* text1 = a.trova<QLineEdit>("Text1");
    DigitaEInvia(text1, testo);
    VerificaMessaggio(a, messaggio);
    // The refused text stays in the box, still enabled and focused, so that it can be corrected.
    QCOMPARE(text1->text(), testo);
    QVERIFY(text1->isEnabled());
    QVERIFY(text1->hasFocus());
    // A text that cannot be read as a number is no answer: neither count moves and no sound is
    // played.
    QCOMPARE(Leggi(a).esatti, "0");
    QCOMPARE(Leggi(a).errati, "0");
    QVERIFY(a.suoni.suonati.isEmpty());
    // Keys other than Enter only edit the text.
    text1->clear();
    QTest::keyClicks(text1, "400");
    QTest::keyClick(text1, Qt::Key_Backspace);
    QTest::keyClick(text1, Qt::Key_Escape);
    // Backspace takes off one character of "400", and Escape neither clears the text nor sends it.
    QCOMPARE(text1->text(), "40");
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
}

void TestRiconosci::valoreInvioSuAvanti()
{
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    ScriviValore(a.casuale, 1, 407, { 0 });
    QVERIFY(a.apri("Form16"));
    auto* text1 = a.trova<QLineEdit>("Text1");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    // Enter answers on its release, once however long it is held.
    QTest::keyClicks(text1, "400");
    // Press and release are sent apart so that the count can be read between them: still 0 after
    // the press, 1 after the release.
    QTest::keyPress(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QTest::keyRelease(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QVERIFY(avanti->hasFocus());

    // The next Enter goes on; held down, it does not run through the tasks.
    ScriviValore(a.casuale, 5, 375, { 3 });
    // Here the press is enough: the draws are gone and the focus is back in the text box before
    // the key is released.
    QTest::keyPress(avanti, Qt::Key_Return);
    QVERIFY(a.casuale.vuota());
    QVERIFY(text1->hasFocus());
    QVERIFY(text1->isEnabled());
    QVERIFY(text1->text().isEmpty());
    QVERIFY(!avanti->isEnabled());
    // The last argument marks the key as an automatic repeat, as sent while Enter is held down. No
    // draws are queued, so a second task must not start.
    QTest::simulateEvent(avanti, true, Qt::Key_Return, Qt::NoModifier, QString("\r"), true);
    // Its release lands in the answer box, which did not see the press: ignored.
    QTest::keyRelease(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    // The red has moved from the 4 of 407 to the 7 of 3,75.
    QCOMPARE(
        a.trova<QLabel>("Ld1")->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 0, 0));
    // The old target is hidden in 3,75, yet its colour and its description must be cleared all the
    // same, or they would come back with the next number that has hundreds.
    QCOMPARE(
        a.trova<QLabel>("Lh1")->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 0));
    QVERIFY(a.trova<QLabel>("Lh1")->isHidden());
    QCOMPARE(
        QAccessible::queryAccessibleInterface(a.trova<QLabel>("Lh1"))->text(QAccessible::Description), "");
    // The space bar goes on too.
    DigitaEInvia(text1, "0,7");
    QVERIFY(avanti->hasFocus());
    ScriviValore(a.casuale, 2, 42, { 2 });
    // The draws for 42 must be in the queue before the key, as "avanti" starts the new task
    // straight away.
    QTest::keyClick(avanti, Qt::Key_Space);
    QVERIFY(a.casuale.vuota());
    QCOMPARE(a.trova<QLabel>("Lu1")->text(), " 2");
}

QTEST_MAIN(TestRiconosci)
#include "tst_riconosci.moc"
