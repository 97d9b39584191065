/*
 * Tests the column addition and subtraction exercise on two levels: first the plain functions that
 * draw numbers, split them into captions and digits and word the instructions, then the screens
 * FormCola and FormColb, driven by mouse, finger or accessibility actions. Amounts are ints in
 * thousandths, so 12,5 is 12500, and columns run from 0 for the hundreds to 5 for the thousandths.
 * A screen test builds an Ambiente, scripts the random draws and only then opens the screen that
 * consumes them. The path through a task is fixed: place the first number, then the second, then
 * enter the result from the thousandths leftwards.
 */
#include "ambiente.h"
#include "calculation/colonna.h"
#include "controlli.h"
#include "tela.h"
#include "trascina.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>

#include <memory>

namespace {
// The draws of one number: its kind (1 to 9), then k where the kind draws one.
void ScriviNumero(CasualeScriptata& casuale, int tipo, int k = 0)
{
    // How many values k can take for each kind, indexed by kind minus 1. The 0 in third place
    // marks the kind that draws no k.
    static constexpr int Valori[] = { 399, 99, 0, 999, 999, 999, 99, 99, 99 };
    // Draws count from 0 while kinds and k count from 1, hence the minus 1 here and below. Kind 4
    // with k 125 scripts 3 out of 9, then 124 out of 999.
    casuale.intero(tipo - 1, 9);
    // For kind 3 no second draw may be scripted: it would stay in the queue and be taken for the
    // first draw of the next number.
    if (const int valori = Valori[tipo - 1])
        casuale.intero(k - 1, valori);
}

// A task of the screen as it opens or after "avanti": colour, then both numbers.
void ScriviCompito(CasualeScriptata& casuale, int tipo1, int k1, int tipo2, int k2)
{
    // The colour comes first because the screen draws it before the numbers. Swapping these calls
    // would hand each draw the value meant for another.
    casuale.intero(0, 18);
    ScriviNumero(casuale, tipo1, k1);
    ScriviNumero(casuale, tipo2, k2);
}

// The number a row of the task line shows, as the pupil reads it.
QString Riga(const std::array<QString, PezziNumero>& didascalie)
{
    // Digit captions carry a leading blank and unused places are empty, so trimming and joining
    // turns "", " 1", " 2", ",", " 5", "", "" into "12,5". The position of a missing piece is lost
    // here; the didascalie test checks that instead.
    QString testo;
    for (const QString& didascalia : didascalie)
        testo += didascalia.trimmed();
    return testo;
}

// Joins the digits from hundreds to thousandths without a comma and keeps every zero, so 15,57
// becomes "015570" and a digit in the wrong column shows up.
QString TestoCifre(const Cifre& cifre)
{
    QString testo;
    for (int cifra : cifre)
        testo += QString::number(cifra);
    return testo;
}

// The column part of the box names, in column order: index 0 is the hundreds, 5 the thousandths.
// The order must match Radici below, or a digit would be dragged to the box of another column.
constexpr const char* Lettere[] = { "h", "da", "u", "d", "c", "m" };

// Builds the object name of a digit label on the task line. The number is 0 or 1 here but 1 or 2
// in the name: number 0, column 1 gives "Lda1". The comma labels are not columns and have to be
// looked up by their own names.
QString NomeCifra(int numero, int colonna)
{
    static constexpr const char* Radici[] = { "Lh", "Lda", "Lu", "Ld", "Lc", "Lm" };
    return QLatin1String(Radici[colonna]) + QString::number(numero + 1);
}

// Same numbering as NomeCifra, for the grid box that takes the digit: number 1, column 4 gives
// "Ec2".
QString NomeCasella(int numero, int colonna)
{
    return QLatin1Char('E') + QLatin1String(Lettere[colonna]) + QString::number(numero + 1);
}

// Result boxes end in "r" instead of a row number: column 5 gives "Emr".
QString NomeRisultato(int colonna)
{
    return QLatin1Char('E') + QLatin1String(Lettere[colonna]) + QLatin1Char('r');
}

// One drag of a control onto a box, by the mouse, by a finger or through accessibility.
enum class Via { Mouse, Dito, Accessibile };
// Performs the gesture without asserting that the drop was accepted, because several tests use it
// for drags that must be refused. The caller checks the boxes afterwards.
void Trascina(QWidget* sorgente, Etichetta* bersaglio, Via via)
{
    // Taking and placing are two separate actions here. Their results are ignored on purpose,
    // since either may be refused in the tests of wrong drops.
    if (via == Via::Accessibile) {
        AzioneAccessibile(sorgente, AzionePrendi);
        AzioneAccessibile(bersaglio, AzionePosa);
        return;
    }
    // The third argument is a Puntatore and not a Via, so this reaches the other overload and does
    // not call itself.
    Trascina(sorgente, bersaglio, via == Via::Dito ? Puntatore::Dito : Puntatore::Mouse);
    // A failing QVERIFY in a helper marks the test as failed but returns only from the helper; the
    // test body goes on with its next line.
    QVERIFY(NienteSollevato(bersaglio->window()));
}

// Whatever caption reaches a box's drop.
void Rilascia(const QString& didascalia, Etichetta* bersaglio)
{
    // Emits the signal directly, with no gesture and no source control, so a test can send a
    // caption that no draggable label offers, such as an empty one.
    emit bersaglio->rilasciata(Trascinato { didascalia, QString(), nullptr });
}

// Places every shown digit of a number in its own box.
void Incolonna(Ambiente& a, int numero, Via via)
{
    // Works from left to right and expects the row to be open: row 1 accepts digits only once row
    // 0 is complete.
    for (int colonna = 0; colonna < Colonne; ++colonna) {
        // Only labels with text are dragged. For 12,5 these are tens, units and tenths; for 3,07
        // the inner 0 has a caption and must be placed too.
        auto* cifra = a.trova<Etichetta>(NomeCifra(numero, colonna));
        if (!cifra->text().isEmpty())
            Trascina(cifra, a.trova<Etichetta>(NomeCasella(numero, colonna)), via);
    }
}

// Enter in a result box: typed (empty for none), pressed and released.
void Scrivi(Ambiente& a, int colonna, const QString& testo)
{
    DigitaEInvia(a.trova<QLineEdit>(NomeRisultato(colonna)), testo);
}

// The two roads of a drag, as rows of a test.
void PerMouseEAccessibilita()
{
    // The column name has to stay "via", since the tests that share these rows fetch it by that
    // name.
    QTest::addColumn<Via>("via");
    QTest::newRow("mouse") << Via::Mouse;
    QTest::newRow("finger") << Via::Dito;
    QTest::newRow("accessibility") << Via::Accessibile;
}

// Written out in full rather than taken from IstruzioneIncolonna, so that a change in that
// function's wording is noticed by the tests that compare with these.
const QString PrimoAddendo = QStringLiteral("Incolonna il primo addendo trascinando le cifre con il mouse.");
const QString SecondoAddendo
    = QStringLiteral("Incolonna il secondo addendo trascinando le cifre con il mouse.");
} // namespace

