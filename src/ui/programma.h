#pragma once

#include "casuale.h"
#include "messaggi.h"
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
};
