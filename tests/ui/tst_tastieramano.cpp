#include "ambiente.h"
#include "compiti.h"
#include "tasti.h"
#include "tastieramano.h"
#include "trascina.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
// A key pressed and let go where the focus is; the focus is never nowhere here.
void PremiSulFuoco(Qt::Key tasto)
{
    QVERIFY2(Fuoco(), "the focus is nowhere");
    Premi(tasto);
}

bool Sollevato(const QWidget* pezzo)
{
    return pezzo->graphicsEffect() != nullptr
        && pezzo->accessibleDescription() == QString::fromUtf8(DescrizioneInMano);
}

// The pieces still to place and the box each goes to, as the pupil reads the screen.
QList<std::pair<QWidget*, QWidget*>> DaPiazzare(const Ambiente& a)
{
    QList<std::pair<QWidget*, QWidget*>> coppie;
    const QString schermo = a.corrente()->objectName();
    if (schermo.startsWith("FormCol")) {
        static constexpr const char* Lettere[] = { "h", "da", "u", "d", "c", "m" };
        for (int numero = 0; numero < 2; ++numero) {
            for (const char* lettera : Lettere) {
                auto* cifra = a.trova<QLabel>(QStringLiteral("L%1%2").arg(lettera).arg(numero + 1));
                if (Trascinabile(cifra))
                    coppie.append(
                        { cifra, a.trova<QWidget>(QStringLiteral("E%1%2").arg(lettera).arg(numero + 1)) });
            }
        }
        return coppie;
    }
    const auto& posti = a.programma.stato.NomiPosizioni;
    for (int k = 0; k < 7; ++k) {
        auto* bottone = a.corrente()->findChild<QPushButton*>(QStringLiteral("ComandoNumero(%1)").arg(k));
        if (!bottone || bottone->isHidden() || bottone->text().trimmed().isEmpty())
            continue;
        const QString segno = schermo == "FormOrdl" ? bottone->text() : EtichettaDi(bottone);
        const auto casella = std::find(posti.begin(), posti.end(), segno) - posti.begin();
        coppie.append({ bottone, a.trova<QWidget>(QStringLiteral("EtNumero(%1)").arg(casella)) });
    }
    return coppie;
}

int Esatti(const Ambiente& a)
{
    return a.programma.stato.ContaEsatti.valore();
}

int Errati(const Ambiente& a)
{
    return a.programma.stato.ContaErrati.valore();
}

// Whether a focused control belongs to the screen on view.
bool FuocoSulloSchermo(const Ambiente& a)
{
    return Fuoco() && a.corrente()->isAncestorOf(Fuoco());
}

void Schermi()
{
    QTest::addColumn<QString>("schermo");
    for (const char* schermo : { "FormOrdl", "FormInsL1", "FormInsL", "FormCola", "FormColb" })
        QTest::newRow(schermo) << schermo;
}
} // namespace

class TestTastieraMano : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        Mano::unica().rimetti();
        QCOMPARE(FinestreAperte(), 0);
    }

    void giocaConLaTastiera_data() { Schermi(); }
    void giocaConLaTastiera();
    void rimettiGiu_data() { Schermi(); }
    void rimettiGiu();
    void tabCentoVolte_data() { Schermi(); }
    void tabCentoVolte();
    void spazioEInvioInsieme();
    void rilascioPerso();
    void frecce();
    void esciConPezzoInMano_data();
    void esciConPezzoInMano();
    void avantiConPezzoInMano();
    void lettoreDiSchermo();
};

