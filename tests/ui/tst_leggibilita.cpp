/*
 * Checks that texts and buttons can be read against what lies behind them, by the colours,
 * contrast and pixel count that VediTesto reports for a control. Most tests script the random
 * draws first, then open a screen in a fresh Ambiente, bring a control into the state of interest
 * and measure it. The draws must be queued before the screen opens, since a source that runs dry
 * aborts the run. The last test measures no contrast: it compares the palette keys of the buttons
 * across two builds of a screen.
 */
#include "ambiente.h"
#include "carattere.h"
#include "colori.h"
#include "compiti.h"
#include "contrasto.h"
#include "controlli.h"
#include "schermata.h"
#include "tasti.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOption>
#include <QToolButton>

namespace {
using Estrazioni = QList<int>; // pairs: i, n for Int(Rnd * n) = i

// Gives a failure its figures: black on yellow reads "text #000000 on #ffff00: 19.56 : 1", then
// the pixel count.
QString Descrivi(const TestoVisto& visto)
{
    return QStringLiteral("text %1 on %2: %3 : 1, %4 pixels")
        .arg(visto.testo.name(), visto.sfondo.name())
        .arg(visto.contrasto, 0, 'f', 2)
        .arg(visto.pixelTesto);
}
} // namespace

class TestLeggibilita : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each data row, so a window left open fails the row that left it.
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void spentiLeggibili_data();
    void spentiLeggibili();
    void bottoniColorati_data();
    void bottoniColorati();
    void bottoniDegliSchermi_data();
    void bottoniDegliSchermi();
    void testiSulloSfondo_data();
    void testiSulloSfondo();
    void bottoniSenzaTavolozzaNuova_data();
    void bottoniSenzaTavolozzaNuova();
};

void TestLeggibilita::spentiLeggibili_data()
{
    QTest::addColumn<QString>("schermo");
    // This is also the index of the step under test: with 3, steps 0 to 2 are played and step 3 is
    // the one typed and measured.
    QTest::addColumn<int>("giocati"); // steps of the screen's first task played before
    QTest::addColumn<QString>("sbagliato"); // a control clicked wrong; none: the next step, right
    QTest::newRow("Form12: a term right, on white") << "Form12" << 3 << QString();
    QTest::newRow("Form13: a term right, on yellow") << "Form13" << 6 << QString();
    QTest::newRow("Form19: a term right") << "Form19" << 0 << QString();
    QTest::newRow("Form16: the answer right") << "Form16" << 0 << QString();
    // The six digits taken to the grid, the thousandths typed.
    QTest::newRow("FormCola: a result digit right") << "FormCola" << 7 << QString();
    // The units of 10 are asked: its tens digit is wrong.
    QTest::newRow("Form11: a wrong digit greyed") << "Form11" << 0 << "Lda1";
}

void TestLeggibilita::spentiLeggibili()
{
    // What the pupil still has to read, once disabled: at least 4.5 : 1 on its
    // own box, and not drawn as the open box was.
    QFETCH(QString, schermo);
    QFETCH(int, giocati);
    QFETCH(QString, sbagliato);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    QVERIFY(ScriviPrimoCompito(a.casuale, schermo));
    QVERIFY(a.apri(schermo));
    // Nothing may be left in the queue: a leftover draw means the screen took fewer than the
    // script foresees, and its task may be another one.
    QVERIFY(a.casuale.vuota());
    const QStringList passi = CopioneDi(schermo)->passi;
    for (const QString& passo : passi.first(giocati)) {
        const std::optional<QString> errore = EseguiPasso(a.corrente(), passo);
        QVERIFY2(!errore, errore ? qPrintable(*errore) : "");
    }
    // The steps played so far must all be right, or the count of 0 or 1 checked further down would
    // not tell about this one answer.
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);

    // "Nome=testo" gives the control's name and the text to type. value() returns an empty string
    // where a part is missing, so a short list does no harm here.
    const QStringList prossimo = passi.value(giocati).split(QLatin1Char('='));
    QWidget* scelto = a.trova<QWidget>(sbagliato.isEmpty() ? prossimo.first() : sbagliato);
    QVERIFY(scelto && scelto->isEnabled());
    auto* casella = qobject_cast<QLineEdit*>(scelto);
    // The two kinds of row must not mix: a row without a wrong control types into a line edit, a
    // row with one clicks something that is not a line edit.
    QCOMPARE(bool(casella), sbagliato.isEmpty());
    if (casella)
        QTest::keyClicks(casella, prossimo.value(1));
    // Measured after typing and before Return, so that both measurements see the same text and
    // differ only by the control being open or disabled.
    const TestoVisto aperto = VediTesto(scelto);
    if (casella)
        QTest::keyClick(casella, Qt::Key_Return);
    else
        QTest::mouseClick(scelto, Qt::LeftButton);
    QVERIFY(!scelto->isEnabled());
    if (casella)
        QCOMPARE(casella->text(), prossimo.value(1));
    // A typed answer was right; a click on a digit that is not asked was wrong.
    QCOMPARE(a.programma.stato.ContaErrati.valore(), casella ? 0 : 1);

    const TestoVisto spento = VediTesto(scelto);
    // The pixel count goes first: a contrast taken from hardly any text pixels would prove
    // nothing.
    QVERIFY2(spento.pixelTesto >= 20, qPrintable(Descrivi(spento)));
    QVERIFY2(spento.contrasto >= ContrastoMinimo, qPrintable(Descrivi(spento)));
    // One changed colour is enough, either the text's or the background's.
    QVERIFY2(aperto.testo != spento.testo || aperto.sfondo != spento.sfondo,
        qPrintable(Descrivi(aperto) + QStringLiteral(" / ") + Descrivi(spento)));
}

