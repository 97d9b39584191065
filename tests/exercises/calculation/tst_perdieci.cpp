/*
 * Checks the exercises on multiplying and dividing by 10, 100 and 1.000: first the generator of
 * tasks on its own, then the screens Formx10 and Formd10, driven by simulated keys and clicks.
 * Random draws are scripted beforehand in the order the code asks for them. On a screen the
 * background colour comes first, then the task, then a sound for a right answer if sounds are on.
 * A script not used up at the end means that the number or order of the draws has changed.
 * Positions are written in twips and turned into pixels before they are compared.
 */
#include "ambiente.h"
#include "calculation/perdieci.h"
#include "controlli.h"
#include "tela.h"
#include "testonumero.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
// The draws of one task: the kind (0 to 8), the number within it, the factor (0 to 2).
void ScriviCompito(CasualeScriptata& casuale, int tipo, int valore, int valori, int fattore)
{
    casuale.intero(tipo, 9);
    // The number is given from 1 and drawn from 0, while the kind and the factor are indices
    // already. With 2, 11, 99, 1 the script holds 2 of 9, 10 of 99 and 1 of 3: 11 tenths times
    // 100.
    casuale.intero(valore - 1, valori);
    casuale.intero(fattore, 3);
}

QRect PixelDi(QRect twips, double scala = 1.0)
{
    auto px = [scala](int t) { return int(std::lround(t * scala / 15)); };
    // QRect::right() and bottom() name the last unit inside the rectangle, left + width - 1, so 1
    // is added back to reach the true edge.
    return { px(twips.left()), px(twips.top()), px(twips.right() + 1) - px(twips.left()),
        px(twips.bottom() + 1) - px(twips.top()) };
}
} // namespace

// Qt Test runs each private slot as a test, and a slot with a matching _data slot once for each
// row. The tests that need a screen build a local Ambiente, so counts and settings do not pass
// between them.
class TestPerDieci : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test and every data row, when the local Ambiente is already gone, so a
    // window left open is reported against the test that left it.
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void numeroPerTipo_data();
    void numeroPerTipo();
    void compito_data();
    void compito();
    void risposta_data();
    void risposta();
    void erroriPoiEsatta();
    void testoRifiutatoNonConta_data();
    void testoRifiutatoNonConta();
    void tabellaEPosti_data();
    void tabellaEPosti();
    void contiAzzeratiEdEsci();
    void rispostaSulRilascio();
};

// The rows fix one or both ends of a kind's range. The values fit the whole part of rnd * n, plus
// 1, over the kind's divisor: for hundredths up to 99, 0.9999 * 99 is 98.99, cut to 98, plus 1 is
// 99, so 0,99 or 990 thousandths. Row names count the kinds from 1, the column from 0.
void TestPerDieci::numeroPerTipo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<double>("rnd");
    QTest::addColumn<qint64>("millesimi");
    QTest::newRow("1 lowest") << 0 << 0.0 << qint64(1000);
    QTest::newRow("1 highest") << 0 << 0.9999 << qint64(9000);
    QTest::newRow("2 highest") << 1 << 0.9999 << qint64(99000);
    QTest::newRow("3 lowest") << 2 << 0.0 << qint64(100);
    QTest::newRow("3 highest") << 2 << 0.9999 << qint64(9900);
    QTest::newRow("4 highest") << 3 << 0.9999 << qint64(990);
    QTest::newRow("5 as 4") << 4 << 0.9999 << qint64(990);
    QTest::newRow("6 highest") << 5 << 0.99999 << qint64(99900);
    QTest::newRow("7 highest") << 6 << 0.99999 << qint64(9990);
    QTest::newRow("8 lowest") << 7 << 0.0 << qint64(100);
    QTest::newRow("9 lowest") << 8 << 0.0 << qint64(10);
    QTest::newRow("9 highest") << 8 << 0.9999 << qint64(90);
}

void TestPerDieci::numeroPerTipo()
{
    QFETCH(int, tipo);
    QFETCH(double, rnd);
    QFETCH(qint64, millesimi);
    CasualeScriptata casuale;
    casuale.intero(tipo, 9);
    // Scripts a fraction instead of an index, so the test never names the range and a wrong one
    // shows up in the number drawn.
    casuale.valore(rnd);
    // The fixed number counts ten-thousandths and the column thousandths, hence the factor: 0,99
    // is 990 in the table and 9900 here.
    QCOMPARE(DisegnaNumeroPerDieci(casuale).decimillesimi(), millesimi * 10);
    QVERIFY(casuale.vuota());
}

