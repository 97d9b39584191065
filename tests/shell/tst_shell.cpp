#include "ambiente.h"
#include "catalogo.h"
#include "esercizi.h"
#include "istanzaunica.h"
#include "principale.h"
#include "tela.h"
#include "trascina.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <optional>
#ifndef Q_OS_WIN
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {
// Each menu load draws its background colour.
Schermata* Apri(Ambiente& a, const QString& nome)
{
    a.casuale.intero(0, 18);
    return a.apri(nome);
}

// Clicks a button of the screen on view; the draws the new screen makes must be scripted first.
void Clicca(Ambiente& a, const QString& nome)
{
    auto* bottone = a.trova<QAbstractButton>(nome);
    QVERIFY2(bottone, qPrintable(nome));
    QVERIFY2(bottone->isEnabled(), qPrintable(nome));
    QTest::mouseClick(bottone, Qt::LeftButton);
    EliminaRinviati();
}

// More draws than the first task of any screen takes, its colour included; a
// draw of 0,25 never repeats a task (a digit drawn where a zero may come is 2).
void PrimoCompito(CasualeScriptata& casuale)
{
    // Varied values: a screen that draws again until a draw suits it (a free tick,
    // a digit that is not zero) must find one among them.
    for (int i = 0; i < 40; ++i)
        casuale.valore(std::fmod(0.25 + i * 0.37, 1.0));
}

QString Nome(Ambiente& a)
{
    return a.corrente() ? a.corrente()->objectName() : QString();
}

// Twips to pixels at 96 dpi; a fraction of a pixel rounds, edge by edge.
QRect PixelDi(QRect twips)
{
    auto px = [](int t) { return qRound(t / 15.0); };
    const int sinistra = px(twips.left());
    const int alto = px(twips.top());
    return { sinistra, alto, px(twips.left() + twips.width()) - sinistra,
        px(twips.top() + twips.height()) - alto };
}
} // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void avvio();
    void unaSecondaCopiaERifiutata();
    void unaCopiaCadutaNonBlocca();
    void menuPrincipale();
    void toccoSuiMenu();
    void catalogoCompleto();
    void bottoniDelMenu_data();
    void bottoniDelMenu();
    void tornaAlMenuPrincipale_data();
    void tornaAlMenuPrincipale();
    void suoniCondivisi();
    void conteggiAzzeratiDalMenu();
    void uscitaNo();
    void uscitaSi();
    void schermoSconosciuto();
    void doppioClicSulMenu();
    void nomiAccessibiliEPuntatori_data();
    void nomiAccessibiliEPuntatori();
    void usoDaTecnologiaAssistiva();
    void iconaDellaBarraFattaUnaVolta();
    void schermoSostituitoDopoIlFrame();
};

