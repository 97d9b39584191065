/*
 * Checks the graduated line exercises, both the arithmetic that picks a line and a tick and the
 * screens that show them. Random draws are scripted in advance, so a test must queue them in the
 * order the code takes them: opening a screen takes the line, then the tick, then the background,
 * while moving on takes the background first. Some tests call the drawing functions directly with
 * a scripted source. The others open a screen in a local environment, answer through the text box
 * and read back labels, tick colours, counters and sounds.
 */
#include "ambiente.h"
#include "controlli.h"
#include "graphics/lineegraduate.h"
#include "graphics/riquadro.h"
#include "tela.h"
#include "testonumero.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {
// The draws of a line: its kind, its first value, and on the mixed screen its graduation.
void ScriviLinea(CasualeScriptata& casuale, int tipo, int primo, int denominatore = 0)
{
    // Scripted draws count from zero and the second number is the size of the range, so kind 1 is
    // queued as 0 out of 3.
    casuale.intero(tipo - 1, 3);
    // The first value is a count of tenths or hundredths. Kind 1 takes 1 to 99, kind 2 takes 1 to
    // 9, and kind 3 takes whole tens: a first value of 40 is queued as 40 / 10 - 1 = 3 out of 9.
    casuale.intero(tipo == 3 ? primo / 10 - 1 : primo - 1, tipo == 1 ? 99 : 9);
    // Zero means that the screen has a fixed graduation and makes no such draw. Queuing one anyway
    // would leave a number over, or shift the ones that follow.
    if (denominatore != 0)
        casuale.intero(denominatore == 10 ? 0 : 1, 2);
}

void ScriviTacche(CasualeScriptata& casuale, const QList<int>& tacche)
{
    // The range is 19 because only ticks 1 to 19 can be drawn. Tick 20, like tick 0, is an end of
    // the line.
    for (int tacca : tacche)
        casuale.intero(tacca - 1, 19);
}

// Opens a screen on a line whose first draw of a tick is free, background 1.
bool ApriLinea(Ambiente& a, const QString& schermo, int tipo, int primo, int tacca, int denominatore = 0)
{
    ScriviLinea(a.casuale, tipo, primo, denominatore);
    ScriviTacche(a.casuale, { tacca });
    a.casuale.intero(0, 18);
    return a.apri(schermo);
}

NumeroFisso Valore(const QString& testo)
{
    return LeggiNumero(testo).value();
}

QLabel* Etichetta(Ambiente& a, int i)
{
    return a.trova<QLabel>(QStringLiteral("Label3(%1)").arg(i));
}

Segmento* Tacca(Ambiente& a, int i)
{
    return a.trova<Segmento>(QStringLiteral("Line2(%1)").arg(i));
}

QList<int> Rosse(Ambiente& a)
{
    // Filled in rising order of tick, so callers can compare it with a sorted list.
    QList<int> rosse;
    for (int i = 0; i < NumeroTacche; ++i) {
        if (Tacca(a, i)->colore() == QColor(0xFF, 0, 0))
            rosse << i;
    }
    return rosse;
}

QList<int> Etichettate(Ambiente& a)
{
    QList<int> visibili;
    for (int i = 0; i < NumeroTacche; ++i) {
        // Visibility is asked relative to the current screen, so the answer depends on the label
        // and its parents up to there, not on whether the window itself is on show.
        if (Etichetta(a, i)->isVisibleTo(a.corrente()))
            visibili << i;
    }
    return visibili;
}

