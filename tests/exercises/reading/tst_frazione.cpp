/*
 * Tests Form17, where the pupil writes a fraction over 10, 100 or 1000 as a decimal number.
 * DisegnaFrazione is checked directly with scripted draws; the other tests open the screen on a
 * chosen fraction through Apri, type into Text1 and look at counters, messages, focus and pixels.
 * The draws of a fraction have to be queued before the step that shows it, whether that is opening
 * the screen or "avanti". Much of the keyboard testing turns on one rule: an answer needs both the
 * press and the release of Enter in the answer box.
 */
#include "ambiente.h"
#include "controlli.h"
#include "reading/frazione.h"
#include "tela.h"
#include "testonumero.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
// The draws of one fraction: the kind of numerator, the numerator, the denominator.
void ScriviFrazione(CasualeScriptata& casuale, int numeratore, int denominatore)
{
    // Picks a kind of draw whose range holds the numerator: 1 for one digit, 2 for two, 0 for
    // three. Kinds 3 and 4 draw from the same range as 2 and are reached only by the rows of
    // compito_data.
    const int tipo = numeratore > 99 ? 0 : numeratore > 9 ? 2 : 1;
    const int limite = tipo == 0 ? 999 : tipo == 1 ? 9 : 99;
    casuale.intero(tipo, 5);
    // The numerator is drawn from 0 and raised by one: 45 is queued as 44 out of 99, 250 as 249
    // out of 999. It must lie between 1 and 999.
    casuale.intero(numeratore - 1, limite);
    // 10, 100 and 1000 are drawn as 0, 1 and 2. Any other denominator would be queued as 1000.
    casuale.intero(denominatore == 10 ? 0 : denominatore == 100 ? 1 : 2, 3);
}

// Opens the screen on a first fraction.
bool Apri(Ambiente& a, int numeratore, int denominatore)
{
    // Opening a screen makes a draw out of 18 before the fraction's own three, so it has to be
    // first in the script.
    a.casuale.intero(0, 18);
    ScriviFrazione(a.casuale, numeratore, denominatore);
    return a.apri("Form17");
}

QRect PixelDi(QRect twips)
{
    // 15 twips make one pixel at scale 1, the scale at which the screen opens.
    auto px = [](int t) { return qRound(t / 15.0); };
    // Both edges are rounded and the size is their difference, so it can differ from the rounded
    // width: left 8 and width 8 give edges 1 and 1, hence width 0, while 8 / 15 alone rounds to 1.
    // The edge is left + width because QRect::right() is one less.
    return { px(twips.left()), px(twips.top()), px(twips.left() + twips.width()) - px(twips.left()),
        px(twips.top() + twips.height()) - px(twips.top()) };
}
} // namespace

class TestFrazione : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void compito_data();
    void compito();
    void risposta_data();
    void risposta();
    void invioVaAvanti();
    void spazioVaAvanti();
    void rilascioSenzaPressione();
    void testoRifiutato();
    void posti();
    void frazioneCentrata_data();
    void frazioneCentrata();
    void dalMenuEIndietro();
    void usoDaTecnologiaAssistiva();
};

