#pragma once

#include <QString>

class QWidget;

// Tells a screen reader, at once and without moving the focus, what just
// changed on the screen of `dove`: a verdict, a bead, a piece put down. Texts
// given in one turn of the event loop are spoken as one, in order, after the
// focus has moved where that turn put it; nothing is spoken once the screen is gone.
void Annuncia(QWidget* dove, const QString& testo);

// The line a screen reader reads on demand as the window's status bar (Orca:
// Insert + Enter on the keypad, twice), such as the counts of answers.
void ScriviStato(QWidget* dove, const QString& testo);

// Gives the control that answers a task the task's text, as a sighted pupil
// reads it beside the control: a screen reader speaks it with the control's
// name. A control that already has the focus has it announced as well.
void DescriviCompito(QWidget* controllo, const QString& compito);

// The keys that move a piece to its box, told with the piece: `pezzo` is what
// the piece is ("la cifra", "il simbolo").
QString TastiPezzo(const QString& pezzo);

// What the screen of `dove` said last, and its status line; empty when none.
QString UltimoAnnuncio(const QWidget* dove);
QString TestoStato(const QWidget* dove);
