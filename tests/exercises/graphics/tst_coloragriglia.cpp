/*
 * Tests the two colouring screens, where a decimal number is shown and the pupil colours that many
 * hundredths: Form100g with one square of a hundred cells, and Form1000g with nine unit squares
 * before the small grid. The draws of the number are tested first without a window. The screens
 * are then driven by short strings of letters, one for each button, and compared on the amount,
 * the cell colours, the spoken description and the tallies. Colour and task are scripted before
 * the action that takes them. The last test presses buttons at random and checks the screen
 * against a small model of the rules.
 */
#include "ambiente.h"
#include "controlli.h"
#include "graphics/coloragriglia.h"
#include "graphics/griglia.h"

#include <QAccessible>
#include <QLabel>
#include <QRandomGenerator>
#include <QToolButton>

namespace {
// The draws of a task of N hundredths.
void ScriviCompito(CasualeScriptata& casuale, const QString& schermo, int n)
{
    // Forces the amount n by choosing a kind of task that can give it. Form100g draws from 0, so n
    // is scripted as it is, out of 101; Form1000g draws from 1, so 307 is scripted as 306 out of
    // 999.
    if (schermo == "Form100g") {
        casuale.intero(0, 10); // any count from 0 to 100
        casuale.intero(n, 101);
    } else if (n == 1000) {
        // Ten whole units have a kind of their own, which needs no second draw. For Form1000g n
        // must lie between 1 and 1000, because neither branch can give zero.
        casuale.intero(0, 12);
    } else {
        casuale.intero(1, 12); // any count from 1 to 999
        casuale.intero(n - 1, 999);
    }
}

// The background colour, then the task.
void ScriviCentesimi(Ambiente& a, const QString& schermo, int n)
{
    a.casuale.intero(0, 18);
    ScriviCompito(a.casuale, schermo, n);
}

Schermata* Apri(Ambiente& a, const QString& schermo, int n)
{
    // The sounds are turned off before opening, so a right answer takes no draw. Tests that check
    // the sounds open the screen without this helper.
    a.programma.stato.SuoniAttivi = false;
    ScriviCentesimi(a, schermo, n);
    return a.apri(schermo);
}

QString Descrizione(QWidget* controllo)
{
    // This is the text a screen reader speaks for the grid, read through the accessible interface
    // and not from the widget itself.
    return QAccessible::queryAccessibleInterface(controllo)->text(QAccessible::Description);
}

// Presses the buttons named by letters: u unit, d tenth, c hundredth, r "Ricomincia";
// with the mouse or with a finger's taps.
void Premi(Ambiente& a, const QString& sequenza, Puntatore via = Puntatore::Mouse)
{
    for (const QChar lettera : sequenza) {
        // A letter other than u, d or c presses "Ricomincia". The capital letters used in
        // premiQualsiasi are therefore handled there, before anything is passed to this function.
        const char* nome = lettera == 'u' ? "Command3"
            : lettera == 'd'              ? "Command1"
            : lettera == 'c'              ? "Command2"
                                          : "BottoneRicomincia";
        if (via == Puntatore::Dito)
            Tocca(a.trova<QAbstractButton>(nome), Puntatore::Dito);
        else
            QTest::mouseClick(a.trova<QAbstractButton>(nome), Qt::LeftButton);
    }
}

// The colours of the hundredth cells as letters: b white, v green, r red, u blue.
QString Celle(Griglia* griglia, int prima)
{
    QString lettere;
    // "prima" is the index of the first hundredth cell: 0 in Form100g and 9 in Form1000g, where
    // the unit squares come first. A hundred cells are read from there.
    for (int i = prima; i < prima + 100; ++i) {
        switch (griglia->colore(i)) {
        case ColoriGriglia::Bianco:
            lettere += 'b';
            break;
        case ColoriGriglia::Verde:
            lettere += 'v';
            break;
        case ColoriGriglia::Rosso:
            lettere += 'r';
            break;
        case ColoriGriglia::Blu:
            lettere += 'u';
            break;
        default:
            // An unexpected colour gets a letter of its own, so the comparison fails and shows the
            // position of the cell.
            lettere += '?';
        }
    }
    return lettere;
}
} // namespace

