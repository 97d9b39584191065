/*
 * Enters the event loop only if avvia() succeeds; otherwise returns 0.
 */
#include "principale.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication applicazione(argc, argv);
    Contesto contesto;
    return contesto.avvia() ? applicazione.exec() : 0;
}
