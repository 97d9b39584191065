/*
 * Tests the screens on which a pupil counts forward or back by a decimal step, first as bare
 * tasks, then through live windows. A test first queues with Scrivi the random draws that pin the
 * step, then makes the task with DisegnaNumerazione or opens a screen with Ambiente::apri, which
 * uses them up; the queue must therefore be filled first. The bare tests compare terms, labels and
 * picture counts. The window tests type into the boxes and read back counters, focus, colours,
 * messages and positions. Their Ambiente is local, so cleanup can expect no open window after each
 * run.
 */
#include "ambiente.h"
#include "controlli.h"
#include "graphics/numerazioni.h"
#include "graphics/riquadro.h"
#include "tela.h"
#include "testonumero.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
using Estrazioni = QList<int>; // pairs: i, n for Int(Rnd * n) = i

// Queues draws in the order in which the code under test will ask for them. The pair 8, 9 stands
// for a draw of 8 out of 0 to 8, which on Form12 gives the step 0,9.
void Scrivi(CasualeScriptata& casuale, const Estrazioni& estrazioni)
{
    // Testing k + 1 keeps the second read inside the list, and an empty list queues nothing.
    for (qsizetype k = 0; k + 1 < estrazioni.size(); k += 2)
        casuale.intero(estrazioni[k], estrazioni[k + 1]);
}

// The text must be one that LeggiNumero accepts, because the result is unwrapped without a check.
// Comparing through it makes "2,7" and "2,70" the same term.
NumeroFisso Valore(const QString& testo)
{
    return LeggiNumero(testo).value();
}

// Writes a term as a pupil would type it; the tests feed the result back through Valore or into a
// box.
QString Testo(NumeroFisso valore)
{
    return FormattaNumero(valore, Formato::Intero, Formato::Decimale);
}

// Every way the step of a screen can be drawn.
QList<Estrazioni> TuttiIPassi(PassiNumerazione passi)
{
    // Collected in a fixed order, one entry per possible step. An entry holds one pair, or two
    // where a first draw picks the kind of step and a second picks the step itself.
    QList<Estrazioni> tutti;
    // Appends n entries that share the opening draws in prima and differ in the last one. With
    // prima { 2, 3 } and n = 3 it adds { 2, 3, 0, 3 }, { 2, 3, 1, 3 } and { 2, 3, 2, 3 }.
    auto aggiungi = [&tutti](Estrazioni prima, int n) {
        for (int i = 0; i < n; ++i)
            tutti << (prima + Estrazioni { i, n });
    };
    // There is no default: a kind without a case would give an empty list and its screens would be
    // passed over silently. A new kind needs a case here and its count in the total at the end of
    // ogniPassoPossibile.
    switch (passi) {
    case PassiNumerazione::Decimi:
        aggiungi({}, 9);
        break;
    case PassiNumerazione::DecimiGrandi:
        aggiungi({}, 14);
        break;
    case PassiNumerazione::DecimiInversi:
        aggiungi({}, 12);
        break;
    case PassiNumerazione::Centesimi:
        // The first draw, out of 3, picks the group. Examples from compito_data: { 0, 3, 6, 9 } is
        // 0,07, { 1, 3, 8, 9 } is 0,90 and { 2, 3, 0, 3 } is 0,25. That makes 9 + 9 + 3 = 21
        // steps.
        aggiungi({ 0, 3 }, 9);
        aggiungi({ 1, 3 }, 9);
        aggiungi({ 2, 3 }, 3);
        break;
    case PassiNumerazione::CentesimiMisti:
        // Here the first draw is out of 4. Group 2 has seven steps, among them 1,00 for a draw of
        // 3 and 1,75 for a draw of 6; group 3 has three, with 0,45 for a draw of 2. In all 9 + 9 +
        // 7 + 3 = 28.
        aggiungi({ 0, 4 }, 9);
        aggiungi({ 1, 4 }, 9);
        aggiungi({ 2, 4 }, 7);
        aggiungi({ 3, 4 }, 3);
        break;
    }
    return tutti;
}

// How many tenths or hundredths the picture can show.
int Capienza(FiguraNumerazione figura)
{
    // The count is in the screen's own unit: ten units of ten tenths make 100, three units of a
    // hundred hundredths make 300.
    switch (figura) {
    case FiguraNumerazione::DieciUnita:
        return 100;
    case FiguraNumerazione::TreUnita:
        return 300;
    case FiguraNumerazione::QuadratiEUnita:
        break;
    }
    // Twelve whole squares and at most 99 loose hundredths, since a full hundred is shown as one
    // more square and leaves the unit empty.
    return 12 * 100 + 99;
}

// What the picture shows, in tenths or hundredths.
int FiguraMostrata(Ambiente& a)
{
    // Reads the widgets and not the task, so the window tests check what is really on the screen.
    // The result is a plain count: 96 on Form18 stands for 9,6, and 270 on Form14 for 2,70.
    int valore = 0;
    for (Riquadro* unita : a.corrente()->findChildren<Riquadro*>())
        valore += unita->colorate();
    // Visibility is asked relative to the screen, so a square counts by its own state even if the
    // window itself is not showing. Squares that are hidden stay in the tree and must add 0.
    for (Segmento* quadrato : a.corrente()->findChildren<Segmento*>())
        valore += quadrato->isVisibleTo(a.corrente()) ? 100 : 0;
    return valore;
}

