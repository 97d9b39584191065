/*
 * Checks two exercises on place values: FormSimb gives places with their digits and asks for the
 * number, FormeqL gives an amount in one unit and asks for it in another. The tables and
 * CambioAtteso state the expected rules separately from the generators, which are compared with
 * them on chosen rows and on every possible equivalence. The screen tests script the draws in the
 * order they are made: the menu's colour if the menu is opened first, the screen's colour, the
 * task, and a sound for a right answer. They then type answers and read labels, counts, sounds and
 * positions.
 */
#include "ambiente.h"
#include "calculation/cifreposti.h"
#include "calculation/equivalenze.h"
#include "controlli.h"
#include "tela.h"
#include "testonumero.h"

#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QToolButton>

namespace {
// FormSimb's draws: the pattern, then one digit for each place it names.
void ScriviCifrePosti(CasualeScriptata& casuale, int schema, const QList<int>& cifre)
{
    // Patterns and digits are given from 1 and drawn from 0. A digit is one of nine, 1 to 9, so a
    // named place never holds a zero. Pattern 13 with 3 and 4 queues 12 of 30, 2 of 9 and 3 of 9.
    casuale.intero(schema - 1, 30);
    for (int cifra : cifre)
        casuale.intero(cifra - 1, 9);
}

// The kinds of number of each starting unit, and the units asked for, as the exercise lists them.
struct TipoAtteso {
    // The number of a task is k / divisore, with k from 1 to valori: { 999, 10 } goes from 0,1 to
    // 99,9.
    int valori;
    int divisore;
};
// Used for k and h. A kind is its position in the list counted from 1, and the length of the list
// is the range of the draw. The order and the repeated { 99, 100 } therefore matter: without one
// of them the later kinds would shift.
const QList<TipoAtteso> TabellaA { { 9, 1 }, { 99, 1 }, { 99, 10 }, { 99, 100 }, { 99, 100 }, { 999, 10 },
    { 999, 100 }, { 9, 10 }, { 9, 100 } };
// Used for da, u and d. Kind 3 is a whole number up to 999 here and tenths up to 9,9 in TabellaA,
// so a kind has a meaning only together with its starting unit.
const QList<TipoAtteso> TabellaB { { 9, 1 }, { 99, 1 }, { 999, 1 }, { 99, 10 }, { 99, 100 }, { 99, 100 },
    { 999, 10 }, { 999, 100 }, { 9, 10 }, { 9, 100 } };
const QList<TipoAtteso> TabellaC { { 9, 1 }, { 99, 1 }, { 999, 1 }, { 99, 10 } };
// Used for m, with whole numbers only: m 1 = u is already 0,001, the three decimals that an answer
// may have.
const QList<TipoAtteso> TabellaD { { 9, 1 }, { 99, 1 }, { 999, 1 } };
const QList<QList<TipoAtteso>> TipiPerUnita { TabellaA, TabellaA, TabellaB, TabellaB, TabellaB, TabellaC,
    TabellaD };
// The order is that of the draw and not of size: h has k last, and c and m have d last. Each unit
// is also among its own targets, so "h 45 = h" is a possible task.
const QList<QStringList> MetePerUnita { { "k", "h", "da", "u" }, { "h", "da", "u", "k" }, { "h", "da", "u" },
    { "da", "u", "d", "c", "m" }, { "u", "d", "c", "m" }, { "u", "c", "m", "d" }, { "u", "c", "m", "d" } };
const QStringList Unita { "k", "h", "da", "u", "d", "c", "m" };

// The first change of the number shown, by starting unit and target: the kinds it
// applies to and the power of ten.
struct Cambio {
    // Kinds counted from 1, as in the tables. An empty set means that the number is shown as
    // drawn.
    QSet<int> tipi;
    int potenza;
};
Cambio CambioAtteso(int partenza, const QString& meta)
{
    // The kinds of TabellaB that are in hundredths. For a target one step larger they are shown
    // ten times bigger, so that the answer keeps to two decimals: da 0,05 becomes da 0,5, which is
    // h 0,05 and not h 0,005.
    const QSet<int> centesimi { 5, 6, 8, 10 };
    if ((partenza == 2 && meta == "h") || (partenza == 3 && meta == "da") || (partenza == 4 && meta == "u"))
        return { centesimi, 1 };
    // From c to u there are two steps, so here the tenths are made bigger as well: c 3,7 becomes c
    // 37, which is u 0,37 and not u 0,037.
    if (partenza == 5 && meta == "u")
        return { { 4 }, 1 };
    // Towards smaller units the whole numbers up to 999 shrink instead. From u to m u 999 becomes
    // u 9,99, and the answer is 9.990 instead of 999.000. The pairs below need one power less: u
    // 999 to c is shown as u 99,9, which is 9.990 again.
    if (partenza == 3 && meta == "m")
        return { { 3 }, -2 };
    if ((partenza == 2 && meta == "u") || (partenza == 3 && meta == "c") || (partenza == 4 && meta == "c")
        || (partenza == 4 && meta == "m") || (partenza == 5 && meta == "m"))
        return { { 3 }, -1 };
    return {};
}

// Queues the four draws of an equivalence in their order: start, kind, number, target. tipo and k
// are counted from 1 and lowered for the draw, while partenza and meta are indices from 0. tipo
// and meta must fit the lists of that start, whose lengths also serve as the ranges of the draws.
void ScriviEquivalenza(CasualeScriptata& casuale, int partenza, int tipo, int k, int meta)
{
    const QList<TipoAtteso>& tipi = TipiPerUnita[partenza];
    casuale.intero(partenza, 7);
    casuale.intero(tipo - 1, int(tipi.size()));
    casuale.intero(k - 1, tipi[tipo - 1].valori);
    casuale.intero(meta, int(MetePerUnita[partenza].size()));
}

// Works in whole numbers so that no rounding enters the checks. An exponent of 0 or less gives 1,
// which is why callers turn a negative power round before they pass it.
qint64 Potenza(int esponente)
{
    qint64 p = 1;
    while (esponente-- > 0)
        p *= 10;
    return p;
}

NumeroFisso Valore(const QString& testo)
{
    const std::optional<NumeroFisso> valore = LeggiNumero(testo);
    // Text that cannot be read becomes -1. No task has a negative answer, so a failed reading ends
    // as a failed comparison.
    return valore ? *valore : NumeroFisso::daIntero(-1);
}

QString Scritto(NumeroFisso valore)
{
    return FormattaNumero(valore, Formato::Migliaia, Formato::MigliaiaDecimali);
}

std::array<QString, 7> Simboli()
{
    std::array<QString, 7> nomi;
    for (std::size_t i = 0; i < nomi.size(); ++i)
        nomi[i] = Unita[int(i)];
    return nomi;
}

// Twips to pixels at a scale, edge by edge, as the canvas rounds.
QRect PixelDi(QRect twips, double scala = 1.0)
{
    auto px = [scala](int t) { return int(std::lround(t * scala / 15.0)); };
    // The size is the distance between two rounded edges. At scale 1.8 a left of 480 and a width
    // of 10455 run from 57.6 to 1312.2, so from 58 to 1312 and 1254 wide, where the width alone,
    // 1254.6, would round to 1255.
    return { px(twips.left()), px(twips.top()), px(twips.left() + twips.width()) - px(twips.left()),
        px(twips.top() + twips.height()) - px(twips.top()) };
}

// Opens an exercise from its button on "Esercizi con solo numeri"; the menu's colour
// and the screen's draws must be scripted first.
bool ApriDalMenu(Ambiente& a, const QString& bottone)
{
    if (!a.apri("FormMenuNumeri"))
        return false;
    auto* comando = a.trova<QAbstractButton>(bottone);
    // A button that is missing or disabled counts as a failure to open, so the caller's QVERIFY
    // stops the test before a null pointer is clicked.
    if (!comando || !comando->isEnabled())
        return false;
    QTest::mouseClick(comando, Qt::LeftButton);
    EliminaRinviati();
    return true;
}

// The draws of one task of either screen, given as (index, out of) pairs.
void Scrivi(CasualeScriptata& casuale, const QList<QPoint>& estrazioni)
{
    for (const QPoint& e : estrazioni)
        casuale.intero(e.x(), e.y());
}

QString Compito(Ambiente& a)
{
    // The two screens keep the task in labels with different names, so the screen on show decides
    // which one is read.
    const QString nome = a.corrente()->objectName() == "FormSimb" ? "EtichettaNumero" : "Label3";
    return a.trova<QLabel>(nome)->text();
}
} // namespace

