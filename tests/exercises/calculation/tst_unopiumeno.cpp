/*
 * Checks the exercises that add or subtract one decimal unit (1, 0,1, 0,01 or 0,001) to or from a
 * drawn number N, from the draw up to the verdict on screen. The first tests call the drawing
 * functions directly with a scripted random source; the others open a screen through Ambiente,
 * type an answer and read the labels, counters, messages and sounds. Draws must be scripted before
 * the action that uses them, in the order of use: background, number, then the mixed unit where
 * the screen has one. Many tests end by checking that the script is empty, so a draw the program
 * skipped shows up as a failure.
 */
#include "ambiente.h"
#include "calculation/unopiumeno.h"
#include "controlli.h"
#include "tela.h"
#include "testonumero.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <random>

namespace {
// The draws of one number: its kind, then its value within the kind.
void ScriviNumero(CasualeScriptata& casuale, int tipo, int valore, int valori)
{
    // First draw of a number: the kind, one of 13, numbered from 0 to 12.
    casuale.intero(tipo, 13);
    // The second draw counts from 0 while values start at 1, hence the minus one: for 12,5 the
    // value is 125 out of 999 and the scripted draw is 124.
    casuale.intero(valore - 1, valori);
}
} // namespace

// Qt Test runs the private slots as tests and takes the rows of a test from the slot with the same
// name plus _data. A new test must therefore be declared here among the slots, or it does not run.
class TestUnoPiuMeno : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function, and after each row of a test with data. By then
    // the local Ambiente has been destroyed, so a window still counted here was left behind by the
    // test just run.
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void numeroPerTipo_data();
    void numeroPerTipo();
    void compito_data();
    void compito();
    void rispostaDalMenuAlVerdetto_data();
    void rispostaDalMenuAlVerdetto();
    void erroriPoiEsatta();
    void testoRifiutatoNonConta_data();
    void testoRifiutatoNonConta();
    void undiciCaratteri();
    void testiQualsiasi();
    void casellaDopoLaRiga();
    void invioUnaVoltaSola();
};

void TestUnoPiuMeno::numeroPerTipo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<double>("rnd");
    QTest::addColumn<qint64>("millesimi");
    // The results agree with taking the whole part of rnd times the number of values, adding 1 and
    // scaling by the kind. Kind 2 has nine values: 0.5 * 9 = 4.5 gives 4, then 5, so 5
    // thousandths. The draws near 1 check that the top value is reached and not passed: 0.999999 *
    // 99999 gives 99998, then 99999.
    QTest::newRow("0 lowest") << 0 << 0.0 << qint64(1);
    QTest::newRow("0 highest") << 0 << 0.999999 << qint64(99999);
    QTest::newRow("1 highest") << 1 << 0.99999 << qint64(9999);
    QTest::newRow("2") << 2 << 0.5 << qint64(5);
    QTest::newRow("3") << 3 << 0.0 << qint64(10);
    QTest::newRow("4") << 4 << 0.99 << qint64(900);
    QTest::newRow("5 whole") << 5 << 0.3 << qint64(3000);
    QTest::newRow("6") << 6 << 0.999 << qint64(99);
    QTest::newRow("7") << 7 << 0.0 << qint64(10);
    QTest::newRow("8") << 8 << 0.999 << qint64(9900);
    QTest::newRow("9 whole") << 9 << 0.999 << qint64(99000);
    QTest::newRow("10") << 10 << 0.0 << qint64(1);
    QTest::newRow("11") << 11 << 0.9999 << qint64(9990);
    QTest::newRow("12 highest") << 12 << 0.9999 << qint64(99900);
}

void TestUnoPiuMeno::numeroPerTipo()
{
    QFETCH(int, tipo);
    QFETCH(double, rnd);
    QFETCH(qint64, millesimi);
    CasualeScriptata casuale;
    casuale.intero(tipo, 13);
    // Scripts the raw fraction instead of a finished integer, so the conversion into a value is
    // tested too.
    casuale.valore(rnd);
    // The table is in thousandths but the number is held in ten-thousandths, hence the factor 10.
    QCOMPARE(DisegnaNumero(casuale).decimillesimi(), millesimi * 10);
    QVERIFY(casuale.vuota());
}

