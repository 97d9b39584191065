/*
 * Tests the drawing of a table colour, a counter that stops at its limit, the contrast between two
 * colours, the choice of a readable text colour and the conversion between two byte orders. A slot
 * with a partner ending in _data runs once for each row that partner adds, fetching the columns by
 * name. Colours are written 0x00BBGGRR, with red in the lowest byte, so 0x0000FF is red; the rgb
 * column at the end uses 0xAARRGGBB instead. No slot keeps state for another, so their order does
 * not matter.
 */
#include "casuale.h"
#include "colori.h"
#include "doppi.h"
#include "stato.h"

#include <QMap>
#include <QTest>

#include <cmath>

class TestColori : public QObject {
    Q_OBJECT
private slots:
    void voceDellaTabella_data();
    void voceDellaTabella();
    void frequenze();
    void casualeInIntervallo();
    void conteggioSiFermaAlMassimo();
    void contrasto_data();
    void contrasto();
    void testoSuColore_data();
    void testoSuColore();
    void testoSpento_data();
    void testoSpento();
    void ordineDeiByte_data();
    void ordineDeiByte();
};

void TestColori::voceDellaTabella_data()
{
    QTest::addColumn<double>("rnd");
    QTest::addColumn<quint32>("colore");
    QTest::newRow("first") << 0.0 << quint32(0x00C0C0FF);
    // The draw is scaled by the 18 entries and truncated: 7.5 / 18 becomes 7.5, so index 7, the
    // eighth entry.
    QTest::newRow("eighth") << 7.5 / 18 << quint32(0x000040C0);
    QTest::newRow("sixteenth") << 15.2 / 18 << quint32(0x00E0E0E0);
    QTest::newRow("last") << 0.9999999 << quint32(0x00FF00FF);
}

void TestColori::voceDellaTabella()
{
    QFETCH(double, rnd);
    QFETCH(quint32, colore);
    CasualeScriptata casuale;
    casuale.valore(rnd);
    QCOMPARE(ColoreCasuale(casuale), colore);
    // One colour must cost exactly one draw, or the draws scripted after it would shift.
    QVERIFY(casuale.vuota());
}

void TestColori::frequenze()
{
    CasualeOrologio casuale(7);
    QMap<quint32, int> volte;
    const int prove = 180000;
    for (int i = 0; i < prove; ++i)
        ++volte[ColoreCasuale(casuale)];
    // Only the table's colours, the repeated ones more often.
    QCOMPARE(volte.size(), 13);
    for (auto it = volte.cbegin(); it != volte.cend(); ++it)
        QVERIFY(std::find(TabellaColori.begin(), TabellaColori.end(), it.key()) != TabellaColori.end());
    // In 180000 draws an entry comes up about 10000 times and a colour held by three entries about
    // 30000 times, a ratio of 3. The ten percent on either side leaves room for chance.
    const double rapporto = double(volte[0x00FFC0FF]) / volte[0x00FF00FF];
    QVERIFY2(rapporto > 2.7 && rapporto < 3.3, qPrintable(QString::number(rapporto)));
}

void TestColori::casualeInIntervallo()
{
    CasualeOrologio casuale;
    for (int i = 0; i < 100000; ++i) {
        const double valore = casuale.rnd();
        QVERIFY(valore >= 0.0 && valore < 1.0);
        const int intero = casuale.daUnoA(4);
        QVERIFY(intero >= 1 && intero <= 4);
    }
}

void TestColori::conteggioSiFermaAlMassimo()
{
    Conteggio conteggio;
    // 40000 steps pass the qint16 limit of 32767, where a plain increment would wrap to a negative
    // number.
    for (int i = 0; i < 40000; ++i)
        conteggio.aggiungiUno();
    QCOMPARE(conteggio.valore(), qint16(32767));
    conteggio.azzera();
    QCOMPARE(conteggio.valore(), qint16(0));
}

// The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance. Red has 0.2126, so black
// on red is 0.2626 / 0.05 = 5.25 and white on red is 1.05 / 0.2626 = 4.00.
void TestColori::contrasto_data()
{
    QTest::addColumn<quint32>("primo");
    QTest::addColumn<quint32>("secondo");
    QTest::addColumn<double>("rapporto");
    QTest::newRow("black on white") << quint32(0x000000) << quint32(0xFFFFFF) << 21.0;
    QTest::newRow("the same colour") << quint32(0x0000FF) << quint32(0x0000FF) << 1.0;
    QTest::newRow("white on red") << quint32(0xFFFFFF) << quint32(0x0000FF) << 4.00;
    QTest::newRow("black on red") << quint32(0x000000) << quint32(0x0000FF) << 5.25;
    QTest::newRow("white on blue") << quint32(0xFFFFFF) << quint32(0xFF0000) << 8.59;
    QTest::newRow("the old grey on white") << quint32(0xBEBEBE) << quint32(0xFFFFFF) << 1.86;
    QTest::newRow("the old grey on yellow") << quint32(0xBEBEBE) << quint32(0x00FFFF) << 1.73;
    QTest::newRow("dark grey on white") << quint32(0x595959) << quint32(0xFFFFFF) << 7.00;
}