CasellaRisposta* Casella(Ambiente& a, int i)
{
    // Boxes are found by object name, with i running from 0 to UltimoIndiceCaselle; box i takes
    // term i of the sequence.
    return a.trova<CasellaRisposta>(QStringLiteral("Text1(%1)").arg(i));
}

// The message expected for "1234", a number of four digits typed with no separator. It is compared
// as a whole, line breaks included.
const QString Periodi = QString::fromUtf8(
    "Non hai separato esattamente i periodi.\r\nPuoi farlo utilizzando il punto o lo spazio.\r\nCancella il "
    "numero e riprova.");
} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot whose name ends in
// _data supplies the rows for the slot it is named after.
class TestNumerazioni : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row. The test's local Ambiente has
    // been destroyed by then, so a window still open here was left behind.
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void compito_data();
    void compito();
    void figura_data();
    void figura();
    void ogniPassoPossibile();

    void sequenzaIntera_data();
    void sequenzaIntera();
    void caselleGialle();
    void quadratiDelleUnita();
    void erroriEtestiRifiutati_data();
    void erroriEtestiRifiutati();
    void casellaChiusaNonConta();
    void avantiEsci();
    void posti();
    void schermoGrande();
    void accessibile();
};

void TestNumerazioni::compito_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<Estrazioni>("estrazioni");
    // The two columns differ only on Form13. Here ultima is the last box whose term the picture
    // can show, and fine is the last box the pupil fills. With step 1,9 box 5 holds 9,5 and box 6
    // would need 11,4, so ultima is 5, yet the boxes go on to 18.
    QTest::addColumn<int>("ultima");
    QTest::addColumn<int>("fine");
    QTest::addColumn<QString>("label3");
    QTest::addColumn<QString>("primo");
    QTest::addColumn<QString>("ultimo"); // the term of the last box
    QTest::addColumn<QString>("label4"); // empty: fixed

    // The step is 9 tenths: box 11 holds 99 tenths, and a twelfth step would make 108, more than
    // the ten units can show.
    QTest::newRow("Form12 0,9 ends at box 11") << "Form12" << Estrazioni { 8, 9 } << 11 << 11 << " + 0,9"
                                               << "0"
                                               << "9,9" << QString();
    QTest::newRow("Form12 0,5 uses 19 boxes") << "Form12" << Estrazioni { 4, 9 } << 18 << 18 << " + 0,5"
                                              << "0"
                                              << "9" << QString();
    QTest::newRow("Form12 0,1") << "Form12" << Estrazioni { 0, 9 } << 18 << 18 << " + 0,1"
                                << "0"
                                << "1,8" << QString();
    QTest::newRow("Form13 1,9 to box 18") << "Form13" << Estrazioni { 13, 14 } << 5 << 18 << " + 1,9"
                                          << "0"
                                          << "34,2" << QString();
    // Box 9 holds 9. The term 10 already counts as past the limit on this screen, so the last
    // white box is 9 and not 10.
    QTest::newRow("Form13 a whole step") << "Form13" << Estrazioni { 4, 14 } << 9 << 18 << " + 1"
                                         << "0"
                                         << "18" << QString();
    QTest::newRow("Form13 0,6") << "Form13" << Estrazioni { 0, 14 } << 16 << 18 << " + 0,6"
                                << "0"
                                << "10,8" << QString();
    QTest::newRow("Form14 0,07") << "Form14" << Estrazioni { 0, 3, 6, 9 } << 18 << 18 << " + 0,07"
                                 << "0"
                                 << "1,26" << QString();
    // Box 3 holds 270 hundredths and a fourth step would make 360, beyond the 300 of the three
    // units. Label3 keeps both decimals of the step, while the term itself is compared as a
    // number.
    QTest::newRow("Form14 0,90") << "Form14" << Estrazioni { 1, 3, 8, 9 } << 3 << 3 << " + 0,90"
                                 << "0"
                                 << "2,7" << QString();
    QTest::newRow("Form14 0,25 ends at 3") << "Form14" << Estrazioni { 2, 3, 0, 3 } << 12 << 12 << " + 0,25"
                                           << "0"
                                           << "3" << QString();
    // A draw of 6 gives seven quarters, 1,75. Six steps reach 10,5 and a seventh would reach
    // 12,25, past this screen's limit.
    QTest::newRow("Form15 1,75") << "Form15" << Estrazioni { 2, 4, 6, 7 } << 6 << 6 << " + 1,75"
                                 << "0"
                                 << "10,5" << QString();
    QTest::newRow("Form15 1,00") << "Form15" << Estrazioni { 2, 4, 3, 7 } << 11 << 11 << " + 1,00"
                                 << "0"
                                 << "11" << QString();
    QTest::newRow("Form15 0,45") << "Form15" << Estrazioni { 3, 4, 2, 3 } << 18 << 18 << " + 0,45"
                                 << "0"
                                 << "8,1" << QString();
    QTest::newRow("Form15 0,10") << "Form15" << Estrazioni { 1, 4, 0, 9 } << 18 << 18 << " + 0,10"
                                 << "0"
                                 << "1,8" << QString();
    // The second line of Label4 on the screens that count back; the first line carries the start
    // and the step, so the whole label changes with the draw.
    const QString aiuto = QStringLiteral("\r\nAiutati osservando la parte colorata.");
    // Draws 9 and 10 give 1,2 and 1,1 in that order, not in rising order. Counting back starts at
    // the largest multiple that fits: 8 x 1,2 = 9,6, since nine steps would make 10,8.
    QTest::newRow("Form18 a draw of 10 is 1,2")
        << "Form18" << Estrazioni { 9, 12 } << 8 << 8 << " - 1,2"
        << "9,6"
        << "0"
        << "Parti da 9,6 e completa la numerazione togliendo sempre 1,2" + aiuto;
    QTest::newRow("Form18 1,1") << "Form18" << Estrazioni { 10, 12 } << 9 << 9 << " - 1,1"
                                << "9,9"
                                << "0"
                                << "Parti da 9,9 e completa la numerazione togliendo sempre 1,1" + aiuto;
    QTest::newRow("Form18 whole start")
        << "Form18" << Estrazioni { 4, 12 } << 18 << 18 << " - 0,5"
        << "9"
        << "0"
        << "Parti da 9 e completa la numerazione togliendo sempre 0,5" + aiuto;
    QTest::newRow("Form19 0,25") << "Form19" << Estrazioni { 2, 3, 0, 3 } << 12 << 12 << " - 0,25"
                                 << "3"
                                 << "0"
                                 << "Parti da 3 e completa la numerazione togliendo sempre 0,25" + aiuto;
    QTest::newRow("Form19 0,09") << "Form19" << Estrazioni { 0, 3, 8, 9 } << 18 << 18 << " - 0,09"
                                 << "1,62"
                                 << "0"
                                 << "Parti da 1,62 e completa la numerazione togliendo sempre 0,09" + aiuto;
    // The two labels write the same step differently: " - 0,70" in Label3 but "0,7" in Label4.
    QTest::newRow("Form19 0,70") << "Form19" << Estrazioni { 1, 3, 6, 9 } << 4 << 4 << " - 0,70"
                                 << "2,8"
                                 << "0"
                                 << "Parti da 2,8 e completa la numerazione togliendo sempre 0,7" + aiuto;
}