void TestUnoPiuMeno::compito_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("valore");
    QTest::addColumn<int>("valori");
    QTest::addColumn<int>("misto"); // -1: not drawn
    QTest::addColumn<QString>("riga");
    QTest::addColumn<QString>("atteso");

    // Kind 12 counts tenths, so 125 is 12,5. In these rows the comma is the decimal mark: 99,999
    // further down is just under one hundred, and adding 1 gives 100,999.
    QTest::newRow("Form1 decimal") << "Form1" << 12 << 125 << 999 << -1 << "12,5 + 1 ="
                                   << "13,5";
    QTest::newRow("Form1 whole, no comma") << "Form1" << 5 << 7 << 9 << -1 << "7 + 1 ="
                                           << "8";
    QTest::newRow("Form1 grouped") << "Form1" << 0 << 99999 << 99999 << -1 << "99,999 + 1 ="
                                   << "100,999";
    QTest::newRow("Form3 thousandths") << "Form3" << 2 << 9 << 9 << -1 << "0,009 + 0,1 ="
                                       << "0,109";
    QTest::newRow("Form4 to a whole") << "Form4" << 7 << 99 << 99 << -1 << "0,99 + 0,01 ="
                                      << "1";
    // The fourth number is the draw that picks the unit on the mixed screens Form5 and Form9. In
    // these rows 0 gives 1, 2 gives 0,01 and 3 gives 0,001.
    QTest::newRow("Form5 thousandth") << "Form5" << 1 << 2500 << 9999 << 3 << "2,5 + 0,001 ="
                                      << "2,501";
    QTest::newRow("Form5 unit") << "Form5" << 4 << 3 << 9 << 0 << "0,3 + 1 ="
                                << "1,3";
    // In the subtractions the drawn N is the answer, and the line shows N plus the unit as its
    // first term: N = 7 is shown as 8 - 1. The result therefore cannot go below zero.
    QTest::newRow("Form6 whole") << "Form6" << 5 << 7 << 9 << -1 << "8 - 1 ="
                                 << "7";
    QTest::newRow("Form6 largest") << "Form6" << 0 << 99999 << 99999 << -1 << "100,999 - 1 ="
                                   << "99,999";
    QTest::newRow("Form7 shown whole") << "Form7" << 8 << 99 << 99 << -1 << "10 - 0,1 ="
                                       << "9,9";
    QTest::newRow("Form8") << "Form8" << 6 << 5 << 99 << -1 << "0,015 - 0,01 ="
                           << "0,005";
    QTest::newRow("Form9 thousandth") << "Form9" << 5 << 2 << 9 << 3 << "2,001 - 0,001 ="
                                      << "2";
    QTest::newRow("Form9 hundredth") << "Form9" << 11 << 999 << 999 << 2 << "10 - 0,01 ="
                                     << "9,99";
}

void TestUnoPiuMeno::compito()
{
    QFETCH(QString, schermo);
    QFETCH(int, tipo);
    QFETCH(int, valore);
    QFETCH(int, valori);
    QFETCH(int, misto);
    QFETCH(QString, riga);
    QFETCH(QString, atteso);

    const RigaUnoPiuMeno* famiglia = TrovaUnoPiuMeno(schermo);
    // QVERIFY leaves the function when it fails, so the pointer is not dereferenced below if the
    // screen name is not found.
    QVERIFY(famiglia);
    CasualeScriptata casuale;
    ScriviNumero(casuale, tipo, valore, valori);
    // Only the rows for mixed screens script this third draw; on the others it would stay in the
    // script and fail the last check.
    if (misto >= 0)
        casuale.intero(misto, 4);
    const CompitoUnoPiuMeno compito = DisegnaCompito(*famiglia, casuale);
    QCOMPARE(compito.riga, riga);
    QCOMPARE(FormattaNumero(compito.atteso, Formato::Migliaia, Formato::MigliaiaDecimali), atteso);
    QVERIFY(casuale.vuota());
}

