#pragma once

class QWidget;

// Dragging with the keyboard, through the same hand as the mouse and the
// accessibility actions: Space or Enter on a focused piece takes it, Tab and the
// arrows go over the boxes that can take it (and only those), Space or Enter puts
// it down there through the box's own drop, Escape puts it back.
//
// A draggable control takes the focus while it can be dragged; trascina calls this
// as a control starts or stops being draggable.
void PezzoPerTastiera(QWidget* controllo, bool trascinabile);
// The piece in the hand changed (nullptr: the hand is empty). The piece in the hand
// looks lifted and says so to assistive technology, whichever road took it.
void ManoCambiata(QWidget* pezzo);
// What a lifted piece tells assistive technology.
inline constexpr const char* DescrizioneInMano = "In mano";
