#pragma once

// The keys that press what has the focus (Enter and Space) act once per
// physical press, however long they are held and however busy the machine, and
// Enter presses any focused button as Space does. One filter for the whole
// program, installed by the first control that needs it.
void InstallaTastiera();

class QKeyEvent;

// The one list of keys that press what has the focus: Enter (the main one and
// the keypad's), Space and Select (sent by switch devices).
bool TastoPremente(int tasto);
bool TastoInvio(int tasto);
// A press of one of those keys that a pupil made, not one repeated by a held
// key, with no modifier but Shift or the keypad's.
bool PressioneDiPremuta(const QKeyEvent* evento);