// Each slot with a matching _data slot runs once per row of it. The slots share no members: a
// screen test keeps its state in a local Ambiente, so rows do not see each other's counters.
class TestColonna : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and every row. The local Ambiente has been destroyed by then,
    // so a window still counted here was left behind by the row that just ended.
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void numeroPerTipo_data();
    void numeroPerTipo();
    void didascalie_data();
    void didascalie();
    void compito_data();
    void compito();
    void istruzioni_data();
    void istruzioni();
    void dalMenuAlRisultato_data();
    void dalMenuAlRisultato();
    void rilasciSbagliati_data();
    void rilasciSbagliati();
    void casellaPienaNonRiprende_data();
    void casellaPienaNonRiprende();
    void secondaRigaChiusa_data();
    void secondaRigaChiusa();
    void colonneSbagliate();
    void tastiQualsiasi();
    void dopoLaSoluzione();
    void posti();
    void schermoGrande();
};

// The kind fixes the weight of k: 1 and 2 give whole numbers (k times 1000), 4 and 7 tenths (times
// 100), 5 and 8 hundredths (times 10), 6 and 9 thousandths (k itself). So kind 5 with k 307 is
// 3070, that is 3,07.
void TestColonna::numeroPerTipo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("k"); // 0: the kind draws no k
    QTest::addColumn<int>("millesimi");
    QTest::newRow("1 lowest") << 1 << 1 << 1000;
    QTest::newRow("1 highest") << 1 << 399 << 399000;
    QTest::newRow("2") << 2 << 99 << 99000;
    QTest::newRow("3 always ten") << 3 << 0 << 10000;
    QTest::newRow("4") << 4 << 999 << 99900;
    QTest::newRow("5") << 5 << 307 << 3070;
    QTest::newRow("6") << 6 << 1 << 1;
    QTest::newRow("7") << 7 << 99 << 9900;
    QTest::newRow("8") << 8 << 5 << 50;
    QTest::newRow("9") << 9 << 99 << 99;
}

void TestColonna::numeroPerTipo()
{
    QFETCH(int, tipo);
    QFETCH(int, k);
    QFETCH(int, millesimi);
    CasualeScriptata casuale;
    ScriviNumero(casuale, tipo, k);
    QCOMPARE(DisegnaNumeroColonna(casuale), millesimi);
    // An empty script shows that the function drew as often as expected. For kind 3 it proves that
    // the kind alone was drawn.
    QVERIFY(casuale.vuota());
}

void TestColonna::didascalie_data()
{
    // The seven places are hundreds, tens, units, comma, tenths, hundredths, thousandths. Zeros
    // left of the first digit are blank except in the units, zeros after the last decimal are
    // blank, inner zeros stay, and a whole number has no comma.
    QTest::addColumn<int>("millesimi");
    QTest::addColumn<QString>("pezzi"); // the seven captions, "|" between them
    QTest::newRow("12,5") << 12500 << "| 1| 2|,| 5||";
    QTest::newRow("10: two digits") << 10000 << "| 1| 0||||";
    QTest::newRow("0,05: the units 0 and an inner 0") << 50 << "|| 0|,| 0| 5|";
    QTest::newRow("3,05") << 3050 << "|| 3|,| 0| 5|";
    QTest::newRow("399") << 399000 << " 3| 9| 9||||";
    QTest::newRow("0,001") << 1 << "|| 0|,| 0| 0| 1";
    QTest::newRow("105,7") << 105700 << " 1| 0| 5|,| 7||";
}

void TestColonna::didascalie()
{
    QFETCH(int, millesimi);
    QFETCH(QString, pezzi);
    const auto didascalie = DidascalieNumero(millesimi);
    // Joining with a separator keeps empty captions visible, so a digit shifted by one place fails
    // although the number would read the same.
    QCOMPARE(QStringList(didascalie.begin(), didascalie.end()).join(QLatin1Char('|')), pezzi);
}