// Formx10 shows the drawn number as it is. Formd10 first multiplies it by a tenth of the divisor,
// so in these rows the quotient is the drawn number over 10. Kind 5 with 999 is 99,9; for 1.000 it
// is shown as 9.990 and the answer is 9,99. Kind 2 with 45 is 4,5, shown as 45 for 100, with 0,45
// as the answer.
void TestPerDieci::compito_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("valore");
    QTest::addColumn<int>("valori");
    QTest::addColumn<int>("fattore");
    QTest::addColumn<QString>("riga");
    QTest::addColumn<QString>("atteso");

    QTest::newRow("x 1,1 x 100") << "Formx10" << 2 << 11 << 99 << 1 << " 1,1 x 100 = "
                                 << "110";
    QTest::newRow("x 4,1 x 100") << "Formx10" << 2 << 41 << 99 << 1 << " 4,1 x 100 = "
                                 << "410";
    QTest::newRow("x zeros added") << "Formx10" << 2 << 25 << 99 << 2 << " 2,5 x 1.000 = "
                                   << "2.500";
    QTest::newRow("x 0,05 x 1.000") << "Formx10" << 3 << 5 << 99 << 2 << " 0,05 x 1.000 = "
                                    << "50";
    QTest::newRow("x largest") << "Formx10" << 5 << 999 << 999 << 2 << " 99,9 x 1.000 = "
                               << "99.900";
    QTest::newRow("x whole, no comma") << "Formx10" << 0 << 7 << 9 << 0 << " 7 x 10 = "
                                       << "70";
    QTest::newRow("x stays decimal") << "Formx10" << 6 << 123 << 999 << 0 << " 1,23 x 10 = "
                                     << "12,3";
    QTest::newRow("x grouped") << "Formx10" << 1 << 99 << 99 << 2 << " 99 x 1.000 = "
                               << "99.000";
    QTest::newRow("d 9.990 : 1.000") << "Formd10" << 5 << 999 << 999 << 2 << " 9.990 : 1.000 = "
                                     << "9,99";
    QTest::newRow("d smallest") << "Formd10" << 8 << 1 << 9 << 0 << " 0,01 : 10 = "
                                << "0,001";
    QTest::newRow("d whole, no comma") << "Formd10" << 4 << 29 << 99 << 2 << " 29 : 1.000 = "
                                       << "0,029";
    QTest::newRow("d 45 : 100") << "Formd10" << 2 << 45 << 99 << 1 << " 45 : 100 = "
                                << "0,45";
    QTest::newRow("d whole quotient") << "Formd10" << 1 << 70 << 99 << 0 << " 70 : 10 = "
                                      << "7";
    QTest::newRow("d zeros removed") << "Formd10" << 0 << 5 << 9 << 2 << " 500 : 1.000 = "
                                     << "0,5";
}

void TestPerDieci::compito()
{
    QFETCH(QString, schermo);
    QFETCH(int, tipo);
    QFETCH(int, valore);
    QFETCH(int, valori);
    QFETCH(int, fattore);
    QFETCH(QString, riga);
    QFETCH(QString, atteso);

    const RigaPerDieci* famiglia = TrovaPerDieci(schermo);
    // The pointer is checked before it is used: QVERIFY leaves the test at once, so an unknown
    // screen name is a failed test and not a crash.
    QVERIFY(famiglia);
    CasualeScriptata casuale;
    ScriviCompito(casuale, tipo, valore, valori, fattore);
    const CompitoPerDieci compito = DisegnaCompito(*famiglia, casuale);
    QCOMPARE(compito.riga, riga);
    // Compared as written text, with the point for thousands and the comma for decimals, so a
    // right value in the wrong form fails too.
    QCOMPARE(FormattaNumero(compito.atteso, Formato::Migliaia, Formato::MigliaiaDecimali), atteso);
    QVERIFY(casuale.vuota());
}