void TestFrazione::compito_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("valori");
    QTest::addColumn<int>("quale");
    QTest::addColumn<QString>("numeratore");
    QTest::addColumn<QString>("denominatore");
    QTest::addColumn<QString>("valore");
    // The numerator is padded with blanks to as many places as the denominator has digits, but at
    // least three, so that the bar under it is long enough. Below 100 one blank goes in front and
    // the rest follow: 7 over 1000 takes four places, " 7  ".
    QTest::newRow("7 over 1000") << 1 << 6 << 9 << 2 << " 7  "
                                 << "1000"
                                 << "0,007";
    // 10 has only two digits, so the minimum of three places applies and 45 gets its one blank in
    // front.
    QTest::newRow("45 over 10") << 2 << 44 << 99 << 0 << " 45"
                                << "10"
                                << "4,5";
    QTest::newRow("250 over 100") << 0 << 249 << 999 << 1 << "250"
                                  << "100"
                                  << "2,5";
    QTest::newRow("999 over 10") << 0 << 998 << 999 << 0 << "999"
                                 << "10"
                                 << "99,9";
    QTest::newRow("9 over 100") << 1 << 8 << 9 << 1 << " 9 "
                                << "100"
                                << "0,09";
    QTest::newRow("99 over 1000, kind 3") << 3 << 98 << 99 << 2 << " 99 "
                                          << "1000"
                                          << "0,099";
    // Kind 4 draws out of 99 and may still give a single digit; the padding follows the number,
    // not the kind.
    QTest::newRow("1 over 10, kind 4") << 4 << 0 << 99 << 0 << " 1 "
                                       << "10"
                                       << "0,1";
    // 100 fills three places by itself, so its only blank goes behind, to match the four digits of
    // 1000.
    QTest::newRow("100 over 1000") << 0 << 99 << 999 << 2 << "100 "
                                   << "1000"
                                   << "0,1";
}

void TestFrazione::compito()
{
    QFETCH(int, tipo);
    QFETCH(int, indice);
    QFETCH(int, valori);
    QFETCH(int, quale);
    QFETCH(QString, numeratore);
    QFETCH(QString, denominatore);
    QFETCH(QString, valore);
    CasualeScriptata casuale;
    casuale.intero(tipo, 5);
    casuale.intero(indice, valori);
    casuale.intero(quale, 3);
    const CompitoFrazione compito = DisegnaFrazione(casuale);
    QCOMPARE(compito.numeratore, numeratore);
    QCOMPARE(compito.denominatore, denominatore);
    // LeggiNumero's result is dereferenced, so the text in each row has to be a number it can
    // read.
    QCOMPARE(compito.valore, *LeggiNumero(valore));
    QVERIFY(casuale.vuota());
}

void TestFrazione::risposta_data()
{
    QTest::addColumn<int>("numeratore");
    QTest::addColumn<int>("denominatore");
    QTest::addColumn<QString>("risposta");
    QTest::addColumn<bool>("esatta");
    QTest::newRow("0,007") << 7 << 1000 << "0,007" << true;
    QTest::newRow("0,07 for 7 over 1000") << 7 << 1000 << "0,07" << false;
    QTest::newRow("4,5") << 45 << 10 << "4,5" << true;
    QTest::newRow("45") << 45 << 10 << "45" << false;
    QTest::newRow("2,5") << 250 << 100 << "2,5" << true;
    // The answer is judged by its value, not its text: 2,50 equals 250 / 100 and is right, while
    // 25 has the right digits and is wrong.
    QTest::newRow("2,50") << 250 << 100 << "2,50" << true;
    QTest::newRow("2,500 with blanks") << 250 << 100 << " 2,500" << true;
    QTest::newRow("25") << 250 << 100 << "25" << false;
    QTest::newRow("99,9") << 999 << 10 << "99,9" << true;
    QTest::newRow("0,1 for 100 over 1000") << 100 << 1000 << "0,1" << true;
}

void TestFrazione::risposta()
{
    QFETCH(int, numeratore);
    QFETCH(int, denominatore);
    QFETCH(QString, risposta);
    QFETCH(bool, esatta);

    Ambiente a;
    QVERIFY(Apri(a, numeratore, denominatore));
    QCOMPARE(a.trova<QLabel>("Numeratore")->text().trimmed(), QString::number(numeratore));
    QCOMPARE(a.trova<QLabel>("Denominatore")->text(), QString::number(denominatore));
    auto* text1 = a.trova<QLineEdit>("Text1");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QVERIFY(text1->hasFocus());
    QVERIFY(!avanti->isEnabled());

    // The answer is taken when Enter comes up, not when it goes down.
    text1->clear();
    QTest::keyClicks(text1, risposta);
    QTest::keyPress(text1, Qt::Key_Return);
    // The two counters are added so that neither kind of answer can have been taken at the press.
    QCOMPARE(a.programma.stato.ContaEsatti.valore() + a.programma.stato.ContaErrati.valore(), 0);
    // Only a right answer draws one of the four sounds; 0 gives "si1". A draw queued for a wrong
    // answer would be left over and fail the last check.
    if (esatta)
        a.casuale.intero(0, 4);
    QTest::keyRelease(text1, Qt::Key_Return);

    VerificaPrimaRisposta(a, esatta, esatta ? "si1" : "no", risposta);
    // After a right answer "avanti" has the focus; after a wrong one the answer box keeps it.
    QCOMPARE(avanti->hasFocus(), esatta);
    QCOMPARE(text1->hasFocus(), !esatta);
    QVERIFY(a.casuale.vuota());
}