void TestNumerazioni::compito()
{
    QFETCH(QString, schermo);
    QFETCH(Estrazioni, estrazioni);
    QFETCH(int, ultima);
    QFETCH(int, fine);
    QFETCH(QString, label3);
    QFETCH(QString, primo);
    QFETCH(QString, ultimo);
    QFETCH(QString, label4);

    const RigaNumerazione* riga = TrovaNumerazione(schermo);
    QVERIFY(riga);
    CasualeScriptata casuale;
    // The draws go in before the task is drawn. Finding the queue empty afterwards shows that
    // drawing took all of them, so a row with a pair too many fails.
    Scrivi(casuale, estrazioni);
    const CompitoNumerazione c = DisegnaNumerazione(*riga, casuale);
    QVERIFY(casuale.vuota());
    QCOMPARE(c.UltimaCasella, ultima);
    QCOMPARE(c.fine, fine);
    QCOMPARE(c.label3, label3);
    QCOMPARE(c.label4, label4);
    // Box 0 holds the start and box fine the end, in both directions: 0 and 9,9 for Form12, 9,6
    // and 0 for Form18.
    QCOMPARE(c.atteso(0), Valore(primo));
    QCOMPARE(c.atteso(fine), Valore(ultimo));
}

void TestNumerazioni::figura_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<Estrazioni>("estrazioni");
    QTest::addColumn<int>("casella"); // the box just right; -1: the start
    QTest::addColumn<int>("figura"); // -1: the picture stays as it was

    // The picture runs one term ahead: once box 10 is right it shows term 11, 11 x 9 = 99 tenths.
    // With -1 in the box column the row asks for the picture before any answer, which is the start
    // term.
    QTest::newRow("Form12 start") << "Form12" << Estrazioni { 8, 9 } << -1 << 0;
    QTest::newRow("Form12 before the last box") << "Form12" << Estrazioni { 8, 9 } << 10 << 99;
    QTest::newRow("Form13 1,9 white box 5") << "Form13" << Estrazioni { 13, 14 } << 4 << 95;
    // Term 6 would be 114 tenths, more than the hundred cells, so there is no new picture and the
    // old one stays.
    QTest::newRow("Form13 1,9 yellow box 6") << "Form13" << Estrazioni { 13, 14 } << 5 << -1;
    QTest::newRow("Form13 1,9 late") << "Form13" << Estrazioni { 13, 14 } << 17 << -1;
    QTest::newRow("Form13 1 box 9") << "Form13" << Estrazioni { 4, 14 } << 8 << 90;
    QTest::newRow("Form13 1 yellow box 10") << "Form13" << Estrazioni { 4, 14 } << 9 << -1;
    QTest::newRow("Form14 0,25 full grids") << "Form14" << Estrazioni { 2, 3, 0, 3 } << 11 << 300;
    QTest::newRow("Form15 1,75 seven squares") << "Form15" << Estrazioni { 2, 4, 6, 7 } << 3 << 700;
    QTest::newRow("Form18 1,2 start") << "Form18" << Estrazioni { 9, 12 } << -1 << 96;
    // Counting back from 96 tenths, the first right answer leaves 96 - 12 = 84.
    QTest::newRow("Form18 1,2 first") << "Form18" << Estrazioni { 9, 12 } << 0 << 84;
    QTest::newRow("Form18 1,2 to zero") << "Form18" << Estrazioni { 9, 12 } << 7 << 0;
    QTest::newRow("Form19 0,25 start") << "Form19" << Estrazioni { 2, 3, 0, 3 } << -1 << 300;
    QTest::newRow("Form19 0,25 to zero") << "Form19" << Estrazioni { 2, 3, 0, 3 } << 11 << 0;
}