// The slots that need a screen build their own Ambiente, so scripts, counts and settings start
// afresh in each test and each data row.
class TestUnitaMisura : public QObject {
    Q_OBJECT
private slots:
    // Reports a window left open by the test or row that has just ended.
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void cifrePosti_data();
    void cifrePosti();
    void equivalenza_data();
    void equivalenza();
    void equivalenzeTutte();
    void dalMenuAlVerdetto_data();
    void dalMenuAlVerdetto();
    void erroriPoiEsattaPoiAvanti_data();
    void erroriPoiEsattaPoiAvanti();
    void testoRifiutatoNonConta_data();
    void testoRifiutatoNonConta();
    void lunghezzaMassima_data();
    void lunghezzaMassima();
    void rispostaSulRilascio();
    void nomiPosizioni();
    void posti_data();
    void posti();
    void equivalenzaLungaSta();
    void didascaliaDelMenu_data();
    void didascaliaDelMenu();
};

void TestUnitaMisura::cifrePosti_data()
{
    QTest::addColumn<int>("schema");
    QTest::addColumn<QList<int>>("cifre");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("valore");

    // The places of every pattern, each given the digits 1, 2, 3 in order.
    const QStringList posti { "uk", "h", "da", "u", "d", "c", "m" };
    // A pattern's number is its position here plus 1. The repeats are part of the list: "u d c" is
    // both 25 and 26, "c m" both 20 and 30. Removing one would shift the numbers after it and
    // leave fewer than the 30 that are drawn from.
    const QStringList schemi { "uk", "h", "da", "u", "d", "c", "m", "uk h", "uk da", "h da", "h u", "da u",
        "da d", "da c", "u d", "u c", "u m", "d c", "d m", "c m", "h u d", "da u d", "da d c", "da u c",
        "u d c", "u d c", "u d m", "d c m", "da d m", "c m" };
    // The worth of each place in thousandths, in the same order as posti, so that one index serves
    // both lists.
    const QList<qint64> millesimi { 1000000, 100000, 10000, 1000, 100, 10, 1 };
    for (int s = 0; s < schemi.size(); ++s) {
        QString testo;
        QList<int> cifre;
        qint64 valore = 0;
        // Builds the task line and its value side by side. Pattern 24 is "da u c": with 1, 2 and 3
        // the line is "  da 1  u 2  c 3" and the value 10000 + 2000 + 30 = 12030 thousandths,
        // which is 12,03.
        for (const QString& posto : schemi[s].split(' ')) {
            // The digit is the count so far plus one, so the places of a pattern get different
            // digits and two places swapped by the generator would change the value.
            const int cifra = int(cifre.size()) + 1;
            cifre << cifra;
            testo += "  " + posto + " " + QString::number(cifra);
            valore += cifra * millesimi[posti.indexOf(posto)];
        }
        QTest::addRow("pattern %d", s + 1)
            << s + 1 << cifre << testo << Scritto(NumeroFisso::daMillesimi(valore));
    }
    // The worked examples.
    QTest::newRow("tens and tenths") << 13 << QList<int> { 3, 4 } << "  da 3  d 4"
                                     << "30,4";
    QTest::newRow("thousands only") << 1 << QList<int> { 4 } << "  uk 4"
                                    << "4.000";
    QTest::newRow("thousandths only") << 7 << QList<int> { 5 } << "  m 5"
                                      << "0,005";
    QTest::newRow("units and thousandths") << 17 << QList<int> { 2, 5 } << "  u 2  m 5"
                                           << "2,005";
    QTest::newRow("tens, units, hundredths") << 24 << QList<int> { 3, 5, 7 } << "  da 3  u 5  c 7"
                                             << "35,07";
    QTest::newRow("all nines") << 8 << QList<int> { 9, 9 } << "  uk 9  h 9"
                               << "9.900";
}