// Rows come from the _data slots, and the tests that open a screen use a fresh Ambiente for each
// row. Amounts are counted in hundredths throughout, so 3,07 is 307.
class TestColoraGriglia : public QObject {
    Q_OBJECT
private slots:
    // Called after each test and each row, once the local Ambiente is destroyed, to report windows
    // left open.
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void centesimiUnita_data();
    void centesimiUnita();
    void centesimiDieci_data();
    void centesimiDieci();
    void numeroMostrato_data();
    void numeroMostrato();
    void colora_data();
    void colora();
    void coloraColDito();
    void coloriDelleCelle_data();
    void coloriDelleCelle();
    void erratePoiEsatta();
    void dalMenuAlMenu_data();
    void dalMenuAlMenu();
    void soloConAccessibilita();
    void premiQualsiasi_data();
    void premiQualsiasi();
};

// The kind is drawn out of ten. Kinds 0, 2 and 4 take any amount from 0 to 100, kind 5 gives the
// whole unit, kind 6 stays below a tenth, and kinds 7 and 9 give whole tenths.
void TestColoraGriglia::centesimiUnita_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<double>("rnd"); // -1: not drawn
    QTest::addColumn<int>("centesimi");
    QTest::newRow("any, lowest") << 0 << 0.0 << 0;
    QTest::newRow("any, highest") << 4 << 0.9999 << 100;
    // A raw value between 0 and 1 is scaled to the range: 0.37 times 101 is 37.37, cut down to 37.
    // At 0.9999 the product is 100.98, so 100 can be reached but not passed.
    QTest::newRow("any") << 2 << 0.37 << 37;
    QTest::newRow("whole unit") << 5 << -1.0 << 100;
    QTest::newRow("0,0x lowest") << 6 << 0.0 << 0;
    QTest::newRow("0,0x highest") << 6 << 0.999 << 9;
    // Tenths are cut down before they are turned into hundredths: 0.45 gives 4 tenths and so 40,
    // not 45.
    QTest::newRow("tenths") << 7 << 0.45 << 40;
    QTest::newRow("tenths highest") << 9 << 0.999 << 90;
}

void TestColoraGriglia::centesimiUnita()
{
    QFETCH(int, tipo);
    QFETCH(double, rnd);
    QFETCH(int, centesimi);
    CasualeScriptata casuale;
    casuale.intero(tipo, 10);
    // Kind 5 takes no second draw, so none is queued; otherwise vuota() would fail at the end.
    if (rnd >= 0)
        casuale.valore(rnd);
    QCOMPARE(DisegnaCentesimiUnita(casuale), centesimi);
    QVERIFY(casuale.vuota());
}

// The list holds the raw values in the order in which they are drawn, since some kinds take none
// and one kind takes two. "conDieci" says whether kind 0 may give ten whole units.
void TestColoraGriglia::centesimiDieci_data()
{
    QTest::addColumn<bool>("conDieci");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QList<double>>("rnd");
    QTest::addColumn<int>("centesimi");
    using L = QList<double>;
    QTest::newRow("ten") << true << 0 << L {} << 1000;
    // Without ten, kind 0 draws any amount up to 999 like the kinds after it, so it now takes a
    // value that it did not take in the row above.
    QTest::newRow("ten left out") << false << 0 << L { 0.9999 } << 999;
    QTest::newRow("any lowest") << true << 1 << L { 0.0 } << 1;
    QTest::newRow("any highest") << true << 3 << L { 0.9999 } << 999;
    // Whole units start from one: 0.999 gives 9, so 900, and 0.0 in the next row gives 100, not
    // zero.
    QTest::newRow("whole units") << true << 4 << L { 0.999 } << 900;
    QTest::newRow("whole unit") << false << 4 << L { 0.0 } << 100;
    QTest::newRow("below one") << true << 5 << L { 0.0 } << 1;
    QTest::newRow("below one, kind 10") << false << 10 << L { 0.9999 } << 99;
    // The hundredths are drawn first: 3,07.
    QTest::newRow("units and hundredths") << true << 6 << L { 0.75, 0.25 } << 307;
    // The first value gives no hundredths, the second gives 5 units. Zero is allowed for the
    // hundredths, so the result is the whole number 500.
    QTest::newRow("units only") << true << 6 << L { 0.05, 0.5 } << 500;
    QTest::newRow("tenths lowest") << true << 7 << L { 0.0 } << 10;
    QTest::newRow("tenths highest") << false << 9 << L { 0.9999 } << 990;
    QTest::newRow("0,0x") << true << 11 << L { 0.999 } << 9;
}