void TestUnoPiuMeno::rispostaDalMenuAlVerdetto_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("risposta");
    QTest::addColumn<bool>("esatta");
    // N = 0,99 in every row.
    QTest::newRow("Form4 typed 1") << "Form4"
                                   << "1" << true;
    // Answers are judged by value, not by spelling: 0,99 + 0,01 is 1, so 1, 1,0 and a padded 1,00
    // are all right.
    QTest::newRow("Form4 typed 1,0") << "Form4"
                                     << "1,0" << true;
    QTest::newRow("Form4 typed 1,00 with blanks") << "Form4"
                                                  << "  1,00 " << true;
    QTest::newRow("Form4 wrong") << "Form4"
                                 << "0,100" << false;
    QTest::newRow("Form1") << "Form1"
                           << "1,99" << true;
    QTest::newRow("Form3") << "Form3"
                           << "1,09" << true;
    QTest::newRow("Form6 expects N") << "Form6"
                                     << "0,990" << true;
    // 1,09 is the first term of 1,09 - 0,1, not its result, so copying it from the line counts as
    // wrong.
    QTest::newRow("Form7 wrong") << "Form7"
                                 << "1,09" << false;
    QTest::newRow("Form8") << "Form8"
                           << "0,99" << true;
}

void TestUnoPiuMeno::rispostaDalMenuAlVerdetto()
{
    QFETCH(QString, schermo);
    QFETCH(QString, risposta);
    QFETCH(bool, esatta);

    Ambiente a;
    a.casuale.intero(3, 18); // background
    // Kind 7 counts hundredths, so 99 out of 99 is N = 0,99, the value on which the rows rely.
    ScriviNumero(a.casuale, 7, 99, 99);
    QVERIFY(a.apri(schermo));
    auto* text1 = a.trova<QLineEdit>("Text1");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QVERIFY(text1 && avanti);
    QVERIFY(text1->hasFocus());
    QVERIFY(!avanti->isEnabled());

    // A right answer draws its sound while it is being judged, so the draw has to be scripted
    // before the text is sent. Here draw 1 leads to the sound si2. A wrong answer draws nothing,
    // and scripting one would leave the script not empty at the end.
    if (esatta)
        a.casuale.intero(1, 4); // which right-answer sound
    DigitaEInvia(text1, risposta);

    VerificaPrimaRisposta(a, esatta, esatta ? "si2" : "no", risposta);
    if (!esatta)
        QVERIFY(text1->hasFocus()); // to correct the text left there
    QVERIFY(a.casuale.vuota());
}

void TestUnoPiuMeno::erroriPoiEsatta()
{
    Ambiente a;
    a.programma.stato.SuoniAttivi = false; // no sound, so no sound draw either
    a.casuale.intero(0, 18);
    ScriviNumero(a.casuale, 5, 2, 9); // N = 2
    a.casuale.intero(3, 4); // m = 3: 2,001 - 0,001
    QVERIFY(a.apri("Form9"));
    QCOMPARE(a.trova<QLabel>("Label3")->text(), "2,001 - 0,001 =");
    auto* text1 = a.trova<QLineEdit>("Text1");
    // Three wrong values around the expected 2. Each adds one error, and the next exercise stays
    // locked until the right answer.
    for (const char* sbagliata : { "2,01", "2,002", "1" })
        DigitaEInvia(text1, sbagliata);
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 3");
    QVERIFY(!a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    DigitaEInvia(text1, "2");
    // The right answer adds to its own counter and leaves the three errors standing.
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 3");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QVERIFY(a.suoni.suonati.isEmpty());

    // "avanti": a new task, a new colour, the box emptied and focused again.
    a.casuale.intero(17, 18);
    ScriviNumero(a.casuale, 4, 3, 9); // N = 0,3
    a.casuale.intero(0, 4);
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("Label3")->text(), "1,3 - 1 =");
    QCOMPARE(a.corrente()->sfondo(), QColor(0xFF, 0x00, 0xFF));
    QVERIFY(text1->isEnabled());
    QVERIFY(text1->text().isEmpty());
    QVERIFY(!a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    // The faces stay as the last answer left them.
    QVERIFY(a.trova<Immagine>("ComandoIconaSi")->isVisible());
    QVERIFY(a.casuale.vuota());
}

void TestUnoPiuMeno::testoRifiutatoNonConta_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("messaggio"); // empty: ignored without a box
    const QString periodi
        = QString::fromUtf8("Non hai separato esattamente i periodi.\r\nPuoi farlo utilizzando il "
                            "punto o lo spazio.\r\nCancella il numero e riprova.");
    const QString caratteri
        = QString::fromUtf8("Hai inserito dei caratteri errati nel numero.\r\nCancellalo e riprova.");
    // Four digits in a row need a separator between the groups, so 1234 is refused rather than
    // counted as a wrong answer.
    QTest::newRow("four digits") << "1234" << periodi;
    QTest::newRow("letters") << "abc" << caratteri;
    // These are digits in Unicode, but of another script. A check such as QChar::isDigit would let
    // them through, while the program must refuse them as wrong characters.
    QTest::newRow("other script") << QString::fromUtf8("٣,٥") << caratteri;
    QTest::newRow("point after comma")
        << "0,5.1"
        << QString::fromUtf8("Hai inserito un punto dopo la virgola.\r\nCancella il "
                             "numero e riprova.");
    QTest::newRow("two commas") << "1,2,3"
                                << QString::fromUtf8(
                                       "Hai inserito due virgole.\r\nCancella il numero e riprova.");
    // Points without digits bring up the message about groups, with or without blanks, whereas a
    // lone comma or blanks alone are ignored silently.
    QTest::newRow("only separators") << "..." << periodi;
    QTest::newRow("lone comma") << "," << QString();
    QTest::newRow("only separators and blanks") << ". . " << periodi;
    QTest::newRow("only blanks") << "    " << QString();
    QTest::newRow("empty") << "" << QString();
}