// A label stands centred on its tick, as wide as its text, unless that would
// take it past an edge of the 12000-twip design: then it stands at that edge.
void ControllaEtichetta(Ambiente& a, int i, const QString& testo)
{
    QLabel* etichetta = Etichetta(a, i);
    QCOMPARE(etichetta->text(), testo);
    QVERIFY(etichetta->isVisibleTo(a.corrente()));
    const QRect twips = a.corrente()->tela()->rettangolo(etichetta);
    // The ticks at 0, 10 and 20 carry the larger type. Measuring with the wrong font would give a
    // wrong expected width, and with it a wrong centre.
    const Carattere& carattere = i % 10 == 0 ? Caratteri::Arial18 : Caratteri::Arial12;
    QCOMPARE(twips.width(), Tela::larghezzaTesto(testo, carattere));
    const int centrata = XTacca(i) - twips.width() / 2;
    if (centrata < 0) {
        QCOMPARE(twips.left(), 0);
    } else if (centrata + twips.width() > 12000) {
        // QRect::right() is the last column inside the rectangle, so one is added to get the edge
        // itself.
        QCOMPARE(twips.right() + 1, 12000);
    } else {
        QCOMPARE(twips.left(), centrata);
        // Label and tick are rounded to pixels separately, so their centres may differ by one
        // pixel even when the twips agree exactly.
        QVERIFY(std::abs(etichetta->geometry().center().x() - Tacca(a, i)->geometry().center().x()) <= 1);
    }
    // The twips were checked above. This checks the width in real pixels, after scaling, so that
    // the text isn't cut off.
    QVERIFY(etichetta->width() >= etichetta->fontMetrics().horizontalAdvance(testo));
}
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. Of these, linea, tacca, ogniLinea and sinistraEtichetta need no screen.
class TestLineeGraduate : public QObject {
    Q_OBJECT
private slots:
    // Runs after every row, when the test's local environment has already been destroyed, so a
    // window that outlives its test fails here.
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void linea_data();
    void linea();
    void tacca_data();
    void tacca();
    void ogniLinea();

    void treTaccheEpoiUnaNuovaLinea();
    void lineaMista();
    void testiRifiutati_data();
    void testiRifiutati();
    void invioUnaVolta();
    void posti_data();
    void posti();
    void sinistraEtichetta_data();
    void sinistraEtichetta();
    void etichetteIntere_data();
    void etichetteIntere();
    void esci();
};

void TestLineeGraduate::linea_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("primo");
    QTest::addColumn<int>("denominatore"); // drawn on the mixed screen only
    QTest::addColumn<QStringList>("etichette");
    QTest::addColumn<int>("tacca");
    QTest::addColumn<QString>("valore");

    // The value is the first one plus the tick, in parts: 37 + 3 = 40 tenths, which is 4. Labels
    // lie ten parts apart, so on tenths they rise by 1 and on hundredths by 0,1.
    QTest::newRow("tenths from 3,7") << "FormGradi1" << 1 << 37 << 0 << QStringList { "3,7", "4,7", "5,7" }
                                     << 3 << "4";
    QTest::newRow("tenths from 4, no commas")
        << "FormGradi1" << 3 << 40 << 0 << QStringList { "4", "5", "6" } << 7 << "4,7";
    QTest::newRow("tenths from 0,1") << "FormGradi1" << 1 << 1 << 0 << QStringList { "0,1", "1,1", "2,1" }
                                     << 19 << "2";
    QTest::newRow("hundredths from 0,05")
        << "FormGradi2" << 2 << 5 << 0 << QStringList { "0,05", "0,15", "0,25" } << 7 << "0,12";
    QTest::newRow("hundredths across a unit")
        << "FormGradi2" << 1 << 99 << 0 << QStringList { "0,99", "1,09", "1,19" } << 1 << "1";
    // 90 hundredths are written 0,9 without the trailing zero, and tick 11 is worth 90 + 11 = 101
    // hundredths, which is 1,01.
    QTest::newRow("mixed in hundredths")
        << "FormGradi" << 3 << 90 << 100 << QStringList { "0,9", "1", "1,1" } << 11 << "1,01";
    QTest::newRow("mixed in tenths") << "FormGradi" << 2 << 9 << 10 << QStringList { "0,9", "1,9", "2,9" }
                                     << 12 << "2,1";
}

void TestLineeGraduate::linea()
{
    QFETCH(QString, schermo);
    QFETCH(int, tipo);
    QFETCH(int, primo);
    QFETCH(int, denominatore);
    QFETCH(QStringList, etichette);
    QFETCH(int, tacca);
    QFETCH(QString, valore);

    CasualeScriptata casuale;
    ScriviLinea(casuale, tipo, primo, denominatore);
    const LineaGraduata linea = DisegnaLinea(*TrovaLineaGraduata(schermo), casuale);
    // An empty script proves that the line took each queued draw, including the graduation on the
    // mixed screen.
    QVERIFY(casuale.vuota());
    QCOMPARE(linea.V0, primo);
    QCOMPARE((QStringList { linea.etichetta(0), linea.etichetta(10), linea.etichetta(20) }), etichette);
    // Compared as exact fixed-point numbers, not as text, so the way a value is written plays no
    // part.
    QCOMPARE(linea.valore(tacca), Valore(valore));
}

