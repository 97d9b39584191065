#pragma once

#include "doppi.h"
#include "navigatore.h"
#include "programma.h"
#include "schermata.h"

#include <QTest>

class QLineEdit;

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

// A size measured on a screen scaled from the design: at scale 1 exactly what
// it is at 800 x 600, at any other within 5 % (and 2 pixels) of that grown.
bool InScala(int misura, int allaScalaUno, double scala);
