/*
 * Drives the two screens that pair the names of decimal places with their symbols, FormSimL asking
 * by name and FormSimL1 by symbol. Random draws are scripted: a test queues each value with its
 * bound, in the order the program will ask for them, and only then makes the move that consumes
 * them, such as opening a screen or giving a right answer. An empty queue afterwards shows that no
 * expected draw was skipped. Answers arrive by mouse, finger, space bar or accessible press, and
 * are judged by counts, captions, painted colours and sounds.
 */
#include "ambiente.h"
#include "colori.h"
#include "controlli.h"
#include "messaggiqt.h"
#include "principale.h"
#include "reading/parolesimboli.h"
#include "tela.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {
// The position in this list is the place index used by the draws, the button names and
// NomiPosizioni. It must stay in step with Simboli: index 3 is "unità" here and "u" there.
const QStringList Nomi { "migliaio", "centinaio", "decina", QString::fromUtf8("unità"), "decimo", "centesimo",
    "millesimo" };
const QStringList Simboli { "uk", "h", "da", "u", "d", "c", "m" };
// The argument holds blue in the high byte and red in the low one, so 0x000000FF below is red; for
// this grey the order makes no difference.
const QColor Grigio = ColoreDaBGR(0x00E0E0E0);
const QColor Rosso = ColoreDaBGR(0x000000FF);

bool DaParola(const QString& schermo)
{
    return schermo == "FormSimL";
}

// What the screen asks, and the caption of the button that answers it.
QString Chiesto(const QString& schermo, int i)
{
    // The index must lie between 0 and 6. Chiesto and Risposta read opposite lists at the same
    // index: for place 3, FormSimL asks "unità" and expects "u", while FormSimL1 asks "u" and
    // expects "unità".
    return (DaParola(schermo) ? Nomi : Simboli)[i];
}
QString Risposta(const QString& schermo, int i)
{
    return (DaParola(schermo) ? Simboli : Nomi)[i];
}

QPushButton* Comando(Ambiente& a, int i)
{
    return a.trova<QPushButton>(QString("ComandoNumero(%1)").arg(i));
}

// Looks through the window the way a screen reader does, for a button with this name.
QAccessibleInterface* TrovaBottone(QAccessibleInterface* radice, const QString& nome)
{
    // Covers both a window without an accessible interface and a null child met during the
    // descent, so callers need no check of their own.
    if (!radice)
        return nullptr;
    // The name must match in full, so the symbol "c" does not stop at a button called "centinaio".
    // The node is tested before its children, and the first match in depth-first order wins.
    if (radice->role() == QAccessible::Button && radice->text(QAccessible::Name) == nome)
        return radice;
    for (int i = 0; i < radice->childCount(); ++i) {
        if (QAccessibleInterface* trovato = TrovaBottone(radice->child(i), nome))
            return trovato;
    }
    return nullptr;
}

// Presses, as a screen reader does, the button that reads this name.
bool PremiPerNome(Ambiente& a, const QString& nome)
{
    QAccessibleInterface* bottone
        = TrovaBottone(QAccessible::queryAccessibleInterface(a.navigatore.finestra()), nome);
    // A button that is not found and one that offers no actions both give false. True only says
    // that the press was sent; whether it counted as an answer has to be read from the counts.
    if (!bottone || !bottone->actionInterface())
        return false;
    bottone->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// Twips to pixels at a scale, edge by edge, as the canvas rounds.
QRect PixelDi(QRect twips, double scala)
{
    // At scale 1 a pixel is 15 twips.
    auto px = [scala](int t) { return int(std::lround(t * scala / 15.0)); };
    // Width and height are differences of rounded edges, not rounded lengths. With top 330 and
    // height 615 at scale 1.8 the edges are 39.6 and 113.4, so 40 and 113, giving 73 pixels where
    // rounding the height alone would give 74. The far edge is left + width because QRect::right()
    // is one less.
    return { px(twips.left()), px(twips.top()), px(twips.left() + twips.width()) - px(twips.left()),
        px(twips.top() + twips.height()) - px(twips.top()) };
}

// The back colour the button shows, inside its bevel and clear of its caption.
QColor Dipinto(QPushButton* bottone)
{
    // Reads a rendered pixel instead of the palette, so a colour that was set but not painted
    // still fails the comparison.
    return bottone->grab().toImage().pixelColor(3, bottone->height() / 2);
}

// Reads the program's counters, not the labels on the screen; true selects the right answers,
// false the wrong ones.
int Conta(const Ambiente& a, bool esatti)
{
    return (esatti ? a.programma.stato.ContaEsatti : a.programma.stato.ContaErrati).valore();
}
} // namespace

