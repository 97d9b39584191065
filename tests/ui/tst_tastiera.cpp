#include "ambiente.h"
#include "colori.h"
#include "controlli.h"
#include "fuoco.h"
#include "graphics/abaco.h"
#include "messaggiqt.h"
#include "principale.h"
#include "reading/ordinanumeri.h"
#include "schermata.h"
#include "tasti.h"
#include "tela.h"
#include "trascina.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {
// Varied draws, more than the first task of any screen takes.
void PrimoCompito(CasualeScriptata& casuale)
{
    for (int i = 0; i < 40; ++i)
        casuale.valore(std::fmod(0.25 + i * 0.37, 1.0));
}

Schermata* Apri(Ambiente& a, const QString& nome)
{
    a.programma.stato.SuoniAttivi = false;
    PrimoCompito(a.casuale);
    return a.apri(nome);
}

QStringList Schermi()
{
    return SchermiCostruiti();
}

QRect Posto(const QWidget* controllo)
{
    return { controllo->mapTo(controllo->window(), QPoint()), controllo->size() };
}

// B is clearly read before A: wholly above it, or beside it on the same line
// (overlapping by half the taller's height) and wholly left of it.
bool LettoPrima(const QRect& b, const QRect& a)
{
    if (b.bottom() < a.top())
        return true;
    const int comune = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    const bool stessaRiga = comune > 0 && 2 * comune >= std::max(a.height(), b.height());
    return stessaRiga && b.right() < a.left();
}

// The first pair out of the eye's order, or an empty text.
QString FuoriOrdine(const QList<QWidget*>& controlli)
{
    for (qsizetype i = 0; i < controlli.size(); ++i)
        for (qsizetype j = i + 1; j < controlli.size(); ++j)
            if (LettoPrima(Posto(controlli[j]), Posto(controlli[i])))
                return controlli[j]->objectName() + QStringLiteral(" after ") + controlli[i]->objectName();
    return QString();
}

// What a pupil answers with, found without the focus code: enabled buttons,
// answer boxes and clickable labels on view.
QList<QWidget*> ControlliDiRisposta(const Schermata* schermo)
{
    QList<QWidget*> risposta;
    for (QWidget* c : schermo->findChildren<QWidget*>()) {
        if (!c->isVisible() || !c->isEnabled())
            continue;
        auto* etichetta = qobject_cast<Etichetta*>(c);
        if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c)
            || (etichetta && etichetta->cliccabile()))
            risposta << c;
    }
    return risposta;
}

// The ring's bands are on view just outside the control, on one side at least:
// the yellow band, then the outer black one.
bool AnelloVisibile(QWidget* controllo)
{
    const QImage immagine = controllo->window()->grab().toImage();
    const std::array<int, 3> bande = BandeAnello(controllo);
    const int giallo = bande[2] + bande[1] / 2 + 1;
    const int nero = bande[2] + bande[1] + bande[0] / 2 + 1;
    const QRect r = Posto(controllo);
    const QPoint centro = r.center();
    const std::array<std::pair<QPoint, QPoint>, 4> punti { {
        { { r.left() - giallo, centro.y() }, { r.left() - nero, centro.y() } },
        { { r.right() + giallo, centro.y() }, { r.right() + nero, centro.y() } },
        { { centro.x(), r.top() - giallo }, { centro.x(), r.top() - nero } },
        { { centro.x(), r.bottom() + giallo }, { centro.x(), r.bottom() + nero } },
    } };
    for (const auto& [g, n] : punti) {
        if (immagine.rect().contains(g) && immagine.rect().contains(n)
            && immagine.pixelColor(g) == ColoriAnello[1] && immagine.pixelColor(n) == ColoriAnello[0])
            return true;
    }
    return false;
}

} // namespace

