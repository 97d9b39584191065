#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class CasualeScriptata;

// Each exercise screen's first task, scripted once for every test that plays one:
// its draws and the keys that answer it right.
struct Copione {
    // (i, n) pairs, each the draw that makes Int(Rnd * n) equal to i, the
    // background colour first.
    QList<int> compito;
    // The steps that answer it, as EseguiPasso (tasti.h) reads them.
    QStringList passi;
    // The draws of the task after "avanti", where they differ from the first.
    QList<int> prossimo = {};
};

// The screen's first task; none for a screen not in the table.
const Copione* CopioneDi(const QString& schermo);
// Every screen in the table.
QStringList SchermiConCopione();
// Queues draws written as (i, n) pairs.
void Scrivi(CasualeScriptata& casuale, const QList<int>& estrazioni);
// Queues the screen's first task; false for a screen not in the table.
bool ScriviPrimoCompito(CasualeScriptata& casuale, const QString& schermo);
// What the first task's steps type, in order: the box and its text.
QList<std::pair<QString, QString>> RisposteScritte(const QString& schermo);
// The text typed into the box, empty when no step types into it.
QString RispostaGiusta(const QString& schermo, const QString& casella = QStringLiteral("Text1"));