void TestShell::avvio()
{
    QTemporaryDir cartella;
    IstanzaUnica istanza(cartella.filePath("v.lock"));
    Ambiente a;
    a.casuale.intero(2, 18);
    QVERIFY(Main(a.programma, istanza));
    EliminaRinviati();
    QCOMPARE(Nome(a), "FormAvvio");
    QVERIFY(a.programma.stato.SuoniAttivi);
    QCOMPARE(a.corrente()->sfondo(), QColor(0xFF, 0xFF, 0xC0));
    QCOMPARE(a.programma.stato.DimensioniSchermo, QSizeF(800, 600));
    // A display 800 wide asks nothing.
    QVERIFY(a.messaggi.boxes.isEmpty());
    QVERIFY(a.risoluzione.richieste.isEmpty());
    QCOMPARE(a.trova<QLabel>("Label2(1)")->text(), "Esercitazioni matematiche");
    QCOMPARE(a.trova<QLabel>("Label2(0)")->text(), "Virgolandia");
    QCOMPARE(a.trova<QLabel>("Label2(0)")->font().pixelSize(), 96);
    QCOMPARE(a.trova<QLabel>("Label1")->text(), "11 agosto 2002");
    auto* avvio = a.trova<QAbstractButton>("BottoneAvvio");
    QCOMPARE(avvio->text(), "Avvio");
    QCOMPARE(avvio->geometry(), PixelDi({ 3720, 5880, 4110, 1515 }));

    // One borderless window fills the screen.
    QWidget* finestra = a.navigatore.finestra();
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
    QVERIFY(finestra->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(finestra->size(), QSize(800, 600));

    a.casuale.intero(0, 18);
    Clicca(a, "BottoneAvvio");
    QCOMPARE(Nome(a), "FormMenu");
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
    QVERIFY(a.casuale.vuota());
}

void TestShell::unaSecondaCopiaERifiutata()
{
    QTemporaryDir cartella;
    IstanzaUnica prima(cartella.filePath("v.lock"));
    QVERIFY(prima.acquisisci());

    IstanzaUnica seconda(cartella.filePath("v.lock"));
    Ambiente a;
    QVERIFY(!Main(a.programma, seconda));
    QCOMPARE(a.messaggi.boxes.size(), 1);
    QCOMPARE(
        a.messaggi.boxes[0].testo, QString::fromUtf8("E' già stata avviata una copia di questo programma!"));
    QCOMPARE(a.messaggi.boxes[0].titolo, "Error");
    QCOMPARE(a.messaggi.boxes[0].icona, Icona::Errore);
    QVERIFY(!a.navigatore.corrente());
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    // The first copy keeps its lock.
    QVERIFY(prima.acquisisci());
}

void TestShell::unaCopiaCadutaNonBlocca()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath("v.lock");
#ifdef Q_OS_WIN
    // Windows frees a copy's mutex when its process ends, however it ends:
    // what is left to show is that an ended claim blocks nobody.
    {
        IstanzaUnica finita(percorso);
        QVERIFY(finita.acquisisci());
    }
    IstanzaUnica dopo(percorso);
    QVERIFY(dopo.acquisisci());
#else
    // A copy that takes the lock and dies without letting it go.
    const pid_t figlio = fork();
    if (figlio == 0) {
        IstanzaUnica caduta(percorso);
        _exit(caduta.acquisisci() ? 0 : 1);
    }
    int stato = 0;
    QCOMPARE(waitpid(figlio, &stato, 0), figlio);
    QVERIFY(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    QVERIFY(QFile::exists(percorso));

    IstanzaUnica nuova(percorso);
    QVERIFY(nuova.acquisisci());
#endif
}

void TestShell::menuPrincipale()
{
    Ambiente a;
    Apri(a, "FormMenu");
    const QList<std::pair<QString, QString>> bottoni = {
        { "Command2", "Esercizi con supporto grafico" },
        { "Command3", "Esercizi con solo numeri" },
        { "Command1", "Esci" },
    };
    for (const auto& [nome, didascalia] : bottoni)
        QCOMPARE(a.trova<QAbstractButton>(nome)->text(), didascalia);
    QCOMPARE(a.trova<QAbstractButton>("Command2")->geometry(), PixelDi({ 3720, 360, 4500, 1155 }));
    QCOMPARE(a.trova<QAbstractButton>("Command2")->font().pixelSize(), 21);
    auto* check = a.trova<QCheckBox>("Check1");
    QCOMPARE(check->text(), "Suoni attivati");
    QCOMPARE(check->geometry(), PixelDi({ 4230, 4320, 3135, 375 }));
    QVERIFY(check->isChecked());
    // The box blends into the menu: beyond its text it shows the menu's colour.
    const QImage immagine = a.corrente()->grab().toImage();
    const QPoint vuoto = check->mapTo(a.corrente(), QPoint(check->width() - 3, check->height() / 2));
    QCOMPARE(immagine.pixelColor(vuoto), a.corrente()->sfondo());
}

void TestShell::toccoSuiMenu()
{
    // A finger's tap is a click on the menu buttons and on the sounds box.
    Ambiente a;
    Apri(a, "FormMenu");
    Tocca(a.trova<QCheckBox>("Check1"), Puntatore::Dito);
    QVERIFY(!a.programma.stato.SuoniAttivi);
    a.casuale.intero(0, 18);
    Tocca(a.trova<QAbstractButton>("Command3"), Puntatore::Dito);
    EliminaRinviati();
    QCOMPARE(Nome(a), "FormMenuNumeri");
    PrimoCompito(a.casuale);
    Tocca(a.trova<QAbstractButton>("Command19"), Puntatore::Dito);
    EliminaRinviati();
    QCOMPARE(Nome(a), "FormInsL1");
}

void TestShell::catalogoCompleto()
{
    int grafici = 0;
    int numeri = 0;
    QSet<QString> schermi;
    for (const VoceCatalogo& voce : Catalogo) {
        (voce.menu == MenuEsercizi::Grafici ? grafici : numeri)++;
        schermi.insert(voce.schermo);
    }
    QCOMPARE(grafici, 16);
    QCOMPARE(numeri, 29);
    QCOMPARE(schermi.size(), 45);
    for (const char* nome : { "Form1", "Form3", "Form4", "Form5", "Form6", "Form7", "Form8", "Form9" })
        QVERIFY2(EsercizioDisponibile(QString::fromLatin1(nome)), nome);
}

void TestShell::bottoniDelMenu_data()
{
    QTest::addColumn<int>("indice");
    for (int i = 0; i < int(Catalogo.size()); ++i) {
        const VoceCatalogo& voce = Catalogo[std::size_t(i)];
        QTest::addRow("%s", voce.schermo) << i;
    }
}

void TestShell::doppioClicSulMenu()
{
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    Apri(a, "FormMenu");
    QWidget* finestra = a.navigatore.finestra();
    auto* numeri = a.trova<QAbstractButton>("Command3");
    // A point of the button that a button of the numbers menu covers too.
    const QPoint punto = numeri->mapTo(finestra, numeri->rect().center() + QPoint(20, -10));
    // The colour of the numbers menu, then whatever an exercise would draw.
    a.casuale.intero(0, 18);
    PrimoCompito(a.casuale);

    // The second click of a double click lands on the new menu, where a button stands.
    QTest::mouseDClick(finestra->windowHandle(), Qt::LeftButton, {}, punto);
    EliminaRinviati();
    QCOMPARE(Nome(a), "FormMenuNumeri");
    auto* sotto = qobject_cast<QAbstractButton*>(a.corrente()->childAt(punto));
    QVERIFY(sotto && sotto->isEnabled());
    QString esercizio;
    for (const VoceCatalogo& voce : Catalogo) {
        if (voce.menu == MenuEsercizi::Numeri && sotto->objectName() == QLatin1String(voce.controllo))
            esercizio = QString::fromLatin1(voce.schermo);
    }
    QVERIFY(!esercizio.isEmpty());

    // A click of its own, later, is the pupil's choice on the new menu.
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, {}, punto);
    EliminaRinviati();
    QCOMPARE(Nome(a), esercizio);
}