void TestLineeGraduate::tacca_data()
{
    QTest::addColumn<int>("primo");
    QTest::addColumn<int>("denominatore");
    QTest::addColumn<QList<int>>("giaRosse"); // besides 0, 10 and 20
    QTest::addColumn<QList<int>>("estratte");
    QTest::addColumn<int>("tacca");

    // From 37 tenths, tick 3 is worth 40 tenths and tick 13 is worth 50. Both are whole numbers
    // and are refused; tick 6, worth 4,3, is taken.
    QTest::newRow("the ticks worth 4 and 5 are drawn again")
        << 37 << 10 << QList<int> {} << QList<int> { 3, 13, 6 } << 6;
    QTest::newRow("the red middle tick is drawn again")
        << 40 << 10 << QList<int> {} << QList<int> { 10, 1 } << 1;
    // A refused tick isn't taken out of the range, so it can come up again: 7, 8 and 7 are all
    // thrown away before 19 is accepted.
    QTest::newRow("an answered tick is not asked again")
        << 5 << 100 << QList<int> { 7, 8 } << QList<int> { 7, 8, 7, 19 } << 19;
    QTest::newRow("the first draw") << 99 << 100 << QList<int> {} << QList<int> { 2 } << 2;
}

void TestLineeGraduate::tacca()
{
    QFETCH(int, primo);
    QFETCH(int, denominatore);
    QFETCH(QList<int>, giaRosse);
    QFETCH(QList<int>, estratte);
    QFETCH(int, tacca);

    std::array<bool, NumeroTacche> rosse {};
    // The two ends and the middle are red from the start on every line, so they are added here
    // instead of in each row.
    for (int i : giaRosse + QList<int> { 0, 10, 20 })
        rosse[std::size_t(i)] = true;
    CasualeScriptata casuale;
    ScriviTacche(casuale, estratte);
    QCOMPARE(DisegnaTacca({ primo, denominatore }, rosse, casuale), tacca);
    // Together with the returned tick this fixes the number of draws: an accepted tick stops the
    // drawing, and no refused one is skipped over.
    QVERIFY(casuale.vuota());
}

void TestLineeGraduate::ogniLinea()
{
    // Every line any screen can draw: equal exact steps, and at least sixteen
    // ticks that can be asked, so three questions always find one.
    for (int denominatore : { 10, 100 }) {
        for (int primo = 1; primo <= 99; ++primo) {
            const LineaGraduata linea { primo, denominatore };
            // Steps are counted in ten-thousandths: 1000 for tenths and 100 for hundredths. Both
            // divisions are exact, so the steps can be compared for equality.
            const NumeroFisso passo = NumeroFisso::daDecimillesimi(NumeroFisso::Scala / denominatore);
            int libere = 0;
            for (int i = 1; i < NumeroTacche; ++i) {
                QCOMPARE(linea.valore(i) - linea.valore(i - 1), passo);
                // Counts the ticks that may be asked: not an end, not the middle and not worth a
                // whole number. That leaves 18 candidates, and on a line of tenths two of them can
                // be whole, as 3 and 13 are from 3,7, which gives the limit of 16.
                libere += i != 10 && i != 20 && !linea.valore(i).intero();
            }
            QVERIFY2(libere >= 16, qPrintable(QString::number(primo)));
            // Reading the last label back must give the tick's value, so formatting loses no
            // digits.
            QVERIFY(Valore(linea.etichetta(20)) == linea.valore(20));
        }
    }
    // With no tick left, nothing is drawn and nothing hangs.
    std::array<bool, NumeroTacche> tutte {};
    tutte.fill(true);
    CasualeScriptata casuale;
    // The script is empty here: the answer -1 has to come without asking for a single draw.
    QCOMPARE(DisegnaTacca({ 37, 10 }, tutte, casuale), -1);
}

