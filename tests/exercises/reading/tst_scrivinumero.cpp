/*
 * Checks three screens whose answer is a typed number: Form10 gives a quantity in units, tenths,
 * hundredths or thousandths, Form2 asks for what is missing to 1, and Form20 wants a number
 * without its useless zeros. Some tests call the drawing and judging functions directly, the
 * others open a screen in an Ambiente and drive it with keys and clicks. Chance is scripted: a row
 * holds its draws as a flat list, Scrivi queues them and the code under test takes them in order.
 * The draws for colour, task and sound must therefore be queued in that order, before the step
 * that uses them.
 */
#include "ambiente.h"
#include "controlli.h"
#include "reading/scrivinumero.h"
#include "tela.h"
#include "testonumero.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

#include <random>

namespace {
// Draws as pairs (i, n): the draw that makes Int(Rnd * n) equal to i.
using Estrazioni = QList<int>;

// Flattens the pairs into one list, so that { 0, 6 }, { 6, 9 } becomes 0, 6, 6, 9. The order of
// the pairs is the order in which the draws are taken.
Estrazioni Scelte(std::initializer_list<std::pair<int, int>> scelte)
{
    Estrazioni estrazioni;
    for (const auto& [i, n] : scelte)
        estrazioni << i << n;
    return estrazioni;
}

// The draws of a padded number: eight digits from the ten-thousands to the
// thousandths ('z' is a zero drawn as a digit, '0' a zero drawn as such), then the form.
Estrazioni Cifre(const char* cifre, int forma)
{
    Estrazioni estrazioni;
    for (const char* c = cifre; *c; ++c) {
        // A '0' costs one draw, 1 of 2, and no digit is drawn after it. The other characters cost
        // two: 0 of 2, then the digit out of 9, so '5' gives 0, 2, 5, 9 and 'z' gives 0, 2, 0, 9.
        // A digit must be below 9, since 9 of 9 lies outside the range of a draw.
        if (*c == '0')
            estrazioni << 1 << 2;
        else
            estrazioni << 0 << 2 << (*c == 'z' ? 0 : *c - '0') << 9;
    }
    // The form is drawn after the digits: 0 shows all eight, as in 00.012,500, and 1 shows the
    // last six, as in 010,000.
    return estrazioni << forma << 2;
}

// Queues the draws in list order. When a screen is opened they go after the draw for the
// background colour, which the screen takes first.
void Scrivi(CasualeScriptata& casuale, const Estrazioni& estrazioni)
{
    // The i + 1 test stops before an unpaired last entry, so the list is read in whole pairs only.
    for (qsizetype i = 0; i + 1 < estrazioni.size(); i += 2)
        casuale.intero(estrazioni[i], estrazioni[i + 1]);
}

// Turns a table text into the value to compare with. The decimal mark is the comma, and thousands
// may be left ungrouped here: 3456,07 is read, although the screens refuse it as an answer. A text
// that is no number is a mistake in the table, so qFatal ends the whole run instead of failing one
// row.
NumeroFisso Valore(const char* testo)
{
    const std::optional<NumeroFisso> valore = LeggiNumero(QString::fromUtf8(testo));
    if (!valore)
        qFatal("not a number: %s", testo);
    return *valore;
}

// Twips to pixels at 96 dpi, edge by edge.
QRect PixelDi(QRect twips)
{
    // A twip is 1/1440 of an inch, so at 96 dpi 15 twips make a pixel: 3240 becomes 216.
    auto px = [](int t) { return qRound(t / 15.0); };
    // The size is the difference of two rounded edges, not a rounded length. With left 3240 and
    // width 3345 the right edge is 6585, pixel 439, and the width is 439 - 216 = 223. The sum left
    // + width is used because QRect::right() is one less than it.
    return { px(twips.left()), px(twips.top()), px(twips.left() + twips.width()) - px(twips.left()),
        px(twips.top() + twips.height()) - px(twips.top()) };
}

// The message for thousands that are not set apart properly. A point typed as a decimal mark gets
// it too, as in 0.07.
const QString Periodi
    = QString::fromUtf8("Non hai separato esattamente i periodi.\r\nPuoi farlo utilizzando il "
                        "punto o lo spazio.\r\nCancella il numero e riprova.");
} // namespace

// Qt Test runs a slot ending in _data first, to fill a table, and then the slot of the same name
// once per row. zeriRipetuti and zeriQualsiasi have no table and run once. An Ambiente is local to
// the test function, so counts, queued draws and recorded boxes do not pass from one row to the
// next.
class TestScriviNumero : public QObject {
    Q_OBJECT
private slots:
    // Runs after each row, when the row's local Ambiente is already destroyed, so a window counted
    // here has outlived its test.
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void compito_data();
    void compito();
    void zeriRipetuti();
    void senzaZeriInutili_data();
    void senzaZeriInutili();
    void risposta_data();
    void risposta();
    void erroriPoiEsattaPoiAvanti_data();
    void erroriPoiEsattaPoiAvanti();
    void testoRifiutato_data();
    void testoRifiutato();
    void lunghezzaMassima_data();
    void lunghezzaMassima();
    void zeriQualsiasi();
    void posti_data();
    void posti();
    void testiPiuLunghiNelleEtichette_data();
    void testiPiuLunghiNelleEtichette();
    void dalMenuEIndietro_data();
    void dalMenuEIndietro();
};