void TestColoraGriglia::centesimiDieci()
{
    QFETCH(bool, conDieci);
    QFETCH(int, tipo);
    QFETCH(QList<double>, rnd);
    QFETCH(int, centesimi);
    CasualeScriptata casuale;
    casuale.intero(tipo, 12);
    // The order of the list is kept: swapping the two values of "units and hundredths" would no
    // longer give 7 hundredths and 3 units.
    for (double r : rnd)
        casuale.valore(r);
    QCOMPARE(DisegnaCentesimiDieci(casuale, conDieci), centesimi);
    QVERIFY(casuale.vuota());
}

// The comma and the zeros depend on the amount: 40 loses its last zero and reads 0,4, 5 keeps the
// zero in the middle and reads 0,05, and whole units have no comma.
void TestColoraGriglia::numeroMostrato_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("centesimi");
    QTest::addColumn<QString>("numero");
    QTest::newRow("0,37") << "Form100g" << 37 << "0,37";
    QTest::newRow("0,4, not 0,40") << "Form100g" << 40 << "0,4";
    QTest::newRow("0,05") << "Form100g" << 5 << "0,05";
    QTest::newRow("whole unit, no comma") << "Form100g" << 100 << "1";
    QTest::newRow("zero") << "Form100g" << 0 << "0";
    QTest::newRow("ten") << "Form1000g" << 1000 << "10";
    QTest::newRow("3,07") << "Form1000g" << 307 << "3,07";
    QTest::newRow("2,05") << "Form1000g" << 205 << "2,05";
    QTest::newRow("5") << "Form1000g" << 500 << "5";
    QTest::newRow("9,9") << "Form1000g" << 990 << "9,9";
    QTest::newRow("0,01") << "Form1000g" << 1 << "0,01";
}

void TestColoraGriglia::numeroMostrato()
{
    QFETCH(QString, schermo);
    QFETCH(int, centesimi);
    QFETCH(QString, numero);
    // The row describing the screen is looked up by name and must exist, because it is
    // dereferenced below.
    const RigaColora* riga = TrovaColora(schermo);
    QVERIFY(riga);
    CasualeScriptata casuale;
    // No colour is queued here: DisegnaCompito draws the task alone, and a colour in front would
    // be taken for the kind.
    ScriviCompito(casuale, schermo, centesimi);
    const CompitoColora compito = DisegnaCompito(*riga, casuale);
    QCOMPARE(compito.centesimi, centesimi);
    QCOMPARE(compito.numero, numero);
    QVERIFY(casuale.vuota());

    // The screen shows it, and keeps the count of hundredths as its task value.
    Ambiente a;
    QVERIFY(Apri(a, schermo, centesimi));
    QCOMPARE(a.trova<QLabel>("EtichettaNumero")->text(), numero);
    // The state holds 37 for the number 0,37, not the decimal number itself.
    QCOMPARE(a.programma.stato.NumeroCorrente, NumeroFisso::daIntero(centesimi));
    QVERIFY(a.casuale.vuota());
}

void TestColoraGriglia::coloraColDito()
{
    // Taps colour as clicks do: three tenths and two hundredths, confirmed.
    Ambiente a;
    auto* form = qobject_cast<FormColora*>(Apri(a, "Form100g", 32));
    QVERIFY(form);
    Premi(a, "dddcc", Puntatore::Dito);
    // Three tenths of ten and two single hundredths: 30 + 2 = 32.
    QCOMPARE(form->Rappresentati(), 32);
    Tocca(a.trova<QAbstractButton>("BottoneConferma"), Puntatore::Dito);
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    QVERIFY(a.casuale.vuota());
}