void TestUnitaMisura::cifrePosti()
{
    QFETCH(int, schema);
    QFETCH(QList<int>, cifre);
    QFETCH(QString, testo);
    QFETCH(QString, valore);
    CasualeScriptata casuale;
    ScriviCifrePosti(casuale, schema, cifre);
    const CompitoCifrePosti compito = DisegnaCifrePosti(casuale);
    QCOMPARE(compito.schema, schema);
    QCOMPARE(compito.testo, testo);
    QCOMPARE(Scritto(compito.valore), valore);
    // The text above could match even if the fixed number held more digits than are written, so
    // the written value is read back and compared exactly as well.
    QCOMPARE(compito.valore, Valore(valore));
    QVERIFY(casuale.vuota());
}

void TestUnitaMisura::equivalenza_data()
{
    QTest::addColumn<int>("partenza");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("meta");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");

    QTest::newRow("da 4,5 = u") << 2 << 4 << 45 << 2 << "da 4,5 = u "
                                << "45";
    QTest::newRow("same unit") << 1 << 2 << 45 << 0 << "h 45 = h "
                               << "45";
    QTest::newRow("m 7 = u") << 6 << 1 << 7 << 0 << "m 7 = u "
                             << "0,007";
    QTest::newRow("k 99,9 = u, zeros added") << 0 << 6 << 999 << 3 << "k 99,9 = u "
                                             << "99.900";
    QTest::newRow("k 4 = u") << 0 << 1 << 4 << 3 << "k 4 = u "
                             << "4.000";
    QTest::newRow("da 0,05 shown as 0,5 for h") << 2 << 5 << 5 << 0 << "da 0,5 = h "
                                                << "0,05";
    // Tenths are not changed for a target one step larger: 4,5 already gives two decimals, 0,45.
    QTest::newRow("da 4,5 = h, not changed") << 2 << 4 << 45 << 0 << "da 4,5 = h "
                                             << "0,45";
    QTest::newRow("u 999 shown as 9,99 for m") << 3 << 3 << 999 << 4 << "u 9,99 = m "
                                               << "9.990";
    QTest::newRow("u 999 shown as 99,9 for c") << 3 << 3 << 999 << 3 << "u 99,9 = c "
                                               << "9.990";
    // 999 hundredths are u 9,99. For da the number is shown as 99,9, so the answer is 9,99 and not
    // 0,999.
    QTest::newRow("u 9,99 shown as 99,9 for da") << 3 << 8 << 999 << 0 << "u 99,9 = da "
                                                 << "9,99";
    QTest::newRow("u 0,07 = d") << 3 << 10 << 7 << 2 << "u 0,07 = d "
                                << "0,7";
    QTest::newRow("d 999 shown as 99,9 for m") << 4 << 3 << 999 << 3 << "d 99,9 = m "
                                               << "9.990";
    QTest::newRow("d 0,09 = c") << 4 << 10 << 9 << 2 << "d 0,09 = c "
                                << "0,9";
    QTest::newRow("d 0,5 = u shown as 0,5 from 0,05") << 4 << 5 << 5 << 0 << "d 0,5 = u "
                                                      << "0,05";
    QTest::newRow("c 3,7 shown as 37 for u") << 5 << 4 << 37 << 0 << "c 37 = u "
                                             << "0,37";
    QTest::newRow("c 3,7 = d") << 5 << 4 << 37 << 3 << "c 3,7 = d "
                               << "0,37";
    QTest::newRow("c 999 shown as 99,9 for m") << 5 << 3 << 999 << 2 << "c 99,9 = m "
                                               << "999";
    // A start in h is shown as drawn, so an answer in k may have three decimals.
    QTest::newRow("h 0,09 = k, comma moved left") << 1 << 9 << 9 << 3 << "h 0,09 = k "
                                                  << "0,009";
    QTest::newRow("h 9,99 = u") << 1 << 7 << 999 << 2 << "h 9,99 = u "
                                << "999";
    QTest::newRow("m 999 = d") << 6 << 3 << 999 << 3 << "m 999 = d "
                               << "9,99";
    QTest::newRow("m 10 = c") << 6 << 2 << 10 << 1 << "m 10 = c "
                              << "1";
    // The comma moves two places while the number has only one decimal, so a zero has to be added:
    // 0,5 becomes 50.
    QTest::newRow("k 0,5 = da, comma past the last digit") << 0 << 8 << 5 << 2 << "k 0,5 = da "
                                                           << "50";
}

void TestUnitaMisura::equivalenza()
{
    QFETCH(int, partenza);
    QFETCH(int, tipo);
    QFETCH(int, k);
    QFETCH(int, meta);
    QFETCH(QString, testo);
    QFETCH(QString, atteso);
    CasualeScriptata casuale;
    ScriviEquivalenza(casuale, partenza, tipo, k, meta);
    const CompitoEquivalenza compito = DisegnaEquivalenza(Simboli(), casuale);
    QCOMPARE(compito.testo, testo);
    QCOMPARE(Scritto(compito.atteso), atteso);
    QCOMPARE(compito.atteso, Valore(atteso));
    QVERIFY(casuale.vuota());
}