void TestLeggibilita::bottoniColorati_data()
{
    QTest::addColumn<quint32>("colore");
    QTest::addColumn<bool>("attivo");
    QTest::addColumn<QString>("famiglia");
    QTest::addColumn<double>("punti");
    struct Colore {
        const char* nome;
        // Red is in the lowest byte: 0x000000FF is red and 0x00FF0000 is blue, the reverse of Qt's
        // QRgb.
        quint32 bgr;
    };
    // Every colour a button of the program takes.
    const Colore colori[]
        = { { "grey", 0x00E0E0E0 }, { "red", 0x000000FF }, { "green", 0x0000C000 }, { "blue", 0x00FF0000 } };
    // Four colours, two states and three fonts make 24 rows. The row name carries all of them, so
    // a failure tells which combination broke.
    for (const Colore& c : colori) {
        for (bool attivo : { true, false }) {
            for (const Carattere& carattere :
                { Caratteri::Modulo, Caratteri::Arial14, Carattere { "MS Sans Serif", 18 } })
                QTest::addRow("%s, %s, %s %g", c.nome, attivo ? "enabled" : "disabled", carattere.famiglia,
                    carattere.punti)
                    << c.bgr << attivo << QString::fromLatin1(carattere.famiglia) << carattere.punti;
        }
    }
}

void TestLeggibilita::bottoniColorati()
{
    QFETCH(quint32, colore);
    QFETCH(bool, attivo);
    QFETCH(QString, famiglia);
    QFETCH(double, punti);
    Bottone bottone(QStringLiteral("Colora un centesimo"));
    bottone.impostaSfondo(colore);
    const QByteArray nome = famiglia.toLatin1();
    bottone.setFont(Carattere { nome.constData(), punti }.aScala(1.0));
    bottone.resize(140, 61);
    bottone.setEnabled(attivo);
    const TestoVisto visto = VediTesto(&bottone, 4);
    QCOMPARE(visto.sfondo, ColoreDaBGR(colore));
    // The same text colour is expected whether the button is enabled or not, so a style that greys
    // the caption of a disabled button fails here.
    QCOMPARE(visto.testo, ColoreDaBGR(TestoSu(colore)));
    QVERIFY2(visto.pixelTesto >= 20, qPrintable(Descrivi(visto)));
    QVERIFY2(visto.contrasto >= ContrastoMinimo, qPrintable(Descrivi(visto)));
}

void TestLeggibilita::bottoniDegliSchermi_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<Estrazioni>("estrazioni");
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<bool>("rispondi");
    QTest::newRow("Form100g, a tenth")
        << "Form100g" << Estrazioni { 0, 18, 0, 10, 37, 101 } << "Command1" << false;
    QTest::newRow("Form100g, a hundredth")
        << "Form100g" << Estrazioni { 0, 18, 0, 10, 37, 101 } << "Command2" << false;
    QTest::newRow("Form1000g, units") << "Form1000g" << Estrazioni { 0, 18, 0, 12 } << "Command3" << false;
    QTest::newRow("Form1000g, tenths") << "Form1000g" << Estrazioni { 0, 18, 0, 12 } << "Command1" << false;
    QTest::newRow("Form1000g, hundredths")
        << "Form1000g" << Estrazioni { 0, 18, 0, 12 } << "Command2" << false;
    // This row and the next script the same draws and the same button; only the click differs, so
    // the button is measured before and after its right answer.
    QTest::newRow("Form21, grey") << "Form21" << Estrazioni { 0, 18, 0, 9, 806, 999 } << "Command1" << false;
    QTest::newRow("Form21, red once right")
        << "Form21" << Estrazioni { 0, 18, 0, 9, 806, 999 } << "Command1" << true;
    QTest::newRow("Form22, red once right") << "Form22" << Estrazioni { 0, 18, 2, 9 } << "Command1" << true;
}