// The three screens share one table. Only the Form2 rows have a corrente that differs from atteso.
void TestScriviNumero::compito_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<Estrazioni>("estrazioni");
    QTest::addColumn<QString>("riga");
    QTest::addColumn<NumeroFisso>("corrente");
    QTest::addColumn<NumeroFisso>("atteso");

    // Form10 takes three draws: the kind of number, its figure and the unit, from 0 for units to 3
    // for thousandths. Kinds 0, 1 and 2 use i + 1 up to 9, 99 and 999; kinds 3 and 5 multiply it
    // by 10, kind 4 by 100. So { 5, 6 }, { 98, 99 }, { 1, 4 } is 99 * 10 = 990 tenths, worth 99.
    auto scrivi = [](const char* nome, Estrazioni e, const char* riga, const char* atteso) {
        QTest::newRow(nome) << "Form10" << e << QString::fromUtf8(riga) << Valore(atteso) << Valore(atteso);
    };
    scrivi("7 units", Scelte({ { 0, 6 }, { 6, 9 }, { 0, 4 } }), "7 unità", "7");
    scrivi("7 thousandths", Scelte({ { 0, 6 }, { 6, 9 }, { 3, 4 } }), "7 millesimi", "0,007");
    scrivi("990 tenths", Scelte({ { 5, 6 }, { 98, 99 }, { 1, 4 } }), "990 decimi", "99");
    scrivi("100 hundredths", Scelte({ { 4, 6 }, { 0, 9 }, { 2, 4 } }), "100 centesimi", "1");
    scrivi("70 thousandths", Scelte({ { 3, 6 }, { 6, 9 }, { 3, 4 } }), "70 millesimi", "0,07");
    scrivi("999 thousandths", Scelte({ { 2, 6 }, { 998, 999 }, { 3, 4 } }), "999 millesimi", "0,999");
    scrivi("45 hundredths", Scelte({ { 1, 6 }, { 44, 99 }, { 2, 4 } }), "45 centesimi", "0,45");
    scrivi("900 units", Scelte({ { 4, 6 }, { 8, 9 }, { 0, 4 } }), "900 unità", "900");

    // Form2 takes one draw, 0 to 98, for an n from 1 to 99. The line shows n hundredths, corrente
    // keeps n as a whole number and atteso is the rest up to 1: 37 gives 0,37 in the line, 37 and
    // 0,63.
    auto completa = [](const char* nome, int n, const char* riga, const char* atteso) {
        QTest::newRow(nome) << "Form2" << Scelte({ { n - 1, 99 } }) << QString::fromUtf8(riga)
                            << NumeroFisso::daIntero(n) << Valore(atteso);
    };
    completa("37", 37, "0,37 + ", "0,63");
    completa("40 drops its zero", 40, "0,4 + ", "0,6");
    completa("5 keeps its zero", 5, "0,05 + ", "0,95");
    completa("99", 99, "0,99 + ", "0,01");
    completa("1", 1, "0,01 + ", "0,99");

    // For Form20 the padding is in the line alone; corrente and atteso are the plain value, which
    // the zeros do not change.
    auto zeri = [](const char* nome, Estrazioni e, const char* riga, const char* numero) {
        QTest::newRow(nome) << "Form20" << e << QString::fromUtf8(riga) << Valore(numero) << Valore(numero);
    };
    zeri("12,5", Cifre("00012500", 0), "00.012,500", "12,5");
    zeri("3456,07", Cifre("0345607z", 0), "03.456,070", "3456,07");
    // In form 1 the first two digits are drawn but neither shown nor counted: 88010000 gives
    // 010,000, worth 10 and not 88010.
    zeri("three figures: 10", Cifre("88010000", 1), "010,000", "10");
    zeri("three figures: 0,5", Cifre("00000500", 1), "000,500", "0,5");
    zeri("largest", Cifre("88888888", 0), "88.888,888", "88888,888");
    zeri("whole thousands", Cifre("z8000000", 0), "08.000,000", "8000");
    zeri("smallest", Cifre("00000001", 1), "000,001", "0,001");
}

// Tests the drawing alone, with no window: TrovaScritta finds the entry of the screen by name and
// its disegna takes the scripted draws.
void TestScriviNumero::compito()
{
    QFETCH(QString, schermo);
    QFETCH(Estrazioni, estrazioni);
    QFETCH(QString, riga);
    QFETCH(NumeroFisso, corrente);
    QFETCH(NumeroFisso, atteso);
    const RigaScritta* famiglia = TrovaScritta(schermo);
    QVERIFY(famiglia);
    CasualeScriptata casuale;
    Scrivi(casuale, estrazioni);
    const CompitoScritto compito = famiglia->disegna(casuale);
    QCOMPARE(compito.riga, riga);
    QCOMPARE(compito.corrente, corrente);
    QCOMPARE(compito.atteso, atteso);
    // A draw left in the queue would mean that the drawing skipped a step the row expects.
    QVERIFY(casuale.vuota());
}