void TestUnitaMisura::equivalenzeTutte()
{
    // Every draw the screen can make: exact, at most three decimals, and an answer
    // that fits the seven characters of the box in a form the check accepts.
    int compiti = 0;
    for (int partenza = 0; partenza < 7; ++partenza) {
        QSet<QString> meteViste;
        const QList<TipoAtteso>& tipi = TipiPerUnita[partenza];
        for (int tipo = 1; tipo <= tipi.size(); ++tipo) {
            for (int k = 1; k <= tipi[tipo - 1].valori; ++k) {
                for (int meta = 0; meta < MetePerUnita[partenza].size(); ++meta) {
                    // A new script for each task, so a generator that draws too often or too
                    // seldom is caught at the very task where it happens.
                    CasualeScriptata casuale;
                    ScriviEquivalenza(casuale, partenza, tipo, k, meta);
                    const CompitoEquivalenza c = DisegnaEquivalenza(Simboli(), casuale);
                    QVERIFY(casuale.vuota());
                    ++compiti;
                    const QString nomeMeta = MetePerUnita[partenza][meta];
                    meteViste.insert(nomeMeta);
                    QCOMPARE(c.partenza, partenza);
                    QCOMPARE(Unita[c.arrivo], nomeMeta);

                    // The number shown: k over its divisor, first changed where the table says.
                    qint64 numero = qint64(k) * NumeroFisso::Scala / tipi[tipo - 1].divisore;
                    const Cambio cambio = CambioAtteso(partenza, nomeMeta);
                    // Dividing loses nothing here: only the whole numbers of kind 3 are made
                    // smaller, by 100 at most. u 999 is 9990000 ten-thousandths and becomes 99900,
                    // which is 9,99.
                    if (cambio.tipi.contains(tipo))
                        numero = cambio.potenza > 0 ? numero * Potenza(cambio.potenza)
                                                    : numero / Potenza(-cambio.potenza);
                    QCOMPARE(c.numero.decimillesimi(), numero);
                    QCOMPARE(c.testo, Unita[partenza] + " " + Scritto(c.numero) + " = " + nomeMeta + " ");

                    // The answer is the number moved exactly, with no more than three decimals.
                    const int passi = c.arrivo - partenza;
                    // For a larger target the answer is multiplied back up instead of dividing the
                    // number, because a whole division would drop a lost digit and hide the error.
                    if (passi >= 0)
                        QCOMPARE(c.atteso.decimillesimi(), c.numero.decimillesimi() * Potenza(passi));
                    else
                        QCOMPARE(c.atteso.decimillesimi() * Potenza(-passi), c.numero.decimillesimi());
                    // A remainder of 0 by 10 means that the fourth decimal is empty, both in the
                    // number shown and in the answer.
                    QCOMPARE(c.numero.decimillesimi() % 10, 0);
                    QCOMPARE(c.atteso.decimillesimi() % 10, 0);
                    // Towards a larger unit, starts from da to c keep to two decimals, which is
                    // what the bigger numbers of CambioAtteso are for. k, h and m are left out: h
                    // 0,09 = k is 0,009 and m 7 = u is 0,007.
                    if (passi < 0 && partenza >= 2 && partenza <= 5)
                        QCOMPARE(c.atteso.decimillesimi() % 100, 0);
                    // From da on, kind 3 is a whole number up to 999. Shown smaller where needed,
                    // its answer stops at 9.990, as in u 999 = d, which needs no change.
                    if (tipo == 3 && passi > 0 && partenza >= 2)
                        QVERIFY(c.atteso <= Valore("9.990"));
                    const QString risposta = Scritto(c.atteso);
                    // Seven is the length that the answer box of FormeqL accepts. The answer as
                    // the program writes it must fit there, pass the check of the text and read
                    // back as the same number, or a right answer could not be given.
                    QVERIFY2(risposta.size() <= 7, qPrintable(c.testo + risposta));
                    QVERIFY(!TrovaErrore(risposta));
                    QCOMPARE(Valore(risposta), c.atteso);
                }
            }
        }
        QCOMPARE(meteViste, QSet<QString>(MetePerUnita[partenza].begin(), MetePerUnita[partenza].end()));
    }
    // k and h have 9684 tasks each, da 10260, u 17100, d 13680, c 4824 and m 4428, which makes
    // 69660. The bound only guards against loops that run short because a table has lost entries.
    QVERIFY(compiti > 60000);
}

void TestUnitaMisura::dalMenuAlVerdetto_data()
{
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QList<QPoint>>("estrazioni");
    QTest::addColumn<QString>("compito");
    QTest::addColumn<QString>("risposta");
    QTest::addColumn<bool>("esatta");

    const QList<QPoint> daD { { 12, 30 }, { 2, 9 }, { 3, 9 } }; // pattern 13: da 3, d 4
    QTest::newRow("FormSimb right") << "Command3"
                                    << "FormSimb" << daD << "  da 3  d 4"
                                    << "30,4" << true;
    // Blanks at both ends and zeros after the last decimal do not change the value, so this counts
    // as right.
    QTest::newRow("FormSimb right, trailing zeros") << "Command3"
                                                    << "FormSimb" << daD << "  da 3  d 4"
                                                    << " 30,400 " << true;
    QTest::newRow("FormSimb digits side by side") << "Command3"
                                                  << "FormSimb" << daD << "  da 3  d 4"
                                                  << "34" << false;
    QTest::newRow("FormSimb thousands with a blank")
        << "Command3"
        << "FormSimb" << QList<QPoint> { { 0, 30 }, { 3, 9 } } << "  uk 4"
        << "4 000" << true;
    QTest::newRow("FormSimb thousandths") << "Command3"
                                          << "FormSimb" << QList<QPoint> { { 6, 30 }, { 4, 9 } } << "  m 5"
                                          << "0,005" << true;
    // Start 2 of 7 is da, index 3 of 10 is kind 4, tenths up to 9,9, index 44 is k = 45, and
    // target 2 of 3 is u: da 4,5 = u, one step to the right, so 45.
    const QList<QPoint> da45u { { 2, 7 }, { 3, 10 }, { 44, 99 }, { 2, 3 } };
    QTest::newRow("FormeqL right") << "Command15"
                                   << "FormeqL" << da45u << "da 4,5 = u "
                                   << "45" << true;
    QTest::newRow("FormeqL wrong way") << "Command15"
                                       << "FormeqL" << da45u << "da 4,5 = u "
                                       << "0,45" << false;
    // Start k, kind 6, k = 999 and target u: 99,9 moves three places to the right and needs two
    // zeros. The row after this one gives the same answer with a blank in place of the point.
    QTest::newRow("FormeqL zeros added")
        << "Command15"
        << "FormeqL" << QList<QPoint> { { 0, 7 }, { 5, 9 }, { 998, 999 }, { 3, 4 } } << "k 99,9 = u "
        << "99.900" << true;
    QTest::newRow("FormeqL zeros added, blank")
        << "Command15"
        << "FormeqL" << QList<QPoint> { { 0, 7 }, { 5, 9 }, { 998, 999 }, { 3, 4 } } << "k 99,9 = u "
        << "99 900" << true;
    // Start m, kind 1, k = 7 and target u: three places to the left, so 7 becomes 0,007.
    QTest::newRow("FormeqL thousandths")
        << "Command15"
        << "FormeqL" << QList<QPoint> { { 6, 7 }, { 0, 3 }, { 6, 9 }, { 0, 4 } } << "m 7 = u "
        << "0,007" << true;
    QTest::newRow("FormeqL thousandths, one zero short")
        << "Command15"
        << "FormeqL" << QList<QPoint> { { 6, 7 }, { 0, 3 }, { 6, 9 }, { 0, 4 } } << "m 7 = u "
        << "0,07" << false;
}

