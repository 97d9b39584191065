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
// Where an arrow key (Qt::Key_Left, Right, Up, Down) goes from `da` among these
// controls: Left and Right to the previous and next in reading order, Up and
// Down to the nearest control of another row, the one straight above or below
// first. Round a ring (`inGiro`), Left and Right go on from the ends and Up and
// Down stay where there is no row that way; along a row or grid they stop at the
// ends, and Up and Down go as Left and Right where no row is that way.
QWidget* VicinoConFreccia(
    QList<QWidget*> controlli, QWidget* da, int freccia, bool inGiro, const QWidget* riferimento);
// The first of these controls read after `da` (which need not be among them),
// round from the last to the first; none when there is no other.
QWidget* SeguenteInLettura(QList<QWidget*> controlli, QWidget* da, const QWidget* riferimento);