void TestTastieraMano::giocaConLaTastiera()
{
    QFETCH(QString, schermo);
    const bool colonna = schermo.startsWith("FormCol");
    Ambiente a;
    QVERIFY(ScriviPrimoCompito(a.casuale, schermo));
    QVERIFY(a.apri(schermo));

    // Every piece, from the first: Tab to it, Space, Tab to its box, Enter.
    int piazzati = 0;
    for (QList coppie = DaPiazzare(a); !coppie.isEmpty(); coppie = DaPiazzare(a)) {
        auto [pezzo, casella] = coppie.front();
        QVERIFY2(TabFino(pezzo), qPrintable(pezzo->objectName()));
        PremiSulFuoco(Qt::Key_Space);
        QVERIFY(Mano::unica().pezzo());
        QCOMPARE(Mano::unica().pezzo()->sorgente.data(), pezzo);
        QVERIFY(Sollevato(pezzo));
        QVERIFY(qobject_cast<Etichetta*>(Fuoco()));
        QVERIFY2(TabFino(casella, 20), qPrintable(casella->objectName()));
        if (!colonna)
            a.casuale.intero(piazzati % 4, 4);
        PremiSulFuoco(Qt::Key_Return);
        ++piazzati;
        QVERIFY(!Mano::unica().pezzo());
        QVERIFY(!Sollevato(pezzo));
        QVERIFY(!qobject_cast<QLabel*>(casella)->text().isEmpty());
        QVERIFY(FuocoSulloSchermo(a));
        QCOMPARE(Errati(a), 0);
        if (!colonna)
            QCOMPARE(a.suoni.suonati.size(), piazzati);
    }
    QVERIFY(piazzati > 0);
    if (colonna) {
        // The sum or the difference, typed column by column from the thousandths.
        a.casuale.intero(0, 4);
        for (const auto& [casella, cifra] : RisposteScritte(schermo)) {
            QCOMPARE(NomeDelFuoco(), casella);
            QTest::keyClicks(Fuoco(), cifra);
            PremiSulFuoco(Qt::Key_Return);
        }
    }
    QCOMPARE(Esatti(a), 1);
    QCOMPARE(Errati(a), 0);
    auto* avanti = a.trova<QToolButton>("BottoneAvanti");
    QVERIFY(avanti->isEnabled());

    // "avanti" by the keyboard: a new task whose first piece can be taken again.
    QVERIFY(ScriviPrimoCompito(a.casuale, schermo));
    QVERIFY(TabFino(avanti));
    PremiSulFuoco(Qt::Key_Space);
    QVERIFY(!avanti->isEnabled());
    QVERIFY(a.casuale.vuota());
    QVERIFY(!DaPiazzare(a).isEmpty());
    QVERIFY(TabFino(DaPiazzare(a).front().first));
    PremiSulFuoco(Qt::Key_Return);
    QVERIFY(Mano::unica().pezzo());
    QCOMPARE(Esatti(a), 1);
}

void TestTastieraMano::rimettiGiu()
{
    QFETCH(QString, schermo);
    Ambiente a;
    QVERIFY(ScriviPrimoCompito(a.casuale, schermo));
    QVERIFY(a.apri(schermo));
    auto [pezzo, casella] = DaPiazzare(a).front();
    QVERIFY(TabFino(pezzo));
    PremiSulFuoco(Qt::Key_Enter);
    QVERIFY(Sollevato(pezzo));
    QVERIFY(TabFino(casella, 20));
    PremiSulFuoco(Qt::Key_Escape);
    QVERIFY(!Mano::unica().pezzo());
    QVERIFY(!Sollevato(pezzo));
    QCOMPARE(Fuoco(), pezzo);
    QVERIFY(qobject_cast<QLabel*>(casella)->text().isEmpty());
    // The boxes are out of the focus chain again.
    QCOMPARE(casella->focusPolicy(), Qt::NoFocus);
    QCOMPARE(Esatti(a) + Errati(a), 0);
    QVERIFY(a.suoni.suonati.isEmpty());
    // Escape with nothing in the hand does nothing.
    PremiSulFuoco(Qt::Key_Escape);
    QCOMPARE(Fuoco(), pezzo);
}

void TestTastieraMano::tabCentoVolte()
{
    QFETCH(QString, schermo);
    Ambiente a;
    QVERIFY(ScriviPrimoCompito(a.casuale, schermo));
    QVERIFY(a.apri(schermo));
    QWidget* pezzo = DaPiazzare(a).front().first;
    QVERIFY(TabFino(pezzo));
    PremiSulFuoco(Qt::Key_Space);
    QSet<QWidget*> visitate;
    for (int i = 0; i < 100; ++i) {
        PremiSulFuoco(i % 3 == 2 ? Qt::Key_Backtab : Qt::Key_Tab);
        auto* casella = qobject_cast<Etichetta*>(Fuoco());
        QVERIFY(casella);
        QVERIFY(casella->acceptDrops() && casella->isEnabled());
        visitate.insert(casella);
    }
    // Every box that takes drops, and nothing else.
    const auto caselle = a.corrente()->findChildren<Etichetta*>();
    const auto prendono = std::count_if(caselle.begin(), caselle.end(),
        [](const Etichetta* c) { return c->acceptDrops() && c->isEnabled() && c->isVisible(); });
    QCOMPARE(visitate.size(), prendono);
    QCOMPARE(Mano::unica().pezzo()->sorgente.data(), pezzo);
    QCOMPARE(Esatti(a) + Errati(a), 0);
}