void TestNumerazioni::figura()
{
    QFETCH(QString, schermo);
    QFETCH(Estrazioni, estrazioni);
    QFETCH(int, casella);
    QFETCH(int, figura);

    CasualeScriptata casuale;
    Scrivi(casuale, estrazioni);
    const CompitoNumerazione c = DisegnaNumerazione(*TrovaNumerazione(schermo), casuale);
    // The starting picture always has a value; after a box it is optional, and value_or turns a
    // missing one into the -1 of the rows.
    if (casella < 0)
        QCOMPARE(c.figuraIniziale(), figura);
    else
        QCOMPARE(c.figuraDopo(casella).value_or(-1), figura);
}

void TestNumerazioni::ogniPassoPossibile()
{
    // Every step every screen can draw: the terms are exact and fit their boxes,
    // and the picture shows the next term whenever it can, never past its cells.
    int compiti = 0;
    for (const RigaNumerazione& riga : FamigliaNumerazioni) {
        for (const Estrazioni& estrazioni : TuttiIPassi(riga.passi)) {
            CasualeScriptata casuale;
            Scrivi(casuale, estrazioni);
            const CompitoNumerazione c = DisegnaNumerazione(riga, casuale);
            QVERIFY(casuale.vuota());
            ++compiti;
            const QByteArray dove = QByteArray(riga.nome) + " step " + QByteArray::number(c.Passo);
            // The value of one cell, a tenth or a hundredth by the screen's denominator.
            // Multiplying it by a count of cells gives a term, as 96 x 0,1 = 9,6.
            const NumeroFisso parte = NumeroFisso::daDecimillesimi(NumeroFisso::Scala / riga.denominatore);
            QVERIFY2(c.fine <= UltimoIndiceCaselle, dove);
            // The zero sits at the end when counting back and at the start when counting on, so
            // one line checks both directions.
            QCOMPARE(c.atteso(riga.indietro ? c.fine : 0), NumeroFisso());
            // Past the last box the next term would leave the picture.
            QVERIFY2(c.UltimaCasella == UltimoIndiceCaselle || (c.UltimaCasella + 1) * c.Passo > riga.limite,
                dove);
            // Ties the picture to the terms before any answer: nothing coloured when counting on,
            // the whole start term when counting back.
            QCOMPARE(parte * qint16(c.figuraIniziale()), c.atteso(0));
            for (int i = 0; i <= c.fine; ++i) {
                QVERIFY2(c.visibile(i), dove);
                const QString testo = Testo(c.atteso(i));
                // Five characters is the maximum length of a box, as posti checks; a longer term
                // could not be typed at all.
                QVERIFY2(testo.size() <= 5, qPrintable(testo));
                // The round trip through text must give the same number, or a pupil who copies the
                // right term exactly would be marked wrong.
                QCOMPARE(Valore(testo), c.atteso(i));
                if (i > 0)
                    QCOMPARE(riga.indietro ? c.atteso(i - 1) - c.atteso(i) : c.atteso(i) - c.atteso(i - 1),
                        c.passo());
                // The last box has no term after it, so asking for the picture of box fine + 1
                // would make no sense.
                if (i == c.fine)
                    break;
                const std::optional<int> figura = c.figuraDopo(i);
                // A new picture exists exactly when the next box is not yellow. On Form13 with
                // step 1,9 that holds for i up to 4 and stops at 5, because box 6 is yellow.
                QCOMPARE(figura.has_value(), !c.gialla(i + 1));
                if (figura) {
                    QCOMPARE(parte * qint16(*figura), c.atteso(i + 1));
                    QVERIFY2(*figura <= Capienza(riga.figura), dove);
                }
            }
            for (int i = c.fine + 1; i <= UltimoIndiceCaselle; ++i)
                QVERIFY2(!c.visibile(i), dove);
        }
    }
    // The terms follow the six screens: Form12, Form13, Form14, Form15, Form18 and Form19, 105
    // tasks in all. A changed screen or step count shows up here even when every single task
    // passes.
    QCOMPARE(compiti, 9 + 14 + 21 + 28 + 12 + 21);
}

void TestNumerazioni::sequenzaIntera_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<Estrazioni>("estrazioni");
    QTest::addColumn<QString>("label3");
    QTest::addColumn<QString>("istruzione"); // the first line of Label4
    QTest::addColumn<QColor>("sfondo");
    // What is typed, box by box. Spellings are mixed on purpose of the check, as "0,50" beside
    // "1,5" and "2,00" beside "3": answers are judged by value.
    QTest::addColumn<QStringList>("termini");

    QTest::newRow("Form12 0,9")
        << "Form12" << Estrazioni { 8, 9 } << " + 0,9"
        << "Parti da 0 e completa la numerazione aggiungendo sempre il numero richiesto nella casella verde."
        << QColor(0x80, 0xFF, 0xFF)
        << QStringList { "0", "0,9", "1,8", "2,7", "3,6", "4,5", "5,4", "6,3", "7,2", "8,1", "9", "9,9" };
    QTest::newRow("Form14 0,25 across the units")
        << "Form14" << Estrazioni { 2, 3, 0, 3 } << " + 0,25"
        << "Parti da 0 e completa la numerazione aggiungendo sempre il numero richiesto nella casella verde."
        << QColor(0xC0, 0xFF, 0xC0)
        << QStringList { "0", "0,25", "0,50", "0,75", "1", "1,25", "1,5", "1,75", "2,00", "2,25", "2,5",
               "2,75", "3" };
    QTest::newRow("Form15 1,75")
        << "Form15" << Estrazioni { 2, 4, 6, 7 } << " + 1,75"
        << "Parti da 0 e completa la numerazione aggiungendo sempre il numero richiesto "
           "nella casella verde."
        << QColor(0xFF, 0xC0, 0xFF) << QStringList { "0", "1,75", "3,5", "5,25", "7", "8,75", "10,5" };
    QTest::newRow("Form18 1,2 back to zero")
        << "Form18" << Estrazioni { 9, 12 } << " - 1,2"
        << "Parti da 9,6 e completa la numerazione togliendo sempre 1,2" << QColor(0x80, 0xFF, 0xFF)
        << QStringList { "9,6", "8,4", "7,2", "6", "4,8", "3,6", "2,4", "1,2", "0" };
    QTest::newRow("Form19 0,09 across a unit")
        << "Form19" << Estrazioni { 0, 3, 8, 9 } << " - 0,09"
        << "Parti da 1,62 e completa la numerazione togliendo sempre 0,09" << QColor(0xC0, 0xFF, 0xC0)
        << QStringList { "1,62", "1,53", "1,44", "1,35", "1,26", "1,17", "1,08", "0,99", "0,90", "0,81",
               "0,72", "0,63", "0,54", "0,45", "0,36", "0,27", "0,18", "0,09", "0" };
}