void TestScriviNumero::zeriRipetuti()
{
    // A number whose figures shown are all zeros is drawn again, whatever was
    // drawn for the figures the short form leaves out.
    CasualeScriptata casuale;
    // Three sets of draws, of which the first two must be thrown away. This one mixes both kinds
    // of zero and shows them all. The next has its 8s only in the two figures that form 1 leaves
    // out, so it would show 000,000.
    Scrivi(casuale, Cifre("0zz0z0z0", 0));
    Scrivi(casuale, Cifre("88000000", 1));
    // The third set has an 8 among the six figures shown, so it is kept: 800,000, worth 800.
    Scrivi(casuale, Cifre("00800000", 1));
    const CompitoScritto compito = DisegnaZeriInutili(casuale);
    QCOMPARE(compito.riga, "800,000");
    QCOMPARE(compito.atteso, NumeroFisso::daIntero(800));
    QVERIFY(casuale.vuota());

    // Over many draws: never a 9, never all zeros.
    CasualeOrologio orologio(2026);
    for (int i = 0; i < 2000; ++i) {
        const QString riga = DisegnaZeriInutili(orologio).riga;
        QVERIFY2(!riga.contains(u'9'), qPrintable(riga));
        QVERIFY2(riga.contains(QRegularExpression("[1-8]")), qPrintable(riga));
        // The long form, as 88.888,888, takes 10 characters and the short one, as 000,500, takes
        // 7, separators included. Another length would mean a figure lost or added.
        QVERIFY2(riga.size() == 10 || riga.size() == 7, qPrintable(riga));
    }
}

// Pairs a value with a way of writing it. The right value is not enough, since 12,50 is worth 12,5
// and still fails. From 1000 up the thousands must also be set apart by a point or a blank, so
// 80008 fails where 80.008 passes.
void TestScriviNumero::senzaZeriInutili_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<bool>("esatto");
    auto riga = [](const char* numero, const char* scritto, bool esatto) {
        // The row's name is built from both texts, with quotes around the second so that its outer
        // blanks can be seen in the test output.
        QTest::addRow("%s as \"%s\"", numero, scritto) << numero << scritto << esatto;
    };
    riga("12,5", "12,5", true);
    riga("12,5", "  12,5 ", true); // blanks around are no part of the number
    riga("12,5", "12,50", false); // a useless zero after the decimals
    riga("12,5", "012,5", false); // a useless zero before
    riga("12,5", "12,500", false);
    riga("3456,07", "3.456,07", true);
    riga("3456,07", "3 456,07", true); // the blank is a group separator, not a zero
    riga("3456,07", "3.456,7", false); // the zero of the hundredths is not useless
    riga("3456,07", "03.456,07", false);
    riga("3456,07", "3.456,070", false);
    riga("3456,07", "3.456, 07", false);
    riga("10", "10", true);
    riga("10", "10,", false); // a whole number has no comma
    riga("10", "10,0", false);
    riga("10", "1", false); // nor is the zero of the units useless
    riga("10", "010", false);
    riga("0,5", "0,5", true);
    riga("0,5", "0,50", false);
    riga("0,5", ",5", false); // the zero before the comma stays
    riga("0,5", "00,5", false);
    riga("0,05", "0,05", true);
    riga("0,05", "0,5", false);
    riga("8000", "8.000", true);
    riga("8000", "8 000", true);
    riga("8000", ".8000", false);
    riga("8000", "8.000,0", false);
    riga("80008", "80.008", true);
    riga("80008", "80008", false);
}

void TestScriviNumero::senzaZeriInutili()
{
    QFETCH(QString, numero);
    QFETCH(QString, scritto);
    QFETCH(bool, esatto);
    // numero is turned into a value only here, while scritto goes in exactly as the table has it,
    // blanks included.
    QCOMPARE(ScrittoSenzaZeriInutili(scritto, Valore(qPrintable(numero))), esatto);
}

