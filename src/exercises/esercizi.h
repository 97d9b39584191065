#pragma once

#include <QString>

class Schermata;
struct Programma;

// The exercise screens built so far, by name; nullptr for one not built yet.
Schermata* CreaEsercizio(QStringView nome, Programma& programma, const QString& menuRitorno);
bool EsercizioDisponibile(QStringView nome);