void TestLineeGraduate::treTaccheEpoiUnaNuovaLinea()
{
    Ambiente a;
    ScriviLinea(a.casuale, 1, 37);
    ScriviTacche(a.casuale, { 3, 5 }); // 3 is worth 4: drawn again
    a.casuale.intero(2, 18); // the background comes after the line
    QVERIFY(a.apri("FormGradi1"));
    QVERIFY(a.casuale.vuota());
    QCOMPARE(a.corrente()->sfondo(), QColor(0xFF, 0xFF, 0xC0));
    ControllaEtichetta(a, 0, "3,7");
    ControllaEtichetta(a, 10, "4,7");
    ControllaEtichetta(a, 20, "5,7");
    QCOMPARE(Etichettate(a), (QList<int> { 0, 10, 20 }));
    // Tick 5 is red but has no label yet. That is how the screen poses the question, and its value
    // is 37 + 5 = 42 tenths.
    QCOMPARE(Rosse(a), (QList<int> { 0, 5, 10, 20 }));
    auto* text1 = a.trova<CasellaRisposta>("Text1");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QVERIFY(text1->hasFocus());
    QVERIFY(!avanti->isEnabled());

    // This is the value of tick 4, a well-formed number but the wrong one. It counts as an error,
    // and the text and focus stay so that the pupil can correct it.
    DigitaEInvia(text1, "4,1");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 1");
    QVERIFY(a.trova<Immagine>("ComandoIconaNo")->isVisible());
    QCOMPARE(a.suoni.suonati, QStringList { "no" });
    QVERIFY(!Etichetta(a, 5)->isVisibleTo(a.corrente()));
    QCOMPARE(text1->text(), "4,1");
    QVERIFY(text1->hasFocus());

    // A right answer takes one draw out of 4 to choose its sound: 3 plays "si4". A wrong answer
    // takes none, so nothing was queued for it.
    a.casuale.intero(3, 4);
    // Answers are judged by value, so 4,20 is accepted for 4,2, and the label then shows the short
    // form.
    DigitaEInvia(text1, "4,20");
    ControllaEtichetta(a, 5, "4,2");
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    QCOMPARE(a.suoni.suonati.last(), "si4");
    QVERIFY(avanti->isEnabled());
    QVERIFY(!text1->isEnabled());
    DigitaEInvia(text1, "4,2"); // the box is off: nothing counts twice
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);

    // The next tick on the same line: the answered one stays red and labelled.
    a.casuale.intero(0, 18);
    // Tick 5 has been answered, and 13 is worth 50 tenths, a whole number, so both are drawn
    // again. Tick 1, worth 3,8, becomes the question.
    ScriviTacche(a.casuale, { 5, 13, 1 });
    QTest::mouseClick(avanti, Qt::LeftButton);
    QVERIFY(a.casuale.vuota());
    QCOMPARE(a.corrente()->sfondo(), QColor(0xFF, 0xC0, 0xC0));
    QCOMPARE(Rosse(a), (QList<int> { 0, 1, 5, 10, 20 }));
    QCOMPARE(Etichettate(a), (QList<int> { 0, 5, 10, 20 }));
    QVERIFY(text1->isEnabled() && text1->hasFocus());
    QVERIFY(text1->text().isEmpty());
    QVERIFY(!avanti->isEnabled());
    a.casuale.intero(0, 4);
    DigitaEInvia(text1, "3,8");
    ControllaEtichetta(a, 1, "3,8");

    a.casuale.intero(0, 18);
    ScriviTacche(a.casuale, { 19 });
    QTest::mouseClick(avanti, Qt::LeftButton);
    a.casuale.intero(0, 4);
    DigitaEInvia(text1, "5,6");
    QCOMPARE(Etichettate(a), (QList<int> { 0, 1, 5, 10, 19, 20 }));
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 3);

    // After three, a new line: the old labels and red ticks are gone.
    a.casuale.intero(0, 18);
    // When moving on, the background is drawn before the line, the reverse of opening the screen.
    // Kind 3 from 20 tenths gives the labels 2, 3 and 4.
    ScriviLinea(a.casuale, 3, 20);
    ScriviTacche(a.casuale, { 10, 9 }); // the red middle tick is drawn again
    QTest::mouseClick(avanti, Qt::LeftButton);
    QVERIFY(a.casuale.vuota());
    ControllaEtichetta(a, 0, "2");
    ControllaEtichetta(a, 10, "3");
    ControllaEtichetta(a, 20, "4");
    QCOMPARE(Etichettate(a), (QList<int> { 0, 10, 20 }));
    QCOMPARE(Rosse(a), (QList<int> { 0, 9, 10, 20 }));
    a.casuale.intero(0, 4);
    DigitaEInvia(text1, "2,9");
    ControllaEtichetta(a, 9, "2,9");
}