// Each row gives two numbers as kind and k, then how both read after drawing, then the result
// twice: as six fixed digits and as the text shown. The text drops outer zeros and, for a whole
// result, the comma: "001000" reads "1".
void TestColonna::compito_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("tipo1");
    QTest::addColumn<int>("k1");
    QTest::addColumn<int>("tipo2");
    QTest::addColumn<int>("k2");
    QTest::addColumn<QString>("primo");
    QTest::addColumn<QString>("secondo");
    QTest::addColumn<QString>("cifre"); // the result, hundreds to thousandths
    QTest::addColumn<QString>("risultato");

    QTest::newRow("12,5 + 3,07") << "FormCola" << 4 << 125 << 5 << 307 << "12,5"
                                 << "3,07"
                                 << "015570"
                                 << "15,57";
    // 999 and 1 thousandths make 1000, so the carry runs through all three decimals.
    QTest::newRow("carries to the units") << "FormCola" << 6 << 999 << 9 << 1 << "0,999"
                                          << "0,001"
                                          << "001000"
                                          << "1";
    // 99900 + 100 = 100000: the hundreds are filled although neither number has any.
    QTest::newRow("carry into a new column") << "FormCola" << 4 << 999 << 7 << 1 << "99,9"
                                             << "0,1"
                                             << "100000"
                                             << "100";
    QTest::newRow("0,8 + 0,5") << "FormCola" << 7 << 8 << 7 << 5 << "0,8"
                               << "0,5"
                               << "001300"
                               << "1,3";
    QTest::newRow("2,5 + 1,25") << "FormCola" << 7 << 25 << 5 << 125 << "2,5"
                                << "1,25"
                                << "003750"
                                << "3,75";
    QTest::newRow("0,25 + 0,25") << "FormCola" << 8 << 25 << 8 << 25 << "0,25"
                                 << "0,25"
                                 << "000500"
                                 << "0,5";
    QTest::newRow("largest sum") << "FormCola" << 1 << 399 << 1 << 399 << "399"
                                 << "399"
                                 << "798000"
                                 << "798";
    QTest::newRow("10 + 10, no k drawn") << "FormCola" << 3 << 0 << 3 << 0 << "10"
                                         << "10"
                                         << "020000"
                                         << "20";
    // Addition keeps the order of the draws; the same draws in the subtraction rows below come out
    // swapped.
    QTest::newRow("the smaller first stays first") << "FormCola" << 9 << 1 << 3 << 0 << "0,001"
                                                   << "10"
                                                   << "010001"
                                                   << "10,001";

    QTest::newRow("12,5 - 3,07") << "FormColb" << 4 << 125 << 5 << 307 << "12,5"
                                 << "3,07"
                                 << "009430"
                                 << "9,43";
    QTest::newRow("10 - 0,001: borrows across zeros") << "FormColb" << 3 << 0 << 9 << 1 << "10"
                                                      << "0,001"
                                                      << "009999"
                                                      << "9,999";
    // The first draw is 0,001 and the second 10, yet 10 is expected on top, so the difference
    // cannot be negative.
    QTest::newRow("the larger first, whatever the draws") << "FormColb" << 9 << 1 << 3 << 0 << "10"
                                                          << "0,001"
                                                          << "009999"
                                                          << "9,999";
    // 300000 - 500 = 299500: the borrow for the tenths starts at the hundreds and passes two
    // zeros.
    QTest::newRow("300 - 0,5: across the whole zeros") << "FormColb" << 1 << 300 << 7 << 5 << "300"
                                                       << "0,5"
                                                       << "299500"
                                                       << "299,5";
    QTest::newRow("5,5 - 0,5") << "FormColb" << 7 << 55 << 7 << 5 << "5,5"
                               << "0,5"
                               << "005000"
                               << "5";
    QTest::newRow("0,5 - 0,25") << "FormColb" << 7 << 5 << 8 << 25 << "0,5"
                                << "0,25"
                                << "000250"
                                << "0,25";
    QTest::newRow("399 - 1") << "FormColb" << 1 << 399 << 1 << 1 << "399"
                             << "1"
                             << "398000"
                             << "398";
    // Kinds 4 and 7 both weigh k in tenths, so 73 gives 7,3 twice. With six zeros the text still
    // keeps one "0".
    QTest::newRow("equal draws") << "FormColb" << 4 << 73 << 7 << 73 << "7,3"
                                 << "7,3"
                                 << "000000"
                                 << "0";
}

void TestColonna::compito()
{
    QFETCH(QString, schermo);
    QFETCH(int, tipo1);
    QFETCH(int, k1);
    QFETCH(int, tipo2);
    QFETCH(int, k2);
    QFETCH(QString, primo);
    QFETCH(QString, secondo);
    QFETCH(QString, cifre);
    QFETCH(QString, risultato);

    // The lookup yields a pointer that is dereferenced below, so an unknown screen name has to
    // stop the row here.
    const RigaColonna* riga = TrovaColonna(schermo);
    QVERIFY(riga);
    CasualeScriptata casuale;
    // Only the numbers are scripted, without the colour draw of ScriviCompito: DisegnaCompito is
    // called without a screen and takes nothing else from the script.
    ScriviNumero(casuale, tipo1, k1);
    ScriviNumero(casuale, tipo2, k2);
    const CompitoColonna compito = DisegnaCompito(*riga, casuale);
    QVERIFY(casuale.vuota());
    QCOMPARE(Riga(DidascalieNumero(compito.primo)), primo);
    QCOMPARE(Riga(DidascalieNumero(compito.secondo)), secondo);
    // The task stores each number both as an amount and as digits. Both forms have to agree, also
    // after a subtraction has swapped the numbers.
    QCOMPARE(CifreDi(compito.primo), compito.cifre1);
    QCOMPARE(CifreDi(compito.secondo), compito.cifre2);
    QCOMPARE(TestoCifre(compito.risultato), cifre);
    QCOMPARE(TestoRisultato(compito.risultato), risultato);
    // The digits of the result make the exact sum or difference.
    const int atteso = riga->sottrazione ? compito.primo - compito.secondo : compito.primo + compito.secondo;
    // Checks the digits by arithmetic, independently of the texts in the row: for 12,5 - 3,07 the
    // digits 009430 must give 12500 - 3070 = 9430.
    QCOMPARE(MillesimiDi(compito.risultato), atteso);
}

// The wording depends on the operation as well as on the column: "Somma" goes with "Scrivine il
// numero", "Sottrai" with "Scrivi il numero", and the article follows the noun (i millesimi, le
// decine).
void TestColonna::istruzioni_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("colonna"); // -1, -2: placing the first, the second number
    QTest::addColumn<QString>("testo");
    QTest::newRow("Cola first") << "FormCola" << -1 << PrimoAddendo;
    QTest::newRow("Cola second") << "FormCola" << -2 << SecondoAddendo;
    QTest::newRow("Cola thousandths")
        << "FormCola" << 5
        << "Somma i millesimi effettuando il cambio se necessario. Scrivine il numero e premi invio.";
    QTest::newRow("Cola units") << "FormCola" << 2
                                << QString::fromUtf8("Somma le unità effettuando il cambio se necessario. "
                                                     "Scrivine il numero e premi invio.");
    QTest::newRow("Cola hundreds")
        << "FormCola" << 0
        << "Somma le centinaia effettuando il cambio se necessario. Scrivine il numero e premi invio.";
    QTest::newRow("Colb first") << "FormColb" << -1
                                << "Incolonna il primo numero trascinando le cifre con il mouse.";
    QTest::newRow("Colb second") << "FormColb" << -2
                                 << "Incolonna il secondo numero trascinando le cifre con il mouse.";
    QTest::newRow("Colb thousandths")
        << "FormColb" << 5
        << "Sottrai i millesimi effettuando il cambio se necessario. Scrivi il numero e premi invio.";
    QTest::newRow("Colb hundredths")
        << "FormColb" << 4
        << "Sottrai i centesimi effettuando il cambio se necessario. Scrivi il numero e premi invio.";
    QTest::newRow("Colb tenths")
        << "FormColb" << 3
        << "Sottrai i decimi effettuando il cambio se necessario. Scrivi il numero e premi invio.";
    QTest::newRow("Colb tens")
        << "FormColb" << 1
        << "Sottrai le decine effettuando il cambio se necessario. Scrivi il numero e premi invio.";
}