// "premuti" is the string of buttons for Premi, "unita" the unit squares coloured at the end and
// "celle" the cells of the hundredths grid, so the amount is unita * 100 + celle. "esatta" is the
// verdict on that amount, whatever buttons were used to reach it.
void TestColoraGriglia::colora_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("centesimi");
    QTest::addColumn<QString>("premuti");
    QTest::addColumn<int>("unita");
    QTest::addColumn<int>("celle");
    QTest::addColumn<bool>("esatta");
    const QString c100 = QString(100, 'c');
    QTest::newRow("0: nothing coloured is right") << "Form100g" << 0 << "" << 0 << 0 << true;
    QTest::newRow("1: ten tenths") << "Form100g" << 100 << "dddddddddd" << 0 << 100 << true;
    QTest::newRow("1: a hundred hundredths") << "Form100g" << 100 << c100 << 0 << 100 << true;
    // 80 from the tenths and 15 single cells make 95. Another tenth would not fit in the five
    // cells left, so it is refused whole instead of being cut short.
    QTest::newRow("a tenth at 95 does nothing")
        << "Form100g" << 95 << QString(8, 'd') + QString(15, 'c') + "d" << 0 << 95 << true;
    // On Form100g a tenth is still accepted at 90 and brings the total to 100.
    QTest::newRow("a tenth at 90 fills the last column")
        << "Form100g" << 100 << QString(90, 'c') + "d" << 0 << 100 << true;
    QTest::newRow("a hundredth at 100 does nothing")
        << "Form100g" << 100 << QString(10, 'd') + "cc" << 0 << 100 << true;
    QTest::newRow("eleven tenths") << "Form100g" << 100 << QString(11, 'd') << 0 << 100 << true;
    QTest::newRow("tenths as red hundredths") << "Form100g" << 30 << QString(30, 'c') << 0 << 30 << true;
    QTest::newRow("a tenth after hundredths") << "Form100g" << 12 << "ccd" << 0 << 12 << true;
    QTest::newRow("too little") << "Form100g" << 37 << "ddd" << 0 << 30 << false;
    QTest::newRow("too much") << "Form100g" << 37 << "ddddccccccc" << 0 << 47 << false;
    QTest::newRow("start again") << "Form100g" << 37 << "dddddrdddccccccc" << 0 << 37 << true;

    // On Form1000g a tenth is refused from 90 on, unlike on Form100g, so ten presses leave 90. The
    // last ten cells have to be coloured one at a time, as in "the last tenth one by one".
    QTest::newRow("decimi at 90 does nothing") << "Form1000g" << 90 << QString(10, 'd') << 0 << 90 << true;
    QTest::newRow("decimi at 95 does nothing")
        << "Form1000g" << 95 << QString(8, 'd') + QString(15, 'c') + "d" << 0 << 95 << true;
    QTest::newRow("the last tenth one by one")
        << "Form1000g" << 100 << QString(9, 'd') + QString(10, 'c') + "c" << 0 << 100 << true;
    // There are nine unit squares. The tenth unit fills the hundredths grid instead, so the result
    // is 9 squares and 100 cells, or 1000.
    QTest::newRow("10: ten units") << "Form1000g" << 1000 << QString(10, 'u') << 9 << 100 << true;
    // The single cell blocks the tenth unit, which needs an empty grid. Nine of the ten tenths
    // then go in, from 1 to 91, the tenth is refused, and nine hundredths complete the 100.
    QTest::newRow("10: a hundredth before the tenth unit")
        << "Form1000g" << 1000 << QString(9, 'u') + "cu" + QString(10, 'd') + QString(9, 'c') << 9 << 100
        << true;
    QTest::newRow("2,05") << "Form1000g" << 205 << "uuccccc" << 2 << 5 << true;
    QTest::newRow("hundredths first, then units") << "Form1000g" << 305 << "cccccuuu" << 3 << 5 << true;
    // Presses after the tenth unit find neither a free square nor an empty grid. The total stays
    // at 1000, which is too much for 999.
    QTest::newRow("units past ten") << "Form1000g" << 999 << QString(12, 'u') << 9 << 100 << false;
    // Starting again clears the first seven units, then tenths and units may be mixed: 3 tenths, 7
    // units and 4 more tenths make 770.
    QTest::newRow("units and tenths") << "Form1000g" << 770 << "uuuuuuurddduuuuuuudddd" << 7 << 70 << true;
}