// Form10 and Form2 judge the value, Form20 the writing: 0,070 is right for 70 thousandths, but
// 12,50 is wrong for 00.012,500. The wrong answers here are readable numbers that the screen
// counts as errors, unlike the texts of testoRifiutato_data, which bring a box or are ignored.
void TestScriviNumero::risposta_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<Estrazioni>("estrazioni");
    QTest::addColumn<QString>("riga");
    QTest::addColumn<QString>("risposta");
    QTest::addColumn<bool>("esatta");

    const Estrazioni settantaMillesimi = Scelte({ { 3, 6 }, { 6, 9 }, { 3, 4 } });
    const Estrazioni novecentonovantaDecimi = Scelte({ { 5, 6 }, { 98, 99 }, { 1, 4 } });
    auto form10
        = [](const char* nome, const Estrazioni& e, const char* riga, const char* risposta, bool esatta) {
              QTest::newRow(nome) << "Form10" << e << QString::fromUtf8(riga) << risposta << esatta;
          };
    form10("0,07", settantaMillesimi, "70 millesimi", "0,07", true);
    form10("0,070 is the same value", settantaMillesimi, "70 millesimi", "0,070", true);
    // The wrong answers misread the unit: 0,7 is 70 hundredths, and 70 leaves the unit out
    // altogether.
    form10("0,7", settantaMillesimi, "70 millesimi", "0,7", false);
    form10("70", settantaMillesimi, "70 millesimi", "70", false);
    form10("99", novecentonovantaDecimi, "990 decimi", "99", true);
    form10("99,00", novecentonovantaDecimi, "990 decimi", "99,00", true);
    form10("990", novecentonovantaDecimi, "990 decimi", "990", false);

    auto form2 = [](const char* nome, int n, const char* riga, const char* risposta, bool esatta) {
        QTest::newRow(nome) << "Form2" << Scelte({ { n - 1, 99 } }) << riga << risposta << esatta;
    };
    form2("0,63", 37, "0,37 + ", "0,63", true);
    form2("0,630", 37, "0,37 + ", "0,630", true);
    form2("0,37 is the given part", 37, "0,37 + ", "0,37", false);
    form2("0,6", 40, "0,4 + ", "0,6", true);
    form2("0,60", 40, "0,4 + ", "0,60", true);
    form2("60 hundredths as 60", 40, "0,4 + ", "60", false);

    auto form20 = [](const char* nome, const Estrazioni& e, const char* riga, const char* risposta,
                      bool esatta) { QTest::newRow(nome) << "Form20" << e << riga << risposta << esatta; };
    const Estrazioni dodici = Cifre("00012500", 0);
    form20("12,5", dodici, "00.012,500", "12,5", true);
    form20("12,50", dodici, "00.012,500", "12,50", false);
    form20("012,5", dodici, "00.012,500", "012,5", false);
    form20("12,500", dodici, "00.012,500", "12,500", false);
    const Estrazioni tremila = Cifre("0345607z", 0);
    form20("3.456,07", tremila, "03.456,070", "3.456,07", true);
    form20("3 456,07", tremila, "03.456,070", "3 456,07", true);
    form20("3.456,7", tremila, "03.456,070", "3.456,7", false);
    const Estrazioni dieci = Cifre("00010000", 1);
    form20("10", dieci, "010,000", "10", true);
    form20("10,", dieci, "010,000", "10,", false);
    form20("10,0", dieci, "010,000", "10,0", false);
    const Estrazioni mezzo = Cifre("00000500", 1);
    form20("0,5", mezzo, "000,500", "0,5", true);
    form20(",5", mezzo, "000,500", ",5", false);
    form20("0,50", mezzo, "000,500", "0,50", false);
}

void TestScriviNumero::risposta()
{
    QFETCH(QString, schermo);
    QFETCH(Estrazioni, estrazioni);
    QFETCH(QString, riga);
    QFETCH(QString, risposta);
    QFETCH(bool, esatta);

    Ambiente a;
    // The colour, 3 of 18, is drawn before the task, so it is queued first. Both must be in place
    // before apri, which opens the screen on its first task.
    a.casuale.intero(3, 18);
    Scrivi(a.casuale, estrazioni);
    QVERIFY(a.apri(schermo));
    QCOMPARE(a.trova<QLabel>("Label3")->text(), riga);
    auto* text1 = a.trova<QLineEdit>("Text1");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QVERIFY(text1->hasFocus());
    QVERIFY(!avanti->isEnabled());
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), "0");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), "0");

    // Only a right answer draws its sound, and it does so while the answer is handled, so the draw
    // is queued before typing; 2 of 4 gives si3. A wrong answer plays the fixed "no", and a draw
    // queued for it would be left over and fail the last check.
    if (esatta)
        a.casuale.intero(2, 4); // which right-answer sound
    DigitaEInvia(text1, risposta);

    VerificaPrimaRisposta(a, esatta, esatta ? "si3" : "no", risposta);
    if (!esatta)
        QVERIFY(text1->hasFocus());

    // A wrong answer may be tried again and counts again; after a right one the
    // answer box is off and Enter counts nothing more.
    QTest::keyClick(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), esatta ? 1 : 0);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), esatta ? 0 : 2);
    QVERIFY(a.casuale.vuota());
}