class TestTastiera : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void tabInOrdineDiLettura_data();
    void tabInOrdineDiLettura();
    void alberoInOrdineDiLettura_data();
    void alberoInOrdineDiLettura();
    void anelloSuOgniSfondo_data();
    void anelloSuOgniSfondo();
    void anelloCresceConLaScala();
    void cifrePremuteDaTastiera_data();
    void cifrePremuteDaTastiera();
    void frecceTraSimili_data();
    void frecceTraSimili();
    void asteDaTastiera_data();
    void asteDaTastiera();
    void asteSonoBottoni();
    void premibiliSonoBottoni_data();
    void premibiliSonoBottoni();
    void esercizioDalMenu();
    void barraDeiMenuDaTastiera_data();
    void barraDeiMenuDaTastiera();
    void sceltaQuantiNumeri();
    void riquadriDaTastiera_data();
    void riquadriDaTastiera();
    void fuocoAllApertura_data();
    void fuocoAllApertura();
    void anelloDopoIlMouse();
    void boxDallaBarra_data();
    void boxDallaBarra();
    void ordineScrittoAMano_data();
    void ordineScrittoAMano();
};

void TestTastiera::tabInOrdineDiLettura_data()
{
    QTest::addColumn<QString>("schermo");
    for (const QString& nome : Schermi())
        QTest::newRow(qPrintable(nome)) << nome;
}

void TestTastiera::tabInOrdineDiLettura()
{
    QFETCH(QString, schermo);
    Ambiente a;
    Schermata* s = Apri(a, schermo);
    QVERIFY(s);
    // A task drawn step by step is answered once it stands whole.
    QTRY_VERIFY(!s->inCostruzione());
    const QList<QWidget*> risposta = ControlliDiRisposta(s);
    // The column screens start with pieces to drag, and nothing to press: Tab goes over the pieces.
    if (risposta.isEmpty()) {
        Premi(Qt::Key_Tab);
        const QList<QWidget*> catena = CatenaFuoco(s);
        QVERIFY(!catena.isEmpty());
        for (QWidget* pezzo : catena)
            QVERIFY2(Trascinabile(pezzo), qPrintable(pezzo->objectName()));
        return;
    }

    // From nothing focused, Tab walks the screen round once.
    if (QWidget* fuoco = Fuoco())
        fuoco->clearFocus();
    QList<QWidget*> visitati;
    for (int i = 0; i < 200; ++i) {
        Premi(Qt::Key_Tab);
        QWidget* fuoco = Fuoco();
        QVERIFY2(fuoco, "the focus was lost");
        if (!visitati.isEmpty() && fuoco == visitati.first())
            break;
        QVERIFY2(!visitati.contains(fuoco), qPrintable(fuoco->objectName()));
        visitati << fuoco;
        // The ring is drawn around it, on the screen.
        QVERIFY2(AnelloVisibile(fuoco), qPrintable(fuoco->objectName()));
    }
    for (QWidget* c : risposta)
        QVERIFY2(visitati.contains(c), qPrintable(c->objectName() + QStringLiteral(" never reached")));
    const QString fuori = FuoriOrdine(visitati);
    QVERIFY2(fuori.isEmpty(), qPrintable(fuori));

    // Shift+Tab walks back the same way.
    QList<QWidget*> indietro;
    for (qsizetype i = 0; i < visitati.size(); ++i) {
        Premi(Qt::Key_Backtab);
        indietro.prepend(Fuoco());
    }
    QCOMPARE(indietro, visitati);
}

void TestTastiera::alberoInOrdineDiLettura_data()
{
    tabInOrdineDiLettura_data();
}

void TestTastiera::alberoInOrdineDiLettura()
{
    QFETCH(QString, schermo);
    Ambiente a;
    Schermata* s = Apri(a, schermo);
    QVERIFY(s);
    // What a screen reader reads on the canvas: the controls on view that carry a name.
    QAccessibleInterface* tela = QAccessible::queryAccessibleInterface(s->tela());
    QVERIFY(tela);
    QList<QWidget*> letti;
    for (int i = 0; i < tela->childCount(); ++i) {
        QAccessibleInterface* figlio = tela->child(i);
        QVERIFY(figlio);
        QCOMPARE(tela->indexOfChild(figlio), i);
        auto* controllo = qobject_cast<QWidget*>(figlio->object());
        if (controllo && controllo->isVisible() && !figlio->text(QAccessible::Name).trimmed().isEmpty())
            letti << controllo;
    }
    QVERIFY(letti.size() >= 2);
    const QString fuori = FuoriOrdine(letti);
    QVERIFY2(fuori.isEmpty(), qPrintable(fuori));
}