void TestFrazione::invioVaAvanti()
{
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    QVERIFY(Apri(a, 45, 10));
    auto* text1 = a.trova<QLineEdit>("Text1");
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    DigitaEInvia(text1, "4,5");
    QVERIFY(avanti->hasFocus());

    // Enter goes down on "avanti": the next fraction, an empty answer box with the focus.
    a.casuale.intero(17, 18);
    ScriviFrazione(a.casuale, 7, 1000);
    // "avanti" acts as soon as Enter goes down and hands the focus to the answer box, so the
    // release of that same key arrives in the box and must not count as an answer.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(a.trova<QLabel>("Numeratore")->text(), " 7  ");
    QCOMPARE(a.trova<QLabel>("Denominatore")->text(), "1000");
    QCOMPARE(a.corrente()->sfondo(), QColor(0xFF, 0x00, 0xFF));
    QVERIFY(text1->isEnabled());
    QVERIFY(text1->text().isEmpty());
    QVERIFY(text1->hasFocus());
    QVERIFY(!avanti->isEnabled());
    // Held down, it repeats; then it comes up in the answer box: nothing more happens.
    QTest::simulateEvent(
        QApplication::focusWidget(), true, Qt::Key_Return, Qt::NoModifier, QString("\r"), true);
    // Sent to whatever has the focus, as a real keyboard does: that is the answer box by now,
    // which has seen a repeated press but no first one.
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(a.messaggi.boxes.isEmpty());
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QVERIFY(a.casuale.vuota());

    // The keypad's Enter answers as well.
    QTest::keyClicks(text1, "0,007");
    // The keypad sends Key_Enter where the main key sends Key_Return, so it needs a check of its
    // own.
    QTest::keyClick(text1, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 2);
    QVERIFY(avanti->hasFocus());
}

void TestFrazione::spazioVaAvanti()
{
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    QVERIFY(Apri(a, 250, 100));
    DigitaEInvia(a.trova<QLineEdit>("Text1"), "2,5");
    a.casuale.intero(0, 18);
    ScriviFrazione(a.casuale, 9, 100);
    // A button acts on Space when the key comes up, so both press and release are sent here, to
    // the focused "avanti".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(a.trova<QLabel>("Numeratore")->text(), " 9 ");
    QVERIFY(a.trova<QLineEdit>("Text1")->hasFocus());
    QVERIFY(a.casuale.vuota());
}

void TestFrazione::rilascioSenzaPressione()
{
    // The release of an Enter pressed elsewhere (the one that closed a message
    // box) is no answer; nor is a key that is not Enter.
    Ambiente a;
    QVERIFY(Apri(a, 250, 100));
    auto* text1 = a.trova<QLineEdit>("Text1");
    // 25 is a wrong answer to 250 / 100, so if the release below were taken as an answer, the
    // wrong counter would show it.
    QTest::keyClicks(text1, "25");
    QTest::keyRelease(text1, Qt::Key_Return);
    QTest::keyClick(text1, Qt::Key_Tab);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QVERIFY(a.messaggi.boxes.isEmpty());
    // A press, the focus lost before the release: still no answer.
    text1->setFocus();
    QTest::keyPress(text1, Qt::Key_Return);
    // "avanti" is off until a right answer, and a disabled widget cannot take the focus, so it is
    // switched on by hand to draw the focus away from the box.
    a.trova<QWidget>("BottoneAvanti")->setEnabled(true);
    a.trova<QWidget>("BottoneAvanti")->setFocus();
    // The focus returns before the release, so the box receives it; the earlier press must have
    // been forgotten when the focus left.
    text1->setFocus();
    QTest::keyRelease(text1, Qt::Key_Return);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
}