void TestUnitaMisura::dalMenuAlVerdetto()
{
    QFETCH(QString, bottone);
    QFETCH(QString, schermo);
    QFETCH(QList<QPoint>, estrazioni);
    QFETCH(QString, compito);
    QFETCH(QString, risposta);
    QFETCH(bool, esatta);

    Ambiente a;
    // A mistake left over from before, which must be gone once the exercise has opened.
    a.programma.stato.ContaErrati.aggiungiUno();
    a.casuale.intero(0, 18); // the menu's colour
    a.casuale.intero(4, 18); // the screen's colour
    Scrivi(a.casuale, estrazioni);
    QVERIFY(ApriDalMenu(a, bottone));
    QCOMPARE(a.corrente()->objectName(), schermo);
    QCOMPARE(Compito(a), compito);
    // The red part is in the lowest byte, so 0x000080FF is red 255, green 128 and blue 0: the
    // colour at index 4, which was scripted for the screen and not for the menu.
    QCOMPARE(a.corrente()->sfondo(), ColoreDaBGR(0x000080FF));
    auto* text1 = a.trova<QLineEdit>("Text1");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QVERIFY(text1->hasFocus());
    QVERIFY(text1->text().isEmpty());
    QVERIFY(!avanti->isEnabled());
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), "0");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), "0");
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QVERIFY(a.casuale.vuota());

    // Only a right answer draws a sound. A draw queued for a wrong one would be left over and fail
    // the check of the script below.
    if (esatta)
        a.casuale.intero(2, 4); // which right-answer sound
    DigitaEInvia(text1, risposta);
    QVERIFY(a.messaggi.boxes.isEmpty());
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), esatta ? " 1" : "0");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), esatta ? "0" : " 1");
    QCOMPARE(a.trova<Immagine>("ComandoIconaSi")->isVisible(), esatta);
    QCOMPARE(a.trova<Immagine>("ComandoIconaNo")->isVisible(), !esatta);
    QCOMPARE(a.suoni.suonati, QStringList { esatta ? "si3" : "no" });
    QCOMPARE(avanti->isEnabled(), esatta);
    QCOMPARE(text1->isEnabled(), !esatta);
    if (!esatta) {
        QCOMPARE(text1->text(), risposta);
        QVERIFY(text1->hasFocus());
    }
    // Enter again after a right answer counts nothing.
    QTest::keyClick(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), esatta ? 1 : 0);
    // After a mistake the box is still enabled with the same text, so the second Enter sends it
    // again and the count becomes 2. After a right answer the box is disabled and the counts do
    // not move.
    QCOMPARE(a.programma.stato.ContaErrati.valore(), esatta ? 0 : 2);
    QVERIFY(a.casuale.vuota());

    // "Esci", answered No then Yes, goes back to "Esercizi con solo numeri".
    ScegliVoce(a.corrente(), "mnuEsci");
    // No reply was queued for the question and the screen is still there, so an empty queue counts
    // as No.
    QCOMPARE(a.corrente()->objectName(), schermo);
    QCOMPARE(a.messaggi.boxes.last().testo, QString::fromUtf8("Vuoi tornare al menù?"));
    a.messaggi.risposte.enqueue(true);
    // The menu draws its colour again each time it opens, also when it is reached through "Esci".
    a.casuale.intero(0, 18);
    ScegliVoce(a.corrente(), "mnuEsci");
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormMenuNumeri");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
}

void TestUnitaMisura::erroriPoiEsattaPoiAvanti_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QList<QPoint>>("primo");
    QTest::addColumn<QStringList>("sbagliate");
    QTest::addColumn<QString>("giusta");
    QTest::addColumn<QList<QPoint>>("secondo");
    QTest::addColumn<QString>("compito");

    // Pattern 17 with 2 and 5 is u 2 and m 5, so 2,005, and the wrong answers leave out the zeros
    // that hold the empty places. The second task is pattern 28 with 9, 9 and 1.
    QTest::newRow("FormSimb") << "FormSimb" << QList<QPoint> { { 16, 30 }, { 1, 9 }, { 4, 9 } }
                              << QStringList { "2,5", "2,05", "25" } << "2,005"
                              << QList<QPoint> { { 27, 30 }, { 8, 9 }, { 8, 9 }, { 0, 9 } }
                              << "  d 9  c 9  m 1";
    // Start d, kind 10 and k = 9 give d 0,09, which is c 0,9. The second task draws c 999 for m,
    // shown ten times smaller as 99,9.
    QTest::newRow("FormeqL") << "FormeqL" << QList<QPoint> { { 4, 7 }, { 9, 10 }, { 8, 9 }, { 2, 4 } }
                             << QStringList { "0,09", "9", "0,009" } << "0,9"
                             << QList<QPoint> { { 5, 7 }, { 2, 4 }, { 998, 999 }, { 2, 4 } } << "c 99,9 = m ";
}