void TestLineeGraduate::lineaMista()
{
    Ambiente a;
    ScriviLinea(a.casuale, 1, 95, 100);
    // On hundredths, 95 + 5 = 100 is a whole number and is refused, while tick 6 is worth 1,01.
    ScriviTacche(a.casuale, { 5, 6 }); // 5 is worth 1
    a.casuale.intero(0, 18);
    QVERIFY(a.apri("FormGradi"));
    ControllaEtichetta(a, 0, "0,95");
    ControllaEtichetta(a, 10, "1,05");
    ControllaEtichetta(a, 20, "1,15");
    a.casuale.intero(0, 4);
    DigitaEInvia(a.trova<QLineEdit>("Text1"), "1,01");
    ControllaEtichetta(a, 6, "1,01");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
}

void TestLineeGraduate::testiRifiutati_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("messaggio"); // empty: ignored without a box
    QTest::newRow("four digits") << "4200"
                                 << QString::fromUtf8("Non hai separato esattamente i periodi.\r\nPuoi farlo "
                                                      "utilizzando il punto o lo spazio.\r\nCancella il "
                                                      "numero e riprova.");
    QTest::newRow("point after comma")
        << "4,2.0"
        << QString::fromUtf8("Hai inserito un punto dopo la virgola.\r\nCancella il numero e riprova.");
    QTest::newRow("letters") << "4,2a"
                             << QString::fromUtf8(
                                    "Hai inserito dei caratteri errati nel numero.\r\nCancellalo e riprova.");
    QTest::newRow("lone comma") << "," << QString();
    QTest::newRow("empty") << "" << QString();
}

void TestLineeGraduate::testiRifiutati()
{
    QFETCH(QString, testo);
    QFETCH(QString, messaggio);
    Ambiente a;
    // Tick 5 is worth 4,2, so some of the rejected texts begin with the right answer. They must
    // still be refused as a whole.
    QVERIFY(ApriLinea(a, "FormGradi1", 1, 37, 5));
    auto* text1 = a.trova<QLineEdit>("Text1");
    DigitaEInvia(text1, testo);
    VerificaMessaggio(a, messaggio);
    // The box holds five characters at most, and the refused text stays in it to be seen and
    // corrected.
    QCOMPARE(text1->text(), testo.left(5));
    QVERIFY(text1->isEnabled() && text1->hasFocus());
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    // A malformed text is not a mistake in the exercise: neither counter moves and no sound plays.
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QVERIFY(a.suoni.suonati.isEmpty());
    QVERIFY(!Etichetta(a, 5)->isVisibleTo(a.corrente()));
}

