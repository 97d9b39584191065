#pragma once

#include <QCursor>
#include <QIcon>
#include <QRectF>

class QPainter;

// The program's own pictures, drawn in code: sharp at every scale, on every
// platform, with no picture engine to load at start-up.
enum class Figura { Si, No, Avanti, Icona, Esci, Conferma, Ricomincia, PuntatoreAvanti, PuntatoreMano };

// Draws the picture stretched over the rectangle, as a picture box does.
void DisegnaFigura(QPainter& pittore, Figura figura, const QRectF& dove);
// The picture at a size of pixels, on a transparent background.
QPixmap PixmapDi(Figura figura, QSize dimensione);

QIcon IconaDi(Figura figura);
QIcon IconaProgramma();

// Mouse pointers: the hand of the buttons and the arrow of "avanti".
QCursor PuntatoreMano();
QCursor PuntatoreAvanti();