void TestShell::bottoniDelMenu()
{
    QFETCH(int, indice);
    const VoceCatalogo& voce = Catalogo[std::size_t(indice)];
    const QString menu = voce.menu == MenuEsercizi::Grafici ? "FormMenuGrafici" : "FormMenuNumeri";
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    Apri(a, menu);
    auto* bottone = a.trova<QAbstractButton>(voce.controllo);
    QVERIFY(bottone);
    QCOMPARE(bottone->text(), QString::fromUtf8(voce.didascalia));
    const int larghezza = voce.menu == MenuEsercizi::Grafici ? 4800 : 2700;
    QCOMPARE(bottone->geometry(), PixelDi({ voce.sinistra, voce.alto, larghezza, 700 }));
    QCOMPARE(bottone->font().pixelSize(), 19);

    const bool costruito = EsercizioDisponibile(QString::fromLatin1(voce.schermo));
    QCOMPARE(bottone->isEnabled(), costruito);
    if (!costruito) {
        QTest::mouseClick(bottone, Qt::LeftButton);
        QCOMPARE(Nome(a), menu);
        return;
    }
    // The exercise opens, counts from zero, and "Esci" goes back to its own menu.
    a.programma.stato.ContaErrati.aggiungiUno();
    PrimoCompito(a.casuale);
    Clicca(a, voce.controllo);
    QCOMPARE(Nome(a), QString::fromLatin1(voce.schermo));
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), "0");
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), "0");

    a.programma.stato.ContaEsatti.aggiungiUno();
    a.messaggi.risposte.enqueue(true);
    a.casuale.intero(0, 18);
    ScegliVoce(a.corrente(), "mnuEsci");
    EliminaRinviati();
    QCOMPARE(Nome(a), QString::fromLatin1(voce.ritorno));
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
}

