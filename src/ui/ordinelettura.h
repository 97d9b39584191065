#pragma once

#include <QList>

class QWidget;

// The program's one reading order, used by Tab, the arrows, the hand's boxes,
// the accessibility tree and the first focus of a screen.

// Controls in the order the eye reads them, top to bottom and left to right: a
// control comes after every control wholly above it, and after those on its
// line (overlapping it vertically by half the taller's height) wholly left of
// it. Places are taken relative to `riferimento`.
QList<QWidget*> OrdineLettura(QList<QWidget*> controlli, const QWidget* riferimento);
// Among these controls, the nearest one of another row above (or below) `da`,
// the one straight above or below first; none when there is none that way.
QWidget* VicinoVerso(
    const QList<QWidget*>& controlli, const QWidget* da, bool su, const QWidget* riferimento);
// The first of these controls read after `da` (which need not be among them),
// round from the last to the first; none when there is no other.
QWidget* SeguenteInLettura(QList<QWidget*> controlli, QWidget* da, const QWidget* riferimento);