// Plays a whole task through the window. Box i must accept its term, close, open box i + 1 and
// move the picture on; only the last box enables BottoneAvanti.
void TestNumerazioni::sequenzaIntera()
{
    QFETCH(QString, schermo);
    QFETCH(Estrazioni, estrazioni);
    QFETCH(QString, label3);
    QFETCH(QString, istruzione);
    QFETCH(QColor, sfondo);
    QFETCH(QStringList, termini);

    Ambiente a;
    Scrivi(a.casuale, estrazioni); // the step only: these screens keep their colour
    QVERIFY(a.apri(schermo));
    QVERIFY(a.casuale.vuota());
    QCOMPARE(a.corrente()->sfondo(), sfondo);
    QCOMPARE(a.trova<QLabel>("Label3")->text(), label3);
    QCOMPARE(a.trova<QLabel>("Label4")->text().section("\r\n", 0, 0), istruzione);
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    // The start term has a box too, so the index of the last box is one less than the number of
    // terms: 12 terms on Form12 end at box 11.
    const int fine = int(termini.size()) - 1;
    for (int i = 0; i <= UltimoIndiceCaselle; ++i) {
        // Boxes past the end of the sequence are hidden, and of the visible ones only the first is
        // open, which forces the pupil to answer in order.
        QCOMPARE(Casella(a, i)->isVisibleTo(a.corrente()), i <= fine);
        QCOMPARE(Casella(a, i)->isEnabled(), i == 0);
    }
    QVERIFY(Casella(a, 0)->hasFocus());
    auto figuraAttesa = [&](int i) { return Valore(termini[i]); };
    // FiguraMostrata gives a bare count, so it needs the value of one cell to be compared with a
    // term: a hundredth on Form14, Form15 and Form19, a tenth on the others.
    const NumeroFisso unita = NumeroFisso::daDecimillesimi(
        NumeroFisso::Scala / (schermo == "Form14" || schermo == "Form15" || schermo == "Form19" ? 100 : 10));
    QCOMPARE(unita * qint16(FiguraMostrata(a)), figuraAttesa(0));

    for (int i = 0; i <= fine; ++i) {
        DigitaEInvia(Casella(a, i), termini[i]);
        QCOMPARE(a.programma.stato.ContaEsatti.valore(), i + 1);
        // After an answer the label has a space before the number, while an untouched or reset
        // counter reads "0" without one.
        QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " " + QString::number(i + 1));
        QVERIFY(a.trova<Immagine>("ComandoIconaSi")->isVisible());
        QVERIFY(!Casella(a, i)->isEnabled());
        // The box keeps the text as it was typed, not a tidied form: "2,00" stays "2,00".
        QCOMPARE(Casella(a, i)->text(), termini[i]);
        if (i < fine) {
            QVERIFY(Casella(a, i + 1)->isEnabled());
            QVERIFY(Casella(a, i + 1)->hasFocus());
            QVERIFY(!avanti->isEnabled());
            // The picture shows the term the pupil is to write next.
            QCOMPARE(unita * qint16(FiguraMostrata(a)), figuraAttesa(i + 1));
        }
    }
    QVERIFY(avanti->isEnabled());
    QVERIFY(a.suoni.suonati.isEmpty()); // a right term plays no sound
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), "0");
    QVERIFY(a.messaggi.boxes.isEmpty());
}