// Answers are judged by value and not by spelling: zeros at the end of the decimals, a blank in
// place of the point, no zero before the comma and a comma with nothing after it are all accepted.
// "2,50" for 2,5 x 1.000 is a well-formed number, so it counts as a mistake and is not refused
// with a message.
void TestPerDieci::risposta_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("valore");
    QTest::addColumn<int>("valori");
    QTest::addColumn<int>("fattore");
    QTest::addColumn<QString>("risposta");
    QTest::addColumn<bool>("esatta");
    QTest::newRow("1,1 x 100 typed 110") << "Formx10" << 2 << 11 << 99 << 1 << "110" << true;
    QTest::newRow("1,1 x 100 typed 110,00") << "Formx10" << 2 << 11 << 99 << 1 << "110,00" << true;
    QTest::newRow("2,5 x 1.000 'adds a zero'") << "Formx10" << 2 << 25 << 99 << 2 << "2,50" << false;
    QTest::newRow("2,5 x 1.000 typed 2.500") << "Formx10" << 2 << 25 << 99 << 2 << "2.500" << true;
    QTest::newRow("2,5 x 1.000 typed 2 500") << "Formx10" << 2 << 25 << 99 << 2 << "2 500" << true;
    QTest::newRow("99,9 x 1.000 typed 99 900") << "Formx10" << 5 << 999 << 999 << 2 << "99 900" << true;
    QTest::newRow("0,01 : 10 typed 0,001") << "Formd10" << 8 << 1 << 9 << 0 << "0,001" << true;
    QTest::newRow("0,01 : 10 typed ,001") << "Formd10" << 8 << 1 << 9 << 0 << ",001" << true;
    QTest::newRow("0,01 : 10 typed 0,01") << "Formd10" << 8 << 1 << 9 << 0 << "0,01" << false;
    QTest::newRow("0,01 : 10 typed 0,0010") << "Formd10" << 8 << 1 << 9 << 0 << "0,0010" << true;
    QTest::newRow("0,01 : 10 typed 0,0001") << "Formd10" << 8 << 1 << 9 << 0 << "0,0001" << false;
    QTest::newRow("29 : 1.000 typed 0,029") << "Formd10" << 4 << 29 << 99 << 2 << "0,029" << true;
    QTest::newRow("29 : 1.000 typed 0,29") << "Formd10" << 4 << 29 << 99 << 2 << "0,29" << false;
    QTest::newRow("70 : 10 typed 7,") << "Formd10" << 1 << 70 << 99 << 0 << "7," << true;
}

void TestPerDieci::risposta()
{
    QFETCH(QString, schermo);
    QFETCH(int, tipo);
    QFETCH(int, valore);
    QFETCH(int, valori);
    QFETCH(int, fattore);
    QFETCH(QString, risposta);
    QFETCH(bool, esatta);

    Ambiente a;
    // The screen draws its background, one of 18 colours, before the task, so this line must stay
    // ahead of ScriviCompito.
    a.casuale.intero(3, 18);
    ScriviCompito(a.casuale, tipo, valore, valori, fattore);
    QVERIFY(a.apri(schermo));
    auto* text1 = a.trova<QLineEdit>("Text1");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QVERIFY(text1->hasFocus());
    QVERIFY(!avanti->isEnabled());
    // A right answer draws one of four sounds, and index 2 must play si3; a wrong one plays "no"
    // without a draw. The draw has to be queued before the answer is sent, and only when it will
    // be used, or vuota() at the end fails.
    if (esatta)
        a.casuale.intero(2, 4);
    DigitaEInvia(text1, risposta);

    QVERIFY(a.messaggi.boxes.isEmpty());
    // A count of zero is shown as a bare 0, and a positive count has a blank in front.
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), esatta ? " 1" : "0");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), esatta ? "0" : " 1");
    QCOMPARE(a.trova<Immagine>("ComandoIconaSi")->isVisible(), esatta);
    QCOMPARE(a.trova<Immagine>("ComandoIconaNo")->isVisible(), !esatta);
    QCOMPARE(a.suoni.suonati, QStringList { esatta ? "si3" : "no" });
    QCOMPARE(avanti->isEnabled(), esatta);
    QCOMPARE(text1->isEnabled(), !esatta);
    // After a mistake the text stays in the box with the focus, ready to be corrected.
    if (!esatta) {
        QCOMPARE(text1->text(), risposta);
        QVERIFY(text1->hasFocus());
    }
    QVERIFY(a.casuale.vuota());
}

void TestPerDieci::erroriPoiEsatta()
{
    Ambiente a;
    // With the sounds off a right answer draws nothing, so no sound is scripted in this test.
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    ScriviCompito(a.casuale, 5, 999, 999, 2); // 9.990 : 1.000
    QVERIFY(a.apri("Formd10"));
    auto* label3 = a.trova<QLabel>("Label3");
    QCOMPARE(label3->text(), " 9.990 : 1.000 = ");
    auto* text1 = a.trova<QLineEdit>("Text1");
    // Each of these is well formed but has the comma in the wrong place, so each counts as one
    // mistake and leaves the box open for the next.
    for (const char* sbagliata : { "99,9", "9,9", "0,999" })
        DigitaEInvia(text1, sbagliata);
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 3");
    DigitaEInvia(text1, "9,99");
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    QVERIFY(!text1->isEnabled());
    // Enter again in the disabled box, or the same answer once more, counts nothing.
    QTest::keyClick(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);

    // "avanti" draws a new colour and then a new task, so both are queued before the click. Kind 0
    // with 7 is shown as 7 * 10 = 70 for the divisor 100, and the answer is 0,7. The counts go on
    // from the task before.
    a.casuale.intero(17, 18);
    ScriviCompito(a.casuale, 0, 7, 9, 1); // 70 : 100
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    QCOMPARE(label3->text(), " 70 : 100 = ");
    QCOMPARE(a.corrente()->sfondo(), QColor(0xFF, 0x00, 0xFF));
    QVERIFY(text1->isEnabled());
    QVERIFY(text1->text().isEmpty());
    QVERIFY(text1->hasFocus());
    DigitaEInvia(text1, "0,7");
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 2");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 3");
    QVERIFY(a.casuale.vuota());
}