// The wrong answers are near misses: for 7 thousandths they are 7 units, hundredths and tenths,
// and those of Form20 are all worth 12,5 but have a zero too many. A row needs exactly three of
// them, because the test expects the count 3. prossimo holds the draws of the task that follows
// "avanti".
void TestScriviNumero::erroriPoiEsattaPoiAvanti_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<Estrazioni>("estrazioni");
    QTest::addColumn<QStringList>("sbagliate");
    QTest::addColumn<QString>("giusta");
    QTest::addColumn<Estrazioni>("prossimo");
    QTest::addColumn<QString>("rigaProssima");
    QTest::newRow("Form10") << "Form10" << Scelte({ { 0, 6 }, { 6, 9 }, { 3, 4 } })
                            << QStringList { "7", "0,07", "0,7" } << "0,007"
                            << Scelte({ { 4, 6 }, { 0, 9 }, { 2, 4 } }) << "100 centesimi";
    QTest::newRow("Form2") << "Form2" << Scelte({ { 98, 99 } }) << QStringList { "0,1", "1", "0,99" }
                           << "0,01" << Scelte({ { 0, 99 } }) << "0,01 + ";
    QTest::newRow("Form20") << "Form20" << Cifre("00012500", 0) << QStringList { "12,50", "012,5", "12,500" }
                            << "12,5" << Cifre("88010000", 1) << "010,000";
}

void TestScriviNumero::erroriPoiEsattaPoiAvanti()
{
    QFETCH(QString, schermo);
    QFETCH(Estrazioni, estrazioni);
    QFETCH(QStringList, sbagliate);
    QFETCH(QString, giusta);
    QFETCH(Estrazioni, prossimo);
    QFETCH(QString, rigaProssima);

    Ambiente a;
    // With sound off a right answer takes no draw, so only colours and tasks have to be queued.
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    Scrivi(a.casuale, estrazioni);
    QVERIFY(a.apri(schermo));
    auto* text1 = a.trova<QLineEdit>("Text1");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    for (const QString& sbagliata : sbagliate)
        DigitaEInvia(text1, sbagliata);
    // A count above zero is shown with a blank in front, while zero is a plain "0".
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 3");
    QVERIFY(!avanti->isEnabled());
    // "avanti" is off until the right answer: a click does nothing.
    QTest::mouseClick(avanti, Qt::LeftButton);
    QCOMPARE(text1->text(), sbagliate.last());
    DigitaEInvia(text1, giusta);
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 3");
    QVERIFY(a.suoni.suonati.isEmpty());

    // "avanti": a new task on a new colour, the box empty, on and focused.
    // Clicked twice in a row, it draws one task only (a second would run the draws dry).
    a.casuale.intero(17, 18);
    Scrivi(a.casuale, prossimo);
    QTest::mouseClick(avanti, Qt::LeftButton);
    QTest::mouseClick(avanti, Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("Label3")->text(), rigaProssima);
    // Draw 17 of 18, counting from 0, is the last colour of the table.
    QCOMPARE(a.corrente()->sfondo(), QColor(0xFF, 0x00, 0xFF));
    QVERIFY(text1->isEnabled());
    QVERIFY(text1->text().isEmpty());
    QVERIFY(text1->hasFocus());
    QVERIFY(!avanti->isEnabled());
    QVERIFY(a.trova<Immagine>("ComandoIconaSi")->isVisible());
    QVERIFY(a.casuale.vuota());

    // "Azzera conteggio" clears the counts and leaves the task.
    ScegliVoce(a.corrente(), "MenuAzzera");
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), "0");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), "0");
    QCOMPARE(a.trova<QLabel>("Label3")->text(), rigaProssima);
}

void TestScriviNumero::testoRifiutato_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("messaggio"); // empty: ignored without a box
    const QString caratteri
        = QString::fromUtf8("Hai inserito dei caratteri errati nel numero.\r\nCancellalo e riprova.");
    const QString puntoDopo
        = QString::fromUtf8("Hai inserito un punto dopo la virgola.\r\nCancella il numero e riprova.");
    const QString dueVirgole
        = QString::fromUtf8("Hai inserito due virgole.\r\nCancella il numero e riprova.");
    // The same seven texts for the three screens. The minus is treated as a wrong character, so a
    // negative number cannot be entered. A lone comma, blanks and an empty box hold no figure at
    // all and are passed over in silence.
    for (const char* schermo : { "Form10", "Form2", "Form20" }) {
        QTest::addRow("%s letters", schermo) << schermo << "0,a" << caratteri;
        QTest::addRow("%s minus", schermo) << schermo << "-1" << caratteri;
        QTest::addRow("%s point after comma", schermo) << schermo << "0,5.1" << puntoDopo;
        QTest::addRow("%s two commas", schermo) << schermo << "1,2,3" << dueVirgole;
        QTest::addRow("%s lone comma", schermo) << schermo << "," << QString();
        QTest::addRow("%s blanks", schermo) << schermo << "   " << QString();
        QTest::addRow("%s empty", schermo) << schermo << "" << QString();
    }
    // A point separates thousands and is no decimal mark, so 0.07, 0.6 and 12.5 fail because the
    // point is not followed by three figures. 1000 and 3456,07 fail because they have no separator
    // where one is due.
    QTest::newRow("Form10 ungrouped thousand") << "Form10"
                                               << "1000" << Periodi;
    QTest::newRow("Form10 point for comma") << "Form10"
                                            << "0.07" << Periodi;
    QTest::newRow("Form2 point for comma") << "Form2"
                                           << "0.6" << Periodi;
    QTest::newRow("Form20 ungrouped") << "Form20"
                                      << "3456,07" << Periodi;
    QTest::newRow("Form20 point for comma") << "Form20"
                                            << "12.5" << Periodi;
}