void TestFrazione::testoRifiutato()
{
    Ambiente a;
    QVERIFY(Apri(a, 250, 100));
    auto* text1 = a.trova<QLineEdit>("Text1");
    // The box takes six characters.
    DigitaEInvia(text1, "2.5000000");
    QCOMPARE(text1->text(), "2.5000");
    QCOMPARE(a.messaggi.boxes.size(), 1);
    QVERIFY(a.messaggi.boxes[0].testo.startsWith("Non hai separato esattamente i periodi."));
    QCOMPARE(a.messaggi.boxes[0].titolo, "Virgolandia");
    DigitaEInvia(text1, "2,5,0");
    QCOMPARE(a.messaggi.boxes.size(), 2);
    QCOMPARE(a.messaggi.boxes[1].testo, "Hai inserito due virgole.\r\nCancella il numero e riprova.");
    // An empty box and a lone comma are passed over in silence: no third message, nothing counted,
    // and the box stays ready for another try.
    DigitaEInvia(text1, "");
    DigitaEInvia(text1, ",");
    QCOMPARE(a.messaggi.boxes.size(), 2);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QVERIFY(text1->hasFocus());
    QVERIFY(text1->isEnabled());
}

void TestFrazione::posti()
{
    Ambiente a;
    QVERIFY(Apri(a, 250, 100));
    auto pixel = [&a](const char* nome) { return a.trova<QWidget>(nome)->geometry(); };
    QCOMPARE(pixel("Picture1"), PixelDi({ 2400, 360, 4095, 3615 }));
    QCOMPARE(pixel("Text1"), PixelDi({ 1680, 5070, 5385, 1620 }));
    QCOMPARE(pixel("ComandoIconaSi"), PixelDi({ 9180, 240, 1095, 975 }));
    QCOMPARE(pixel("ComandoIconaNo"), PixelDi({ 9120, 270, 1095, 975 }));
    QCOMPARE(pixel("Label1"), PixelDi({ 8880, 1875, 735, 375 }));
    QCOMPARE(pixel("EtichettaEsatti"), PixelDi({ 9720, 1770, 975, 615 }));
    QCOMPARE(pixel("Label2"), PixelDi({ 8880, 2400, 735, 495 }));
    QCOMPARE(pixel("EtichettaErrati"), PixelDi({ 9720, 2295, 855, 615 }));
    QCOMPARE(pixel("BottoneAvanti"), PixelDi({ 9480, 6600, 1935, 975 }));
    auto* text1 = a.trova<QLineEdit>("Text1");
    QCOMPARE(text1->font().pixelSize(), 64);
    QCOMPARE(text1->maxLength(), 6);
    auto* numeratore = a.trova<QLabel>("Numeratore");
    auto* denominatore = a.trova<QLabel>("Denominatore");
    QCOMPARE(numeratore->font().pixelSize(), 96);
    QCOMPARE(denominatore->font().pixelSize(), 96);
    QVERIFY(numeratore->font().bold());

    // The bar is drawn under the whole numerator, from its first to its last digit's place.
    const QImage termine = numeratore->grab().toImage();
    // The bar is the underline of the text, so its height is the font's ascent plus the
    // underline's distance from the baseline. "250" fills three places, and the right end is
    // tested two pixels inside them.
    const QFontMetricsF misure(numeratore->font());
    const int linea = qRound(misure.ascent() + misure.underlinePos());
    const int fine = int(misure.horizontalAdvance("000")) - 2;
    for (const int x : { 1, fine / 2, fine })
        QCOMPARE(termine.pixelColor(x, linea), QColor(Qt::black));
    // Eight pixels higher at the left edge must not be black, so a label filled with black would
    // not pass for a bar.
    QVERIFY(termine.pixelColor(1, linea - 8) != QColor(Qt::black));

    // The white box.
    Schermata* schermata = a.corrente();
    const QImage immagine = schermata->grab().toImage();
    QCOMPARE(
        immagine.pixelColor(a.trova<QWidget>("Picture1")->mapTo(schermata, QPoint(5, 5))), QColor(Qt::white));
    QCOMPARE(a.trova<QWidget>("Picture1")->accessibleName(), "Frazione");

    // At 1920 x 1080 everything is 1.8 times larger, centred across the width.
    a.navigatore.finestra()->resize(1920, 1080);
    // The scale is 1080 / 600 = 1.8. The 800 pixels of the canvas become 1440, and the 480 left
    // over are split into margins of 240 at each side, with none above. Picture1 starts at 240 +
    // 2400 * 1.8 / 15 = 528.
    auto scalato = [](QRect t) {
        auto px = [](int v) { return (1920 - 1440) / 2 + qRound(v * 1.8 / 15); };
        auto py = [](int v) { return qRound(v * 1.8 / 15); };
        return QRect(px(t.left()), py(t.top()), px(t.left() + t.width()) - px(t.left()),
            py(t.top() + t.height()) - py(t.top()));
    };
    QCOMPARE(pixel("Picture1"), scalato({ 2400, 360, 4095, 3615 }));
    QCOMPARE(pixel("Text1"), scalato({ 1680, 5070, 5385, 1620 }));
    QCOMPARE(pixel("BottoneAvanti"), scalato({ 9480, 6600, 1935, 975 }));
    // The scaled font size is cut, not rounded: 64 * 1.8 = 115.2 gives 115.
    QCOMPARE(text1->font().pixelSize(), int(64 * 1.8));
}