void TestPerDieci::testoRifiutatoNonConta_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("inizio"); // empty: ignored without a box
    // The answer to this task is 99.900, so these are the right digits, refused only because the
    // thousands are not separated.
    QTest::newRow("no separator") << "99900"
                                  << "Non hai separato esattamente i periodi.";
    QTest::newRow("letters") << "cento"
                             << "Hai inserito dei caratteri errati nel numero.";
    QTest::newRow("x sign") << "2x10"
                            << "Hai inserito dei caratteri errati nel numero.";
    QTest::newRow("point after comma") << "0,02.9"
                                       << "Hai inserito un punto dopo la virgola.";
    QTest::newRow("two commas") << "0,0,29"
                                << "Hai inserito due virgole.";
    QTest::newRow("lone comma") << "," << QString();
    QTest::newRow("blanks") << "   " << QString();
    QTest::newRow("empty") << "" << QString();
}

void TestPerDieci::testoRifiutatoNonConta()
{
    QFETCH(QString, testo);
    QFETCH(QString, inizio);
    Ambiente a;
    a.casuale.intero(0, 18);
    ScriviCompito(a.casuale, 5, 999, 999, 2);
    QVERIFY(a.apri("Formx10"));
    auto* text1 = a.trova<QLineEdit>("Text1");
    DigitaEInvia(text1, testo);
    if (inizio.isEmpty()) {
        QVERIFY(a.messaggi.boxes.isEmpty());
    } else {
        QCOMPARE(a.messaggi.boxes.size(), 1);
        QVERIFY2(a.messaggi.boxes[0].testo.startsWith(inizio), qPrintable(a.messaggi.boxes[0].testo));
        QCOMPARE(a.messaggi.boxes[0].titolo, "Virgolandia");
        QCOMPARE(a.messaggi.boxes[0].icona, Icona::Nessuna);
    }
    // Refused and ignored text alike stay as typed, with the box enabled, no count and no sound:
    // neither is an attempt.
    QCOMPARE(text1->text(), testo);
    QVERIFY(text1->isEnabled());
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QVERIFY(a.suoni.suonati.isEmpty());
}

void TestPerDieci::tabellaEPosti_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QSize>("finestra");
    QTest::addColumn<int>("sinistra");
    QTest::addColumn<int>("label3");
    QTest::addColumn<int>("larghezzaText1");
    QTest::addColumn<QRect>("avanti");
    QTest::newRow("x 800x600") << "Formx10" << QSize(800, 600) << 480 << 840 << 4050
                               << QRect(8880, 6390, 1935, 975);
    QTest::newRow("d 800x600") << "Formd10" << QSize(800, 600) << 600 << 960 << 3810
                               << QRect(9000, 6390, 1935, 975);
    QTest::newRow("x 1920x1080") << "Formx10" << QSize(1920, 1080) << 480 << 840 << 4050
                                 << QRect(8880, 6390, 1935, 975);
    QTest::newRow("d 1920x1080") << "Formd10" << QSize(1920, 1080) << 600 << 960 << 3810
                                 << QRect(9000, 6390, 1935, 975);
}