void TestScriviNumero::testoRifiutato()
{
    QFETCH(QString, schermo);
    QFETCH(QString, testo);
    QFETCH(QString, messaggio);

    Ambiente a;
    a.casuale.intero(0, 18);
    // Form20 gets 03.456,070, so the row that types 3456,07 has the right value and must be
    // refused all the same, for its missing separator. For the other two screens the task has no
    // bearing on the outcome.
    Scrivi(a.casuale, schermo == "Form20" ? Cifre("0345607z", 0) : Scelte({ { 0, 6 }, { 0, 9 }, { 0, 4 } }));
    QVERIFY(a.apri(schermo));
    auto* text1 = a.trova<QLineEdit>("Text1");
    DigitaEInvia(text1, testo);
    VerificaRifiutata(a, testo, messaggio);
}

// The boxes hold 8, 5 and 11 characters. In Form10 and Form2 the cut drops zeros that do not
// change the value. In Form20 it decides the result: 3.456,07000 in full has useless zeros, while
// the first 11 characters, three blanks and 3.456,07, are right.
void TestScriviNumero::lunghezzaMassima_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("battuto");
    QTest::addColumn<QString>("scritto");
    QTest::newRow("Form10 eight") << "Form10"
                                  << "0,0070000000"
                                  << "0,007000";
    QTest::newRow("Form2 five") << "Form2"
                                << "0,0100000"
                                << "0,010";
    QTest::newRow("Form20 eleven") << "Form20"
                                   << "   3.456,07000"
                                   << "   3.456,07";
}

void TestScriviNumero::lunghezzaMassima()
{
    QFETCH(QString, schermo);
    QFETCH(QString, battuto);
    QFETCH(QString, scritto);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    // Every row expects the value it types, cut to its box.
    if (schermo == "Form10")
        Scrivi(a.casuale, Scelte({ { 0, 6 }, { 6, 9 }, { 3, 4 } }));
    else if (schermo == "Form2")
        Scrivi(a.casuale, Scelte({ { 98, 99 } }));
    else
        Scrivi(a.casuale, Cifre("0345607z", 0));
    QVERIFY(a.apri(schermo));
    auto* text1 = a.trova<QLineEdit>("Text1");
    DigitaEInvia(text1, battuto);
    QCOMPARE(text1->text(), scritto);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
}

void TestScriviNumero::zeriQualsiasi()
{
    // Thousands of texts for 03.456,070: each is refused with one box, ignored,
    // or counted once, and right exactly when it is 3.456,07 with a point or a blank.
    const QString alfabeto = QString::fromUtf8("0034567,. .,0 a");
    // The fixed seed gives the same texts at each run, so a failure can be repeated. Zero, comma,
    // point and blank occur more than once in the alphabet, to make separators and spare zeros
    // frequent.
    std::mt19937 generatore(20);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    Scrivi(a.casuale, Cifre("0345607z", 0));
    QVERIFY(a.apri("Form20"));
    auto* text1 = a.trova<QLineEdit>("Text1");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    const QStringList giuste { "3.456,07", "3 456,07", " 3.456,07 ", "  3 456,07" };
    int esatti = 0;
    int errati = 0;
    for (int prova = 0; prova < 3000; ++prova) {
        QString testo;
        // From 0 to 11 characters, so the empty text is tried and the longest just fits the box.
        const int lunghezza = int(generatore() % 12);
        for (int i = 0; i < lunghezza; ++i)
            testo += alfabeto[int(generatore() % alfabeto.size())];
        // Random texts would seldom be right, so tries 0, 40, 80 and so on type the four right
        // spellings in turn, and tries 20, 60, 100 and so on copy the number with its zeros, which
        // is wrong. That makes 3000 / 40 = 75 of each, the lower bounds checked at the end.
        if (prova % 40 == 0)
            testo = giuste[(prova / 40) % giuste.size()];
        else if (prova % 40 == 20)
            testo = "03.456,070";
        // The boxes pile up over the whole test, so a try is judged by how many it adds.
        const qsizetype boxPrima = a.messaggi.boxes.size();
        DigitaEInvia(text1, testo);
        const QString scritto = text1->text();
        QVERIFY(a.messaggi.boxes.size() - boxPrima <= 1);
        // Works out the expected count apart from the screen. A readable number is not enough,
        // because LeggiNumero also reads 3456,07, which the screen refuses with a box. The outer
        // blanks are trimmed before the replacement, so that only blanks inside the number become
        // points.
        if (a.messaggi.boxes.size() == boxPrima && LeggiNumero(scritto)) {
            QString comeScritto = scritto.trimmed();
            comeScritto.replace(' ', '.');
            (comeScritto == "3.456,07" ? esatti : errati)++;
        }
        QCOMPARE(a.programma.stato.ContaEsatti.valore(), esatti);
        QCOMPARE(a.programma.stato.ContaErrati.valore(), errati);
        // "avanti" is on only after a right answer, when the box is off and has to be opened
        // again. The same number is drawn once more, so the texts in giuste stay right for the
        // whole loop.
        if (avanti->isEnabled()) {
            a.casuale.intero(0, 18);
            Scrivi(a.casuale, Cifre("0345607z", 0));
            QTest::mouseClick(avanti, Qt::LeftButton);
        }
    }
    QVERIFY(esatti >= 75);
    QVERIFY(errati >= 75);
    QVERIFY(a.messaggi.boxes.size() > 100);
}