void TestColoraGriglia::colora()
{
    QFETCH(QString, schermo);
    QFETCH(int, centesimi);
    QFETCH(QString, premuti);
    QFETCH(int, unita);
    QFETCH(int, celle);
    QFETCH(bool, esatta);

    Ambiente a;
    auto* form = qobject_cast<FormColora*>(Apri(a, schermo, centesimi));
    QVERIFY(form);
    auto* griglia = a.trova<Griglia>("Griglia");
    Premi(a, premuti);
    QCOMPARE(form->Rappresentati(), unita * 100 + celle);
    // What is coloured is what the screen reader hears.
    const QString celleTesto = celle == 1 ? "1 centesimo" : QString("%1 centesimi").arg(celle);
    QCOMPARE(Descrizione(griglia),
        schermo == "Form100g" ? celleTesto + (celle == 1 ? " colorato" : " colorati")
                              : QString::fromUtf8("%1 unità e %2 colorati").arg(unita).arg(celleTesto));
    // On Form1000g the nine squares fill from the first one on, and a coloured one is blue.
    const int prima = schermo == "Form100g" ? 0 : 9;
    for (int i = 0; i < prima; ++i)
        QCOMPARE(griglia->colore(i), i < unita ? ColoriGriglia::Blu : ColoriGriglia::Bianco);
    // The first white cell must come right after the last coloured one, so colouring leaves no
    // gaps. When all hundred are coloured there is no white cell and indexOf gives -1.
    QCOMPARE(Celle(griglia, prima).indexOf('b'), celle == 100 ? -1 : celle);
    // Together with the check above, this makes sure that nothing is coloured beyond the amount.
    QVERIFY(!Celle(griglia, prima).mid(celle).contains(QRegularExpression("[^b]")));

    QTest::mouseClick(a.trova<QAbstractButton>("BottoneConferma"), Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), esatta ? " 1" : "0");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), esatta ? "0" : " 1");
    QCOMPARE(a.trova<Immagine>("ComandoIconaSi")->isVisible(), esatta);
    QCOMPARE(a.trova<Immagine>("ComandoIconaNo")->isVisible(), !esatta);
    QCOMPARE(a.trova<QAbstractButton>("BottoneAvanti")->isEnabled(), esatta);
    QCOMPARE(a.trova<QAbstractButton>("BottoneConferma")->isEnabled(), !esatta);
    // Confirming and starting again go off together after a right answer, and the next task
    // becomes available.
    QCOMPARE(a.trova<QAbstractButton>("BottoneRicomincia")->isEnabled(), !esatta);
    // A wrong answer leaves the colouring as it was.
    QCOMPARE(form->Rappresentati(), unita * 100 + celle);
    QVERIFY(a.messaggi.boxes.isEmpty());
    // The sounds are off, so even a right answer must leave nothing to draw and nothing in the
    // queue.
    QVERIFY(a.casuale.vuota());
}

// "unita" and "celle" spell out the colours cell by cell. An empty "unita" stands for the screen
// without unit squares, and its length is also used to find where the hundredths begin.
void TestColoraGriglia::coloriDelleCelle_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("premuti");
    QTest::addColumn<QString>("unita");
    QTest::addColumn<QString>("celle");
    const QString b = QString(100, 'b');
    // Cells 0 and 1 are red and the tenth takes the ten after them, 2 to 11. It starts at the next
    // free cell and is not moved on to a fresh column.
    QTest::newRow("a tenth spans two columns") << "Form100g"
                                               << "ccd"
                                               << ""
                                               << "rr" + QString(10, 'v') + QString(88, 'b');
    QTest::newRow("tenths then a hundredth") << "Form100g"
                                             << "ddc"
                                             << "" << QString(20, 'v') + "r" + QString(79, 'b');
    QTest::newRow("the last tenth at 90") << "Form100g" << QString(90, 'c') + "d"
                                          << "" << QString(90, 'r') + QString(10, 'v');
    QTest::newRow("start again") << "Form100g"
                                 << "dcr"
                                 << "" << b;
    QTest::newRow("units") << "Form1000g"
                           << "uuc"
                           << "uubbbbbbb"
                           << "r" + QString(99, 'b');
    // The tenth unit colours the hundred small cells blue, like the squares, and not green or red.
    QTest::newRow("the tenth unit is the small grid")
        << "Form1000g" << QString(10, 'u') << QString(9, 'u') << QString(100, 'u');
    // With one red cell in the grid the tenth unit is refused, and that cell keeps its colour.
    QTest::newRow("the small grid already begun")
        << "Form1000g" << QString(9, 'u') + "cu" << QString(9, 'u') << "r" + QString(99, 'b');
    QTest::newRow("start again with units") << "Form1000g"
                                            << "uudr" << QString(9, 'b') << b;
}

void TestColoraGriglia::coloriDelleCelle()
{
    QFETCH(QString, schermo);
    QFETCH(QString, premuti);
    QFETCH(QString, unita);
    QFETCH(QString, celle);
    Ambiente a;
    // The task is fixed at 50 because the colours do not depend on it; no answer is confirmed
    // here.
    QVERIFY(Apri(a, schermo, 50));
    auto* griglia = a.trova<Griglia>("Griglia");
    Premi(a, premuti);
    QString quadrati;
    for (int i = 0; i < unita.size(); ++i)
        quadrati += griglia->colore(i) == ColoriGriglia::Blu ? 'u' : 'b';
    QCOMPARE(quadrati, unita);
    QCOMPARE(Celle(griglia, int(unita.size())), celle);
}