void TestUnoPiuMeno::testoRifiutatoNonConta()
{
    QFETCH(QString, testo);
    QFETCH(QString, messaggio);

    Ambiente a;
    a.casuale.intero(0, 18);
    ScriviNumero(a.casuale, 5, 1, 9);
    QVERIFY(a.apri("Form1"));
    auto* text1 = a.trova<QLineEdit>("Text1");
    DigitaEInvia(text1, testo);
    VerificaRifiutata(a, testo, messaggio);
}

void TestUnoPiuMeno::undiciCaratteri()
{
    Ambiente a;
    a.casuale.intero(0, 18);
    ScriviNumero(a.casuale, 5, 1, 9);
    QVERIFY(a.apri("Form1"));
    auto* text1 = a.trova<QLineEdit>("Text1");
    // The box takes eight characters; the rest of the typing is lost, not a crash.
    DigitaEInvia(text1, "12345678901");
    QCOMPARE(text1->text(), "12345678");
    // The text cut to eight digits has no separators, so it is refused with one box and the error
    // counter stays at zero.
    QCOMPARE(a.messaggi.boxes.size(), 1);
    QVERIFY(a.messaggi.boxes[0].testo.startsWith("Non hai separato esattamente i periodi."));
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
}

void TestUnoPiuMeno::testiQualsiasi()
{
    // Thousands of answers of any kind: each is either refused with one box, or
    // ignored, or counted once, right or wrong as its value says.
    const QString alfabeto = QString::fromUtf8("0123456789,. .,0 a-+€٣é\t");
    // The seed is fixed and the standard defines the sequence of mt19937, so a failing run can be
    // repeated with the same texts.
    std::mt19937 generatore(2002);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    ScriviNumero(a.casuale, 5, 1, 9); // 1 + 1 =, the answer 2
    QVERIFY(a.apri("Form1"));
    auto* text1 = a.trova<QLineEdit>("Text1");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    int esatti = 0;
    int errati = 0;
    for (int prova = 0; prova < 3000; ++prova) {
        QString testo;
        // Lengths run from 0 to 11, so the empty text and texts longer than the eight characters
        // of the box both occur.
        const int lunghezza = int(generatore() % 12);
        for (int i = 0; i < lunghezza; ++i)
            testo += alfabeto[int(generatore() % alfabeto.size())];
        // Random texts seldom spell 2, so one round in 50 types it on purpose. Over 3000 rounds
        // that makes 60 right answers, the minimum required after the loop.
        if (prova % 50 == 0)
            testo = " 2,00";
        const qsizetype boxPrima = a.messaggi.boxes.size();
        DigitaEInvia(text1, testo);
        // Read back from the box, because the typed text may have been cut, and read before the
        // click on BottoneAvanti, which empties the box.
        const QString scritto = text1->text();
        const bool rifiutato = a.messaggi.boxes.size() > boxPrima;
        QVERIFY(a.messaggi.boxes.size() - boxPrima <= 1);
        if (!rifiutato && !scritto.isEmpty()) {
            // A text that is neither refused nor readable as a number adds to neither counter; it
            // is the ignored case.
            if (const std::optional<NumeroFisso> valore = LeggiNumero(scritto))
                (*valore == NumeroFisso::daIntero(2) ? esatti : errati)++;
        }
        QCOMPARE(a.programma.stato.ContaEsatti.valore(), esatti);
        QCOMPARE(a.programma.stato.ContaErrati.valore(), errati);
        // A right answer unlocks the button. The next task is scripted with N = 1 again, so the
        // expected answer stays 2 for the whole loop.
        if (avanti->isEnabled()) {
            a.casuale.intero(0, 18);
            ScriviNumero(a.casuale, 5, 1, 9);
            QTest::mouseClick(avanti, Qt::LeftButton);
        }
    }
    // These floors prove that the loop really went through right, wrong and refused answers and
    // did not pass by testing nothing.
    QVERIFY(esatti >= 60);
    QVERIFY(errati > 0);
    QVERIFY(a.messaggi.boxes.size() > 100);
}