void TestTastiera::anelloSuOgniSfondo_data()
{
    QTest::addColumn<quint32>("bgr");
    for (quint32 colore : TabellaColori)
        QTest::newRow(qPrintable(QString::number(colore, 16))) << colore;
    // The buttons' own colours: grey, red, green, blue, and white boxes.
    for (quint32 colore : { 0x00E0E0E0u, 0x000000FFu, 0x0000C000u, 0x00FF0000u, 0x00FFFFFFu })
        QTest::newRow(qPrintable(QStringLiteral("bottone %1").arg(colore, 0, 16))) << colore;
}

void TestTastiera::anelloSuOgniSfondo()
{
    QFETCH(quint32, bgr);
    double migliore = 0;
    for (const QColor& banda : ColoriAnello)
        migliore = std::max(migliore, Contrasto(BGRDi(banda), bgr));
    // The contrast asked of what must be seen beside its background.
    QVERIFY2(migliore >= 3.0, qPrintable(QString::number(migliore)));
    // And the bands stand apart from each other.
    QVERIFY(Contrasto(BGRDi(ColoriAnello[0]), BGRDi(ColoriAnello[1])) >= 3.0);
}

void TestTastiera::anelloCresceConLaScala()
{
    Ambiente a;
    Schermata* s = Apri(a, "Form1");
    QVERIFY(s);
    QWidget* risposta = a.trova<QWidget>("Text1");
    risposta->setFocus();
    const std::array<int, 3> piccolo = BandeAnello(risposta);
    QCOMPARE(piccolo[0] + piccolo[1] + piccolo[2], 5);
    QVERIFY(AnelloVisibile(risposta));
    // A classroom screen: everything 1.8 times larger, the ring too.
    a.navigatore.finestra()->resize(1920, 1080);
    QCOMPARE(s->tela()->scala(), 1.8);
    const std::array<int, 3> grande = BandeAnello(risposta);
    QCOMPARE(grande[0] + grande[1] + grande[2], 9);
    QVERIFY(AnelloVisibile(risposta));
}

void TestTastiera::cifrePremuteDaTastiera_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<QString>("cifra");
    QTest::addColumn<int>("esatti");
    QTest::addColumn<int>("errati");
    // 3,75: units 3, tenths 7, hundredths 5.
    QTest::newRow("Form11 spazio sulle unità") << "Form11" << int(Qt::Key_Space) << "Lu1" << 1 << 0;
    QTest::newRow("Form11 invio sui decimi") << "Form11" << int(Qt::Key_Return) << "Ld1" << 0 << 1;
    QTest::newRow("Form21 invio del tastierino") << "Form21" << int(Qt::Key_Enter) << "Ld1" << 1 << 0;
    QTest::newRow("Form22 spazio sulle unità") << "Form22" << int(Qt::Key_Space) << "Lu1" << 0 << 1;
    QTest::newRow("Form22 spazio sui centesimi") << "Form22" << int(Qt::Key_Space) << "Lc1" << 1 << 0;
}

void TestTastiera::cifrePremuteDaTastiera()
{
    QFETCH(QString, schermo);
    QFETCH(int, tasto);
    QFETCH(QString, cifra);
    QFETCH(int, esatti);
    QFETCH(int, errati);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    a.casuale.intero(4, 9); // k / 100
    a.casuale.intero(374, 999); // 3,75
    QVERIFY(a.apri(schermo));
    auto* etichetta = a.trova<Etichetta>(cifra);
    // Tab reaches the digit: the first digit of the number is the first control read.
    if (QWidget* fuoco = Fuoco())
        fuoco->clearFocus();
    QVERIFY(TabFino(etichetta, 20));

    // A held key repeats its press: only the first one counts.
    QTest::keyPress(etichetta, Qt::Key(tasto));
    QKeyEvent ripetuto(QEvent::KeyPress, tasto, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(etichetta, &ripetuto);
    QTest::keyRelease(etichetta, Qt::Key(tasto));
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), esatti);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), errati);
    // A wrong digit greys and the focus moves on to another control, never nowhere.
    QCOMPARE(etichetta->isEnabled(), errati == 0);
    QVERIFY(Fuoco());
    if (esatti)
        QVERIFY(a.trova<QToolButton>("BottoneAvanti")->isEnabled());
}

