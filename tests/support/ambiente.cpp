/*
 * Builds a whole program around scripted and recorded services, drives its screens with Qt input
 * events and checks what they show. A test makes an Ambiente, opens a screen with apri, acts
 * through helpers such as DigitaEInvia, TrascinaIn or Tocca, then calls a Verifica helper, which
 * reads the labels, boxes and sounds left behind. The Qt Test macros in those helpers return only
 * from the helper itself, so the calling test runs on after a failure.
 */
#include "ambiente.h"

#include "controlli.h"
#include "principale.h"
#include "schermata.h"
#include "stilescalato.h"
#include "trascina.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointingDevice>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cmath>

// Members are built in the order the class declares them, so the services and navigatore exist
// before programma receives them. The callback keeps this, so the object must stay where it was
// built.
Ambiente::Ambiente()
    : navigatore([this] { terminato = true; })
    , programma { StatoProgramma {}, casuale, messaggi, suoni, navigatore, risoluzione }
{
    // The fonts and style the program itself shows.
    PreparaAspetto();
    CollegaSchermi(programma);
}

AmbienteBoxVeri::AmbienteBoxVeri()
    : programma { StatoProgramma {}, casuale, messaggi, suoni, navigatore, risoluzione }
{
    PreparaAspetto();
    CollegaSchermi(programma);
}

Ambiente::~Ambiente()
{
    // Runs before the members are destroyed, so screens still waiting for deletion go while the
    // program and its services exist.
    EliminaRinviati();
}

Schermata* Ambiente::apri(const QString& nome)
{
    if (!navigatore.vaiA(nome))
        return nullptr;
    EliminaRinviati();
    // Focus checks need the window to be the active one, as it is for a pupil.
    QWidget* finestra = navigatore.finestra();
    if (!finestra->isActiveWindow()) {
        finestra->activateWindow();
        // A failed wait only warns, so it is a later focus check that fails the test.
        if (!QTest::qWaitForWindowActive(finestra))
            qWarning("the window did not become active");
    }
    return corrente();
}

Schermata* Ambiente::corrente() const
{
    return navigatore.corrente();
}

void EliminaRinviati()
{
    // Processing ordinary events can leave deferred deletions pending, so they are asked for by
    // type; the null receiver covers all objects of this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DigitaEInvia(QLineEdit* casella, const QString& testo)
{
    // A refused answer leaves its text in the box, and the new one would be added to it.
    casella->clear();
    // One key a character, as a keyboard would send it, whatever its script.
    for (const QChar carattere : testo)
        QTest::sendKeyEvent(QTest::Click, casella, Qt::Key_unknown, QString(carattere), Qt::NoModifier);
    QTest::keyClick(casella, Qt::Key_Return);
}

void ScegliVoce(Schermata* schermo, const QString& nome)
{
    auto* voce = schermo->findChild<QAction*>(nome);
    QVERIFY2(voce, qPrintable(nome));
    voce->trigger();
}

bool AzioneAccessibile(QWidget* controllo, const QString& azione)
{
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(controllo);
    QAccessibleActionInterface* azioni = interfaccia ? interfaccia->actionInterface() : nullptr;
    if (!azioni || !azioni->actionNames().contains(azione))
        return false;
    // doAction returns nothing, so true means the action was offered, not that it had an effect.
    azioni->doAction(azione);
    return true;
}

bool PremiAccessibile(QWidget* controllo)
{
    return AzioneAccessibile(controllo, QAccessibleActionInterface::pressAction());
}

void VerificaPrimaRisposta(const Ambiente& a, bool esatta, const QString& suono, const QString& risposta)
{
    QVERIFY(a.messaggi.boxes.isEmpty());
    // A counter at one has a leading space, at zero none: a right answer gives " 1" and "0", a
    // wrong one the reverse.
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), esatta ? " 1" : "0");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), esatta ? "0" : " 1");
    QCOMPARE(a.trova<Immagine>("ComandoIconaSi")->isVisible(), esatta);
    QCOMPARE(a.trova<Immagine>("ComandoIconaNo")->isVisible(), !esatta);
    QCOMPARE(a.suoni.suonati, QStringList { suono });
    QCOMPARE(a.trova<QToolButton>("BottoneAvanti")->isEnabled(), esatta);
    auto* text1 = a.trova<QLineEdit>("Text1");
    QCOMPARE(text1->isEnabled(), !esatta);
    QCOMPARE(text1->text(), risposta);
}

void VerificaMessaggio(const Ambiente& a, const QString& messaggio)
{
    if (messaggio.isEmpty()) {
        QVERIFY(a.messaggi.boxes.isEmpty());
        return;
    }
    QCOMPARE(a.messaggi.boxes.size(), 1);
    QCOMPARE(a.messaggi.boxes[0].testo, messaggio);
    QCOMPARE(a.messaggi.boxes[0].titolo, "Virgolandia");
    QCOMPARE(a.messaggi.boxes[0].icona, Icona::Nessuna);
}

