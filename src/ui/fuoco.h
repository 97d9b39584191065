#pragma once

#include "ordinelettura.h"

#include <QColor>
#include <QList>

#include <array>

class QWidget;

// The keyboard's half of the program: where the focus goes and how it shows.

// The ring drawn by the program around whatever holds the keyboard focus, in
// every window (screens and message boxes): black, yellow, black, outside in,
// so that one of its bands stands out on any background.
void InstallaAnelloFuoco();
inline const std::array<QColor, 3> ColoriAnello { QColor(0, 0, 0), QColor(255, 230, 0), QColor(0, 0, 0) };
// A key pressed (true) or a click, tap or pen press (false): the ring follows
// the focus only while the keyboard is in use.
void UsoTastiera(bool tastiera);
// The width of each band around this control, in pixels, outside in: it grows
// with the scale of the canvas the control stands on.
std::array<int, 3> BandeAnello(const QWidget* controllo);

// The controls of a screen that Tab reaches now, in reading order.
QList<QWidget*> CatenaFuoco(const QWidget* schermo);
// Tab and Shift+Tab inside a screen: the next or previous control of its chain,
// round from the last to the first. False when the screen has none.
bool SpostaFuoco(const QWidget* schermo, bool avanti);

// After a message box over this window: the keyboard back to the control that
// last held it, unless the answer put it on a control already; never to the menu
// bar or nowhere.
void RestituisciFuoco(QWidget* finestra);
// The first control of a screen in reading order takes the keyboard.
void FuocoAlPrimo(QWidget* schermo);

// A row or grid of like controls (the digits of a number, the place buttons):
// Left and Right go to the previous and next of them in reading order, Up and
// Down to the nearest one above or below (in a single row, as Left and Right).
void RaggruppaSimili(const QList<QWidget*>& simili);
