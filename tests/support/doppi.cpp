#include "doppi.h"

#include <QtGlobal>

double CasualeScriptata::rnd()
{
    // A test that runs dry has drawn more than it scripted: stop it at once.
    if (coda_.isEmpty())
        qFatal("the scripted random source ran dry");
    return coda_.dequeue();
}

void CasualeScriptata::intero(int i, int n)
{
    coda_.enqueue((i + 0.5) / n);
}

void MessaggiRegistrati::informa(const QString& testo, const QString& titolo, Icona icona)
{
    boxes.append({ testo, titolo, icona, false });
}

bool MessaggiRegistrati::chiedi(const QString& testo, const QString& titolo)
{
    boxes.append({ testo, titolo, Icona::Domanda, true });
    return risposte.isEmpty() ? false : risposte.dequeue();
}