// The rectangles are in twips, on a screen of 800 x 600 pixels or 12000 x 9000 twips. riquadro is
// true where the task line is a white box with a border.
void TestScriviNumero::posti_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QRect>("label3");
    QTest::addColumn<QRect>("text1");
    QTest::addColumn<QRect>("label4"); // empty: none
    QTest::addColumn<int>("pixel"); // the font's size at 800 x 600
    QTest::addColumn<bool>("riquadro");
    QTest::newRow("Form10") << "Form10" << QRect(960, 2160, 7920, 840) << QRect(3240, 4200, 3345, 930)
                            << QRect() << 48 << true;
    QTest::newRow("Form2") << "Form2" << QRect(480, 3480, 3405, 1230) << QRect(3960, 3480, 3465, 1065)
                           << QRect(7560, 3480, 1290, 1215) << 64 << false;
    QTest::newRow("Form20") << "Form20" << QRect(960, 2160, 7920, 840) << QRect(2520, 4200, 4785, 930)
                            << QRect() << 48 << true;
}

void TestScriviNumero::posti()
{
    QFETCH(QString, schermo);
    QFETCH(QRect, label3);
    QFETCH(QRect, text1);
    QFETCH(QRect, label4);
    QFETCH(int, pixel);
    QFETCH(bool, riquadro);

    Ambiente a;
    // The places do not depend on the task, so equal draws will do, as long as there are enough.
    // Form20 takes the most: 0.25 makes every figure a drawn digit, at two draws each, so eight
    // figures, the form and the colour use 18 of the 40.
    for (int i = 0; i < 40; ++i)
        a.casuale.valore(0.25);
    QVERIFY(a.apri(schermo));
    auto* etichetta = a.trova<QLabel>("Label3");
    auto* casella = a.trova<QLineEdit>("Text1");
    QCOMPARE(etichetta->geometry(), PixelDi(label3));
    QCOMPARE(casella->geometry(), PixelDi(text1));
    QCOMPARE(etichetta->font().pixelSize(), pixel);
    QCOMPARE(casella->font().pixelSize(), pixel);
    QVERIFY(casella->font().bold());
    QCOMPARE(casella->alignment(), Qt::AlignCenter);
    QCOMPARE(a.trova<QWidget>("BottoneAvanti")->geometry(), PixelDi({ 8400, 6120, 1935, 975 }));
    QCOMPARE(a.trova<QWidget>("ComandoIconaSi")->geometry(), PixelDi({ 1500, 480, 1095, 975 }));
    // findChild gives null when there is no such label, which is the expected result for Form10
    // and Form20.
    auto* quattro = a.corrente()->findChild<QLabel*>("Label4");
    QCOMPARE(quattro != nullptr, !label4.isEmpty());
    if (quattro) {
        QCOMPARE(quattro->geometry(), PixelDi(label4));
        QCOMPARE(quattro->text(), "=1");
        QCOMPARE(quattro->font().pixelSize(), pixel);
    }

    // The task line: a white box with a border and centred text, or on the
    // background and aligned right, next to the answer box.
    Schermata* schermata = a.corrente();
    const QImage immagine = schermata->grab().toImage();
    // Four pixels in from the corner is past the border, so this point shows the label's
    // background.
    const QPoint dentro = etichetta->mapTo(schermata, QPoint(4, 4));
    if (riquadro) {
        QCOMPARE(etichetta->alignment(), Qt::AlignCenter);
        QCOMPARE(immagine.pixelColor(dentro), QColor(Qt::white));
        QCOMPARE(immagine.pixelColor(etichetta->mapTo(schermata, QPoint(0, 0))), QColor(Qt::black));
        // QRect::bottomRight() is the last pixel inside the label, so the border is checked at two
        // opposite corners.
        QCOMPARE(immagine.pixelColor(etichetta->mapTo(schermata, etichetta->rect().bottomRight())),
            QColor(Qt::black));
    } else {
        QCOMPARE(etichetta->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(immagine.pixelColor(dentro), a.corrente()->sfondo());
    }

    // At 1920 x 1080 everything is 1.8 times larger and centred across the width.
    a.navigatore.finestra()->resize(1920, 1080);
    QCOMPARE(a.corrente()->tela()->scala(), 1.8);
    // The 800 pixels of the layout become 1440, which leaves 240 on each side.
    const int margine = (1920 - 1440) / 2;
    // Scales first and rounds each edge afterwards. For Label3 of Form2 the edges 480 and 3885
    // fall on 58 and 466, a width of 408, where rounding the scaled width 3405 by itself would
    // give 409.
    auto scalato = [margine](QRect t) {
        auto px = [](int v) { return qRound(v * 1.8 / 15); };
        return QRect(margine + px(t.left()), px(t.top()), px(t.left() + t.width()) - px(t.left()),
            px(t.top() + t.height()) - px(t.top()));
    };
    QCOMPARE(etichetta->geometry(), scalato(label3));
    QCOMPARE(casella->geometry(), scalato(text1));
    // The font size is cut to a whole number: 64 * 1.8 = 115.2 gives 115.
    QCOMPARE(casella->font().pixelSize(), int(pixel * 1.8));
    if (quattro)
        QCOMPARE(quattro->geometry(), scalato(label4));
}

void TestScriviNumero::testiPiuLunghiNelleEtichette_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<Estrazioni>("estrazioni");
    QTest::addColumn<QString>("riga");
    QTest::newRow("Form10") << "Form10" << Scelte({ { 5, 6 }, { 98, 99 }, { 2, 4 } }) << "990 centesimi";
    QTest::newRow("Form2") << "Form2" << Scelte({ { 97, 99 } }) << "0,98 + ";
    QTest::newRow("Form20") << "Form20" << Cifre("88888888", 0) << "88.888,888";
}