void TestColori::contrasto()
{
    QFETCH(quint32, primo);
    QFETCH(quint32, secondo);
    QFETCH(double, rapporto);
    QVERIFY2(std::abs(Contrasto(primo, secondo) - rapporto) < 0.01,
        qPrintable(QString::number(Contrasto(primo, secondo))));
    QCOMPARE(Contrasto(secondo, primo), Contrasto(primo, secondo));
}

void TestColori::testoSuColore_data()
{
    QTest::addColumn<quint32>("sfondo");
    QTest::addColumn<quint32>("testo");
    // Every coloured background a text of the program stands on.
    QTest::newRow("grey button") << quint32(0x00E0E0E0) << quint32(0x000000);
    QTest::newRow("red button, red box") << quint32(0x000000FF) << quint32(0x000000);
    QTest::newRow("green button") << quint32(0x0000C000) << quint32(0x000000);
    QTest::newRow("blue button") << quint32(0x00FF0000) << quint32(0xFFFFFF);
    QTest::newRow("green step box") << quint32(0x0000FF00) << quint32(0x000000);
    QTest::newRow("yellow term box") << quint32(0x0000FFFF) << quint32(0x000000);
    QTest::newRow("grey box") << quint32(0x00C0C0C0) << quint32(0x000000);
    QTest::newRow("white box") << quint32(0x00FFFFFF) << quint32(0x000000);
}

// Subtracting from 0xFFFFFF swaps black and white, which gives the rejected text colour for the
// last check.
void TestColori::testoSuColore()
{
    QFETCH(quint32, sfondo);
    QFETCH(quint32, testo);
    QCOMPARE(TestoSu(sfondo), testo);
    QVERIFY(Contrasto(TestoSu(sfondo), sfondo) >= ContrastoMinimo);
    // The other one never reads better.
    QVERIFY(Contrasto(TestoSu(sfondo), sfondo) >= Contrasto(0xFFFFFF - testo, sfondo));
}

void TestColori::testoSpento_data()
{
    QTest::addColumn<quint32>("sfondo");
    QTest::newRow("white box") << quint32(0x00FFFFFF);
    QTest::newRow("yellow box") << quint32(0x0000FFFF);
    QTest::newRow("disabled tint") << FondoSpento;
}

// The grey must be readable and still differ from black. It is 0x595959, 7.00 against white; white
// against black is 21, so the grey against black gets 21 / 7.00 = 3.0, above the 2.5 asked.
void TestColori::testoSpento()
{
    QFETCH(quint32, sfondo);
    QVERIFY(Contrasto(TestoSpento, sfondo) >= ContrastoMinimo);
    // Not the black of an open box.
    QVERIFY(Contrasto(TestoSpento, 0x000000) >= 2.5);
}

QTEST_GUILESS_MAIN(TestColori)
void TestColori::ordineDeiByte_data()
{
    QTest::addColumn<quint32>("bgr");
    QTest::addColumn<quint32>("rgb");
    QTest::newRow("red") << quint32(0x000000FF) << quint32(0xFFFF0000);
    QTest::newRow("green") << quint32(0x0000FF00) << quint32(0xFF00FF00);
    QTest::newRow("blue") << quint32(0x00FF0000) << quint32(0xFF0000FF);
    // Three different bytes show up a wrong swap: red FF, green 80 and blue 00 must come out as
    // FF8000 behind the alpha byte.
    QTest::newRow("orange of the table") << quint32(0x000080FF) << quint32(0xFFFF8000);
    QTest::newRow("dark grey") << TestoSpento << quint32(0xFF595959);
}

void TestColori::ordineDeiByte()
{
    QFETCH(quint32, bgr);
    QFETCH(quint32, rgb);
    QCOMPARE(RgbDaBGR(bgr), rgb);
    QCOMPARE(BGRDaRgb(rgb), bgr);
    // Opaque, whatever the alpha byte given.
    QCOMPARE(BGRDaRgb(rgb & 0x00FFFFFFu), bgr);
}

#include "tst_colori.moc"