void TestNumerazioni::caselleGialle()
{
    // Step 1,9: the boxes past 9,5 are yellow and the picture stops helping there.
    Ambiente a;
    Scrivi(a.casuale, { 13, 14 });
    QVERIFY(a.apri("Form13"));
    for (int i = 0; i <= UltimoIndiceCaselle; ++i) {
        QVERIFY(Casella(a, i)->isVisibleTo(a.corrente()));
        const QColor atteso = i > 5 ? QColor(0xFF, 0xFF, 0x00) : QColor(Qt::white);
        // Both palette groups are checked because a box is disabled before and after its turn and
        // enabled during it; the colour must not change with that.
        QCOMPARE(Casella(a, i)->palette().color(QPalette::Disabled, QPalette::Base), atteso);
        QCOMPARE(Casella(a, i)->palette().color(QPalette::Active, QPalette::Base), atteso);
    }
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    for (int i = 0; i <= UltimoIndiceCaselle; ++i) {
        // Box i holds i x 19 tenths, and a tenth is 1000 ten-thousandths: box 18 gives 342000,
        // which is 34,2.
        const NumeroFisso termine = NumeroFisso::daDecimillesimi(qint64(i) * 19 * 1000);
        DigitaEInvia(Casella(a, i), Testo(termine));
        QCOMPARE(a.programma.stato.ContaEsatti.valore(), i + 1);
        // After box i the picture shows term i + 1, but it stops at term 5: 5 x 19 = 95 tenths
        // from box 4 on, though right answers go on counting.
        QCOMPARE(FiguraMostrata(a), std::min(i + 1, 5) * 19);
        QCOMPARE(avanti->isEnabled(), i == UltimoIndiceCaselle);
    }
    QCOMPARE(Casella(a, 18)->text(), "34,2");

    // The next task is white again where its own step allows.
    Scrivi(a.casuale, { 0, 14 }); // 0,6: white to box 16
    // The click draws the next task at once, so its step had to be queued before it.
    QTest::mouseClick(avanti, Qt::LeftButton);
    QVERIFY(a.casuale.vuota());
    QCOMPARE(FiguraMostrata(a), 0);
    for (int i = 0; i <= UltimoIndiceCaselle; ++i) {
        // The same boxes are used again, so text and colour of the old task must be cleared. Boxes
        // 6 to 16 turn from yellow to white, as 16 x 0,6 = 9,6 still fits.
        QVERIFY(Casella(a, i)->text().isEmpty());
        QCOMPARE(Casella(a, i)->palette().color(QPalette::Base),
            i > 16 ? QColor(0xFF, 0xFF, 0x00) : QColor(Qt::white));
    }
}

void TestNumerazioni::quadratiDelleUnita()
{
    Ambiente a;
    Scrivi(a.casuale, { 2, 4, 6, 7 }); // 1,75
    QVERIFY(a.apri("Form15"));
    for (const char* termine : { "0", "1,75", "3,5", "5,25" })
        DigitaEInvia(Casella(a, a.programma.stato.ContaEsatti.valore()), termine);
    // The next term is 7: seven whole squares and no hundredths.
    int quadrati = 0;
    for (int j = 0; j < 12; ++j)
        quadrati += a.trova<Segmento>(QStringLiteral("Picture2(%1)").arg(j))->isVisibleTo(a.corrente());
    QCOMPARE(quadrati, 7);
    // Squares count from 0, so index 6 is the seventh.
    QVERIFY(a.trova<Segmento>("Picture2(6)")->isVisibleTo(a.corrente()));
    QCOMPARE(a.trova<Riquadro>("Picture1(0)")->colorate(), 0);
    DigitaEInvia(Casella(a, 4), "7");
    // The next term is 8,75: eight whole squares and 75 hundredths in the single unit.
    QCOMPARE(a.trova<Riquadro>("Picture1(0)")->colorate(), 75);
}

void TestNumerazioni::erroriEtestiRifiutati_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("messaggio"); // empty: no box
    QTest::addColumn<bool>("errato");
    // Texts for box 1, whose right term is 0,9. Only a readable number of the wrong value counts
    // as an error; text that cannot be read, or that is empty, leaves both counters alone.
    QTest::newRow("wrong") << "1,9" << QString() << true;
    // The comparison is exact: on a screen that works in tenths, one hundredth too much is still
    // wrong.
    QTest::newRow("wrong by a hundredth") << "0,91" << QString() << true;
    QTest::newRow("right with zeros") << "0,900" << QString() << false;
    QTest::newRow("four digits") << "1234" << Periodi << false;
    QTest::newRow("letters") << "a"
                             << "Hai inserito dei caratteri errati nel numero.\r\nCancellalo e riprova."
                             << false;
    QTest::newRow("two commas") << "0,9,"
                                << "Hai inserito due virgole.\r\nCancella il numero e riprova." << false;
    QTest::newRow("lone comma") << "," << QString() << false;
    QTest::newRow("empty") << "" << QString() << false;
}

void TestNumerazioni::erroriEtestiRifiutati()
{
    QFETCH(QString, testo);
    QFETCH(QString, messaggio);
    QFETCH(bool, errato);

    Ambiente a;
    Scrivi(a.casuale, { 8, 9 });
    QVERIFY(a.apri("Form12"));
    DigitaEInvia(Casella(a, 0), "0");
    CasellaRisposta* casella = Casella(a, 1);
    DigitaEInvia(casella, testo);
    // Right is what remains when the text is neither wrong, nor refused with a message, nor one of
    // the two texts that are ignored without one.
    const bool esatto = !errato && messaggio.isEmpty() && !testo.isEmpty() && testo != ",";
    QCOMPARE(a.programma.stato.ContaErrati.valore(), errato ? 1 : 0);
    // Box 0 was answered first to open box 1, so the count starts from 1 and not from 0.
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), esatto ? 2 : 1);
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), errato ? " 1" : "0");
    QCOMPARE(a.trova<Immagine>("ComandoIconaNo")->isVisible(), errato);
    QCOMPARE(a.suoni.suonati, errato ? QStringList { "no" } : QStringList {});
    VerificaMessaggio(a, messaggio);
    QCOMPARE(casella->isEnabled(), !esatto);
    QCOMPARE(casella->text(), testo);
    if (!esatto) {
        QVERIFY(casella->hasFocus());
        // The picture still shows 9 tenths, the term awaited in box 1, because only a right answer
        // moves it on.
        QCOMPARE(FiguraMostrata(a), 9);
        // Then the right term goes on as usual.
        DigitaEInvia(casella, "0,9");
        QVERIFY(!casella->isEnabled());
        QVERIFY(Casella(a, 2)->hasFocus());
    }
    // Both ways end here with box 1 right, at once or after the correction, so the picture shows
    // term 2, 18 tenths.
    QCOMPARE(FiguraMostrata(a), 18);
}