void TestUnitaMisura::erroriPoiEsattaPoiAvanti()
{
    QFETCH(QString, schermo);
    QFETCH(QList<QPoint>, primo);
    QFETCH(QStringList, sbagliate);
    QFETCH(QString, giusta);
    QFETCH(QList<QPoint>, secondo);
    QFETCH(QString, compito);

    Ambiente a;
    a.programma.stato.SuoniAttivi = false; // no sound, so no sound draw either
    a.casuale.intero(0, 18);
    Scrivi(a.casuale, primo);
    QVERIFY(a.apri(schermo));
    auto* text1 = a.trova<QLineEdit>("Text1");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    for (const QString& sbagliata : sbagliate)
        DigitaEInvia(text1, sbagliata);
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 3");
    QVERIFY(!avanti->isEnabled());
    // "avanti" is off: a click does nothing.
    QTest::mouseClick(avanti, Qt::LeftButton);
    // The task must still be the first one here. Had the click been taken, it would have asked for
    // a colour and a task that are not scripted, and this answer would no longer fit.
    DigitaEInvia(text1, giusta);
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 3");
    QVERIFY(a.suoni.suonati.isEmpty());
    QVERIFY(a.casuale.vuota());

    // Queued only after the script was found empty, which shows that a right answer does not
    // prepare the next task by itself: the draws belong to the click on "avanti".
    a.casuale.intero(17, 18);
    Scrivi(a.casuale, secondo);
    QTest::mouseClick(avanti, Qt::LeftButton);
    QCOMPARE(Compito(a), compito);
    QCOMPARE(a.corrente()->sfondo(), ColoreDaBGR(0x00FF00FF));
    QVERIFY(text1->isEnabled());
    QVERIFY(text1->hasFocus());
    QVERIFY(text1->text().isEmpty());
    QVERIFY(!avanti->isEnabled());
    // The icon of the last verdict stays in view beside the new task until another answer is
    // given.
    QVERIFY(a.trova<Immagine>("ComandoIconaSi")->isVisible());
    QVERIFY(a.casuale.vuota());
    // "Azzera conteggio" empties the counts and leaves the task.
    ScegliVoce(a.corrente(), "MenuAzzera");
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), "0");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), "0");
    QCOMPARE(Compito(a), compito);
}

void TestUnitaMisura::testoRifiutatoNonConta_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("messaggio"); // empty: ignored without a box
    const QString periodi = QString::fromUtf8(
        "Non hai separato esattamente i periodi.\r\nPuoi farlo utilizzando il punto o lo spazio.\r\nCancella "
        "il numero e riprova.");
    const QString caratteri = "Hai inserito dei caratteri errati nel numero.\r\nCancellalo e riprova.";
    const QString punto = "Hai inserito un punto dopo la virgola.\r\nCancella il numero e riprova.";
    const QString virgole = "Hai inserito due virgole.\r\nCancella il numero e riprova.";
    // Both screens must refuse the same texts with the same words, so one set of rows is built for
    // each. The task is different but the answer is 4.000 in both: "4000" has the right digits
    // without the separator, and "40.00" has the separator in the wrong place.
    for (const char* schermo : { "FormSimb", "FormeqL" }) {
        const QString s = schermo;
        QTest::addRow("%s no separator", schermo) << s << "4000" << periodi;
        QTest::addRow("%s misplaced separator", schermo) << s << "40.00" << periodi;
        QTest::addRow("%s unit written", schermo) << s << "4 u" << caratteri;
        QTest::addRow("%s minus", schermo) << s << "-4" << caratteri;
        QTest::addRow("%s point after comma", schermo) << s << "0,4.5" << punto;
        QTest::addRow("%s two commas", schermo) << s << "0,4,5" << virgole;
        QTest::addRow("%s lone comma", schermo) << s << "," << QString();
        QTest::addRow("%s blanks", schermo) << s << "   " << QString();
        QTest::addRow("%s empty", schermo) << s << "" << QString();
    }
}

void TestUnitaMisura::testoRifiutatoNonConta()
{
    QFETCH(QString, schermo);
    QFETCH(QString, testo);
    QFETCH(QString, messaggio);

    Ambiente a;
    a.casuale.intero(0, 18);
    // Each screen makes its own kind of draws, so the script has to match the screen about to
    // open. Pattern 1 with the digit 4 is uk 4.
    if (schermo == "FormSimb")
        ScriviCifrePosti(a.casuale, 1, { 4 });
    else
        ScriviEquivalenza(a.casuale, 0, 1, 4, 3); // k 4 = u
    QVERIFY(a.apri(schermo));
    auto* text1 = a.trova<QLineEdit>("Text1");
    DigitaEInvia(text1, testo);
    // An empty messaggio tells the shared check to expect no box at all.
    VerificaRifiutata(a, testo, messaggio);
}

void TestUnitaMisura::lunghezzaMassima_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("massimo");
    QTest::newRow("FormSimb") << "FormSimb" << 9;
    QTest::newRow("FormeqL") << "FormeqL" << 7;
}