void TestFrazione::frazioneCentrata_data()
{
    QTest::addColumn<int>("numeratore");
    QTest::addColumn<int>("denominatore");
    QTest::newRow("7 over 1000") << 7 << 1000;
    QTest::newRow("45 over 10") << 45 << 10;
    QTest::newRow("250 over 100") << 250 << 100;
    QTest::newRow("9 over 10") << 9 << 10;
}

void TestFrazione::frazioneCentrata()
{
    QFETCH(int, numeratore);
    QFETCH(int, denominatore);
    Ambiente a;
    QVERIFY(Apri(a, numeratore, denominatore));
    Tela* tela = a.corrente()->tela();
    auto* sopra = a.trova<QLabel>("Numeratore");
    auto* sotto = a.trova<QLabel>("Denominatore");
    const QRect picture1 { 2400, 360, 4095, 3615 };
    for (QLabel* termine : { sopra, sotto }) {
        // Sized to its text in twips, and centred by the rule (width of the box - width) / 2.
        const QRect posto = tela->rettangolo(termine);
        // The blanks are measured as zeros, because a blank is narrower than a digit in this font:
        // " 7  " is measured as "0700", and the label gets the width of four whole digits.
        QString comeCifre = termine->text();
        comeCifre.replace(' ', '0');
        QCOMPARE(posto.width(), Tela::larghezzaTesto(comeCifre, Caratteri::Arial72));
        QCOMPARE(posto.left(), picture1.left() + (picture1.width() - posto.width()) / 2);
        QCOMPARE(termine->geometry(), PixelDi(posto));
        // The widths in twips come from a calculation, so the text as really drawn in pixels is
        // measured too: it must not be cut at the edge of its label.
        QVERIFY2(termine->fontMetrics().horizontalAdvance(termine->text()) <= termine->width(),
            qPrintable(QStringLiteral("\"%1\": %2 px of text in %3 px")
                           .arg(termine->text())
                           .arg(termine->fontMetrics().horizontalAdvance(termine->text()))
                           .arg(termine->width())));
        QVERIFY(termine->geometry().bottom() <= a.trova<QWidget>("Picture1")->geometry().bottom());
    }
    // The bar spans three digits over 10 and 100, four over 1000: the
    // denominator's width, or one digit more over 10.
    const int cifre = denominatore == 10 ? 1 : 0;
    QCOMPARE(tela->rettangolo(sopra).width(),
        Tela::larghezzaTesto(QString(sotto->text().size() + cifre, '0'), Caratteri::Arial72));
    // The two terms stand at fixed distances below the top of Picture1, 120 and 1800 twips, and
    // must not overlap.
    QCOMPARE(tela->rettangolo(sopra).top(), 360 + 120);
    QCOMPARE(tela->rettangolo(sotto).top(), 360 + 1800);
    QVERIFY(tela->rettangolo(sopra).bottom() < tela->rettangolo(sotto).top());

    // Still centred, and larger, on a 1920 x 1080 screen.
    a.navigatore.finestra()->resize(1920, 1080);
    const QRect scatola = a.trova<QWidget>("Picture1")->geometry();
    for (QLabel* termine : { sopra, sotto }) {
        // One pixel of difference is allowed, because the edges are rounded to whole pixels and
        // QRect's centre is a whole number as well.
        QVERIFY(std::abs(termine->geometry().center().x() - scatola.center().x()) <= 1);
        QVERIFY(termine->fontMetrics().horizontalAdvance(termine->text()) <= termine->width());
        // Cut like the answer box's size: 96 * 1.8 = 172.8 gives 172.
        QCOMPARE(termine->font().pixelSize(), int(96 * 1.8));
    }
}