class TestParoleSimboli : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, so a window left open is
    // reported against the row that leaked it.
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void disegnaPosto_data();
    void disegnaPosto();
    void dalMenu_data();
    void dalMenu();
    void ognePostoPerNome_data();
    void ognePostoPerNome();
    void clicUnaVolta_data();
    void clicUnaVolta();
    void toccoRisponde();
    void duranteUnMessaggio();
    void posti_data();
    void posti();
};

void TestParoleSimboli::disegnaPosto_data()
{
    QTest::addColumn<int>("precedente");
    QTest::addColumn<QList<QPoint>>("estrazioni"); // colour, place; again while the place repeats
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("colore");
    QTest::newRow("new place at once") << 0 << QList<QPoint> { { 2, 2 } } << 2 << 2;
    // The place asked before is 0, so the pair (5, 0) is thrown away whole: its colour goes too,
    // and both results come from (17, 6).
    QTest::newRow("opening: 0 is drawn again") << 0 << QList<QPoint> { { 5, 0 }, { 17, 6 } } << 6 << 17;
    // Place 3 is refused twice in a row, which shows that the draw repeats until the place changes
    // and does not merely try a second time.
    QTest::newRow("the same place twice") << 3 << QList<QPoint> { { 0, 3 }, { 1, 3 }, { 9, 0 } } << 0 << 9;
    QTest::newRow("last place") << 5 << QList<QPoint> { { 11, 6 } } << 6 << 11;
}

void TestParoleSimboli::disegnaPosto()
{
    QFETCH(int, precedente);
    QFETCH(QList<QPoint>, estrazioni);
    QFETCH(int, indice);
    QFETCH(int, colore);
    CasualeScriptata casuale;
    // One attempt takes two draws, the colour out of 18 and then the place out of 7; the point's x
    // and y carry them in that order.
    for (const QPoint& e : estrazioni) {
        casuale.intero(e.x(), 18);
        casuale.intero(e.y(), 7);
    }
    const CompitoPosto compito = DisegnaPosto(precedente, casuale);
    QCOMPARE(compito.indice, indice);
    QCOMPARE(compito.colore, TabellaColori[std::size_t(colore)]);
    QVERIFY(casuale.vuota());
}

void TestParoleSimboli::dalMenu_data()
{
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QString>("schermo");
    QTest::newRow("Dalla parola al simbolo") << "Command8"
                                             << "FormSimL";
    QTest::newRow("Dal simbolo alla parola") << "Command18"
                                             << "FormSimL1";
}

void TestParoleSimboli::dalMenu()
{
    QFETCH(QString, bottone);
    QFETCH(QString, schermo);
    Ambiente a;
    // Starts with one right answer on the count, so that the 0 checked after the screen opens
    // proves that opening it clears the count.
    a.programma.stato.ContaEsatti.aggiungiUno();
    a.casuale.intero(0, 18); // the menu
    QVERIFY(a.apri("FormMenuNumeri"));
    // The first place drawn is the thousands, the place "asked" before opening: drawn again.
    a.casuale.intero(3, 18);
    // Place 0 equals the initial one, so this pair is refused together with its colour 3. The
    // second pair decides: place 3 on background 8.
    a.casuale.intero(0, 7);
    a.casuale.intero(8, 18);
    a.casuale.intero(3, 7);
    QTest::mouseClick(a.trova<QAbstractButton>(bottone), Qt::LeftButton);
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), schermo);
    QVERIFY(a.casuale.vuota());

    for (int i = 0; i < 7; ++i) {
        // The shared table is filled with what the screen asks, so it holds names on FormSimL and
        // symbols on FormSimL1.
        QCOMPARE(a.programma.stato.NomiPosizioni[std::size_t(i)], Chiesto(schermo, i));
        QPushButton* comando = Comando(a, i);
        QCOMPARE(comando->text(), Risposta(schermo, i));
        QVERIFY(comando->isEnabled());
        QCOMPARE(Dipinto(comando), Grigio);
    }
    QCOMPARE(a.trova<QLabel>("EtNumero")->text(), Chiesto(schermo, 3));
    QCOMPARE(a.corrente()->sfondo(), ColoreDaBGR(TabellaColori[8]));
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), "0");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), "0");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QVERIFY(!a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    QVERIFY(a.trova<Immagine>("ComandoIconaSi")->isVisible());
    QVERIFY(!a.trova<Immagine>("ComandoIconaNo")->isVisible());

    // The task is read from the shared table of names.
    a.programma.stato.NomiPosizioni[5] = "cinque";
    // With sounds on, a right answer takes one draw out of 4 to choose its sound. It must be
    // queued before the click; "avanti" then takes a colour and a place.
    a.casuale.intero(0, 4);
    QTest::mouseClick(Comando(a, 3), Qt::LeftButton);
    a.casuale.intero(0, 18);
    // The new place has to be 5, the entry just overwritten, for the changed word to appear.
    a.casuale.intero(5, 7);
    QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("EtNumero")->text(), "cinque");

    // Queues a Yes for the exit question; the draw after it is the menu's, which opens again.
    a.messaggi.risposte.enqueue(true);
    a.casuale.intero(0, 18);
    ScegliVoce(a.corrente(), "mnuEsci");
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormMenuNumeri");
    // The right answer given above had raised this to 1, so leaving the exercise clears it.
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
}