void TestUnoPiuMeno::casellaDopoLaRiga()
{
    Ambiente a;
    a.casuale.intero(0, 18);
    ScriviNumero(a.casuale, 5, 7, 9); // 7 + 1 =
    QVERIFY(a.apri("Form1"));
    auto* label3 = a.trova<QLabel>("Label3");
    auto* text1 = a.trova<QLineEdit>("Text1");
    Tela* tela = a.corrente()->tela();
    // QRect::right() is the last column inside the rectangle, so the first free position is one
    // further. The box must start exactly there, with neither gap nor overlap, both in the canvas
    // rectangles and in the widget geometry.
    const int cortaDestra = tela->rettangolo(label3).right() + 1;
    QCOMPARE(tela->rettangolo(text1).left(), cortaDestra);
    QCOMPARE(tela->rettangolo(label3).width(), Tela::larghezzaTesto("7 + 1 =", Caratteri::Arial36));
    QCOMPARE(text1->geometry().left(), label3->geometry().right() + 1);
    QCOMPARE(tela->rettangolo(text1).top(), 3480);

    // A longer line pushes the box to the right; the text still fits the label.
    a.casuale.intero(0, 18);
    ScriviNumero(a.casuale, 0, 99999, 99999);
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton); // disabled: nothing happens
    QCOMPARE(label3->text(), "7 + 1 =");
    a.corrente()->findChild<QToolButton*>("BottoneAvanti")->setEnabled(true);
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    QCOMPARE(label3->text(), "99,999 + 1 =");
    QVERIFY(tela->rettangolo(text1).left() > cortaDestra);
    QCOMPARE(text1->geometry().left(), label3->geometry().right() + 1);
    QVERIFY(label3->width() >= label3->fontMetrics().horizontalAdvance(label3->text()));
}

void TestUnoPiuMeno::invioUnaVoltaSola()
{
    Ambiente a;
    a.casuale.intero(0, 18);
    ScriviNumero(a.casuale, 5, 1, 9);
    QVERIFY(a.apri("Form1"));
    auto* text1 = a.trova<QLineEdit>("Text1");
    // 1234 is refused with a box, so the number of boxes tells how many times the answer was
    // submitted.
    QTest::keyClicks(text1, "1234");
    QTest::keyPress(text1, Qt::Key_Return);
    // Holding Enter down repeats the key: it must not repeat the message.
    QTest::simulateEvent(text1, true, Qt::Key_Return, Qt::NoModifier, QString("\r"), true);
    QTest::keyRelease(text1, Qt::Key_Return);
    QCOMPARE(a.messaggi.boxes.size(), 1);
    // The keypad's Enter answers too.
    QTest::keyClick(text1, Qt::Key_Enter);
    QCOMPARE(a.messaggi.boxes.size(), 2);
}

QTEST_MAIN(TestUnoPiuMeno)
#include "tst_unopiumeno.moc"
