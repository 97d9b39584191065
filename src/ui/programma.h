#pragma once

#include "casuale.h"
#include "messaggi.h"
#include "risoluzione.h"
#include "stato.h"
#include "suoni.h"

class Navigatore;

// The context every screen receives: the shared values and the services.
struct Programma {
    StatoProgramma stato;
    Casuale& casuale;
    Messaggi& messaggi;
    Suoni& suoni;
    Navigatore& navigatore;
    Risoluzione& risoluzione; // the display mode, asked for on narrow displays
};
