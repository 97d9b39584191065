#include "pittura.h"

// A program cannot stand in for a function of Qt's libraries on Windows.
void PitturaSulFiloPrincipale() { }