void TestLineeGraduate::invioUnaVolta()
{
    Ambiente a;
    QVERIFY(ApriLinea(a, "FormGradi1", 1, 37, 5));
    auto* text1 = a.trova<QLineEdit>("Text1");
    QCOMPARE(text1->maxLength(), 5);
    QTest::keyClicks(text1, "4");
    // The release of an Enter pressed elsewhere (the one that closed a box) is no answer.
    QTest::keyRelease(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    // An answer needs both halves of the key stroke. The press alone counts nothing, and the
    // release that follows it sends the 4, which is wrong for 4,2.
    QTest::keyPress(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QTest::keyRelease(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 1);
    // A screen reader types and confirms through the box's accessible interface.
    QAccessibleInterface* risposta = QAccessible::queryAccessibleInterface(text1);
    QCOMPARE(risposta->text(QAccessible::Name), "Risposta");
    QVERIFY(risposta->text(QAccessible::Description).contains("5"));
    risposta->editableTextInterface()->deleteText(0, text1->text().size());
    risposta->editableTextInterface()->insertText(0, "4,2");
    a.casuale.intero(0, 4);
    // The Enter key of the number pad has its own code in Qt and must confirm just as Return does.
    QTest::keyClick(text1, Qt::Key_Enter);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(QAccessible::queryAccessibleInterface(Etichetta(a, 5))->text(QAccessible::Name), "4,2");
    // The tick's colour is also given in words, for users who can't see it.
    QCOMPARE(QAccessible::queryAccessibleInterface(Tacca(a, 5))->text(QAccessible::Description), "rossa");
}

void TestLineeGraduate::posti_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QSize>("finestra");
    QTest::addColumn<int>("lineaY");
    QTest::addColumn<int>("corteY");
    QTest::addColumn<QRect>("text1");
    // Expected positions are in twips and stay the same for every window size; only the scale
    // changes. On all three screens the short ticks start 315 twips above the line.
    for (const QSize finestra : { QSize(800, 600), QSize(1920, 1080), QSize(1366, 768) }) {
        const QByteArray dove = QByteArray::number(finestra.width());
        QTest::newRow("FormGradi1 " + dove)
            << "FormGradi1" << finestra << 3885 << 3570 << QRect(3960, 6120, 3195, 1065);
        QTest::newRow("FormGradi2 " + dove)
            << "FormGradi2" << finestra << 4005 << 3690 << QRect(3480, 6000, 3195, 1065);
        QTest::newRow("FormGradi " + dove)
            << "FormGradi" << finestra << 4245 << 3930 << QRect(3960, 6240, 3195, 1065);
    }
}

void TestLineeGraduate::posti()
{
    QFETCH(QString, schermo);
    QFETCH(QSize, finestra);
    QFETCH(int, lineaY);
    QFETCH(int, corteY);
    QFETCH(QRect, text1);

    Ambiente a;
    QVERIFY(ApriLinea(a, schermo, 1, 37, 5, schermo == "FormGradi" ? 10 : 0));
    a.navigatore.finestra()->resize(finestra);
    QApplication::processEvents();
    Tela* tela = a.corrente()->tela();
    const double scala = tela->scala();
    QCOMPARE(scala, Tela::scalaPer(finestra));
    // The drawing is 12000 twips wide, 800 pixels at scale 1. Whatever width the canvas has beyond
    // that is split equally between the two sides.
    const int margine = (tela->width() - qRound(800 * scala)) / 2;
    QCOMPARE(a.trova<QWidget>("Text1")->geometry(), tela->inPixel(text1));
    // At this size a pixel is exactly 15 twips, so the division leaves no remainder: 3960 twips
    // become 264 pixels.
    if (finestra == QSize(800, 600))
        QCOMPARE(a.trova<QWidget>("Text1")->geometry(), QRect(text1.topLeft() / 15, text1.size() / 15));

    // Each tick where its own twips put it: no error grows along the line.
    for (int i = 0; i < NumeroTacche; ++i) {
        Segmento* tacca = Tacca(a, i);
        const double esatto = margine + XTacca(i) * scala / 15;
        const double centro = tacca->geometry().left() + tacca->width() / 2.0;
        QVERIFY2(std::abs(centro - esatto) <= 1.0, qPrintable(QString::number(i)));
        QVERIFY(tacca->width() >= 3);
        QCOMPARE(tacca->geometry().bottom(), a.trova<QWidget>("Line1")->geometry().bottom());
        if (i % 10 != 0)
            QCOMPARE(tacca->geometry().top(), tela->inPixel({ 0, corteY, 1, 1 }).top());
        if (i > 0) {
            const int passo = tacca->x() - Tacca(a, i - 1)->x();
            const double esattoPasso = 500 * scala / 15;
            // At scale 1 the exact step is 500 / 15 = 33.33 pixels, so gaps of 33 and 34 are both
            // right.
            QVERIFY(std::abs(passo - esattoPasso) < 1.0);
        }
    }
    // 285 and 10285 are the left edges of the first and last ticks, each rounded on its own. At
    // scale 1 they fall at 19 and 686, so the distance is 667. Adding up twenty rounded steps of
    // 33 would give only 660.
    QCOMPARE(Tacca(a, 20)->x() - Tacca(a, 0)->x(), qRound(10285 * scala / 15) - qRound(285 * scala / 15));
    const QRect linea = a.trova<QWidget>("Line1")->geometry();
    QVERIFY(std::abs(linea.center().y() - (tela->inPixel({ 0, lineaY, 1, 1 }).top())) <= 2);
    QCOMPARE(linea.left(), Tacca(a, 0)->x());
    QCOMPARE(linea.right(), Tacca(a, 20)->geometry().right());

    // The red tick shows red on the screen, the others in the text colour.
    const QImage immagine = tela->grab().toImage();
    // Ticks 4 and 5 are both short ones, so a single row of pixels crosses the two of them.
    const int y = Tacca(a, 5)->geometry().center().y();
    QCOMPARE(immagine.pixelColor(Tacca(a, 5)->geometry().center().x(), y), QColor(0xFF, 0, 0));
    QCOMPARE(immagine.pixelColor(Tacca(a, 4)->geometry().center().x(), y), QColor(Qt::black));
    // Tick i is worth 37 + i tenths, or hundredths on the second screen.
    const qint64 parte = schermo == "FormGradi2" ? 100 : 1000;
    auto testo = [parte](int parti) {
        return FormattaNumero(NumeroFisso::daDecimillesimi(parti * parte), Formato::Decimale);
    };
    for (int i : { 0, 10, 20 })
        ControllaEtichetta(a, i, testo(37 + i));
    a.casuale.intero(0, 4);
    DigitaEInvia(a.trova<QLineEdit>("Text1"), testo(42));
    ControllaEtichetta(a, 5, testo(42));
}

void TestLineeGraduate::sinistraEtichetta_data()
{
    QTest::addColumn<int>("tacca");
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<int>("sinistra");
    // The rows follow from tick centres at 300 + 500 * tick. A width of 825 at tick 10 gives 5300
    // - 412 = 4888. A width of 3600 at tick 20 would run from 8500 to 12100, past the edge, so it
    // is moved back to 12000 - 3600 = 8400.
    QTest::newRow("narrow, first tick: centred") << 0 << 500 << 50;
    QTest::newRow("just fits at the left edge") << 0 << 600 << 0;
    QTest::newRow("too wide for the left edge") << 0 << 825 << 0;
    QTest::newRow("middle tick: centred") << 10 << 825 << 4888;
    QTest::newRow("last tick: centred") << 20 << 1200 << 9700;
    QTest::newRow("too wide for the right edge") << 20 << 3600 << 8400;
    QTest::newRow("an asked tick: centred") << 1 << 450 << 575;
}

void TestLineeGraduate::sinistraEtichetta()
{
    QFETCH(int, tacca);
    QFETCH(int, larghezza);
    QFETCH(int, sinistra);
    QCOMPARE(SinistraEtichetta(tacca, larghezza), sinistra);
}

void TestLineeGraduate::etichetteIntere_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("primo");
    QTest::addColumn<int>("denominatore");
    QTest::addColumn<int>("tacca");
    // The widest values each screen can draw, and the narrowest for contrast.
    QTest::newRow("FormGradi2 0,99 to 1,19") << "FormGradi2" << 1 << 99 << 0 << 2;
    QTest::newRow("FormGradi2 0,01 to 0,21") << "FormGradi2" << 2 << 1 << 0 << 1;
    QTest::newRow("FormGradi2 0,91 to 1,11") << "FormGradi2" << 1 << 91 << 0 << 19;
    QTest::newRow("FormGradi 0,99 to 1,19") << "FormGradi" << 1 << 99 << 100 << 19;
    QTest::newRow("FormGradi 0,39 to 0,59") << "FormGradi" << 1 << 39 << 100 << 1;
    QTest::newRow("FormGradi 9,9 to 11,9") << "FormGradi" << 1 << 99 << 10 << 19;
    QTest::newRow("FormGradi1 9,9 to 11,9") << "FormGradi1" << 1 << 99 << 0 << 2;
}