void TestColonna::istruzioni()
{
    QFETCH(QString, schermo);
    QFETCH(int, colonna);
    QFETCH(QString, testo);
    const RigaColonna* riga = TrovaColonna(schermo);
    QVERIFY(riga);
    // Undoes the coding of the column field: -1 becomes number 0 and -2 number 1, while values
    // from 0 up are real columns.
    QCOMPARE(
        colonna < 0 ? IstruzioneIncolonna(*riga, -colonna - 1) : IstruzioneColonna(*riga, colonna), testo);
}

void TestColonna::dalMenuAlRisultato_data()
{
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<Via>("via");
    QTest::addColumn<QString>("segno");
    // The result digits in reverse, because the columns are solved from the right: 15,57 is 015570
    // and is typed as 075510.
    QTest::addColumn<QString>("cifre"); // what is typed, thousandths first
    QTest::addColumn<QString>("risultato");
    // 12,5 and 3,07 in every row.
    QTest::newRow("FormCola by mouse") << "Command2"
                                       << "FormCola" << Via::Mouse << "+"
                                       << "075510"
                                       << "15,57";
    QTest::newRow("FormCola without a mouse") << "Command2"
                                              << "FormCola" << Via::Accessibile << "+"
                                              << "075510"
                                              << "15,57";
    QTest::newRow("FormCola by finger") << "Command2"
                                        << "FormCola" << Via::Dito << "+"
                                        << "075510"
                                        << "15,57";
    QTest::newRow("FormColb by finger") << "Command9"
                                        << "FormColb" << Via::Dito << "-"
                                        << "034900"
                                        << "9,43";
    QTest::newRow("FormColb by mouse") << "Command9"
                                       << "FormColb" << Via::Mouse << "-"
                                       << "034900"
                                       << "9,43";
    QTest::newRow("FormColb without a mouse") << "Command9"
                                              << "FormColb" << Via::Accessibile << "-"
                                              << "034900"
                                              << "9,43";
}