void TestShell::tornaAlMenuPrincipale_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QRect>("posto");
    QTest::newRow("grafici") << "FormMenuGrafici" << QRect(6240, 7080, 4800, 700);
    QTest::newRow("numeri") << "FormMenuNumeri" << QRect(8760, 6120, 2700, 700);
}

void TestShell::tornaAlMenuPrincipale()
{
    QFETCH(QString, menu);
    QFETCH(QRect, posto);
    Ambiente a;
    Apri(a, "FormMenu");
    a.casuale.intero(0, 18);
    Clicca(a, menu == "FormMenuGrafici" ? "Command2" : "Command3");
    QCOMPARE(Nome(a), menu);
    auto* torna = a.trova<QAbstractButton>("Command1");
    QCOMPARE(torna->text(), QString::fromUtf8("Torna al menù principale"));
    QCOMPARE(torna->geometry(), PixelDi(posto));
    a.casuale.intero(0, 18);
    Clicca(a, "Command1");
    QCOMPARE(Nome(a), "FormMenu");
}

void TestShell::suoniCondivisi()
{
    Ambiente a;
    Apri(a, "FormMenuNumeri");
    QTest::mouseClick(a.trova<QCheckBox>("Check1"), Qt::LeftButton);
    QVERIFY(!a.programma.stato.SuoniAttivi);
    a.casuale.intero(0, 18);
    Clicca(a, "Command1");
    QVERIFY(!a.trova<QCheckBox>("Check1")->isChecked());
    a.casuale.intero(0, 18);
    Clicca(a, "Command2");
    QCOMPARE(Nome(a), "FormMenuGrafici");
    QVERIFY(!a.trova<QCheckBox>("Check1")->isChecked());

    // A screen reader's toggle counts as much as a click.
    auto* check = a.trova<QCheckBox>("Check1");
    QVERIFY(AzioneAccessibile(check, QAccessibleActionInterface::toggleAction()));
    QVERIFY(check->isChecked());
    QVERIFY(a.programma.stato.SuoniAttivi);
    AzioneAccessibile(check, QAccessibleActionInterface::toggleAction());
    QVERIFY(!check->isChecked());
    QVERIFY(!a.programma.stato.SuoniAttivi);

    // No sound in an exercise until the box is ticked again.
    a.casuale.intero(0, 18);
    Clicca(a, "Command1");
    a.casuale.intero(0, 18);
    Clicca(a, "Command3");
    a.casuale.intero(0, 18);
    a.casuale.intero(5, 13);
    a.casuale.intero(0, 9);
    Clicca(a, "Command10");
    DigitaEInvia(a.trova<QLineEdit>("Text1"), "2");
    DigitaEInvia(a.trova<QLineEdit>("Text1"), "1");
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
    QVERIFY(a.suoni.suonati.isEmpty());
}

void TestShell::conteggiAzzeratiDalMenu()
{
    Ambiente a;
    a.programma.stato.ContaEsatti.aggiungiUno();
    a.programma.stato.ContaErrati.aggiungiUno();
    Apri(a, "FormMenuGrafici");
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
}