void TestScriviNumero::testiPiuLunghiNelleEtichette()
{
    QFETCH(QString, schermo);
    QFETCH(Estrazioni, estrazioni);
    QFETCH(QString, riga);
    Ambiente a;
    a.casuale.intero(0, 18);
    Scrivi(a.casuale, estrazioni);
    QVERIFY(a.apri(schermo));
    auto* etichetta = a.trova<QLabel>("Label3");
    QCOMPARE(etichetta->text(), riga);
    // Fonts and labels are rounded separately when the screen grows, so a line that fits at 800 x
    // 600 has to be measured again at the larger size. The blank at the end of "0,98 + " is part
    // of the measured width.
    for (const QSize finestra : { QSize(800, 600), QSize(1920, 1080) }) {
        a.navigatore.finestra()->resize(finestra);
        QVERIFY2(etichetta->fontMetrics().horizontalAdvance(riga) <= etichetta->contentsRect().width(),
            qPrintable(QString::number(finestra.width())));
        QVERIFY(etichetta->fontMetrics().height() <= etichetta->contentsRect().height());
    }
}

void TestScriviNumero::dalMenuEIndietro_data()
{
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QString>("schermo");
    QTest::newRow("Scrivi il numero") << "Command25"
                                      << "Form10";
    QTest::newRow("Completa l'unità") << "Command21"
                                      << "Form2";
    QTest::newRow("Gli zeri inutili") << "Command28"
                                      << "Form20";
}

void TestScriviNumero::dalMenuEIndietro()
{
    QFETCH(QString, bottone);
    QFETCH(QString, schermo);
    Ambiente a;
    a.casuale.intero(0, 18);
    QVERIFY(a.apri("FormMenuNumeri"));
    // Queued once the menu is open, for the exercise screen that the click will create. The values
    // do not matter, since the test only compares the task line with itself.
    for (int i = 0; i < 40; ++i)
        a.casuale.valore(0.25);
    QTest::mouseClick(a.trova<QAbstractButton>(bottone), Qt::LeftButton);
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), schermo);
    QVERIFY(a.trova<QLineEdit>("Text1")->hasFocus());

    // "Informazioni" and "Esci" answered No leave everything as it was.
    const QString riga = a.trova<QLabel>("Label3")->text();
    ScegliVoce(a.corrente(), "MenuInformazioni");
    ScegliVoce(a.corrente(), "mnuEsci");
    // No reply was queued, and the question of "Esci" counts as answered No. Box 0 is the
    // information, box 1 the question.
    QCOMPARE(a.messaggi.boxes.size(), 2);
    QCOMPARE(a.messaggi.boxes[0].icona, Icona::Informazione);
    QCOMPARE(a.messaggi.boxes[1].testo, QString::fromUtf8("Vuoi tornare al menù?"));
    QCOMPARE(a.corrente()->objectName(), schermo);
    QCOMPARE(a.trova<QLabel>("Label3")->text(), riga);

    // The reply has to be waiting before the item is chosen, because the question is asked and
    // answered within that call.
    a.messaggi.risposte.enqueue(true);
    ScegliVoce(a.corrente(), "mnuEsci");
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormMenuNumeri");
}

// The class with Q_OBJECT is declared in a source file, so the .moc file has to be included after
// it for the test to link.
QTEST_MAIN(TestScriviNumero)
#include "tst_scrivinumero.moc"
