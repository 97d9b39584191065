#pragma once

#include "casuale.h"
#include "istanzaunica.h"
#include "messaggiqt.h"
#include "navigatore.h"
#include "programma.h"
#include "risoluzionesistema.h"
#include "suoniqt.h"

class Schermata;

// Builds any screen of the program by its name: the start screen, the menus and
// the exercises of the catalogue.
Schermata* CreaSchermo(const QString& nome, Programma& programma);
// Lets the navigator of this program build its screens.
void CollegaSchermi(Programma& programma);
// The names of every screen built so far: the start screen, the menus, then the
// exercises of the catalogue that exist.
QStringList SchermiCostruiti();

// The program's start: refuses a second copy, turns sounds on and shows the start
// screen. False when the program must end at once.
bool Main(Programma& programma, IstanzaUnica& istanza);

// The real services of one run.
class Contesto {
public:
    // The claim that keeps a second copy out; another name lets a benchmark run
    // beside a copy in use.
    explicit Contesto(const QString& nomeIstanza = IstanzaUnica::NomePredefinito());
    bool avvia() { return Main(programma, istanza); }

    CasualeOrologio casuale; // seeded once from the clock
    MessaggiQt messaggi;
    SuoniQt suoni;
    Navigatore navigatore;
    RisoluzioneSistema risoluzione;
    Programma programma;
    IstanzaUnica istanza;
};
