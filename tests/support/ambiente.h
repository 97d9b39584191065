#pragma once

#include "casuale.h"
#include "messaggi.h"
#include "navigatore.h"
#include "programma.h"
#include "schermata.h"
#include "suoni.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTest>

class QLineEdit;

// A random source that returns the values a test lists, in order.
class CasualeScriptata final : public Casuale {
public:
    double rnd() override;
    // The draw that makes Int(Rnd * n) equal to i.
    void intero(int i, int n);
    void valore(double rnd) { coda_.enqueue(rnd); }
    bool vuota() const { return coda_.isEmpty(); }
    int rimaste() const { return int(coda_.size()); }

private:
    QQueue<double> coda_;
};

// Records every box; a question is answered as the test scripted (No otherwise).
class MessaggiRegistrati final : public Messaggi {
public:
    struct Box {
        QString testo;
        QString titolo;
        Icona icona;
        bool domanda;
    };
    void informa(const QString& testo, const QString& titolo, Icona icona) override;
    bool chiedi(const QString& testo, const QString& titolo) override;

    QList<Box> boxes;
    QQueue<bool> risposte;
};

class SuoniRegistrati final : public Suoni {
public:
    void esatto(int quale) override { suonati << QStringLiteral("si%1").arg(quale); }
    void errato() override { suonati << QStringLiteral("no"); }
    QStringList suonati;
};

// A whole program with scripted services, building the real screens.
class Ambiente {
public:
    Ambiente();
    ~Ambiente();

    CasualeScriptata casuale;
    MessaggiRegistrati messaggi;
    SuoniRegistrati suoni;
    bool terminato = false;
    Navigatore navigatore;
    Programma programma;

    // Shows a screen by name and lets the replaced one be deleted.
    Schermata* apri(const QString& nome);
    Schermata* corrente() const;
    template <typename T>
    T* trova(const QString& nome) const;
};

// Lets screens scheduled for deletion go.
void EliminaRinviati();
// Types a text into an answer box and presses Enter there.
void DigitaEInvia(QLineEdit* casella, const QString& testo);
// Clicks the menu-bar entry with this object name.
void ScegliVoce(Schermata* schermo, const QString& nome);
// The number of top-level widgets still alive.
int FinestreAperte();

template <typename T>
T* Ambiente::trova(const QString& nome) const
{
    QWidget* schermo = corrente();
    T* controllo = schermo ? schermo->findChild<T*>(nome) : nullptr;
    if (!controllo)
        qWarning("no control named %s", qPrintable(nome));
    return controllo;
}