// Follows one task from the menu button to the solution, then a second task up to its opening
// state, then the way out. Every draw is scripted just before the action that consumes it, so
// moving an action means moving its script line too.
void TestColonna::dalMenuAlRisultato()
{
    QFETCH(QString, bottone);
    QFETCH(QString, schermo);
    QFETCH(Via, via);
    QFETCH(QString, segno);
    QFETCH(QString, cifre);
    QFETCH(QString, risultato);
    const RigaColonna* riga = TrovaColonna(schermo);
    QVERIFY(riga);

    Ambiente a;
    // The colour of the menu screen, which is drawn while it opens.
    a.casuale.intero(0, 18);
    QVERIFY(a.apri("FormMenuNumeri"));
    // Has to precede the click, since the exercise draws its task while opening: 12,5 and 3,07.
    ScriviCompito(a.casuale, 4, 125, 5, 307);
    QTest::mouseClick(a.trova<QPushButton>(bottone), Qt::LeftButton);
    // The change of screen need not be finished when the click returns, so this waits for it
    // instead of comparing once.
    QTRY_COMPARE(a.corrente()->objectName(), schermo);
    EliminaRinviati();
    QVERIFY(a.casuale.vuota());

    auto* label3 = a.trova<QLabel>("Label3");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QCOMPARE(label3->text(), IstruzioneIncolonna(*riga, 0));
    QCOMPARE(a.trova<QLabel>("Piu")->text(), segno);
    // Three blanks hold the place of the result until the last column is right; the same text
    // comes back with a new task.
    QCOMPARE(a.trova<QLabel>("Lris")->text(), "   ");
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), "0");
    QVERIFY(!avanti->isEnabled());
    for (int colonna = 0; colonna < Colonne; ++colonna)
        QVERIFY(!a.trova<QLineEdit>(NomeRisultato(colonna))->isEnabled());
    // The first number can be taken, the second not yet.
    QVERIFY(Trascinabile(a.trova<QWidget>("Lda1")));
    QVERIFY(!Trascinabile(a.trova<QWidget>("Lda2")));
    // 12,5 has no hundreds, so their label is hidden and there is no digit to take.
    QVERIFY(!a.trova<QWidget>("Lh1")->isVisible());

    Incolonna(a, 0, via);
    QCOMPARE(a.trova<QLabel>("Eda1")->text(), " 1");
    QCOMPARE(a.trova<QLabel>("Ed1")->text(), " 5");
    // The hundreds box stays empty and the row still counts as complete: what matters is the
    // digits shown, not the six boxes.
    QCOMPARE(a.trova<QLabel>("Eh1")->text(), "");
    QCOMPARE(label3->text(), IstruzioneIncolonna(*riga, 1));
    QVERIFY(!Trascinabile(a.trova<QWidget>("Lu1")));
    QVERIFY(Trascinabile(a.trova<QWidget>("Lu2")));
    QVERIFY(!a.trova<QLineEdit>("Emr")->isEnabled());

    Incolonna(a, 1, via);
    QCOMPARE(a.trova<QLabel>("Ec2")->text(), " 7");
    // The 0 of 3,07 lies between the comma and the 7, so it is a digit to place like the others.
    QCOMPARE(a.trova<QLabel>("Ed2")->text(), " 0");
    QCOMPARE(a.trova<QLabel>("Em2")->text(), "");
    QCOMPARE(label3->text(), IstruzioneColonna(*riga, 5));
    auto* emr = a.trova<QLineEdit>("Emr");
    QVERIFY(emr->isEnabled());
    // The focus moves by itself to the active box, so the pupil can type at once.
    QVERIFY(emr->hasFocus());
    // Placing counts nothing.
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QVERIFY(a.suoni.suonati.isEmpty());

    // i counts the keystrokes while the column runs from 5 down to 0, so i = 0 is the thousandths.
    // At each step just the active box is filled, and it closes after the right digit.
    for (int i = 0; i < Colonne; ++i) {
        const int colonna = Colonne - 1 - i;
        auto* casella = a.trova<QLineEdit>(NomeRisultato(colonna));
        QVERIFY(casella->isEnabled());
        QCOMPARE(label3->text(), IstruzioneColonna(*riga, colonna));
        // Only the hundreds finish the task and play the sound, so the draw is scripted for that
        // one Enter. Scripted earlier, it would still be waiting as the next draw. The value 2
        // gives "si3", checked below.
        if (colonna == 0)
            a.casuale.intero(2, 4); // the right-answer sound
        Scrivi(a, colonna, cifre.mid(i, 1));
        QVERIFY(!casella->isEnabled());
        QCOMPARE(casella->text(), cifre.mid(i, 1));
        if (colonna > 0)
            QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    }
    QCOMPARE(a.trova<QLabel>("Lris")->text(), risultato);
    QCOMPARE(label3->text(), IstruzioneColonna(*riga, 0));
    // A counter above zero is shown with a leading blank, while zero stands without one.
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), "0");
    QCOMPARE(a.suoni.suonati, QStringList { "si3" });
    QVERIFY(avanti->isEnabled());
    QVERIFY(a.casuale.vuota());
    // The result stands after "=" on the task line, its gap and all.
    Tela* tela = a.corrente()->tela();
    // QRect::right() is the last unit inside the rectangle, so 1 is added to reach the true edge
    // before the gap of 100.
    const QRect uguale = tela->rettangolo(a.trova<QWidget>("Uguale"));
    QCOMPARE(tela->rettangolo(a.trova<QWidget>("Lris")).left(), uguale.right() + 1 + 100);
    QCOMPARE(tela->rettangolo(a.trova<QWidget>("Lris")).width(),
        Tela::larghezzaTesto(risultato, Caratteri::Arial36));

    // "avanti": a new task, the grid and the boxes emptied.
    ScriviCompito(a.casuale, 3, 0, 7, 5); // 10 and 0,5
    QTest::mouseClick(avanti, Qt::LeftButton);
    QVERIFY(a.casuale.vuota());
    QCOMPARE(label3->text(), IstruzioneIncolonna(*riga, 0));
    QCOMPARE(a.trova<QLabel>("Lris")->text(), "   ");
    QCOMPARE(a.trova<QLabel>("Eda1")->text(), "");
    QCOMPARE(a.trova<QLabel>("Em2")->text(), "");
    QCOMPARE(a.trova<QLineEdit>("Emr")->text(), "");
    QVERIFY(!a.trova<QLineEdit>("Emr")->isEnabled());
    QVERIFY(!avanti->isEnabled());
    // The second number is locked again: the new task restarts from the first row and does not
    // inherit the stage of the old one.
    QVERIFY(!Trascinabile(a.trova<QWidget>("Lu2")));
    QVERIFY(Trascinabile(a.trova<QWidget>("Lda1")));
    QVERIFY(!a.trova<QWidget>("Virgola1")->isVisible());
    QVERIFY(a.trova<QWidget>("virgola2")->isVisible());
    // The commas of the grid stay, also for a whole number.
    QVERIFY(a.trova<QWidget>("Eh(5)")->isVisible());

    // "Esci" goes back to the main menu, not to the menu that opened the screen.
    a.messaggi.risposte.enqueue(true);
    a.casuale.intero(0, 18); // the menu's colour
    ScegliVoce(a.corrente(), "mnuEsci");
    QCOMPARE(a.messaggi.boxes.size(), 1);
    QCOMPARE(a.messaggi.boxes[0].testo, QString::fromUtf8("Vuoi tornare al menù?"));
    QCOMPARE(a.messaggi.boxes[0].titolo, "Virgolandia");
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormMenu");
    // The counter stood at 1 after the solved task; leaving for the main menu clears it.
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
}

void TestColonna::rilasciSbagliati_data()
{
    PerMouseEAccessibilita();
}

