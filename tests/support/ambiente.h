#pragma once

#include "doppi.h"
#include "messaggiqt.h"
#include "navigatore.h"
#include "programma.h"
#include "schermata.h"

#include <QFont>
#include <QTest>

class QLineEdit;
class QPointingDevice;

// A whole program with scripted services, building the real screens.
class Ambiente {
public:
    Ambiente();
    ~Ambiente();

    CasualeScriptata casuale;
    MessaggiRegistrati messaggi;
    SuoniRegistrati suoni;
    bool terminato = false;
    RisoluzioneScriptata risoluzione;
    Navigatore navigatore;
    Programma programma;

    // Shows a screen by name and lets the replaced one be deleted.
    Schermata* apri(const QString& nome);
    Schermata* corrente() const;
    template <typename T> T* trova(const QString& nome) const;
};

// The same program with the real, modal message boxes, for what a box in
// front of a screen does; the display mode is the one there is.
class AmbienteBoxVeri {
public:
    AmbienteBoxVeri();

    CasualeScriptata casuale;
    MessaggiQt messaggi;
    SuoniRegistrati suoni;
    Navigatore navigatore;
    RisoluzioneFissa risoluzione;
    Programma programma;
};

// Lets screens scheduled for deletion go.
void EliminaRinviati();
// Types a text into an answer box and presses Enter there.
void DigitaEInvia(QLineEdit* casella, const QString& testo);
// Clicks the menu-bar entry with this object name.
void ScegliVoce(Schermata* schermo, const QString& nome);
// Does the named accessibility action of a control, as a screen reader would;
// false when the control does not offer it.
bool AzioneAccessibile(QWidget* controllo, const QString& azione);
bool PremiAccessibile(QWidget* controllo);
// What the pupil sees after the first typed answer on a screen: no box, the two
// counters, the face, the sound ("si1" to "si4", or "no"), "avanti" on only
// after a right answer, and the answer box off then, its text kept.
void VerificaPrimaRisposta(const Ambiente& a, bool esatta, const QString& suono, const QString& risposta);
// The one box an answer brought, "Virgolandia" with no icon; none when the
// message is empty.
void VerificaMessaggio(const Ambiente& a, const QString& messaggio);
// What the pupil sees after typing an answer that is not taken: its one box
// (none when the message is empty), the text kept in the open, focused answer
// box, and no count, face or sound.
void VerificaRifiutata(const Ambiente& a, const QString& testo, const QString& messaggio);
// What a pupil drags and taps with; Qt makes mouse events from the finger's touch events.
enum class Puntatore { Mouse, Dito };
// The touch screen the finger is on.
QPointingDevice* SchermoTattile();
// Drags a piece from its centre to a point of its window, pressed, moved in steps
// and let go through the window as real input; true when a box under the point
// took the piece, lifted and let go there. A finger lays the copy it lifts (drawn
// above it) on the point, as a pupil does.
bool TrascinaIn(QWidget* pezzo, QPoint punto, Puntatore via = Puntatore::Mouse);
bool Trascina(QWidget* pezzo, QWidget* casella, Puntatore via = Puntatore::Mouse);
// A press and a release at the centre of a control, through its window.
void Tocca(QWidget* controllo, Puntatore via);
// No piece carried and no copy of one left on view in the window.
bool NienteSollevato(const QWidget* finestra);
// The number of top-level widgets still alive.
int FinestreAperte();

template <typename T> T* Ambiente::trova(const QString& nome) const
{
    QWidget* schermo = corrente();
    T* controllo = schermo ? schermo->findChild<T*>(nome) : nullptr;
    if (!controllo)
        qWarning("no control named %s", qPrintable(nome));
    return controllo;
}

// While it lives, the application's font is the one Debian's offscreen runs
// give it, whatever platform runs the test: what a box or a menu measures then
// depends on the program, not on the system font of the machine.
class CarattereDiSistemaFisso {
public:
    CarattereDiSistemaFisso();
    ~CarattereDiSistemaFisso();
    CarattereDiSistemaFisso(const CarattereDiSistemaFisso&) = delete;
    CarattereDiSistemaFisso& operator=(const CarattereDiSistemaFisso&) = delete;

private:
    QFont prima_;
};

// A size measured on a screen scaled from the design: at scale 1 exactly what
// it is at 800 x 600, at any other within 5 % (and 2 pixels) of that grown.
bool InScala(int misura, int allaScalaUno, double scala);