void TestUnitaMisura::lunghezzaMassima()
{
    QFETCH(QString, schermo);
    QFETCH(int, massimo);
    Ambiente a;
    a.casuale.intero(0, 18);
    // Tasks with long answers, to show that the limit on the length leaves room for them.
    if (schermo == "FormSimb")
        ScriviCifrePosti(a.casuale, 8, { 9, 9 }); // 9.900
    else
        ScriviEquivalenza(a.casuale, 0, 6, 999, 3); // k 99,9 = u: 99.900
    QVERIFY(a.apri(schermo));
    auto* text1 = a.trova<QLineEdit>("Text1");
    QCOMPARE(text1->maxLength(), massimo);
    // The rest of the typing is lost, not a crash; the longest answer fits.
    DigitaEInvia(text1, "12345678901");
    // The box keeps the first 9 or 7 characters. What is left is a run of digits without
    // separators, so it is refused with a message and does not count as a mistake.
    QCOMPARE(text1->text(), QString("12345678901").left(massimo));
    QCOMPARE(a.messaggi.boxes.size(), 1);
    QVERIFY(a.messaggi.boxes[0].testo.startsWith("Non hai separato esattamente i periodi."));
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    // Sounds are on in this test, so the right answer below needs its draw. "9.900,000" fills all
    // nine characters, with zeros that do not change the value.
    a.casuale.intero(0, 4);
    DigitaEInvia(text1, schermo == "FormSimb" ? "9.900,000" : "99.900");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
}