void TestColonna::rilasciSbagliati()
{
    QFETCH(Via, via);
    Ambiente a;
    // The two digits of 3,5 differ, so a swap can be recognised. The 5,5 has equal digits on
    // purpose, for the second half of the test.
    ScriviCompito(a.casuale, 7, 35, 7, 55); // 3,5 + 5,5
    QVERIFY(a.apri("FormCola"));
    auto* lu1 = a.trova<Etichetta>("Lu1");
    auto* ld1 = a.trova<Etichetta>("Ld1");
    auto* eu1 = a.trova<Etichetta>("Eu1");
    auto* ed1 = a.trova<Etichetta>("Ed1");

    // The 3 on the tenths, the 5 on the units: refused, and both digits still free.
    Trascina(lu1, ed1, via);
    Trascina(ld1, eu1, via);
    QCOMPARE(ed1->text(), "");
    QCOMPARE(eu1->text(), "");
    QVERIFY(Trascinabile(lu1) && Trascinabile(ld1));
    // The boxes whose digit is not shown refuse every drop, an empty caption too.
    for (int colonna : { 0, 1, 4, 5 }) {
        auto* casella = a.trova<Etichetta>(NomeCasella(0, colonna));
        Trascina(lu1, casella, via);
        Trascina(ld1, casella, via);
        Rilascia(QString(), casella);
        Rilascia(" 0", casella);
        QCOMPARE(casella->text(), "");
    }
    // A piece from outside the program is not ours: nothing is taken.
    QMimeData testo;
    // The text equals the caption that the tenths box is waiting for, so a refusal can only come
    // from where the piece was made and not from its content.
    testo.setText(" 5");
    QDropEvent estraneo(QPointF(5, 5), Qt::MoveAction, &testo, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, which allows the box to be checked on the next line.
    QApplication::sendEvent(ed1, &estraneo);
    QCOMPARE(ed1->text(), "");
    QCOMPARE(a.trova<QLabel>("Label3")->text(), PrimoAddendo);

    // Right drops go on; the wrong ones counted nothing.
    Trascina(lu1, eu1, via);
    Trascina(ld1, ed1, via);
    QCOMPARE(a.trova<QLabel>("Label3")->text(), SecondoAddendo);
    // In the second row the figure counts, not the label: either 5 of 5,5 fits either box.
    Trascina(a.trova<Etichetta>("Ld2"), a.trova<Etichetta>("Eu2"), via);
    QCOMPARE(a.trova<QLabel>("Eu2")->text(), " 5");
    // The label that closes is the one belonging to the filled column, not the one that was
    // dragged: Ld2 went onto the units, so Lu2 is spent and Ld2 can still fill the tenths.
    QVERIFY(!Trascinabile(a.trova<Etichetta>("Lu2")));
    QVERIFY(Trascinabile(a.trova<Etichetta>("Ld2")));
    Trascina(a.trova<Etichetta>("Ld2"), a.trova<Etichetta>("Ed2"), via);
    QCOMPARE(a.trova<QLabel>("Ed2")->text(), " 5");
    QCOMPARE(a.trova<QLabel>("Label3")->text(), IstruzioneColonna(FamigliaColonna[0], 5));
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QVERIFY(a.suoni.suonati.isEmpty());
    QVERIFY(a.messaggi.boxes.isEmpty());
    // Mano::unica() is one object shared beyond this Ambiente, so it is reset here rather than
    // left to the destruction of the local objects.
    Mano::unica().rimetti();
}

void TestColonna::casellaPienaNonRiprende_data()
{
    PerMouseEAccessibilita();
}

void TestColonna::casellaPienaNonRiprende()
{
    QFETCH(Via, via);
    Ambiente a;
    // Both digits of the first number are 5, so either label matches either box. The second number
    // has a single digit, so one accepted drop ends its row.
    ScriviCompito(a.casuale, 7, 55, 2, 5); // 5,5 + 5
    QVERIFY(a.apri("FormCola"));
    auto* lu1 = a.trova<Etichetta>("Lu1");
    auto* ed1 = a.trova<Etichetta>("Ed1");

    // The 5 of the units fills the tenths box; the same 5 again is refused there,
    // so the count of digits left cannot reach 0 with the units box empty.
    Trascina(lu1, ed1, via);
    QCOMPARE(ed1->text(), " 5");
    // The tenths label is spent although the units label was dragged, since the column of the
    // filled box decides.
    QVERIFY(!Trascinabile(a.trova<Etichetta>("Ld1")));
    QVERIFY(Trascinabile(lu1));
    Trascina(lu1, ed1, via);
    // The same caption sent once more without a gesture, to show that the box itself refuses and
    // not just the drag.
    Rilascia(" 5", ed1);
    QCOMPARE(a.trova<QLabel>("Label3")->text(), PrimoAddendo);
    // The second number being still locked proves that the repeated drops were not counted as the
    // missing digit.
    QVERIFY(!Trascinabile(a.trova<Etichetta>("Lu2")));
    QCOMPARE(a.trova<QLabel>("Eu1")->text(), "");

    Trascina(lu1, a.trova<Etichetta>("Eu1"), via);
    QCOMPARE(a.trova<QLabel>("Label3")->text(), SecondoAddendo);
    // A placed digit cannot be taken again, nor dropped again on a full box.
    QVERIFY(!Trascinabile(lu1));
    // The take must report failure: a placed digit is closed to accessibility too, not only to the
    // pointer.
    QVERIFY(!AzioneAccessibile(lu1, AzionePrendi));
    auto* eu2 = a.trova<Etichetta>("Eu2");
    Rilascia(" 5", a.trova<Etichetta>("Eu1"));
    // The first drag completes the row and starts the sums; the repeat and the direct drop must
    // leave the box and the instruction as they are.
    Trascina(a.trova<Etichetta>("Lu2"), eu2, via);
    Trascina(a.trova<Etichetta>("Lu2"), eu2, via);
    Rilascia(" 5", eu2);
    QCOMPARE(eu2->text(), " 5");
    QCOMPARE(a.trova<QLabel>("Label3")->text(), IstruzioneColonna(FamigliaColonna[0], 5));
    // During the sums the grid takes nothing more.
    Rilascia(" 5", a.trova<Etichetta>("Ed2"));
    QCOMPARE(a.trova<QLabel>("Ed2")->text(), "");
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    Mano::unica().rimetti();
}

void TestColonna::secondaRigaChiusa_data()
{
    PerMouseEAccessibilita();
}

void TestColonna::secondaRigaChiusa()
{
    QFETCH(Via, via);
    Ambiente a;
    // Equal numbers on purpose: the digits match across the rows, so a refusal here depends on
    // which row is open and not on the figure.
    ScriviCompito(a.casuale, 2, 12, 2, 12); // 12 and 12
    QVERIFY(a.apri("FormColb"));
    auto* lda1 = a.trova<Etichetta>("Lda1");
    auto* lda2 = a.trova<Etichetta>("Lda2");
    auto* eda2 = a.trova<Etichetta>("Eda2");

    // The second number cannot be taken, and its boxes take not even a matching
    // digit of the first number while the first is being placed.
    QVERIFY(!AzioneAccessibile(lda2, AzionePrendi));
    Trascina(lda2, eda2, via);
    Trascina(lda1, eda2, via);
    Rilascia(" 1", eda2);
    QCOMPARE(eda2->text(), "");
    QVERIFY(Trascinabile(lda1));
    QCOMPARE(a.trova<QLabel>("Label3")->text(),
        QStringLiteral("Incolonna il primo numero trascinando le cifre con il mouse."));

    Incolonna(a, 0, via);
    // The same drag as before, now accepted because the first row is complete.
    Trascina(lda2, eda2, via);
    QCOMPARE(eda2->text(), " 1");
    // The first row is closed in its turn.
    Rilascia(" 2", a.trova<Etichetta>("Ed1"));
    QCOMPARE(a.trova<QLabel>("Ed1")->text(), "");
    Mano::unica().rimetti();
}

void TestColonna::colonneSbagliate()
{
    Ambiente a;
    // The digits are 003750, so this task has zero columns at both ends, where an empty or odd
    // entry counts as right, and nonzero ones between, where it does not.
    ScriviCompito(a.casuale, 7, 25, 5, 125); // 2,5 + 1,25 = 3,75
    QVERIFY(a.apri("FormCola"));
    Incolonna(a, 0, Via::Mouse);
    Incolonna(a, 1, Via::Mouse);
    auto* emr = a.trova<QLineEdit>("Emr");
    auto* ecr = a.trova<QLineEdit>("Ecr");

    // The thousandths are 0: Enter on the empty box is the answer 0.
    Scrivi(a, 5, "");
    QVERIFY(!emr->isEnabled());
    QVERIFY(ecr->isEnabled());
    QVERIFY(ecr->hasFocus());
    // The hundredths are 5: Enter on the empty box does nothing.
    Scrivi(a, 4, "");
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QVERIFY(a.suoni.suonati.isEmpty());
    // A letter reads as 0, a wrong digit is wrong: each Enter counts once.
    Scrivi(a, 4, "a");
    Scrivi(a, 4, "6");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 2");
    // The wrong-answer sound takes no draw, which is why nothing is scripted for these two
    // entries.
    QCOMPARE(a.suoni.suonati, QStringList({ "no", "no" }));
    QCOMPARE(ecr->text(), "6");
    QVERIFY(ecr->hasFocus());
    QVERIFY(ecr->isEnabled());
    QVERIFY(a.trova<Immagine>("ComandoIconaNo")->isVisible());
    Scrivi(a, 4, "5");
    Scrivi(a, 3, "7");
    // The no face stays through the right columns, up to the last one.
    QVERIFY(a.trova<Immagine>("ComandoIconaNo")->isVisible());
    Scrivi(a, 2, "3");
    // Tens and hundreds are 0: a blank and a letter read as 0 there.
    Scrivi(a, 1, " ");
    QVERIFY(!a.trova<QLineEdit>("Edar")->isEnabled());
    // Scripted just before the last column, whose right answer plays a sound that is drawn. The
    // errors made on the way do not prevent the task from counting as right.
    a.casuale.intero(0, 4);
    Scrivi(a, 0, "x");
    QCOMPARE(a.trova<QLabel>("Lris")->text(), "3,75");
    QVERIFY(a.trova<Immagine>("ComandoIconaSi")->isVisible());
    QVERIFY(!a.trova<Immagine>("ComandoIconaNo")->isVisible());
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 2);
    QVERIFY(a.casuale.vuota());
}