void TestShell::uscitaNo()
{
    Ambiente a;
    Apri(a, "FormMenu");
    const QColor colore = a.corrente()->sfondo();
    a.messaggi.risposte.enqueue(false);
    Clicca(a, "Command1");
    QCOMPARE(a.messaggi.boxes.size(), 1);
    QCOMPARE(a.messaggi.boxes[0].testo, "Vuoi uscire dal programma?");
    QCOMPARE(a.messaggi.boxes[0].titolo, "Virgolandia");
    QVERIFY(a.messaggi.boxes[0].domanda);
    QCOMPARE(Nome(a), "FormMenu");
    QCOMPARE(a.corrente()->sfondo(), colore);
    QVERIFY(a.trova<QCheckBox>("Check1")->isChecked());
    QVERIFY(!a.terminato);
}

void TestShell::uscitaSi()
{
    Ambiente a;
    Apri(a, "FormMenu");
    a.messaggi.risposte.enqueue(true);
    Clicca(a, "Command1");
    QVERIFY(a.terminato);
    QVERIFY(!a.navigatore.finestra());
    QCOMPARE(FinestreAperte(), 0);
}

void TestShell::schermoSconosciuto()
{
    Ambiente a;
    Apri(a, "FormMenu");
    // A screen on a menu but not built yet, while there is one.
    for (const VoceCatalogo& voce : Catalogo) {
        if (!EsercizioDisponibile(QString::fromLatin1(voce.schermo))) {
            QVERIFY(!a.navigatore.vaiA(QString::fromLatin1(voce.schermo)));
            break;
        }
    }
    QVERIFY(!a.navigatore.vaiA("NonEsiste"));
    QCOMPARE(Nome(a), "FormMenu");
}

void TestShell::nomiAccessibiliEPuntatori_data()
{
    QTest::addColumn<QString>("schermo");
    const QStringList schermi = SchermiCostruiti();
    // The start screen, the three menus and the eight drills at least.
    QVERIFY(schermi.size() >= 12);
    for (const QString& nome : schermi)
        QTest::newRow(qPrintable(nome)) << nome;
}

void TestShell::nomiAccessibiliEPuntatori()
{
    QFETCH(QString, schermo);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    PrimoCompito(a.casuale);
    QVERIFY(a.apri(schermo));

    int controlli = 0;
    for (QWidget* controllo : a.corrente()->tela()->findChildren<QWidget*>()) {
        const bool bottone = qobject_cast<QAbstractButton*>(controllo);
        const bool significativo = bottone || qobject_cast<QLineEdit*>(controllo)
            || (qobject_cast<QLabel*>(controllo) && !controllo->objectName().isEmpty());
        // What is hidden is neither seen nor read.
        if (!significativo || !controllo->isVisibleTo(a.corrente()))
            continue;
        ++controlli;
        QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(controllo);
        QVERIFY(interfaccia);
        QVERIFY2(
            !interfaccia->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(controllo->objectName()));
        if (bottone) {
            QVERIFY(interfaccia->actionInterface());
            const QStringList azioni = interfaccia->actionInterface()->actionNames();
            // A button that works can be pressed (a check box ticked, a piece taken) from outside.
            if (controllo->isEnabled())
                QVERIFY2(azioni.contains(QAccessibleActionInterface::pressAction())
                        || azioni.contains(QAccessibleActionInterface::toggleAction())
                        || azioni.contains(AzionePrendi),
                    qPrintable(controllo->objectName()));
            // Every button has a pointer picture of its own.
            QCOMPARE(controllo->cursor().shape(), Qt::BitmapCursor);
        }
    }
    QVERIFY(controlli >= 4);

    // The entries of an exercise's menu bar are read by their captions.
    if (QMenuBar* barra = a.corrente()->findChild<QMenuBar*>()) {
        QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(barra);
        QVERIFY(interfaccia->childCount() >= 3);
        QCOMPARE(interfaccia->child(interfaccia->childCount() - 1)->text(QAccessible::Name), "Esci");
    }
}