void TestLeggibilita::bottoniDegliSchermi()
{
    QFETCH(QString, schermo);
    QFETCH(Estrazioni, estrazioni);
    QFETCH(QString, bottone);
    QFETCH(bool, rispondi);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    // Each pair i, n becomes the draw (i + 0.5) / n: 37, 101 gives about 0.3713, and Int(0.3713 *
    // 101) is 37 again. The half keeps the value away from the edges, where rounding could give a
    // neighbour.
    Scrivi(a.casuale, estrazioni);
    QVERIFY(a.apri(schermo));
    QVERIFY(a.casuale.vuota());
    auto* scelto = a.trova<Bottone>(bottone);
    if (rispondi) {
        QTest::mouseClick(scelto, Qt::LeftButton);
        // Proves that the scripted number makes this button the right answer; a wrong click would
        // leave the count at 0.
        QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
        QVERIFY(!scelto->isEnabled());
    }
    const TestoVisto visto = VediTesto(scelto, 4);
    // Compared with the colour the button holds now, which the click may have changed.
    QCOMPARE(visto.sfondo, scelto->colore());
    QVERIFY2(visto.pixelTesto >= 20, qPrintable(Descrivi(visto)));
    QVERIFY2(visto.contrasto >= ContrastoMinimo, qPrintable(Descrivi(visto)));
}

void TestLeggibilita::testiSulloSfondo_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("controllo");
    QTest::newRow("Form1 Esatti") << "Form1" << "Label1";
    QTest::newRow("Form1 count") << "Form1" << "EtichettaEsatti";
    QTest::newRow("Form1 task") << "Form1" << "Label3";
    QTest::newRow("Form10 task") << "Form10" << "Label3";
    QTest::newRow("menu sounds") << "FormMenuNumeri" << "Check1";
}

void TestLeggibilita::testiSulloSfondo()
{
    // Every background of the table, the dark red one too: the texts standing
    // on it read at 4.5 : 1, and they go back to black with the next task.
    QFETCH(QString, schermo);
    QFETCH(QString, controllo);
    for (int colore = 0; colore < int(TabellaColori.size()); ++colore) {
        // A new Ambiente for each colour starts with an empty queue and a newly built screen, so
        // nothing carries over from the colour before.
        Ambiente a;
        a.programma.stato.SuoniAttivi = false;
        // The background is the first draw: colour 3 queues 3.5 / 18, about 0.194, which picks
        // entry 3 of the table.
        a.casuale.intero(colore, 18);
        // Filler for whatever else the screen draws. Some of it is left over, so this test cannot
        // ask for an empty queue.
        for (int i = 0; i < 200; ++i)
            a.casuale.valore(0.37);
        QVERIFY(a.apri(schermo));
        // Without this check, a screen that drew something else first would test one background
        // again and again and still pass.
        QCOMPARE(BGRDi(a.corrente()->sfondo()), TabellaColori[std::size_t(colore)]);
        QWidget* scelto = a.trova<QWidget>(controllo);
        const TestoVisto visto = VediTesto(scelto);
        // The colours are a loop and not data rows, so the message itself must name the one that
        // failed.
        const QString dove = QStringLiteral("background %1: ").arg(colore) + Descrivi(visto);
        QVERIFY2(visto.pixelTesto >= 20, qPrintable(dove));
        QVERIFY2(visto.contrasto >= ContrastoMinimo, qPrintable(dove));
    }
}

void TestLeggibilita::bottoniSenzaTavolozzaNuova_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::newRow("picture menu") << "FormMenuGrafici";
    QTest::newRow("number menu") << "FormMenuNumeri";
    QTest::newRow("Form1") << "Form1";
    QTest::newRow("Form12") << "Form12";
    QTest::newRow("Form21") << "Form21";
}

void TestLeggibilita::bottoniSenzaTavolozzaNuova()
{
    // The style keeps its push and tool button pictures under the palette they
    // were drawn with: a screen built again must draw its buttons with the same
    // palettes, or every screen change leaves new pictures in that cache.
    QFETCH(QString, schermo);
    // Lists the palette keys of the push and tool buttons in the order findChildren gives them.
    // Other buttons, such as check boxes, are passed over.
    const auto chiavi = [](Schermata* s) {
        QList<qint64> trovate;
        for (QAbstractButton* b : s->findChildren<QAbstractButton*>()) {
            if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QToolButton*>(b))
                continue;
            QStyleOption opzione;
            opzione.initFrom(b);
            // A cacheKey tells palettes apart by their shared data, not by their colours: two
            // palettes built separately with equal colours can have different keys.
            trovate.append(opzione.palette.cacheKey());
        }
        return trovate;
    };
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    // Enough ordinary draws for two builds of any of these screens.
    for (int i = 0; i < 400; ++i)
        a.casuale.valore(0.37);
    QVERIFY(a.apri(schermo));
    const QList<qint64> prima = chiavi(a.corrente());
    // Two empty lists would compare equal and prove nothing.
    QVERIFY(!prima.isEmpty());
    // Going to another screen makes the second apri() a real return. The number menu cannot be its
    // own detour, so it goes by way of the picture menu.
    QVERIFY(a.apri(schermo == "FormMenuNumeri" ? "FormMenuGrafici" : "FormMenuNumeri"));
    QVERIFY(a.apri(schermo));
    // The lists are compared position by position, so the second build must also create its
    // buttons in the same order.
    QCOMPARE(chiavi(a.corrente()), prima);
}

QTEST_MAIN(TestLeggibilita)
#include "tst_leggibilita.moc"
