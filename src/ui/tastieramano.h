#pragma once

// The keyboard's road into the hand (mano.h): Space or Enter on a focused piece
// takes it, Tab and the arrows go over the boxes that can take it (and only
// those), Space or Enter puts it down there through the box's own drop, Escape
// puts it back.
#include "mano.h"

class QWidget;

// A draggable control takes the focus while it can be dragged; trascina calls this
// as a control starts or stops being draggable.
void PezzoPerTastiera(QWidget* controllo, bool trascinabile);