void TestShell::usoDaTecnologiaAssistiva()
{
    // A screen reader presses "Esercizi con solo numeri", then "Aggiungi un'unità".
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    Apri(a, "FormMenu");
    auto premi = [&a](const QString& nome) {
        QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(a.trova<QWidget>(nome));
        interfaccia->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    // A pressed button answers after its short animation, as a click does.
    a.casuale.intero(0, 18);
    premi("Command3");
    QTRY_COMPARE(Nome(a), "FormMenuNumeri");
    a.casuale.intero(0, 18);
    a.casuale.intero(5, 13);
    a.casuale.intero(2, 9);
    premi("Command10");
    QTRY_COMPARE(Nome(a), "Form1");
    // It reads the task and the answer box by their names, and types the answer.
    QCOMPARE(QAccessible::queryAccessibleInterface(a.trova<QWidget>("Label3"))->text(QAccessible::Name),
        "3 + 1 =");
    QAccessibleInterface* risposta = QAccessible::queryAccessibleInterface(a.trova<QWidget>("Text1"));
    QCOMPARE(risposta->text(QAccessible::Name), "Risposta");
    QVERIFY(risposta->editableTextInterface());
    risposta->editableTextInterface()->insertText(0, "4");
    QTest::keyClick(a.trova<QLineEdit>("Text1"), Qt::Key_Return);
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 1");
}

// Every exercise screen's menu bar shows the style's extension icon: the one
// made for the first screen, not one read again from image files.
void TestShell::iconaDellaBarraFattaUnaVolta()
{
    Ambiente a;
    QList<qint64> chiavi;
    for (int volta = 0; volta < 2; ++volta) {
        PrimoCompito(a.casuale);
        QVERIFY(a.apri("Form1"));
        EliminaRinviati();
        const auto* estensione = a.corrente()->findChild<QToolButton*>("qt_menubar_ext_button");
        QVERIFY(estensione);
        QVERIFY(!estensione->icon().isNull());
        chiavi << estensione->icon().cacheKey();
    }
    QCOMPARE(chiavi[1], chiavi[0]);
}

// The screen a change replaces is deleted once the new one is painted, not
// before: its deletion would delay the first frame.
void TestShell::schermoSostituitoDopoIlFrame()
{
    Ambiente a;
    Apri(a, "FormMenu");
    QWidget* finestra = a.navigatore.finestra();
    finestra->show();
    QVERIFY(QTest::qWaitForWindowExposed(finestra));
    QPointer<QWidget> vecchia = a.corrente();
    // Whether the old screen was still there when the new one got its first Paint.
    std::optional<bool> vivaAlPaint;
    struct Spia final : QObject {
        std::function<void(QObject*, QEvent*)> vedi;
        bool eventFilter(QObject* oggetto, QEvent* evento) override
        {
            vedi(oggetto, evento);
            return false;
        }
    } spia;
    spia.vedi = [&](QObject* oggetto, QEvent* evento) {
        if (evento->type() == QEvent::Paint && !vivaAlPaint && oggetto->objectName() == "FormMenuGrafici")
            vivaAlPaint = !vecchia.isNull();
    };
    qApp->installEventFilter(&spia);
    a.casuale.intero(0, 18);
    // Through the window, as a real click comes, with the event loop running.
    auto* bottone = a.trova<QAbstractButton>("Command2");
    const QPoint punto = bottone->mapTo(finestra, bottone->rect().center());
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, Qt::NoModifier, punto);
    QTRY_VERIFY(vecchia.isNull());
    qApp->removeEventFilter(&spia);
    QCOMPARE(Nome(a), "FormMenuGrafici");
    QVERIFY(vivaAlPaint.has_value());
    QVERIFY(*vivaAlPaint);
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