void TestColoraGriglia::erratePoiEsatta()
{
    Ambiente a;
    // Opened without Apri so that the sounds stay on and can be checked. The right answer further
    // down therefore takes a draw.
    ScriviCentesimi(a, "Form100g", 37);
    QVERIFY(a.apri("Form100g"));
    auto* form = qobject_cast<FormColora*>(a.corrente());
    auto* conferma = a.trova<QAbstractButton>("BottoneConferma");
    auto* avanti = a.trova<QAbstractButton>("BottoneAvanti");
    QVERIFY(avanti->isVisible());
    QVERIFY(!avanti->isEnabled());

    // Two wrong confirmations without a change count twice.
    Premi(a, "ddd");
    QTest::mouseClick(conferma, Qt::LeftButton);
    QTest::mouseClick(conferma, Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 2");
    QCOMPARE(a.suoni.suonati, (QStringList { "no", "no" }));
    // Seven hundredths added to the three tenths complete 37: the errors cleared nothing.
    Premi(a, "ccccccc");
    a.casuale.intero(2, 4); // the sound of a right answer
    QTest::mouseClick(conferma, Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 2");
    QCOMPARE(a.suoni.suonati.last(), "si3");
    QVERIFY(avanti->isEnabled());
    QVERIFY(avanti->hasFocus());

    // The colouring buttons still work, but nothing more is judged until "avanti".
    Premi(a, "c");
    QCOMPARE(form->Rappresentati(), 38);
    QTest::mouseClick(conferma, Qt::LeftButton);
    QTest::mouseClick(a.trova<QAbstractButton>("BottoneRicomincia"), Qt::LeftButton);
    QCOMPARE(form->Rappresentati(), 38);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 2);

    // "avanti": a new task on white squares, with a new background colour.
    a.casuale.intero(17, 18);
    ScriviCompito(a.casuale, "Form100g", 0);
    QTest::mouseClick(avanti, Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("EtichettaNumero")->text(), "0");
    QCOMPARE(a.corrente()->sfondo(), QColor(0xFF, 0x00, 0xFF));
    QCOMPARE(form->Rappresentati(), 0);
    QCOMPARE(Celle(a.trova<Griglia>("Griglia"), 0), QString(100, 'b'));
    QCOMPARE(Descrizione(a.trova<Griglia>("Griglia")), "0 centesimi colorati");
    QVERIFY(!avanti->isEnabled());
    QVERIFY(conferma->isEnabled());
    QVERIFY(a.trova<QAbstractButton>("BottoneRicomincia")->isEnabled());
    // The faces stay as the last answer left them; nothing coloured is right for 0.
    QVERIFY(a.trova<Immagine>("ComandoIconaSi")->isVisible());
    // Confirmed straight away, the white grid is right for 0, and with the sounds on this answer
    // takes a draw of its own.
    a.casuale.intero(0, 4);
    QTest::mouseClick(conferma, Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 2");
    QVERIFY(a.casuale.vuota());
}

void TestColoraGriglia::dalMenuAlMenu_data()
{
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QStringList>("colori");
    QTest::addColumn<QStringList>("didascalie");
    QTest::newRow("Form100g") << "Command2"
                              << "Form100g" << QStringList { "Command1", "Command2" }
                              << QStringList { "Colora un decimo", "Colora un  centesimo" };
    QTest::newRow("Form1000g") << "Command3"
                               << "Form1000g" << QStringList { "Command3", "Command1", "Command2" }
                               << QStringList { QString::fromUtf8("unità"), "decimi", "centesimi" };
}

// Reaches each screen by its button in the graphic menu, checks captions and colours, then leaves
// again, first refusing and then accepting the question.
void TestColoraGriglia::dalMenuAlMenu()
{
    QFETCH(QString, bottone);
    QFETCH(QString, schermo);
    QFETCH(QStringList, colori);
    QFETCH(QStringList, didascalie);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    QVERIFY(a.apri("FormMenuGrafici"));
    // The draws for the new screen are queued after the menu has taken its colour and before the
    // click that opens the screen. The amount is one hundredth, so a single press answers it
    // later.
    ScriviCentesimi(a, schermo, 1);
    QTest::mouseClick(a.trova<QAbstractButton>(bottone), Qt::LeftButton);
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), schermo);
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), "0");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), "0");
    for (int i = 0; i < colori.size(); ++i) {
        auto* colorato = a.trova<Bottone>(colori[i]);
        QVERIFY(colorato);
        QCOMPARE(colorato->text(), didascalie[i]);
        // A bitmap cursor means that the button shows a picture of its own as the pointer instead
        // of a standard shape.
        QCOMPARE(colorato->cursor().shape(), Qt::BitmapCursor);
    }
    QCOMPARE(a.trova<Bottone>("Command1")->colore(), QColor(0x00, 0xC0, 0x00));
    QCOMPARE(a.trova<Bottone>("Command2")->colore(), QColor(0xFF, 0x00, 0x00));
    if (schermo == "Form100g")
        QCOMPARE(a.trova<QLabel>("Label3")->text(),
            QString::fromUtf8("Colora il numero.      Il quadrato è un'unità."));
    else
        QCOMPARE(a.trova<Bottone>("Command3")->colore(), QColor(0x00, 0x00, 0xFF));
    QCOMPARE(a.trova<QAbstractButton>("BottoneRicomincia")->text(), "Ricomincia");
    QCOMPARE(a.trova<QAbstractButton>("BottoneConferma")->text(), "Conferma");

    // "Esci": No stays, Yes goes back to the graphic menu with the counts at zero.
    Premi(a, "c");
    QTest::mouseClick(a.trova<QAbstractButton>("BottoneConferma"), Qt::LeftButton);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    // The reply is queued before the entry is chosen, since the question is answered while the
    // choice is handled. No colour is scripted yet, because a refusal opens no new screen.
    a.messaggi.risposte.enqueue(false);
    ScegliVoce(a.corrente(), "mnuEsci");
    QCOMPARE(a.corrente()->objectName(), schermo);
    QCOMPARE(a.messaggi.boxes.last().testo, QString::fromUtf8("Vuoi tornare al menù?"));
    QCOMPARE(a.messaggi.boxes.last().titolo, "Virgolandia");
    a.messaggi.risposte.enqueue(true);
    a.casuale.intero(0, 18);
    ScegliVoce(a.corrente(), "mnuEsci");
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormMenuGrafici");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QVERIFY(a.casuale.vuota());
}