void TestLineeGraduate::etichetteIntere()
{
    // At 800 x 600 every value stands whole inside the window, the answered one too.
    QFETCH(QString, schermo);
    QFETCH(int, tipo);
    QFETCH(int, primo);
    QFETCH(int, denominatore);
    QFETCH(int, tacca);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    QVERIFY(ApriLinea(a, schermo, tipo, primo, tacca, denominatore));
    QVERIFY(a.casuale.vuota());
    QWidget* finestra = a.navigatore.finestra();
    finestra->resize(800, 600);
    QApplication::processEvents();
    QCOMPARE(a.corrente()->tela()->scala(), 1.0);
    // A row with no graduation of its own uses the one fixed by its screen, hundredths on
    // FormGradi2 and tenths on FormGradi1.
    const int d = denominatore != 0 ? denominatore : (schermo == "FormGradi2" ? 100 : 10);
    auto testo = [d](int parti) {
        return FormattaNumero(NumeroFisso::daDecimillesimi(qint64(parti) * (10000 / d)), Formato::Decimale);
    };
    DigitaEInvia(a.trova<QLineEdit>("Text1"), testo(primo + tacca));
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QList<int> attese { 0, 10, 20, tacca };
    // The visible labels are listed in tick order, so the asked tick has to be sorted into place:
    // 2 gives 0, 2, 10, 20.
    std::sort(attese.begin(), attese.end());
    QCOMPARE(Etichettate(a), attese);
    for (int i : Etichettate(a)) {
        QLabel* etichetta = Etichetta(a, i);
        ControllaEtichetta(a, i, testo(primo + i));
        // A label's own position is relative to its parent, so it is converted to window
        // coordinates before it is compared with the window's edges.
        const QRect dove(etichetta->mapTo(finestra, QPoint(0, 0)), etichetta->size());
        QVERIFY2(dove.left() >= 0 && dove.right() < finestra->width(),
            qPrintable(
                QStringLiteral("%1: %2 to %3").arg(etichetta->text()).arg(dove.left()).arg(dove.right())));
        QVERIFY(etichetta->width() >= etichetta->fontMetrics().horizontalAdvance(etichetta->text()));
    }
    // The first value is as wide as it gets: at the left edge, yet still under its tick.
    QLabel* prima = Etichetta(a, 0);
    // The first centre is 300 twips from the edge, so only a label wider than 600 is pushed
    // against it. Its middle is then no longer over the tick, but the tick must still fall within
    // its width.
    if (XTacca(0) - a.corrente()->tela()->rettangolo(prima).width() / 2 < 0) {
        QCOMPARE(prima->mapTo(finestra, QPoint(0, 0)).x(), 0);
        // The height is taken from the label itself, so only the horizontal position is tested.
        QVERIFY(prima->geometry().contains(
            QPoint(Tacca(a, 0)->geometry().center().x(), prima->geometry().center().y())));
    }
}

void TestLineeGraduate::esci()
{
    Ambiente a;
    QVERIFY(ApriLinea(a, "FormGradi2", 2, 5, 7));
    a.casuale.intero(0, 4);
    // Tick 7 from 5 hundredths is worth 12 hundredths.
    DigitaEInvia(a.trova<QLineEdit>("Text1"), "0,12");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    ScegliVoce(a.corrente(), "MenuAzzera");
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), "0");
    QVERIFY(a.trova<QToolButton>("BottoneAvanti")->isEnabled()); // the task stays as it was
    // The reply to the question box is queued before the menu entry is chosen, because the box
    // asks for it while the entry is being handled.
    a.messaggi.risposte.enqueue(true);
    a.casuale.intero(0, 18);
    ScegliVoce(a.corrente(), "mnuEsci");
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormMenuGrafici");
    QCOMPARE(a.messaggi.boxes.last().icona, Icona::Domanda);
}

// The test class is declared in this source file, so the code moc generates for it has to be
// included here, after the declaration.
QTEST_MAIN(TestLineeGraduate)
#include "tst_lineegraduate.moc"