void TestNumerazioni::casellaChiusaNonConta()
{
    Ambiente a;
    Scrivi(a.casuale, { 4, 9 });
    QVERIFY(a.apri("Form12"));
    DigitaEInvia(Casella(a, 0), "0");
    // A box already right, and a box not yet open, take no Enter.
    for (int i : { 0, 2, 18 }) {
        QTest::keyClick(Casella(a, i), Qt::Key_Return);
        QTest::keyClick(Casella(a, i), Qt::Key_Enter);
    }
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    // The release of an Enter pressed elsewhere is not an answer.
    CasellaRisposta* casella = Casella(a, 1);
    // The right term is in the box, but a release without its press must not confirm it. Press and
    // release are then sent apart to show which of the two does.
    QTest::keyClicks(casella, "0,5");
    QTest::keyRelease(casella, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QTest::keyPress(casella, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1); // on the release, not the press
    QTest::keyRelease(casella, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 2);
    // The box holds five characters.
    DigitaEInvia(Casella(a, 2), "1,0000001");
    // The box cuts the input at five characters, and "1,000" equals term 2 of step 0,5, so the
    // shortened text is counted as right.
    QCOMPARE(Casella(a, 2)->text(), "1,000");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 3);
}

void TestNumerazioni::avantiEsci()
{
    Ambiente a;
    Scrivi(a.casuale, { 1, 3, 8, 9 }); // 0,90: four boxes
    QVERIFY(a.apri("Form14"));
    ScegliVoce(a.corrente(), "MenuInformazioni");
    QCOMPARE(a.messaggi.boxes.size(), 1);
    QCOMPARE(a.messaggi.boxes[0].icona, Icona::Informazione);
    for (const char* termine : { "0", "0,9", "1,80", "2,7" })
        DigitaEInvia(Casella(a, a.programma.stato.ContaEsatti.valore()), termine);
    // After the last box there is no next term, so the picture stays at the 2,7 just written.
    QCOMPARE(FiguraMostrata(a), 270);
    ScegliVoce(a.corrente(), "MenuAzzera");
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), "0");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);

    // Clearing the counters leaves BottoneAvanti usable; the new draws must be queued before the
    // click.
    Scrivi(a.casuale, { 0, 3, 0, 9 }); // 0,01
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("Label3")->text(), " + 0,01");
    QCOMPARE(FiguraMostrata(a), 0);
    QVERIFY(!a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    QVERIFY(Casella(a, 0)->isEnabled() && Casella(a, 0)->hasFocus());
    // Step 0,01 uses all nineteen boxes, so those hidden by the four-box task must come back, and
    // box 3 must lose its old "2,7" and be closed again.
    QVERIFY(Casella(a, 18)->isVisibleTo(a.corrente()));
    QVERIFY(!Casella(a, 3)->isEnabled());
    QVERIFY(Casella(a, 3)->text().isEmpty());

    // Replies are queued before the menu choice because the question is answered while the choice
    // is being handled. A no keeps Form14 open; a yes leads to FormMenuGrafici.
    a.messaggi.risposte.enqueue(false);
    ScegliVoce(a.corrente(), "mnuEsci");
    QCOMPARE(a.corrente()->objectName(), "Form14");
    a.messaggi.risposte.enqueue(true);
    a.casuale.intero(0, 18);
    ScegliVoce(a.corrente(), "mnuEsci");
    EliminaRinviati();
    QCOMPARE(a.messaggi.boxes.last().testo, QString::fromUtf8("Vuoi tornare al menù?"));
    QCOMPARE(a.corrente()->objectName(), "FormMenuGrafici");
}

void TestNumerazioni::posti()
{
    // At 800 x 600 every control stands at its twips / 15.
    Ambiente a;
    Scrivi(a.casuale, { 0, 14 });
    QVERIFY(a.apri("Form13"));
    // Fifteen twips make a pixel at this size, and the integer division drops the remainder: 1305
    // becomes 87, and 200 becomes 13.
    auto pixel = [](QRect t) { return QRect(t.left() / 15, t.top() / 15, t.width() / 15, t.height() / 15); };
    QCOMPARE(a.trova<QLabel>("Label3")->geometry(), pixel({ 240, 4440, 1305, 540 }));
    QCOMPARE(Casella(a, 0)->geometry(), pixel({ 1800, 4440, 1305, 540 }));
    QCOMPARE(Casella(a, 3)->geometry(), pixel({ 6480, 4440, 1305, 540 }));
    // Label3 takes the first of five places in the top row, so box 3 ends that row and box 4
    // starts the next, 720 twips lower.
    QCOMPARE(Casella(a, 4)->geometry(), pixel({ 240, 5160, 1305, 540 }));
    QCOMPARE(Casella(a, 18)->geometry(), pixel({ 6480, 6600, 1305, 540 }));
    QCOMPARE(a.trova<QLabel>("Label4")->geometry(), pixel({ 240, 7200, 9015, 735 }));
    QCOMPARE(a.trova<QWidget>("BottoneAvanti")->geometry(), pixel({ 9480, 6960, 1935, 975 }));
    QCOMPARE(a.trova<QWidget>("EtichettaEsatti")->geometry(), pixel({ 10440, 5730, 975, 615 }));
    QCOMPARE(a.trova<QWidget>("Picture1(0)")->geometry(), pixel({ 200, 200, 2010, 1935 }));
    QCOMPARE(a.trova<QWidget>("Picture1(9)")->geometry(), pixel({ 9000, 2400, 2010, 1935 }));
    QCOMPARE(Casella(a, 0)->maxLength(), 5);
    QCOMPARE(Casella(a, 0)->font().pixelSize(), 21);

    Scrivi(a.casuale, { 0, 3, 0, 9 });
    QVERIFY(a.apri("Form14"));
    auto* unita = a.trova<Riquadro>("Picture1(2)");
    QCOMPARE(unita->geometry(), pixel({ 6840, 120, 3000, 3000 }));
    // Cell 13 of a unit: column 1, row 3.
    QCOMPARE(unita->cellaInPixel(13), pixel({ 300, 900, 292, 300 }));
    Scrivi(a.casuale, { 2, 4, 0, 7 });
    QVERIFY(a.apri("Form15"));
    QCOMPARE(a.trova<QWidget>("Picture2(11)")->geometry(), pixel({ 2280, 3360, 975, 975 }));
    QCOMPARE(a.trova<QWidget>("Picture1(0)")->geometry(), pixel({ 3480, 600, 3000, 3000 }));
}