void TestTastieraMano::spazioEInvioInsieme()
{
    Ambiente a;
    QVERIFY(ScriviPrimoCompito(a.casuale, "FormOrdl"));
    QVERIFY(a.apri("FormOrdl"));
    // The piece whose box is not the first one.
    auto [pezzo, giusta] = DaPiazzare(a).at(1);
    QVERIFY(TabFino(pezzo));
    // Both keys down on the piece: it is taken once, not taken and put down.
    QTest::keyPress(Fuoco(), Qt::Key_Space);
    QTest::keyPress(Fuoco(), Qt::Key_Return);
    QTest::keyRelease(Fuoco(), Qt::Key_Return);
    QTest::keyRelease(Fuoco(), Qt::Key_Space);
    QVERIFY(Mano::unica().pezzo());
    QVERIFY(qobject_cast<Etichetta*>(Fuoco()));
    QVERIFY(Fuoco() != giusta);
    // Both down on a wrong box: one wrong answer, one sound.
    QTest::keyPress(Fuoco(), Qt::Key_Return);
    QTest::keyPress(Fuoco(), Qt::Key_Space);
    QTest::keyRelease(Fuoco(), Qt::Key_Space);
    QTest::keyRelease(Fuoco(), Qt::Key_Return);
    QCOMPARE(Errati(a), 1);
    QCOMPARE(a.suoni.suonati, QStringList { "no" });
    QVERIFY(!Mano::unica().pezzo());
    // The piece stays on its button, and the focus goes back to it.
    QCOMPARE(Fuoco(), pezzo);
    QVERIFY(!Sollevato(pezzo));
}

void TestTastieraMano::rilascioPerso()
{
    // A release that never came (it went to another program) does not lock the key.
    Ambiente a;
    QVERIFY(ScriviPrimoCompito(a.casuale, "FormOrdl"));
    QVERIFY(a.apri("FormOrdl"));
    QWidget* pezzo = DaPiazzare(a).front().first;
    QVERIFY(TabFino(pezzo));
    QTest::keyPress(Fuoco(), Qt::Key_Space);
    QVERIFY(Mano::unica().pezzo());
    PremiSulFuoco(Qt::Key_Escape);
    QCOMPARE(Fuoco(), pezzo);
    QTest::keyPress(Fuoco(), Qt::Key_Space);
    QVERIFY(Mano::unica().pezzo());
    QTest::keyRelease(Fuoco(), Qt::Key_Space);
    QCOMPARE(Esatti(a) + Errati(a), 0);
}

void TestTastieraMano::frecce()
{
    Ambiente a;
    QVERIFY(ScriviPrimoCompito(a.casuale, "FormCola"));
    QVERIFY(a.apri("FormCola"));
    auto [pezzo, casella] = DaPiazzare(a).front();
    QVERIFY(TabFino(pezzo));
    PremiSulFuoco(Qt::Key_Space);
    // The first box of the grid, then along its row and across the rows.
    QCOMPARE(Fuoco()->objectName(), "Eh1");
    PremiSulFuoco(Qt::Key_Right);
    QCOMPARE(Fuoco()->objectName(), "Eda1");
    PremiSulFuoco(Qt::Key_Down);
    QCOMPARE(Fuoco()->objectName(), "Eda2");
    PremiSulFuoco(Qt::Key_Down); // no row below: stays
    QCOMPARE(Fuoco()->objectName(), "Eda2");
    PremiSulFuoco(Qt::Key_Right);
    QCOMPARE(Fuoco()->objectName(), "Eu2");
    PremiSulFuoco(Qt::Key_Up);
    QCOMPARE(Fuoco()->objectName(), "Eu1");
    PremiSulFuoco(Qt::Key_Left);
    QCOMPARE(Fuoco()->objectName(), "Eda1");
    // A box of the other number: refused as the mouse's drop is, no verdict.
    PremiSulFuoco(Qt::Key_Down);
    PremiSulFuoco(Qt::Key_Space);
    QVERIFY(!Mano::unica().pezzo());
    QCOMPARE(Esatti(a) + Errati(a), 0);
    QVERIFY(a.trova<QLabel>("Eda2")->text().isEmpty());
    QCOMPARE(Fuoco(), pezzo);
}

void TestTastieraMano::esciConPezzoInMano_data()
{
    QTest::addColumn<bool>("esce");
    QTest::newRow("stays") << false;
    QTest::newRow("leaves") << true;
}