void TestTastiera::frecceTraSimili_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("primo");
    QTest::addColumn<QList<int>>("tasti");
    QTest::addColumn<QStringList>("attesi");
    using L = QList<int>;
    // 3,75 on Form11: the comma is passed over, the ends hold.
    QTest::newRow("cifre") << "Form11"
                           << "Lu1"
                           << L { Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down }
                           << QStringList { "Ld1", "Lc1", "Lc1", "Ld1", "Lc1" };
    QTest::newRow("simboli") << "FormSimL"
                             << "ComandoNumero(0)"
                             << L { Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up }
                             << QStringList { "ComandoNumero(1)", "ComandoNumero(2)", "ComandoNumero(1)",
                                    "ComandoNumero(0)" };
    QTest::newRow("nomi in due righe")
        << "FormSimL1"
        << "ComandoNumero(0)"
        << L { Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right }
        << QStringList { "ComandoNumero(4)", "ComandoNumero(5)", "ComandoNumero(1)", "ComandoNumero(2)",
               "ComandoNumero(3)", "ComandoNumero(4)" };
    QTest::newRow("segni") << "Formmag"
                           << "comando(0)" << L { Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left }
                           << QStringList { "comando(1)", "comando(2)", "comando(2)", "comando(1)" };
    QTest::newRow("numeri da ordinare")
        << "Formord"
        << "ComandoNumero(0)" << L { Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right }
        << QStringList { "ComandoNumero(1)", "ComandoNumero(2)", "ComandoNumero(1)", "ComandoNumero(2)" };
    QTest::newRow("colori") << "Form1000g"
                            << "Command3" << L { Qt::Key_Right, Qt::Key_Right, Qt::Key_Left }
                            << QStringList { "Command1", "Command2", "Command1" };
    QTest::newRow("aste") << "For9999a"
                          << "Bot_da"
                          << L { Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right }
                          << QStringList { "Bot_u", "Command1", "Command2", "Command3", "Command3" };
    QTest::newRow("menu") << "FormMenuNumeri"
                          << "Command8" << L { Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up }
                          << QStringList { "Command30", "Command26", "Command18", "Command8" };
}

void TestTastiera::frecceTraSimili()
{
    QFETCH(QString, schermo);
    QFETCH(QString, primo);
    QFETCH(QList<int>, tasti);
    QFETCH(QStringList, attesi);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    if (schermo == QLatin1String("Form11")) {
        a.casuale.intero(0, 18);
        a.casuale.intero(4, 9);
        a.casuale.intero(374, 999); // 3,75
    }
    PrimoCompito(a.casuale);
    QVERIFY(a.apri(schermo));
    a.trova<QWidget>(primo)->setFocus();
    for (qsizetype i = 0; i < tasti.size(); ++i) {
        Premi(tasti[i]);
        QVERIFY(Fuoco());
        QCOMPARE(NomeDelFuoco(), attesi[i]);
    }
    // Arrows move the focus only: nothing was answered.
    QCOMPARE(a.programma.stato.ContaEsatti.valore() + a.programma.stato.ContaErrati.valore(), 0);
}

void TestTastiera::asteDaTastiera_data()
{
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("modificatori");
    QTest::addColumn<int>("passo");
    QTest::newRow("spazio") << int(Qt::Key_Space) << 0 << 1;
    QTest::newRow("invio") << int(Qt::Key_Return) << 0 << 1;
    QTest::newRow("invio del tastierino") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("canc") << int(Qt::Key_Delete) << 0 << -1;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << -1;
    QTest::newRow("meno") << int(Qt::Key_Minus) << 0 << -1;
    QTest::newRow("meno del tastierino") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << -1;
}

