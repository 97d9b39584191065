/*
 * Opens its own connection to the X server and sends presses and releases of Return through XTEST.
 * The display stays null when the connection or the extension is missing, so pronta() must be true
 * before invio() is called.
 */
#include "tastierax.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

struct TastieraX::Dati {
    Display* schermo = nullptr;
    KeyCode invio = 0;
};

TastieraX::TastieraX()
    : dati_(new Dati)
{
    dati_->schermo = XOpenDisplay(nullptr);
    if (!dati_->schermo)
        return;
    int evento = 0, errore = 0, maggiore = 0, minore = 0;
    if (!XTestQueryExtension(dati_->schermo, &evento, &errore, &maggiore, &minore)) {
        XCloseDisplay(dati_->schermo);
        dati_->schermo = nullptr;
        return;
    }
    // A quick auto-repeat: many repeats in every hold.
    XAutoRepeatOn(dati_->schermo);
    // The first repeat comes after 250 ms, the next ones every 20 ms.
    XkbSetAutoRepeatRate(dati_->schermo, XkbUseCoreKbd, 250, 20);
    dati_->invio = XKeysymToKeycode(dati_->schermo, XK_Return);
    XSync(dati_->schermo, False);
}

TastieraX::~TastieraX()
{
    if (dati_->schermo)
        XCloseDisplay(dati_->schermo);
    delete dati_;
}

bool TastieraX::pronta() const
{
    return dati_->schermo && dati_->invio;
}

void TastieraX::invio(bool giu)
{
    XTestFakeKeyEvent(dati_->schermo, dati_->invio, giu ? True : False, CurrentTime);
    // Xlib buffers requests, so without the flush the key could wait in this process.
    XFlush(dati_->schermo);
}