void TestColonna::tastiQualsiasi()
{
    // Every character a keyboard may send, typed in the active box: one verdict an
    // Enter at most; a digit other than the column's is wrong, anything that is
    // not a digit reads as 0.
    Ambiente a;
    // With the sounds off the final right answer draws nothing, so no sound draw is scripted in
    // this test.
    a.programma.stato.SuoniAttivi = false;
    ScriviCompito(a.casuale, 3, 0, 3, 0); // 10 - 10 = 0: every column 0
    QVERIFY(a.apri("FormColb"));
    Incolonna(a, 0, Via::Mouse);
    Incolonna(a, 1, Via::Accessibile);
    auto* emr = a.trova<QLineEdit>("Emr");
    QVERIFY(emr->isEnabled());
    int errati = 0;
    for (const char* cifra : { "1", "2", "3", "4", "5", "6", "7", "8", "9" }) {
        Scrivi(a, 5, cifra);
        // QCOMPARE evaluates each argument once, so ++errati goes up by one per pass and the
        // expected count follows the nine wrong digits.
        QCOMPARE(a.programma.stato.ContaErrati.valore(), ++errati);
        QVERIFY(emr->isEnabled());
    }
    // Two characters cannot stand in a box of one.
    Scrivi(a, 5, "12");
    // Only the "1" stays in the box and is judged, which makes it the tenth error.
    QCOMPARE(emr->text(), "1");
    QCOMPARE(a.programma.stato.ContaErrati.valore(), ++errati);
    // One entry per column, thousandths first, so the list needs as many items as there are
    // columns. The first is a Unicode digit three outside 0 to 9 in ASCII: it has to read as 0,
    // since a 3 would be an error here.
    const QStringList nonCifre { QString::fromUtf8("٣"), "-", "0", "", ",", QString::fromUtf8("€") };
    for (int i = 0; i < Colonne; ++i)
        Scrivi(a, Colonne - 1 - i, nonCifre[i]);
    QVERIFY(!a.trova<QLineEdit>("Ehr")->isEnabled());
    QCOMPARE(a.trova<QLabel>("Lris")->text(), "0");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    // Still 10: none of the six entries was judged wrong.
    QCOMPARE(a.programma.stato.ContaErrati.valore(), errati);
}

void TestColonna::dopoLaSoluzione()
{
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    ScriviCompito(a.casuale, 7, 5, 7, 5); // 0,5 + 0,5 = 1
    QVERIFY(a.apri("FormCola"));
    Incolonna(a, 0, Via::Accessibile);
    Incolonna(a, 1, Via::Accessibile);
    // 500 + 500 = 1000 thousandths, digits 001000, so the 1 of the units is typed fourth.
    const QString cifre = "000100"; // thousandths first
    for (int i = 0; i < Colonne; ++i)
        Scrivi(a, Colonne - 1 - i, cifre.mid(i, 1));
    QCOMPARE(a.trova<QLabel>("Lris")->text(), "1");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);

    // Enter, drops, takes and "Informazioni" after the right answer change nothing.
    for (int colonna = 0; colonna < Colonne; ++colonna) {
        // No column of the solution holds a 7, so an Enter that still got through would be counted
        // as an error and caught below.
        Scrivi(a, colonna, "7");
        QVERIFY(!a.trova<QLineEdit>(NomeRisultato(colonna))->isEnabled());
        for (int numero = 0; numero < 2; ++numero) {
            // 5 is the tenths digit of both numbers, so in that column the caption would fit if
            // the grid were still open.
            Rilascia(" 5", a.trova<Etichetta>(NomeCasella(numero, colonna)));
            QVERIFY(!AzioneAccessibile(a.trova<QWidget>(NomeCifra(numero, colonna)), AzionePrendi));
        }
    }
    ScegliVoce(a.corrente(), "MenuInformazioni");
    QCOMPARE(a.messaggi.boxes.size(), 1);
    QCOMPARE(a.messaggi.boxes[0].icona, Icona::Informazione);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QCOMPARE(a.trova<QLabel>("Lris")->text(), "1");
    QVERIFY(a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    QVERIFY(a.casuale.vuota());
    // "Esci" answered No leaves everything as it was.
    ScegliVoce(a.corrente(), "mnuEsci");
    QCOMPARE(a.corrente()->objectName(), "FormCola");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
}