void TestPerDieci::tabellaEPosti()
{
    QFETCH(QString, schermo);
    QFETCH(QSize, finestra);
    QFETCH(int, sinistra);
    QFETCH(int, label3);
    QFETCH(int, larghezzaText1);
    QFETCH(QRect, avanti);
    Ambiente a;
    a.casuale.intero(0, 18);
    ScriviCompito(a.casuale, 5, 999, 999, 2);
    QVERIFY(a.apri(schermo));
    a.navigatore.finestra()->resize(finestra);
    Tela* tela = a.corrente()->tela();
    // The scale is the smaller of the two ratios to 800 x 600: for 1920 x 1080 that is 1080 / 600
    // = 1.8 and not 1920 / 800 = 2.4. The drawing is then 1440 pixels wide, which leaves a margin
    // of 240 on each side of a canvas 1920 wide.
    const double scala = finestra.width() == 800 ? 1.0 : 1.8;
    QCOMPARE(tela->scala(), scala);
    const int margine = (tela->width() - qRound(800 * scala)) / 2;
    auto inPixel = [&](QRect twips) { return PixelDi(twips, scala).translated(margine, 0); };

    const QStringList nomi { "k", "h", "da", "u", "d", "c", "m" };
    for (int i = 0; i < 7; ++i) {
        auto* casella = a.trova<QLabel>(QString("EtNumero(%1)").arg(i));
        QCOMPARE(casella->text(), nomi[i]);
        // The boxes are 900 by 1455 twips and start 1320 apart. The first and the last sit 15
        // twips lower than the others, which is one pixel at scale 1.
        const QRect twips(sinistra + 1320 * i, i == 0 || i == 6 ? 1800 : 1785, 900, 1455);
        QCOMPARE(casella->geometry(), inPixel(twips));
        QCOMPARE(casella->palette().color(QPalette::Window), i == 3 ? QColor(Qt::red) : QColor(Qt::white));
        QVERIFY(casella->autoFillBackground());
        QVERIFY(casella->fontMetrics().horizontalAdvance(nomi[i]) < casella->width());
    }
    auto* etichetta = a.trova<QLabel>("Label3");
    auto* text1 = a.trova<QLineEdit>("Text1");
    QCOMPARE(etichetta->geometry().topLeft(), inPixel({ label3, 4320, 0, 0 }).topLeft());
    QVERIFY(etichetta->fontMetrics().horizontalAdvance(etichetta->text()) <= etichetta->width());
    // The left edge of Text1 follows the width of the task's text, so it is checked against the
    // label below, and only the size comes from the table.
    QCOMPARE(tela->rettangolo(text1).size(), QSize(larghezzaText1, 1095));
    QCOMPARE(text1->geometry().left(), etichetta->geometry().right() + 1);
    QCOMPARE(text1->y(), inPixel({ 0, 4320, 0, 0 }).y());
    QCOMPARE(text1->maxLength(), 8);
    QCOMPARE(a.trova<QWidget>("BottoneAvanti")->geometry(), inPixel(avanti));
    // Everything stands inside the window.
    QVERIFY(tela->rect().contains(text1->geometry()));
    QVERIFY(tela->rect().contains(a.trova<QWidget>("EtichettaErrati")->geometry()));
}

void TestPerDieci::contiAzzeratiEdEsci()
{
    Ambiente a;
    // Stands for a mistake left from an earlier exercise, which opening this one must clear.
    a.programma.stato.ContaErrati.aggiungiUno();
    a.casuale.intero(0, 18);
    ScriviCompito(a.casuale, 0, 1, 9, 0);
    QVERIFY(a.apri("Formx10"));
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), "0");
    DigitaEInvia(a.trova<QLineEdit>("Text1"), "1");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 1");

    // The reply is queued before the entry is chosen, because the question is answered as soon as
    // it is asked. After No the screen and its counts stay. After Yes the menu opens, which draws
    // a colour of its own, and the count is back to 0.
    a.messaggi.risposte.enqueue(false);
    ScegliVoce(a.corrente(), "mnuEsci");
    QCOMPARE(a.corrente()->objectName(), "Formx10");
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 1);
    a.messaggi.risposte.enqueue(true);
    a.casuale.intero(0, 18);
    ScegliVoce(a.corrente(), "mnuEsci");
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormMenuNumeri");
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QCOMPARE(a.messaggi.boxes.last().testo, QString::fromUtf8("Vuoi tornare al menù?"));
}

void TestPerDieci::rispostaSulRilascio()
{
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    ScriviCompito(a.casuale, 0, 1, 9, 0); // 1 x 10
    QVERIFY(a.apri("Formx10"));
    auto* text1 = a.trova<QLineEdit>("Text1");
    // A wrong answer on purpose, since 1 x 10 is 10. The box stays enabled after a mistake, so the
    // last release below could be counted again; after a right answer the disabled box would hide
    // that.
    QTest::keyClicks(text1, "100");
    // A release whose press this box never had (the Enter that closed a box) is no answer.
    QTest::keyRelease(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    // The answer is given as Enter comes up, once.
    QTest::keyPress(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QTest::keyRelease(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 1);
    QTest::keyRelease(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 1);
}

// Supplies main() with the application object that widgets need. The .moc file is included after
// the class because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestPerDieci)
#include "tst_perdieci.moc"