void TestTastieraMano::esciConPezzoInMano()
{
    QFETCH(bool, esce);
    Ambiente a;
    QVERIFY(ScriviPrimoCompito(a.casuale, "FormInsL"));
    QVERIFY(a.apri("FormInsL"));
    auto [pezzo, casella] = DaPiazzare(a).front();
    QVERIFY(TabFino(pezzo));
    PremiSulFuoco(Qt::Key_Space);
    QVERIFY(TabFino(casella, 20));
    a.messaggi.risposte.enqueue(esce);
    if (esce)
        a.casuale.intero(0, 18); // the menu's colour
    ScegliVoce(a.corrente(), "mnuEsci");
    QCOMPARE(a.messaggi.boxes.size(), 1);
    QVERIFY(!Mano::unica().pezzo());
    QCOMPARE(Esatti(a) + Errati(a), 0);
    if (esce) {
        EliminaRinviati();
        QCOMPARE(a.corrente()->objectName(), "FormMenuNumeri");
        return;
    }
    // Keys after the question: nothing is put down, nothing counted.
    QVERIFY(Fuoco());
    PremiSulFuoco(Qt::Key_Return);
    QCOMPARE(Esatti(a) + Errati(a), 0);
    QVERIFY(a.suoni.suonati.isEmpty());
    QVERIFY(qobject_cast<QLabel*>(casella)->text().isEmpty());
    QVERIFY(!Sollevato(pezzo));
    QTRY_COMPARE(Fuoco(), pezzo);
}

void TestTastieraMano::avantiConPezzoInMano()
{
    Ambiente a;
    QVERIFY(ScriviPrimoCompito(a.casuale, "FormOrdl"));
    QVERIFY(a.apri("FormOrdl"));
    int passo = 0;
    for (QList coppie = DaPiazzare(a); !coppie.isEmpty(); coppie = DaPiazzare(a)) {
        QVERIFY(TabFino(coppie.front().first));
        PremiSulFuoco(Qt::Key_Space);
        QVERIFY(TabFino(coppie.front().second, 20));
        a.casuale.intero(passo++ % 4, 4);
        PremiSulFuoco(Qt::Key_Space);
    }
    QCOMPARE(Esatti(a), 1);
    // An empty button can still be taken, as the mouse can drag it.
    auto* vuoto = a.trova<QPushButton>("ComandoNumero(0)");
    vuoto->setFocus();
    PremiSulFuoco(Qt::Key_Space);
    QVERIFY(Mano::unica().pezzo());
    QVERIFY(Sollevato(vuoto));
    QWidget* casella = Fuoco();
    // "avanti" pressed meanwhile (here through accessibility): a new task, the hand empty.
    QVERIFY(ScriviPrimoCompito(a.casuale, "FormOrdl"));
    QVERIFY(PremiAccessibile(a.trova<QWidget>("BottoneAvanti")));
    QVERIFY(!Mano::unica().pezzo());
    QVERIFY(!Sollevato(vuoto));
    // The focus leaves the box for a piece of the new task, and the next Enter takes it.
    QTRY_VERIFY(Fuoco() != casella);
    QVERIFY(FuocoSulloSchermo(a));
    QWidget* nuovo = Fuoco();
    QVERIFY(Trascinabile(nuovo));
    PremiSulFuoco(Qt::Key_Return);
    QVERIFY(Mano::unica().pezzo());
    QCOMPARE(Mano::unica().pezzo()->sorgente.data(), nuovo);
    QCOMPARE(Esatti(a), 1);
    QCOMPARE(Errati(a), 0);
    QVERIFY(qobject_cast<QLabel*>(casella)->text().isEmpty());
}

void TestTastieraMano::lettoreDiSchermo()
{
    // What a screen reader reads of the piece (its description changes as it is
    // taken, which Qt sends to assistive technology) and of the box with the focus.
    Ambiente a;
    QVERIFY(ScriviPrimoCompito(a.casuale, "FormInsL1"));
    QVERIFY(a.apri("FormInsL1"));
    auto [pezzo, casella] = DaPiazzare(a).front();
    QVERIFY(TabFino(pezzo));
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(pezzo);
    // Before it is taken, the piece tells the whole number it is part of and the keys.
    const QString compito = QStringLiteral(
        "Numero 53,7. Spazio o Invio prende la cifra, Tab porta alle caselle, Spazio o Invio la posa.");
    QCOMPARE(interfaccia->text(QAccessible::Description), compito);
    PremiSulFuoco(Qt::Key_Space);
    QCOMPARE(interfaccia->text(QAccessible::Description), QString::fromUtf8(DescrizioneInMano));
    QVERIFY(TabFino(casella, 20));
    QAccessibleInterface* bersaglio = QAccessible::queryAccessibleInterface(casella);
    QVERIFY(bersaglio->state().focused);
    QVERIFY(bersaglio->state().focusable);
    QCOMPARE(bersaglio->text(QAccessible::Name), "Casella da");
    PremiSulFuoco(Qt::Key_Escape);
    QCOMPARE(interfaccia->text(QAccessible::Description), compito);
    QVERIFY(!bersaglio->state().focusable);
    QVERIFY(interfaccia->state().focused);
}

QTEST_MAIN(TestTastieraMano)
#include "tst_tastieramano.moc"