void TestTastiera::asteDaTastiera()
{
    QFETCH(int, tasto);
    QFETCH(int, modificatori);
    QFETCH(int, passo);
    Ambiente a;
    a.casuale.intero(0, 18);
    a.casuale.intero(6, 10);
    a.casuale.intero(2, 9); // 3
    QVERIFY(a.apri("For9999a"));
    auto* u = a.trova<QWidget>("Bot_u");
    // Tab reaches the rod's button.
    QVERIFY(TabFino(u, 20));
    const int partenza = passo > 0 ? 4 : 5;
    for (int i = 0; i < partenza; ++i)
        QTest::keyClick(u, Qt::Key_Space);
    QCOMPARE(a.programma.stato.PallineUnita, partenza);
    // One bead a press, a held key's repeats left out.
    QTest::keyPress(u, Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
    QKeyEvent ripetuto(QEvent::KeyPress, tasto, Qt::KeyboardModifiers(modificatori), QString(), true);
    QApplication::sendEvent(u, &ripetuto);
    QTest::keyRelease(u, Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
    QCOMPARE(a.programma.stato.PallineUnita, partenza + passo);
    QCOMPARE(a.trova<QWidget>(QStringLiteral("pal_u(%1)").arg(partenza))->isVisible(), passo > 0);
    // Within the rod's limits: nine beads at most, none below zero.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(u, Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
    QCOMPARE(a.programma.stato.PallineUnita, passo > 0 ? 9 : 0);
    QCOMPARE(a.programma.stato.ContaEsatti.valore() + a.programma.stato.ContaErrati.valore(), 0);
}

void TestTastiera::asteSonoBottoni()
{
    Ambiente a;
    Apri(a, "For9999a");
    for (const char* nome : { "Bot_da", "Bot_u", "Command1", "Command2", "Command3" }) {
        auto* bottone = a.trova<QWidget>(QLatin1String(nome));
        QVERIFY(qobject_cast<QPushButton*>(bottone));
        QVERIFY(bottone->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(bottone);
        QCOMPARE(interfaccia->role(), QAccessible::PushButton);
        const QStringList azioni = interfaccia->actionInterface()->actionNames();
        QVERIFY(azioni.contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(azioni.contains("Togli una pallina"));
    }
}

void TestTastiera::premibiliSonoBottoni_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<QString>("azione");
    // Digits to click, and pieces to take: a screen reader is told they can be pressed.
    QTest::newRow("Form11: a digit") << "Form11" << "Lu1" << QAccessibleActionInterface::pressAction();
    QTest::newRow("FormInsL1: a piece") << "FormInsL1" << "ComandoNumero(0)" << QString(AzionePrendi);
}

void TestTastiera::premibiliSonoBottoni()
{
    QFETCH(QString, schermo);
    QFETCH(QString, controllo);
    QFETCH(QString, azione);
    Ambiente a;
    Apri(a, schermo);
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(a.trova<QWidget>(controllo));
    QCOMPARE(interfaccia->role(), QAccessible::Button);
    QVERIFY(interfaccia->actionInterface()->actionNames().contains(azione));
}

void TestTastiera::esercizioDalMenu()
{
    // From the main menu to "Aggiungi un'unità" and back, by keys alone.
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    QVERIFY(a.apri("FormMenu"));
    if (QWidget* fuoco = Fuoco())
        fuoco->clearFocus();
    Premi(Qt::Key_Tab);
    QCOMPARE(NomeDelFuoco(), "Command2");
    Premi(Qt::Key_Tab);
    QCOMPARE(NomeDelFuoco(), "Command3");
    a.casuale.intero(0, 18);
    Premi(Qt::Key_Space);
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormMenuNumeri");
    if (QWidget* fuoco = Fuoco())
        fuoco->clearFocus();
    Premi(Qt::Key_Tab);
    QCOMPARE(NomeDelFuoco(), "Command8");
    // The third column, first row.
    Premi(Qt::Key_Right);
    Premi(Qt::Key_Right);
    QCOMPARE(NomeDelFuoco(), "Command10");
    a.casuale.intero(0, 18);
    a.casuale.intero(5, 13);
    a.casuale.intero(2, 9);
    Premi(Qt::Key_Space);
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "Form1");
    // The answer box holds the focus; the answer is typed and sent.
    QCOMPARE(NomeDelFuoco(), "Text1");
    DigitaEInvia(a.trova<QLineEdit>("Text1"), "4");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 1);
    // "Esci" from the menu bar, answered Yes: back on the menu.
    a.messaggi.risposte.enqueue(true);
    a.casuale.intero(0, 18);
    Premi(Qt::Key_F10);
    Premi(Qt::Key_Right);
    Premi(Qt::Key_Right);
    Premi(Qt::Key_Return);
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormMenuNumeri");
}

void TestTastiera::barraDeiMenuDaTastiera_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("tasto");
    QTest::newRow("F10") << "Form1" << int(Qt::Key_F10);
    QTest::newRow("Alt") << "Form1" << int(Qt::Key_Alt);
    QTest::newRow("F10 sull'abaco") << "For9999a" << int(Qt::Key_F10);
    QTest::newRow("F10 sulle cifre") << "Form11" << int(Qt::Key_F10);
}