void TestUnitaMisura::rispostaSulRilascio()
{
    Ambiente a;
    a.casuale.intero(0, 18);
    ScriviCifrePosti(a.casuale, 4, { 7 }); // u 7
    QVERIFY(a.apri("FormSimb"));
    auto* text1 = a.trova<QLineEdit>("Text1");
    QTest::keyClicks(text1, "7");
    // The answer is taken when Enter comes up, once however long it is held.
    QTest::keyPress(text1, Qt::Key_Return);
    // The last argument marks this press as an automatic repeat, as when the key is held down.
    // Neither it nor the first press may send the answer.
    QTest::simulateEvent(text1, true, Qt::Key_Return, Qt::NoModifier, QString("\r"), true);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    // Queued only now: an answer taken on the press would already have asked for a sound with
    // nothing scripted.
    a.casuale.intero(0, 4);
    QTest::keyRelease(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    // A second release without a new press must not count the same answer twice.
    QTest::keyRelease(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
}

void TestUnitaMisura::nomiPosizioni()
{
    Ambiente a;
    // Fills the shared names with a word that is not a unit. Opening FormeqL must put the seven
    // symbols back before it draws the task, or the word would turn up in the task line.
    a.programma.stato.NomiPosizioni.fill(QStringLiteral("migliaio"));
    a.casuale.intero(0, 18);
    // The target is the starting unit itself, so the line contains the same name twice and the
    // number does not change.
    ScriviEquivalenza(a.casuale, 2, 2, 30, 1); // da 30 = da
    QVERIFY(a.apri("FormeqL"));
    for (int i = 0; i < 7; ++i)
        QCOMPARE(a.programma.stato.NomiPosizioni[std::size_t(i)], Unita[i]);
    QCOMPARE(Compito(a), "da 30 = da ");
    // The chart of units never changes.
    for (int i = 0; i < 7; ++i) {
        auto* unita = a.trova<QLabel>(QString("EtNumero(%1)").arg(i));
        QCOMPARE(unita->text(), Unita[i]);
        QCOMPARE(unita->palette().color(QPalette::Window), ColoreDaBGR(i == 3 ? 0x000000FF : 0x00FFFFFF));
    }
}

void TestUnitaMisura::posti_data()
{
    QTest::addColumn<QSize>("finestra");
    QTest::addColumn<double>("scala");
    QTest::newRow("800x600") << QSize(800, 600) << 1.0;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.8;
}

void TestUnitaMisura::posti()
{
    QFETCH(QSize, finestra);
    QFETCH(double, scala);
    // The drawing is 800 * scala wide and centred: at 1.8 it takes 1440 of the 1920 pixels and
    // leaves 240 on each side, and at 1.0 there is no margin.
    const int margine = (finestra.width() - qRound(800 * scala)) / 2;
    // Allows one pixel of difference in each of left, top, width and height, and compares them one
    // by one so that a shift cannot be made up for by a change of size.
    auto vicino = [margine, scala](const QWidget* w, QRect twips) {
        const QRect atteso = PixelDi(twips, scala).translated(margine, 0);
        const QRect g = w->geometry();
        return std::abs(g.left() - atteso.left()) <= 1 && std::abs(g.top() - atteso.top()) <= 1
            && std::abs(g.width() - atteso.width()) <= 1 && std::abs(g.height() - atteso.height()) <= 1;
    };
    {
        // Each screen is tested in a block of its own, so the first Ambiente is destroyed before
        // the second one is built.
        Ambiente a;
        a.casuale.intero(0, 18);
        ScriviCifrePosti(a.casuale, 24, { 9, 9, 9 });
        QVERIFY(a.apri("FormSimb"));
        a.navigatore.finestra()->resize(finestra);
        auto* etichetta = a.trova<QLabel>("EtichettaNumero");
        QVERIFY(vicino(etichetta, { 480, 1680, 10455, 1335 }));
        QVERIFY(vicino(a.trova<QWidget>("Text1"), { 3120, 4320, 5175, 1440 }));
        QVERIFY(vicino(a.trova<QWidget>("BottoneAvanti"), { 8865, 6270, 1935, 975 }));
        QVERIFY(vicino(a.trova<QWidget>("ComandoIconaSi"), { 7365, 270, 1095, 975 }));
        QVERIFY(vicino(a.trova<QWidget>("EtichettaErrati"), { 9825, 765, 855, 615 }));
        QVERIFY(etichetta->fontMetrics().horizontalAdvance(etichetta->text()) < etichetta->width());
        // At scale 1 there is nothing to round, so the tolerance is dropped: 480, 1680, 10455 and
        // 1335 are multiples of 15 and give 32, 112, 697 and 89 pixels exactly.
        if (scala == 1.0) {
            QCOMPARE(etichetta->geometry(), PixelDi({ 480, 1680, 10455, 1335 }));
            QCOMPARE(etichetta->font().pixelSize(), 64);
        }
    }
    {
        Ambiente a;
        a.casuale.intero(0, 18);
        ScriviEquivalenza(a.casuale, 3, 8, 999, 0); // u 99,9 = da
        QVERIFY(a.apri("FormeqL"));
        a.navigatore.finestra()->resize(finestra);
        // The left edges are 600 + 1320 * i, and the tops are 15 twips lower for the first and the
        // last box.
        const QList<int> sinistre { 600, 1920, 3240, 4560, 5880, 7200, 8520 };
        for (int i = 0; i < 7; ++i) {
            auto* unita = a.trova<QLabel>(QString("EtNumero(%1)").arg(i));
            QVERIFY(vicino(unita, { sinistre[i], (i == 0 || i == 6) ? 1800 : 1785, 900, 1455 }));
        }
        QVERIFY(vicino(a.trova<QWidget>("BottoneAvanti"), { 9000, 6390, 1935, 975 }));
        QVERIFY(vicino(a.trova<QWidget>("ComandoIconaNo"), { 7440, 420, 1095, 975 }));
        auto* label3 = a.trova<QLabel>("Label3");
        auto* text1 = a.trova<QLineEdit>("Text1");
        QCOMPARE(label3->text(), "u 99,9 = da ");
        // The answer box has no fixed left edge: it starts where the task's text ends, at 960
        // twips plus the measured width of that text.
        const int larghezza = Tela::larghezzaTesto(label3->text(), Caratteri::Arial36);
        QVERIFY(vicino(text1, { 960 + larghezza, 4320, 3450, 1095 }));
        QVERIFY(label3->fontMetrics().horizontalAdvance(label3->text()) <= label3->width());
        QVERIFY(label3->fontMetrics().height() <= label3->height());
        // right() is the last pixel inside the label, so the box begins at the next one, with
        // neither a gap nor an overlap.
        QCOMPARE(text1->geometry().left(), label3->geometry().right() + 1);
        QCOMPARE(text1->y(), label3->y());
        // 960 / 15 = 64 and 4320 / 15 = 288, exact at this scale.
        if (scala == 1.0)
            QCOMPARE(label3->geometry().topLeft(), QPoint(64, 288));
    }
}

void TestUnitaMisura::equivalenzaLungaSta()
{
    // The widest task line still leaves the whole answer box on the screen.
    int piuLarga = 0;
    QString riga;
    for (int partenza = 0; partenza < 7; ++partenza) {
        const QList<TipoAtteso>& tipi = TipiPerUnita[partenza];
        for (int tipo = 1; tipo <= tipi.size(); ++tipo) {
            for (int meta = 0; meta < MetePerUnita[partenza].size(); ++meta) {
                CasualeScriptata casuale;
                // Only the largest k of each kind is tried: none of the smaller ones gives a text
                // with more characters.
                ScriviEquivalenza(casuale, partenza, tipo, tipi[tipo - 1].valori, meta);
                const CompitoEquivalenza c = DisegnaEquivalenza(Simboli(), casuale);
                const int larghezza = Tela::larghezzaTesto(c.testo, Caratteri::Arial36);
                if (larghezza > piuLarga) {
                    piuLarga = larghezza;
                    riga = c.testo;
                }
            }
        }
    }
    // The screen is 800 pixels or 12000 twips wide. With 960 before the text and 3450 for the box,
    // the text may take at most 7590. On failure the widest line is printed.
    QVERIFY2(960 + piuLarga + 3450 <= 12000, qPrintable(riga));
}

void TestUnitaMisura::didascaliaDelMenu_data()
{
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<int>("righe");
    QTest::addColumn<QSize>("finestra");
    // The row of symbols stays one row; a long caption of words still wraps.
    QTest::newRow("symbols") << "Command3" << 1 << QSize(800, 600);
    QTest::newRow("symbols, large") << "Command3" << 1 << QSize(1920, 1080);
    QTest::newRow("words") << "Command8" << 2 << QSize(800, 600);
    QTest::newRow("short words") << "Command15" << 1 << QSize(800, 600);
}

void TestUnitaMisura::didascaliaDelMenu()
{
    QFETCH(QString, bottone);
    QFETCH(int, righe);
    QFETCH(QSize, finestra);
    Ambiente a;
    a.casuale.intero(0, 18);
    QVERIFY(a.apri("FormMenuNumeri"));
    a.navigatore.finestra()->resize(finestra);
    auto* comando = a.trova<QAbstractButton>(bottone);
    const QImage immagine = comando->grab().toImage();
    // The rows of dark text pixels, inside the button's border.
    int primo = -1;
    int ultimo = -1;
    // The outer four pixels on each side are skipped, so that a dark border is not taken for text.
    for (int y = 4; y < immagine.height() - 4; ++y) {
        for (int x = 4; x < immagine.width() - 4; ++x) {
            // One dark pixel is enough to mark a row as text, so the rest of the row is skipped.
            // The first such row is kept and the last is moved down as the scan goes on.
            if (immagine.pixelColor(x, y).lightness() < 80) {
                if (primo < 0)
                    primo = y;
                ultimo = y;
                break;
            }
        }
    }
    // Without this check a button with no dark text would pass: with both marks at -1 the height
    // comes out as 1, which looks like a single row.
    QVERIFY(primo >= 0);
    const int riga = comando->fontMetrics().height();
    // The dark area is at most one line of the font high when the caption is on one row. The two
    // tests must agree, so a value of 2 only says that the caption wraps, not into how many rows.
    QVERIFY2((ultimo - primo + 1 <= riga) == (righe == 1), qPrintable(QString::number(ultimo - primo + 1)));
    QCOMPARE(comando->text(), bottone == "Command3" ? "k    h   da   u   d   c   m" : comando->text());
}

QTEST_MAIN(TestUnitaMisura)
#include "tst_unitamisura.moc"