void TestColoraGriglia::soloConAccessibilita()
{
    // A pupil who cannot use the mouse colours 0,21 through the buttons' Press
    // actions, and hears the amount after each.
    Ambiente a;
    QVERIFY(Apri(a, "Form100g", 21));
    auto* griglia = a.trova<Griglia>("Griglia");
    QCOMPARE(
        QAccessible::queryAccessibleInterface(griglia)->text(QAccessible::Name), "Quadrato dei centesimi");
    QCOMPARE(Descrizione(griglia), "0 centesimi colorati");
    // Finds the button by name at each call and presses it through its accessible action, without
    // a mouse event.
    auto premi = [&a](const char* nome) { QVERIFY(PremiAccessibile(a.trova<QWidget>(nome))); };
    premi("Command1");
    // QTRY_COMPARE keeps the event loop running until the value matches or time runs out, so an
    // action that takes effect a little later still passes.
    QTRY_COMPARE(Descrizione(griglia), "10 centesimi colorati");
    premi("Command1");
    QTRY_COMPARE(Descrizione(griglia), "20 centesimi colorati");
    premi("Command2");
    QTRY_COMPARE(Descrizione(griglia), "21 centesimi colorati");
    premi("BottoneConferma");
    QTRY_COMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(a.trova<QWidget>("EtichettaNumero"))->text(QAccessible::Name),
        "0,21");
}

void TestColoraGriglia::premiQualsiasi_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::newRow("Form100g") << "Form100g";
    QTest::newRow("Form1000g") << "Form1000g";
}

