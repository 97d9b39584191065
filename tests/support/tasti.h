#pragma once

#include <QString>
#include <Qt>

#include <optional>

class QWidget;

// The keyboard as a pupil uses it: keys go where the focus is, Tab walks the screen.

// The control with the keyboard focus, or none.
QWidget* Fuoco();
// Its object name, "(none)" when no control has the focus.
QString NomeDelFuoco();
// Where a key goes: the focused control, or the active window while none has the
// focus, as a real keyboard's keys do.
QWidget* Destinatario();
// A key pressed and let go there (Backtab with Shift); false when no window has the keyboard.
bool Premi(int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
// Tab until the focus is on the control; false when it never gets there.
bool TabFino(const QWidget* controllo, int massimo = 200);

// One step of a scripted task, done on the screen with keys alone:
//   "Nome"            Tab to it and press Space
//   "Nome=testo"      Tab to it, type the text and press Enter
//   "Pezzo>Casella"   Tab to the piece, Space, Tab to the box, Enter
// What went wrong, or nothing.
std::optional<QString> EseguiPasso(const QWidget* schermo, const QString& passo);