void TestTastiera::barraDeiMenuDaTastiera()
{
    QFETCH(QString, schermo);
    QFETCH(int, tasto);
    Ambiente a;
    Schermata* s = Apri(a, schermo);
    QVERIFY(s);
    QMenuBar* barra = s->barraMenu();
    Premi(Qt::Key_Tab);
    QWidget* prima = Fuoco();
    QVERIFY(prima);
    Premi(tasto, tasto == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier);
    QCOMPARE(Fuoco(), barra);
    QCOMPARE(barra->activeAction()->objectName(), "MenuAzzera");
    // Right to "Informazioni", Enter opens it.
    Premi(Qt::Key_Right);
    QCOMPARE(barra->activeAction()->objectName(), "MenuInformazioni");
    Premi(Qt::Key_Return);
    QCOMPARE(a.messaggi.boxes.size(), 1);
    QVERIFY(a.messaggi.boxes[0].testo.contains("mail: "));
    // Escape leaves the bar: the focus is back where it was.
    Premi(Qt::Key_F10);
    QCOMPARE(Fuoco(), barra);
    Premi(Qt::Key_Escape);
    QCOMPARE(Fuoco(), prima);
    // "Esci" at the end of the bar, answered No: the screen stays.
    Premi(Qt::Key_F10);
    Premi(Qt::Key_Right);
    Premi(Qt::Key_Right);
    QCOMPARE(barra->activeAction()->objectName(), "mnuEsci");
    Premi(Qt::Key_Return);
    QCOMPARE(a.messaggi.boxes.size(), 2);
    QCOMPARE(a.messaggi.boxes[1].testo, QString::fromUtf8("Vuoi tornare al menù?"));
    QCOMPARE(a.corrente(), s);
}

void TestTastiera::sceltaQuantiNumeri()
{
    Ambiente a;
    Schermata* s = Apri(a, "Formord");
    QVERIFY(s);
    auto* formord = qobject_cast<Formord*>(s);
    QMenuBar* barra = s->barraMenu();
    // The bar: "Azzera conteggio", then the choice of how many numbers.
    Premi(Qt::Key_F10);
    Premi(Qt::Key_Right);
    QCOMPARE(barra->activeAction()->objectName(), "MenuQuantiNumeri");
    Premi(Qt::Key_Return);
    QCOMPARE(NomeDelFuoco(), "Option3D1(2)");
    // The arrows move among the options without choosing; Space chooses.
    Premi(Qt::Key_Down);
    QCOMPARE(NomeDelFuoco(), "Option3D1(3)");
    QCOMPARE(formord->quanti(), 5);
    PrimoCompito(a.casuale);
    Premi(Qt::Key_Space);
    QCOMPARE(formord->quanti(), 6);
    QVERIFY(!a.trova<QWidget>("EtNumeri")->isVisible());
    QVERIFY(a.trova<QWidget>("ComandoNumero(5)")->isVisible());
    // The focus is left on the screen, and Tab goes on from there.
    Premi(Qt::Key_Tab);
    QVERIFY(Fuoco());
    QCOMPARE(Fuoco()->window(), a.navigatore.finestra());
}

void TestTastiera::riquadriDaTastiera_data()
{
    QTest::addColumn<QList<int>>("tasti");
    QTest::addColumn<bool>("si");
    using L = QList<int>;
    QTest::newRow("invio: Sì") << L { Qt::Key_Return } << true;
    QTest::newRow("spazio: Sì") << L { Qt::Key_Space } << true;
    QTest::newRow("escape: No") << L { Qt::Key_Escape } << false;
    QTest::newRow("tab, spazio: No") << L { Qt::Key_Tab, Qt::Key_Space } << false;
    QTest::newRow("freccia, spazio: No") << L { Qt::Key_Right, Qt::Key_Space } << false;
    QTest::newRow("tab, shift+tab, spazio: Sì") << L { Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space } << true;
}

void TestTastiera::riquadriDaTastiera()
{
    QFETCH(QList<int>, tasti);
    QFETCH(bool, si);
    InstallaAnelloFuoco();
    MessaggiQt messaggi;
    bool premuti = false;
    bool anello = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowActive(box));
        for (int tasto : tasti) {
            QWidget* fuoco = Fuoco();
            QVERIFY(fuoco);
            anello = anello || AnelloVisibile(fuoco);
            Premi(tasto);
        }
        premuti = true;
    });
    QCOMPARE(messaggi.chiedi("Vuoi tornare al menù?", "Virgolandia"), si);
    QVERIFY(premuti);
    QVERIFY(anello);
}