void TestParoleSimboli::ognePostoPerNome_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("indice");
    for (const char* schermo : { "FormSimL", "FormSimL1" }) {
        for (int i = 0; i < 7; ++i)
            QTest::addRow("%s %d", schermo, i) << QString(schermo) << i;
    }
}

void TestParoleSimboli::ognePostoPerNome()
{
    // A pupil using a screen reader hears the task, finds the answer by its name
    // and presses it: every place, both ways.
    QFETCH(QString, schermo);
    QFETCH(int, indice);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    // The first place may be neither 0, refused at opening, nor the place under test, which would
    // then be refused as a repeat. Place 1 serves for all but itself, where 2 takes over.
    const int primo = indice == 1 ? 2 : 1;
    a.casuale.intero(0, 18);
    a.casuale.intero(primo, 7);
    QVERIFY(a.apri(schermo));
    QCOMPARE(QAccessible::queryAccessibleInterface(a.trova<QLabel>("EtNumero"))->text(QAccessible::Name),
        Chiesto(schermo, primo));
    QVERIFY(PremiPerNome(a, Risposta(schermo, primo)));
    QCOMPARE(Conta(a, true), 1);

    a.casuale.intero(1, 18);
    a.casuale.intero(indice, 7);
    QVERIFY(PremiAccessibile(a.trova<QToolButton>("BottoneAvanti")));
    // Keeps events running until the new task shows, since the accessible press need not have
    // taken effect when it returns.
    QTRY_COMPARE(a.trova<QLabel>("EtNumero")->text(), Chiesto(schermo, indice));
    QVERIFY(Comando(a, primo)->isEnabled());
    QCOMPARE(Dipinto(Comando(a, primo)), Grigio);
    // A wrong name first, then the right one.
    QVERIFY(PremiPerNome(a, Risposta(schermo, (indice + 3) % 7)));
    // The wrong name was taken three places further on, modulo 7, so it cannot be the right one.
    // For place 5 it is place 1, the button answered in the first task, which shows that it
    // answers again.
    QCOMPARE(Conta(a, false), 1);
    QVERIFY(PremiPerNome(a, Risposta(schermo, indice)));
    QCOMPARE(Conta(a, true), 2);
    QCOMPARE(Conta(a, false), 1);
    QVERIFY(!Comando(a, indice)->isEnabled());
    QCOMPARE(Dipinto(Comando(a, indice)), Rosso);
    QVERIFY(a.casuale.vuota());
}

void TestParoleSimboli::clicUnaVolta_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::newRow("FormSimL") << "FormSimL";
    QTest::newRow("FormSimL1") << "FormSimL1";
}