void TestColonna::posti()
{
    Ambiente a;
    ScriviCompito(a.casuale, 4, 125, 5, 307); // 12,5 + 3,07
    QVERIFY(a.apri("FormCola"));
    Tela* tela = a.corrente()->tela();
    // The pixel values below hold only at scale 1, so this is checked first.
    QCOMPARE(tela->scala(), 1.0);
    // At 800 x 600 every control stands at its twips divided by 15.
    QCOMPARE(a.trova<QWidget>("Eh1")->geometry(), QRect(24, 224, 67, 67));
    QCOMPARE(a.trova<QWidget>("Eda1")->geometry(), QRect(112, 225, 67, 67));
    QCOMPARE(a.trova<QWidget>("Eu2")->geometry(), QRect(200, 316, 67, 67));
    QCOMPARE(a.trova<QWidget>("Em2")->geometry(), QRect(488, 312, 67, 67));
    QCOMPARE(a.trova<QWidget>("Ecr")->geometry().topLeft(), QPoint(400, 424));
    QCOMPARE(a.trova<QWidget>("Label3")->geometry(), QRect(16, 8, 361, 49));
    QCOMPARE(a.trova<QWidget>("BottoneAvanti")->geometry(), QRect(632, 440, 129, 65));
    QCOMPARE(a.trova<QWidget>("ComandoIconaSi")->geometry().topLeft(), QPoint(484, 8));
    QCOMPARE(a.trova<QWidget>("EtichettaEsatti")->geometry().topLeft(), QPoint(656, 6));
    QCOMPARE(a.trova<QLabel>("Label4")->text(), "da");
    QCOMPARE(a.trova<QWidget>("Line3")->geometry().height(), 64);

    // The task line: each label after the one before, its width and 100 twips on;
    // the hidden hundreds of 12,5 still add their gap.
    int sinistra = 180;
    // In order from left to right, because each position is derived from the one before.
    // "virgola2" really starts with a small letter, and object names are matched with their case.
    for (const char* nome : { "Lh1", "Lda1", "Lu1", "Virgola1", "Ld1", "Lc1", "Lm1", "Piu", "Lh2", "Lda2",
             "Lu2", "virgola2", "Ld2", "Lc2", "Lm2", "Uguale", "Lris" }) {
        auto* etichetta = a.trova<QLabel>(nome);
        const QRect posto = tela->rettangolo(etichetta);
        // An empty label is 0 wide but still moves the next one by 100: Lh1 stands at 180 and Lda1
        // at 280.
        QCOMPARE(posto.left(), sinistra);
        QCOMPARE(posto.top(), 1335);
        const int larghezza
            = etichetta->text().isEmpty() ? 0 : Tela::larghezzaTesto(etichetta->text(), Caratteri::Arial36);
        QCOMPARE(posto.width(), larghezza);
        // The three blanks of Lris are not an empty text, so it counts as visible and has a width
        // even before the solution.
        QCOMPARE(etichetta->isVisible(), !etichetta->text().isEmpty());
        // Nothing a pupil reads is cut.
        QVERIFY(etichetta->width() >= etichetta->fontMetrics().horizontalAdvance(etichetta->text()));
        sinistra += larghezza + 100;
    }
    // The instruction fits its white box on every line.
    auto* label3 = a.trova<QLabel>("Label3");
    for (const RigaColonna& riga : FamigliaColonna) {
        // The coding differs from the istruzioni test: here -2 is the first number and -1 the
        // second, as adding 2 gives 0 and 1.
        for (int colonna = -2; colonna < Colonne; ++colonna) {
            label3->setText(
                colonna < 0 ? IstruzioneIncolonna(riga, colonna + 2) : IstruzioneColonna(riga, colonna));
            // heightForWidth gives the height of the wrapped text at the real width. The message
            // prints the instruction that does not fit, since the loop would not tell which one it
            // was.
            QVERIFY2(label3->heightForWidth(label3->width()) <= label3->height(), qPrintable(label3->text()));
        }
    }

    // The minus of the subtraction has its own width, and no vertical stroke right of the grid.
    ScriviCompito(a.casuale, 4, 125, 5, 307);
    // Opens a second screen in the same Ambiente. From here on a.corrente() has to be asked again,
    // because tela still points to the canvas of the addition.
    QVERIFY(a.apri("FormColb"));
    QCOMPARE(a.corrente()->tela()->rettangolo(a.trova<QWidget>("Piu")).width(), 255);
    // Asks findChild directly because a null result is what is expected here.
    QVERIFY(!a.corrente()->findChild<QWidget*>("Line3"));
    QVERIFY(a.trova<QWidget>("Line2"));
}

void TestColonna::schermoGrande()
{
    Ambiente a;
    ScriviCompito(a.casuale, 4, 125, 5, 307);
    QVERIFY(a.apri("FormColb"));
    Schermata* schermo = a.corrente();
    a.navigatore.finestra()->resize(1920, 1080);
    // The scale is the smaller ratio to 800 x 600: 1920 / 800 = 2.4, but 1080 / 600 = 1.8, so the
    // height decides.
    QCOMPARE(schermo->tela()->scala(), 1.8);
    auto* casella = a.trova<QWidget>("Ec1");
    // 3360 twips become 403.2 pixels at this scale and round to 403.
    QCOMPARE(casella->y(), qRound(3360 * 1.8 / 15));
    // The width would be 120.6 pixels. One pixel of tolerance is left, since it depends on how
    // both edges are rounded.
    QVERIFY(std::abs(casella->width() - 1005 * 1.8 / 15) <= 1.0);
    QCOMPARE(a.trova<QWidget>("Emr")->font().pixelSize(), 86);
    auto* lu1 = a.trova<QLabel>("Lu1");
    QVERIFY(lu1->width() >= lu1->fontMetrics().horizontalAdvance(lu1->text()));
    // Dragging works the same at this scale.
    Trascina(lu1, a.trova<Etichetta>("Eu1"), Via::Mouse);
    QCOMPARE(a.trova<QLabel>("Eu1")->text(), " 2");
}

// The test class is defined in this source and uses Q_OBJECT, so its moc output has to be included
// below, after the class.
QTEST_MAIN(TestColonna)
#include "tst_colonna.moc"