void VerificaRifiutata(const Ambiente& a, const QString& testo, const QString& messaggio)
{
    VerificaMessaggio(a, messaggio);
    auto* text1 = a.trova<QLineEdit>("Text1");
    QCOMPARE(text1->text(), testo);
    QVERIFY(text1->isEnabled());
    QVERIFY(text1->hasFocus());
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), "0");
    QCOMPARE(a.trova<QLabel>("EtichettaErrati")->text(), "0");
    // The counters are checked apart from their labels, as a label not refreshed could still read
    // 0.
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QVERIFY(a.suoni.suonati.isEmpty());
}

int FinestreAperte()
{
    // Windows closed but still awaiting deletion would otherwise be counted.
    EliminaRinviati();
    return int(QApplication::topLevelWidgets().size());
}

CarattereDiSistemaFisso::CarattereDiSistemaFisso()
    : prima_(QApplication::font())
{
    QFont carattere(QStringLiteral("DejaVu Sans"));
    carattere.setPointSizeF(9);
    carattere.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(carattere);
}

CarattereDiSistemaFisso::~CarattereDiSistemaFisso()
{
    QApplication::setFont(prima_);
}

bool InScala(int misura, int allaScalaUno, double scala)
{
    if (scala == 1.0)
        return misura == allaScalaUno;
    const double attesa = allaScalaUno * scala;
    // For 20 at scale 1.5 the target is 30 and 5 % is only 1.5, so the 2 pixels apply and 28 to 32
    // pass. For 100 the target is 150, and 143 to 157 pass.
    return std::abs(misura - attesa) <= std::max(2.0, attesa * 0.05);
}

QPointingDevice* SchermoTattile()
{
    static QPointingDevice* const schermo = QTest::createTouchDevice();
    return schermo;
}

bool TrascinaIn(QWidget* pezzo, QPoint punto, Puntatore via)
{
    QWidget* finestra = pezzo->window();
    QWindow* w = finestra->windowHandle();
    const QPoint inizio = pezzo->mapTo(finestra, pezzo->rect().center());
    // From (100, 100) to (300, 200) the moves go to (200, 150), then to the end point itself.
    constexpr int Passi = 2;
    bool presa = false;
    if (via == Puntatore::Mouse) {
        QTest::mousePress(w, Qt::LeftButton, {}, inizio);
        for (int i = 1; i <= Passi; ++i)
            QTest::mouseMove(w, inizio + (punto - inizio) * i / Passi);
        // Asked while the button is still down, because after the release no piece should be
        // lifted any more.
        presa = PezzoSollevato() && CasellaDiRilascio(finestra, finestra->mapToGlobal(QPointF(punto)));
        QTest::mouseRelease(w, Qt::LeftButton, {}, punto);
    } else {
        // The pupil lays the copy, drawn above the finger, on the point.
        const QPoint sottoIlDito = punto + QPoint(0, pezzo->height() * 3 / 4);
        auto dito = QTest::touchEvent(w, SchermoTattile(), false);
        dito.press(0, inizio).commit();
        for (int i = 1; i <= Passi; ++i)
            dito.move(0, inizio + (sottoIlDito - inizio) * i / Passi).commit();
        // The box is looked for at punto, where the copy lies, not under the finger: for a piece
        // 40 high the finger is 30 pixels lower.
        presa = PezzoSollevato() && CasellaDiRilascio(finestra, finestra->mapToGlobal(QPointF(punto)));
        dito.release(0, sottoIlDito).commit();
    }
    return presa;
}

bool Trascina(QWidget* pezzo, QWidget* casella, Puntatore via)
{
    return TrascinaIn(pezzo, casella->mapTo(pezzo->window(), casella->rect().center()), via);
}

void Tocca(QWidget* controllo, Puntatore via)
{
    // The event goes to the window, so a widget covering the control would receive it, as with
    // real input.
    QWindow* w = controllo->window()->windowHandle();
    const QPoint punto = controllo->mapTo(controllo->window(), controllo->rect().center());
    if (via == Puntatore::Mouse) {
        QTest::mouseClick(w, Qt::LeftButton, {}, punto);
    } else {
        auto dito = QTest::touchEvent(w, SchermoTattile(), false);
        dito.press(0, punto).commit();
        dito.release(0, punto).commit();
    }
}

bool NienteSollevato(const QWidget* finestra)
{
    // Both are needed: the carrying can be over while the copy is still a child of the window.
    return !PezzoSollevato() && !finestra->findChild<QWidget*>(QStringLiteral("CopiaSollevata"));
}
