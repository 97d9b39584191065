#pragma once

// The keys that press what has the focus (Enter and Space) act once per
// physical press, however long they are held and however busy the machine, and
// Enter presses any focused button as Space does. One filter for the whole
// program, installed by the first control that needs it.
void InstallaTastiera();

class QKeyEvent;
class QWidget;

// The one list of keys that press what has the focus: Enter (the main one and
// the keypad's), Space and Select (sent by switch devices).
bool TastoPremente(int tasto);
bool TastoInvio(int tasto);
// A press of one of those keys that a pupil made, not one repeated by a held
// key, with no modifier but Shift or the keypad's.
bool PressioneDiPremuta(const QKeyEvent* evento);

// The keyboard's road into the hand acts on a key pressed on the control with the
// focus before any button does; `nuova` is a new press of a key that presses,
// with no other of them held (Space and Enter together are one press). It
// answers whether it used the key. One road, so no order of filters decides.
using ManoDaTastiera = bool (*)(QWidget* controllo, QKeyEvent* tasto, bool nuova);
void AffidaTastiAllaMano(ManoDaTastiera mano);