void TestNumerazioni::schermoGrande()
{
    Ambiente a;
    Scrivi(a.casuale, { 1, 3, 0, 9 }); // 0,10
    QVERIFY(a.apri("Form14"));
    for (const char* termine : { "0", "0,1", "0,2" })
        DigitaEInvia(Casella(a, a.programma.stato.ContaEsatti.valore()), termine);
    a.navigatore.finestra()->resize(1920, 1080);
    Tela* tela = a.corrente()->tela();
    // The smaller ratio wins: 1080 / 600 = 1.8 against 1920 / 800 = 2.4, so the whole screen still
    // fits.
    QCOMPARE(tela->scala(), 1.8);
    for (int u = 0; u < 3; ++u) {
        auto* unita = a.trova<Riquadro>(QStringLiteral("Picture1(%1)").arg(u));
        QCOMPARE(unita->geometry(), tela->inPixel({ 120 + 3360 * u, 120, 3000, 3000 }));
        // Each cell where its own twips fall on the screen: no drift across the unit.
        for (int k = 0; k < 100; ++k) {
            const QRect twips(120 + 3360 * u + 300 * (k / 10), 120 + 300 * (k % 10), 292, 300);
            // cellaInPixel is relative to the unit, so the unit's position is added before
            // comparing with a rectangle of the whole screen. Rounding each cell from its own
            // twips keeps errors from adding up.
            QCOMPARE(unita->cellaInPixel(k).translated(unita->pos()), tela->inPixel(twips));
        }
        // Columns of cells stand on one pitch, within a pixel of 36.
        for (int k = 10; k < 100; k += 10) {
            const int passo = unita->cellaInPixel(k).left() - unita->cellaInPixel(k - 10).left();
            // A pitch of 300 twips is 20 pixels, and 20 x 1.8 = 36.
            QVERIFY(passo == 36);
        }
    }
    // Three right answers with step 0,10 make the next term 0,30, thirty cells: the first three
    // columns of the first unit.
    QCOMPARE(FiguraMostrata(a), 30);
    // The painted picture shows exactly the coloured cells: yellow in cell 29, white in 30.
    QApplication::processEvents();
    auto* unita = a.trova<Riquadro>("Picture1(0)");
    const QImage immagine = unita->grab().toImage();
    QCOMPARE(immagine.pixelColor(unita->cellaInPixel(29).center()), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(immagine.pixelColor(unita->cellaInPixel(30).center()), QColor(Qt::white));
    QCOMPARE(Casella(a, 3)->geometry(), tela->inPixel({ 6480, 4560, 1305, 540 }));
    QCOMPARE(Casella(a, 3)->font().pixelSize(), 37);
    QVERIFY(Casella(a, 3)->hasFocus());
}

void TestNumerazioni::accessibile()
{
    Ambiente a;
    Scrivi(a.casuale, { 9, 12 });
    QVERIFY(a.apri("Form18"));
    QAccessibleInterface* casella = QAccessible::queryAccessibleInterface(Casella(a, 0));
    QCOMPARE(casella->text(QAccessible::Name), "Termine 1");
    QVERIFY(casella->editableTextInterface());
    QCOMPARE(
        QAccessible::queryAccessibleInterface(a.trova<QLabel>("Label3"))->text(QAccessible::Name), " - 1,2");
    QAccessibleInterface* unita = QAccessible::queryAccessibleInterface(a.trova<QWidget>("Picture1(8)"));
    QCOMPARE(unita->text(QAccessible::Name), QString::fromUtf8("Unità 9"));
    // The start, 9,6, fills nine units and six tenths of the tenth; index 8 is the ninth unit, so
    // it is full. After the first answer 8,4 is left: eight full units and four tenths in this
    // one.
    QCOMPARE(unita->text(QAccessible::Description), "10 decimi colorati su 10");
    // A screen reader types the term and confirms it.
    casella->editableTextInterface()->insertText(0, "9,6");
    QTest::keyClick(Casella(a, 0), Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(unita->text(QAccessible::Description), "4 decimi colorati su 10");
}

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestNumerazioni)
#include "tst_numerazioni.moc"