void TestColoraGriglia::premiQualsiasi()
{
    // Two thousand presses in any order: the colouring follows the rules, each
    // enabled "Conferma" counts once, by the amount alone, and nothing else counts.
    QFETCH(QString, schermo);
    // The two screens differ in the buttons used, in the range of amounts and in how a tenth is
    // refused near the end.
    const bool dieci = schermo == "Form1000g";
    // A tenth is taken while the cells are below this limit: on Form100g at 90 it still is, on
    // Form1000g it is not.
    const int limiteDecimo = dieci ? 90 : 91;
    // The fixed seed gives the same presses in each run, so a failure can be repeated.
    QRandomGenerator generatore(2002);
    // The upper bound is excluded, so Form1000g gets 1 to 1000 and Form100g 0 to 100.
    // ScriviCompito can script both ranges.
    auto compito = [&] { return dieci ? int(generatore.bounded(1, 1001)) : int(generatore.bounded(0, 101)); };
    Ambiente a;
    int atteso = compito();
    FormColora* form = qobject_cast<FormColora*>(Apri(a, schermo, atteso));
    QVERIFY(form);
    auto* griglia = a.trova<Griglia>("Griglia");
    auto* conferma = a.trova<QAbstractButton>("BottoneConferma");
    auto* avanti = a.trova<QAbstractButton>("BottoneAvanti");
    // u d c r: the buttons; C: "Conferma"; A: start again and colour the right amount.
    const QString tasti = dieci ? "uuuudddcccccrCA" : "ddddcccccccrCA";
    int unita = 0;
    int celle = 0;
    int esatti = 0;
    int errati = 0;
    // The rules, kept apart from the screen's code.
    auto regola = [&](QChar tasto) {
        // The order of the branches matters: free squares are used first, and just when nine are
        // taken does a unit ask for an empty grid. A press that fits no branch changes nothing,
        // like a refused press on the screen.
        if (tasto == 'u' && unita < 9)
            ++unita;
        else if (tasto == 'u' && celle == 0)
            celle = 100;
        else if (tasto == 'd' && celle < limiteDecimo)
            celle += 10;
        else if (tasto == 'c' && celle < 100)
            ++celle;
        else if (tasto == 'r' && conferma->isEnabled())
            unita = celle = 0;
    };
    for (int prova = 0; prova < 2000; ++prova) {
        const QChar tasto = tasti[int(generatore.bounded(int(tasti.size())))];
        QString premuti(tasto);
        if (tasto == 'A') {
            // For 1000 this gives ten units and no cells, and the tenth unit fills the grid. For
            // 999 it gives 9 units, 9 tenths and 9 hundredths, which stays clear of the refused
            // tenth at 90. On Form100g 100 becomes ten tenths.
            const int u = dieci ? atteso / 100 : 0;
            const int c = atteso - 100 * u;
            premuti = "r" + QString(u, 'u') + QString(c / 10, 'd') + QString(c % 10, 'c');
        }
        if (tasto == 'C') {
            // The verdict is worked out before the click, because a right answer disables
            // "Conferma" and the question could no longer be asked. A click on the disabled button
            // must count nothing.
            if (conferma->isEnabled())
                (unita * 100 + celle == atteso ? esatti : errati)++;
            QTest::mouseClick(conferma, Qt::LeftButton);
        } else {
            // The model applies the same letters as the screen. If the last answer was right, the
            // "r" in front is refused by both, so they still agree even when the amount is not the
            // right one.
            for (const QChar p : premuti)
                regola(p);
            Premi(a, premuti);
        }
        QCOMPARE(form->Rappresentati(), unita * 100 + celle);
        QCOMPARE(a.programma.stato.ContaEsatti.valore(), esatti);
        QCOMPARE(a.programma.stato.ContaErrati.valore(), errati);
        int colorate = 0;
        for (int i = 0; i < griglia->numero(); ++i)
            colorate += griglia->colore(i) != ColoriGriglia::Bianco;
        // A unit square is one cell of the grid, so 3 units and 5 hundredths are 8 coloured cells
        // for an amount of 305.
        QCOMPARE(colorate, unita + celle);
        // The next task is taken about one time in four, which leaves room for presses after a
        // right answer. The draws are queued before the click, and the model is cleared with the
        // screen while the tallies go on.
        if (avanti->isEnabled() && generatore.bounded(4) == 0) {
            atteso = compito();
            ScriviCentesimi(a, schermo, atteso);
            QTest::mouseClick(avanti, Qt::LeftButton);
            unita = celle = 0;
        }
    }
    // Makes sure that the run really met right and wrong answers. A change to the seed, the
    // letters or the number of presses can alter these totals.
    QVERIFY(esatti > 5);
    QVERIFY(errati > 100);
    QVERIFY(a.casuale.vuota());
}

// Creates the QApplication that the widgets need and runs the tests. The .moc file follows because
// the test class is defined in this source file.
QTEST_MAIN(TestColoraGriglia)
#include "tst_coloragriglia.moc"