void TestFrazione::dalMenuEIndietro()
{
    Ambiente a;
    a.casuale.intero(0, 18);
    QVERIFY(a.apri("FormMenuNumeri"));
    // The menu has used its own draw, so Form17's four are queued only now, before the click that
    // opens it.
    a.casuale.intero(0, 18);
    ScriviFrazione(a.casuale, 45, 10);
    QTest::mouseClick(a.trova<QAbstractButton>("Command27"), Qt::LeftButton);
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "Form17");
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), "0");
    QVERIFY(a.trova<QLineEdit>("Text1")->hasFocus());
    // The reply to the message box and the menu's draw must both be waiting before the choice is
    // made, since leaving the exercise asks for the one and reopening the menu for the other.
    a.messaggi.risposte.enqueue(true);
    a.casuale.intero(0, 18);
    ScegliVoce(a.corrente(), "mnuEsci");
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormMenuNumeri");
    QVERIFY(a.casuale.vuota());
}

void TestFrazione::usoDaTecnologiaAssistiva()
{
    // A screen reader reads the two terms, types the answer and presses "avanti".
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    QVERIFY(Apri(a, 7, 1000));
    // Names are trimmed because the numerator carries its padding blanks: " 7  " has to compare
    // equal to "7".
    auto leggi = [&a](const char* nome) {
        return QAccessible::queryAccessibleInterface(a.trova<QWidget>(nome))
            ->text(QAccessible::Name)
            .trimmed();
    };
    QCOMPARE(leggi("Numeratore"), "7");
    QCOMPARE(leggi("Denominatore"), "1000");
    QCOMPARE(leggi("Picture1"), "Frazione");
    auto* text1 = a.trova<QLineEdit>("Text1");
    QAccessibleInterface* risposta = QAccessible::queryAccessibleInterface(text1);
    QCOMPARE(risposta->text(QAccessible::Name), "Risposta");
    // The text goes in through the accessible interface, without key events; Enter alone is then
    // sent as a key, since it is what hands in the answer.
    risposta->editableTextInterface()->insertText(0, "0,007");
    QTest::keyClick(text1, Qt::Key_Return);
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");

    a.casuale.intero(0, 18);
    ScriviFrazione(a.casuale, 45, 10);
    QVERIFY(PremiAccessibile(a.trova<QWidget>("BottoneAvanti")));
    // Retried rather than checked at once, because an accessible press need not take effect before
    // the call returns; the checks after it rely on the new fraction being shown.
    QTRY_COMPARE(leggi("Numeratore"), "45");
    QVERIFY(text1->isEnabled());
    QVERIFY(a.casuale.vuota());
}

QTEST_MAIN(TestFrazione)
#include "tst_frazione.moc"
