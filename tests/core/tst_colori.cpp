#include "casuale.h"
#include "colori.h"
#include "doppi.h"
#include "stato.h"

#include <QMap>
#include <QTest>

class TestColori : public QObject {
    Q_OBJECT
private slots:
    void voceDellaTabella_data();
    void voceDellaTabella();
    void frequenze();
    void casualeInIntervallo();
    void conteggioSiFermaAlMassimo();
};

void TestColori::voceDellaTabella_data()
{
    QTest::addColumn<double>("rnd");
    QTest::addColumn<quint32>("colore");
    QTest::newRow("first") << 0.0 << quint32(0x00C0C0FF);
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
    for (int i = 0; i < 40000; ++i)
        conteggio.aggiungiUno();
    QCOMPARE(conteggio.valore(), qint16(32767));
    conteggio.azzera();
    QCOMPARE(conteggio.valore(), qint16(0));
}

QTEST_GUILESS_MAIN(TestColori)
#include "tst_colori.moc"
