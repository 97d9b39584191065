#pragma once

#include "casuale.h"
#include "messaggi.h"
#include "risoluzione.h"
#include "suoni.h"

#include <QList>
#include <QQueue>
#include <QSize>
#include <QStringList>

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

// A display whose mode change answers as the test scripted (refused otherwise).
class RisoluzioneScriptata final : public Risoluzione {
public:
    int CambiaRisoluzione(int larghezza, int altezza) override
    {
        richieste << QSize(larghezza, altezza);
        return esito;
    }
    int esito = Rifiutata;
    QList<QSize> richieste;
};
