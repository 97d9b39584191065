#pragma once

#include "etichetta.h"
#include "mano.h"

#include <QRect>

// The pointer's road into the hand: a mouse, a finger or a pen.

// A piece carried by a pointer, its copy on view, right now.
bool PezzoSollevato();
// The box that takes a piece let go at this point of the screen inside this
// window, or none (a control that takes no drops, the menu bar, outside).
Etichetta* CasellaDiRilascio(const QWidget* finestra, QPointF globale);
// The open box of this window that a lifted copy at `copia` (window coordinates)
// covers most, or none when it covers none.
Etichetta* CasellaSottoCopia(const QWidget* finestra, QRect copia);

// Lets a label or a button be dragged with the left button (a finger, a pen):
// pressed and moved past the drag distance, a copy of it follows the pointer
// inside the window and is put down on the box it covers most. It can also be
// taken with the keyboard and the accessibility action "Prendi". The caption is
// read when the piece is lifted, the tag is the control's own. The control must
// be one of the program's own classes (an Etichetta, or a Bottone from CreaBottone).
void RendiTrascinabile(QWidget* controllo, const QString& etichetta);
// Stops a control being dragged or taken, until RendiTrascinabile again.
void FermaTrascinamento(QWidget* controllo);