void TestTastiera::fuocoAllApertura_data()
{
    QTest::addColumn<QString>("da");
    QTest::addColumn<QList<int>>("tasti");
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("primo");
    using L = QList<int>;
    // The menus as a pupil reaches them, from the start screen on.
    QTest::newRow("start screen") << QString() << L {} << "FormAvvio" << "BottoneAvvio";
    QTest::newRow("main menu") << "FormAvvio" << L { Qt::Key_Return } << "FormMenu" << "Command2";
    QTest::newRow("graphics menu") << "FormMenu" << L { Qt::Key_Return } << "FormMenuGrafici" << "Command2";
    QTest::newRow("numbers menu") << "FormMenu" << L { Qt::Key_Tab, Qt::Key_Space } << "FormMenuNumeri"
                                  << "Command8";
    // A screen of each family, from its menu button.
    QTest::newRow("graphics: Form100g") << "FormMenuGrafici" << L { Qt::Key_Return } << "Form100g" << QString();
    QTest::newRow("numbers: FormSimL") << "FormMenuNumeri" << L { Qt::Key_Space } << "FormSimL" << QString();
    QTest::newRow("back to the main menu")
        << "FormMenuNumeri" << L { Qt::Key_Backtab, Qt::Key_Return } << "FormMenu" << "Command2";
}

// A screen opened by keys has a control with the keyboard, ringed, at once.
void TestTastiera::fuocoAllApertura()
{
    QFETCH(QString, da);
    QFETCH(QList<int>, tasti);
    QFETCH(QString, schermo);
    QFETCH(QString, primo);
    Ambiente a;
    PrimoCompito(a.casuale);
    QVERIFY(a.apri(da.isEmpty() ? schermo : da));
    for (int tasto : tasti)
        Premi(tasto);
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), schermo);
    QWidget* fuoco = Fuoco();
    QVERIFY2(fuoco && a.corrente()->isAncestorOf(fuoco), "no control has the keyboard");
    if (!primo.isEmpty())
        QCOMPARE(fuoco->objectName(), primo);
    else
        QCOMPARE(fuoco, CatenaFuoco(a.corrente()).value(0));
    QVERIFY2(AnelloVisibile(fuoco), qPrintable(fuoco->objectName()));
}

// After a click the ring waits for the first key, as on the desktop: a mouse
// pupil sees none on the screen the click opens.
void TestTastiera::anelloDopoIlMouse()
{
    Ambiente a;
    PrimoCompito(a.casuale);
    QVERIFY(a.apri("FormMenu"));
    auto* grafici = a.trova<QWidget>("Command2");
    QVERIFY(grafici->hasFocus());
    QVERIFY(AnelloVisibile(grafici));
    QTest::mouseClick(grafici, Qt::LeftButton);
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormMenuGrafici");
    QWidget* primo = Fuoco();
    QVERIFY2(primo, "no control has the keyboard");
    QCOMPARE(primo->objectName(), "Command2");
    QVERIFY(!AnelloVisibile(primo));
    Premi(Qt::Key_Tab);
    QWidget* fuoco = Fuoco();
    QVERIFY(fuoco && fuoco != primo);
    QVERIFY(AnelloVisibile(fuoco));
}

void TestTastiera::boxDallaBarra_data()
{
    QTest::addColumn<QString>("voce");
    QTest::addColumn<QList<int>>("risposta");
    using L = QList<int>;
    QTest::newRow("Informazioni, Enter") << "MenuInformazioni" << L { Qt::Key_Return };
    QTest::newRow("Informazioni, Escape") << "MenuInformazioni" << L { Qt::Key_Escape };
    // No box here: the counts go back to nought at once.
    QTest::newRow("Azzera conteggio") << "MenuAzzera" << L {};
    QTest::newRow("Esci, No by Enter") << "mnuEsci" << L { Qt::Key_Tab, Qt::Key_Return };
    QTest::newRow("Esci, No by Escape") << "mnuEsci" << L { Qt::Key_Escape };
}