void TestParoleSimboli::clicUnaVolta()
{
    QFETCH(QString, schermo);
    Ambiente a;
    a.casuale.intero(0, 18);
    a.casuale.intero(4, 7); // decimo, d
    QVERIFY(a.apri(schermo));
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");

    // Wrong buttons count each time, and change nothing else.
    for (int i : { 0, 5, 5 })
        QTest::mouseClick(Comando(a, i), Qt::LeftButton);
    // A count above zero is shown with a leading space, while zero is the bare "0". The second
    // click on button 5 counts too, which makes three.
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 3");
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), "0");
    QCOMPARE(a.suoni.suonati, (QStringList { "no", "no", "no" }));
    QVERIFY(a.trova<Immagine>("ComandoIconaNo")->isVisible());
    QVERIFY(!a.trova<Immagine>("ComandoIconaSi")->isVisible());
    QVERIFY(!avanti->isEnabled());
    for (int i = 0; i < 7; ++i)
        QVERIFY(Comando(a, i)->isEnabled());

    // The right one: counted once, red and off; neither a click nor a press counts it again.
    a.casuale.intero(3, 4);
    QTest::mouseClick(Comando(a, 4), Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    // The sound's number is the draw plus one: 3 gives "si4". Wrong answers play "no" and take no
    // draw.
    QCOMPARE(a.suoni.suonati.last(), "si4");
    QVERIFY(a.trova<Immagine>("ComandoIconaSi")->isVisible());
    QVERIFY(!a.trova<Immagine>("ComandoIconaNo")->isVisible());
    QVERIFY(avanti->isEnabled());
    QVERIFY(!Comando(a, 4)->isEnabled());
    QCOMPARE(Dipinto(Comando(a, 4)), Rosso);
    QTest::mouseClick(Comando(a, 4), Qt::LeftButton);
    // The result is not checked, as the button is off; what matters is that the counts below stay
    // at 1 and 3.
    PremiAccessibile(Comando(a, 4));
    QTest::keyClick(Comando(a, 4), Qt::Key_Space);
    QCOMPARE(Conta(a, true), 1);
    QCOMPARE(Conta(a, false), 3);
    // The others still answer, and are wrong for this task.
    QTest::mouseClick(Comando(a, 6), Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 4");
    QVERIFY(avanti->isEnabled());
    QVERIFY(a.casuale.vuota());

    // "avanti": the red button grey and on again, a new place, "avanti" off.
    a.casuale.intero(2, 18);
    a.casuale.intero(4, 7); // the same place: drawn again
    a.casuale.intero(7, 18);
    a.casuale.intero(0, 7);
    QTest::mouseClick(avanti, Qt::LeftButton);
    QCOMPARE(a.trova<QLabel>("EtNumero")->text(), Chiesto(schermo, 0));
    QCOMPARE(a.corrente()->sfondo(), ColoreDaBGR(TabellaColori[7]));
    QVERIFY(Comando(a, 4)->isEnabled());
    QCOMPARE(Dipinto(Comando(a, 4)), Grigio);
    QVERIFY(!avanti->isEnabled());
    QVERIFY(a.casuale.vuota());
    // A keyboard pupil answers with the space bar on the focused button.
    Comando(a, 0)->setFocus();
    // Without this draw in the queue the right answer below would have nothing to choose its sound
    // from.
    a.casuale.intero(0, 4);
    QTest::keyClick(Comando(a, 0), Qt::Key_Space);
    QCOMPARE(Conta(a, true), 2);
}

void TestParoleSimboli::toccoRisponde()
{
    // A finger's tap is a click on the symbols: a wrong one, then the right one.
    Ambiente a;
    a.casuale.intero(0, 18);
    a.casuale.intero(4, 7); // decimo, d
    QVERIFY(a.apri("FormSimL"));
    Tocca(Comando(a, 0), Puntatore::Dito);
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), " 1");
    a.casuale.intero(3, 4);
    Tocca(Comando(a, 4), Puntatore::Dito);
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    QVERIFY(a.trova<QToolButton>("BottoneAvanti")->isEnabled());
    QVERIFY(a.casuale.vuota());
}