// A box asked from the menu bar gives the keys back to the control that had
// them: a digit typed next reaches the answer box.
void TestTastiera::boxDallaBarra()
{
    QFETCH(QString, voce);
    QFETCH(QList<int>, risposta);
    AmbienteBoxVeri a;
    PrimoCompito(a.casuale);
    a.programma.stato.SuoniAttivi = false;
    QVERIFY(a.navigatore.vaiA("Form1"));
    EliminaRinviati();
    QWidget* finestra = a.navigatore.finestra();
    finestra->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(finestra));
    Schermata* s = a.navigatore.corrente();
    auto* text1 = s->findChild<QLineEdit*>("Text1");
    QVERIFY(text1->hasFocus());
    QMenuBar* barra = s->barraMenu();

    Premi(Qt::Key_F10);
    QCOMPARE(Fuoco(), barra);
    for (int i = 0; i < 3 && barra->activeAction()->objectName() != voce; ++i)
        Premi(Qt::Key_Right);
    QCOMPARE(barra->activeAction()->objectName(), voce);
    // The keys go to the box once it has the keyboard; a box left open is closed by force.
    bool risposto = false;
    bool forzato = false;
    QElapsedTimer tempo;
    tempo.start();
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || risposto) {
            if (box && tempo.elapsed() > 5000) {
                forzato = true;
                box->done(0);
            }
            return;
        }
        if (!box->isActiveWindow() || !box->isAncestorOf(Fuoco()))
            return;
        risposto = true;
        for (int tasto : risposta)
            Premi(tasto);
    });
    guarda.start(10);
    Premi(Qt::Key_Return);
    guarda.stop();
    QCOMPARE(risposto, !risposta.isEmpty());
    QVERIFY(!forzato);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(a.navigatore.corrente(), s);
    QCOMPARE(Fuoco(), text1);
    Premi(Qt::Key_5);
    QCOMPARE(text1->text(), "5");
    a.navigatore.termina();
    EliminaRinviati();
}

void TestTastiera::ordineScrittoAMano_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QStringList>("ordine");
    QTest::newRow("start screen") << "FormAvvio" << QStringList { "BottoneAvvio" };
    QTest::newRow("main menu") << "FormMenu" << QStringList { "Command2", "Command3", "Check1", "Command1" };
    // Two columns of buttons read row by row; the check box stands alone on its line.
    QTest::newRow("graphics menu") << "FormMenuGrafici"
                                   << QStringList { "Command2", "Command7", "Command13", "Command8", "Command3",
                                          "Command9", "Command4", "Command12", "Command11", "Command23",
                                          "Command10", "Command24", "Command20", "Command22", "Command5",
                                          "Check1", "Command6", "Command1" };
    // Three signs on one line, the middle one 2 px lower than the others.
    QTest::newRow("signs on one line") << "Formmag" << QStringList { "comando(0)", "comando(1)", "comando(2)" };
    // The hundredth's button beside the taller "Ricomincia", whose top is 8 px lower.
    QTest::newRow("buttons of unequal height")
        << "Form100g" << QStringList { "Command1", "Command2", "BottoneRicomincia", "BottoneConferma" };
    // The two buttons on the right stand above the row of the rods' buttons.
    QTest::newRow("abacus") << "For9999a"
                            << QStringList { "Bot_ricomincia", "BottoneConferma", "Bot_da", "Bot_u", "Command1",
                                   "Command2", "Command3" };
    QTest::newRow("pieces to place") << "FormInsL1" << QStringList { "ComandoNumero(0)", "ComandoNumero(1)" };
}

// The reading order of a few screens, written out by eye: the first control
// takes the keyboard at the opening, Tab walks the rest.
void TestTastiera::ordineScrittoAMano()
{
    QFETCH(QString, schermo);
    QFETCH(QStringList, ordine);
    Ambiente a;
    PrimoCompito(a.casuale);
    QVERIFY(a.apri(schermo));
    QStringList letto { NomeDelFuoco() };
    for (qsizetype i = 1; i < ordine.size() + 1; ++i) {
        Premi(Qt::Key_Tab);
        letto << NomeDelFuoco();
    }
    // Round to the first again.
    QCOMPARE(letto, ordine + QStringList { ordine.first() });
}

QTEST_MAIN(TestTastiera)
#include "tst_tastiera.moc"