void TestParoleSimboli::duranteUnMessaggio()
{
    // Real, modal boxes: while one is open nothing behind it answers.
    AmbienteBoxVeri a;
    a.casuale.intero(0, 18);
    a.casuale.intero(2, 7);
    QVERIFY(a.navigatore.vaiA("FormSimL"));
    Schermata* schermo = a.navigatore.corrente();
    // Both buttons are looked up before a box opens, because the lambda below uses them while the
    // box is up. Place 2 is the one drawn, so one press would count as right and the other as
    // wrong.
    auto* giusto = schermo->findChild<QPushButton*>("ComandoNumero(2)");
    auto* sbagliato = schermo->findChild<QPushButton*>("ComandoNumero(5)");

    int boxes = 0;
    // Runs from the timer inside the box's own event loop. It tries both answers and then closes
    // the box with Escape, which lets the blocked menu call return; a tick without a box does
    // nothing.
    auto provaEChiudi = [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        ++boxes;
        PremiAccessibile(giusto);
        PremiAccessibile(sbagliato);
        QTest::keyClick(box, Qt::Key_Escape);
    };
    QTimer pupil;
    connect(&pupil, &QTimer::timeout, provaEChiudi);
    // Must be running before the menu calls, as each one blocks until its box is closed.
    pupil.start(5);
    ScegliVoce(schermo, "MenuInformazioni");
    ScegliVoce(schermo, "mnuEsci"); // Escape answers No
    pupil.stop();
    QCOMPARE(boxes, 2);
    QCOMPARE(a.navigatore.corrente(), schermo);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QVERIFY(a.suoni.suonati.isEmpty());
    QVERIFY(giusto->isEnabled());

    // Once the box is gone the same press answers.
    a.casuale.intero(0, 4);
    QVERIFY(PremiAccessibile(giusto));
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    a.navigatore.termina();
}

void TestParoleSimboli::posti_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QSize>("finestra");
    QTest::addColumn<double>("scala");
    for (const char* schermo : { "FormSimL", "FormSimL1" }) {
        QTest::addRow("%s 800x600", schermo) << QString(schermo) << QSize(800, 600) << 1.0;
        QTest::addRow("%s 1920x1080", schermo) << QString(schermo) << QSize(1920, 1080) << 1.8;
    }
}

void TestParoleSimboli::posti()
{
    QFETCH(QString, schermo);
    QFETCH(QSize, finestra);
    QFETCH(double, scala);
    Ambiente a;
    a.casuale.intero(0, 18);
    a.casuale.intero(5, 7); // centesimo, c: the longest name
    QVERIFY(a.apri(schermo));
    a.navigatore.finestra()->resize(finestra);
    // The canvas is centred: at 1920 x 1080 it is 800 * 1.8 = 1440 pixels wide, which leaves 240
    // on each side. At 800 x 600 the margin is 0.
    const int margine = (finestra.width() - qRound(800 * scala)) / 2;
    // A failed comparison here marks the test as failed but returns only from the lambda, so the
    // remaining controls are still checked.
    auto controlla = [&](const QWidget* w, QRect twips) {
        const QRect atteso = PixelDi(twips, scala).translated(margine, 0);
        QCOMPARE(w->geometry(), atteso);
    };

    const RigaParoleSimboli* riga = TrovaParoleSimboli(schermo);
    QVERIFY(riga);
    for (int i = 0; i < 7; ++i) {
        QPushButton* comando = Comando(a, i);
        controlla(comando, QRect(riga->bottoni[std::size_t(i)], riga->dimensioneBottone));
        // Every caption fits its button, on one line.
        QVERIFY2(comando->fontMetrics().horizontalAdvance(comando->text()) + 4 <= comando->width(),
            qPrintable(comando->text()));
        QCOMPARE(comando->cursor().shape(), Qt::BitmapCursor);
    }
    auto* etNumero = a.trova<QLabel>("EtNumero");
    controlla(etNumero, riga->etNumero);
    QVERIFY(etNumero->fontMetrics().horizontalAdvance(etNumero->text()) < etNumero->width());
    controlla(a.trova<QWidget>("BottoneAvanti"), riga->posti.avanti);
    controlla(a.trova<QWidget>("EtichettaEsatti"), { 10320, 330, 975, 615 });
    controlla(a.trova<QWidget>("ComandoIconaSi"), { 7860, 360, 1095, 975 });
    // Font sizes are stated for scale 1 alone. The symbols get the larger type, 48 pixels on
    // buttons and 64 in the question, against 24 and 32 for the words.
    if (scala == 1.0) {
        QCOMPARE(Comando(a, 0)->font().pixelSize(), DaParola(schermo) ? 48 : 24);
        QCOMPARE(etNumero->font().pixelSize(), DaParola(schermo) ? 32 : 64);
        QCOMPARE(riga->posti.avanti, QRect(9360, DaParola(schermo) ? 6360 : 6840, 1935, 975));
    }
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestParoleSimboli)
#include "tst_parolesimboli.moc"
