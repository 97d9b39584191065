/*
 * Draws the program's pictures as vectors and turns them into pixmaps, icons and cursors.
 * DisegnaFigura maps the 32-unit square onto the target rectangle and calls the drawing function
 * for the figure; PixmapDi runs it on a transparent pixmap, from which IconaDi and the two pointer
 * functions build their results. Icons and cursors are made at first use and kept in function
 * statics, so the first call must come after the QGuiApplication exists, as pixmaps need it.
 */
#include "figure.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {
// Every picture is drawn on a square of 32 units.
constexpr qreal Lato = 32;

QPen Tratto(const char* colore, qreal larghezza, Qt::PenCapStyle punta = Qt::FlatCap,
    Qt::PenJoinStyle giunto = Qt::MiterJoin)
{
    QPen penna { QColor(colore), larghezza, Qt::SolidLine, punta, giunto };
    penna.setMiterLimit(4);
    return penna;
}

// A circular arc from the path's current point to `fine`, chosen the way a
// vector drawing chooses it: the large or small one, clockwise or not on screen.
void Arco(QPainterPath& percorso, qreal raggio, bool grande, bool orario, QPointF fine)
{
    const QPointF inizio = percorso.currentPosition();
    const QPointF meta = (inizio + fine) / 2;
    const QPointF corda = fine - inizio;
    const qreal distanza = std::hypot(corda.x(), corda.y());
    // Without a chord there is no perpendicular to place the centre on, and the divisions below
    // would be by zero.
    if (distanza == 0)
        return;
    // A radius too short to span the chord grows to half of it, giving a semicircle. The thumb in
    // Mano relies on this: its chord is about 3.606 long, so 1.8 becomes about 1.803.
    raggio = std::max(raggio, distanza / 2);
    const qreal h = std::sqrt(std::max<qreal>(0, raggio * raggio - distanza * distanza / 4));
    // The centre lies on the perpendicular through the chord's middle, on the side
    // that gives the arc asked for.
    const QPointF normale { -corda.y() / distanza, corda.x() / distanza };
    const QPointF centro = meta + normale * (grande == orario ? -h : h);
    // The y difference is negated because Qt measures arc angles counterclockwise from three
    // o'clock, while y grows downwards.
    auto angolo = [&](QPointF p) { return std::atan2(-(p.y() - centro.y()), p.x() - centro.x()) * 180 / std::numbers::pi; };
    const qreal da = angolo(inizio);
    // Both angles lie between -180 and 180, so one turn added or taken away is enough to set the
    // direction. The index fingertip in Mano runs from -180 to 0, a sweep of +180 that would pass
    // below; clockwise makes it -180, over the top.
    qreal ampiezza = angolo(fine) - da;
    // Clockwise on screen is a negative sweep for Qt, whose y grows downwards.
    if (orario && ampiezza > 0)
        ampiezza -= 360;
    if (!orario && ampiezza < 0)
        ampiezza += 360;
    percorso.arcTo(QRectF(centro.x() - raggio, centro.y() - raggio, 2 * raggio, 2 * raggio), da, ampiezza);
}

void Faccia(QPainter& p, bool contenta)
{
    QRadialGradient pelle(12, 10, 19);
    const QColor scuro(contenta ? "#3a2500" : "#3a0a06");
    pelle.setColorAt(0, QColor(contenta ? "#fff8b0" : "#ffb8a8"));
    pelle.setColorAt(0.5, QColor(contenta ? "#ffd92a" : "#f2483a"));
    pelle.setColorAt(1, QColor(contenta ? "#f0a400" : "#c21c14"));
    p.setPen(QPen(scuro, 1.6));
    p.setBrush(pelle);
    // Radius 14.6 plus half the 1.6 pen reaches 15.4 from the centre, which keeps the outline 0.6
    // units inside the square.
    p.drawEllipse(QPointF(16, 16), 14.6, 14.6);

    const qreal yOcchi = contenta ? 12.4 : 13.2;
    const qreal altezzaOcchi = contenta ? 2.7 : 2.5;
    p.setPen(Qt::NoPen);
    p.setBrush(scuro);
    p.drawEllipse(QPointF(11.4, yOcchi), 1.9, altezzaOcchi);
    p.drawEllipse(QPointF(20.6, yOcchi), 1.9, altezzaOcchi);
    p.setBrush(Qt::white);
    const qreal luce = contenta ? 0.65 : 0.6;
    p.drawEllipse(QPointF(11.9, yOcchi - 0.9), luce, luce);
    p.drawEllipse(QPointF(21.1, yOcchi - 0.9), luce, luce);

    // The mouth is an open path, and a brush left set would fill the area between the curve and
    // its chord.
    p.setBrush(Qt::NoBrush);
    QPainterPath bocca;
    if (contenta) {
        bocca.moveTo(8.6, 18.2);
        // A quadratic curve gets only halfway to its control point: this mouth dips to y = 22.4,
        // not 26.6, and the sad one rises to 20.2.
        bocca.quadTo(16, 26.6, 23.4, 18.2);
    } else {
        // Frowning brows and mouth.
        p.setPen(QPen(scuro, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8.6, 8.9), QPointF(13.2, 7.9));
        p.drawLine(QPointF(23.4, 8.9), QPointF(18.8, 7.9));
        bocca.moveTo(9.6, 23.6);
        bocca.quadTo(16, 16.8, 22.4, 23.6);
    }
    p.setPen(QPen(scuro, 2.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(bocca);
}

QPainterPath Poligono(std::initializer_list<QPointF> punti)
{
    QPainterPath percorso;
    percorso.setFillRule(Qt::WindingFill);
    percorso.addPolygon(QPolygonF(punti));
    // Filling closes a path by itself but stroking does not: without this the side from the last
    // point to the first would have no outline.
    percorso.closeSubpath();
    return percorso;
}

void Freccia(QPainter& p)
{
    QLinearGradient blu(0, 4, 0, 28);
    blu.setColorAt(0, QColor("#2d5fc4"));
    blu.setColorAt(1, QColor("#0c2668"));
    p.setPen(Tratto("#07163d", 1.4, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(blu);
    p.drawPath(Poligono({ { 3, 11.5 }, { 16, 11.5 }, { 16, 4.5 }, { 29, 16 }, { 16, 27.5 }, { 16, 20.5 }, { 3, 20.5 } }));
}

void Porta(QPainter& p)
{
    p.setPen(Tratto("#3b2410", 1.5));
    p.setBrush(QColor("#8a5a2b"));
    p.drawRoundedRect(QRectF(6, 3, 14, 26), 1, 1);
    p.setPen(Tratto("#3b2410", 1.5, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(QColor("#c98a4b"));
    // Painting order gives the depth: the open leaf covers part of the frame, then the knob and
    // the arrow go on top.
    p.drawPath(Poligono({ { 6, 3 }, { 15, 6 }, { 15, 31 }, { 6, 29 } }));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#3b2410"));
    p.drawEllipse(QPointF(13, 18), 1.2, 1.2);
    p.setPen(Tratto("#0b1e4d", 1.2, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(QColor("#1c3f94"));
    p.drawPath(Poligono({ { 18, 14 }, { 24, 14 }, { 24, 10 }, { 31, 16.5 }, { 24, 23 }, { 24, 19 }, { 18, 19 } }));
}

void Spunta(QPainter& p)
{
    p.setPen(Tratto("#145a1c", 1.4, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(QColor("#2e9e3a"));
    p.drawPath(Poligono({ { 4, 17 }, { 8.5, 12.5 }, { 13.5, 17.5 }, { 24, 6 }, { 28.5, 10.5 }, { 13.5, 26.5 } }));
}

void Ricomincia(QPainter& p)
{
    QPainterPath giro;
    giro.moveTo(16, 5);
    // The large clockwise arc puts the centre near (15.9, 16) and sweeps about 251 degrees,
    // leaving the gap at the upper left.
    Arco(giro, 11, true, true, { 5.5, 19.5 });
    p.setPen(Tratto("#0c2668", 3.6, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(giro);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#0c2668"));
    p.drawPath(Poligono({ { 16, 0.5 }, { 23, 5.2 }, { 16, 10 } }));
}

void PuntaAvanti(QPainter& p)
{
    QLinearGradient grigio(0, 5, 0, 27);
    grigio.setColorAt(0, QColor("#dcdcdc"));
    grigio.setColorAt(1, QColor("#8c8c8c"));
    // Straight edges on half units for a sharp outline at 32 pixels.
    p.setPen(Tratto("#202020", 1, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(grigio);
    p.drawPath(Poligono(
        { { 1.5, 12.5 }, { 19.5, 12.5 }, { 19.5, 4 }, { 31.5, 16 }, { 19.5, 28 }, { 19.5, 19.5 }, { 1.5, 19.5 } }));
}

void Mano(QPainter& p)
{
    // Index finger up, three folded fingers, thumb on the left.
    QPainterPath mano;
    mano.moveTo(10.5, 20.5);
    mano.lineTo(10.5, 3.5);
    // The end lies 3 units away, twice the radius, so the tip is an exact half circle with its top
    // at (12, 2), the hot spot PuntatoreMano uses.
    Arco(mano, 1.5, false, true, { 13.5, 3.5 });
    mano.lineTo(13.5, 14.5);
    Arco(mano, 2, false, true, { 17.5, 14.5 });
    mano.lineTo(17.5, 15.5);
    Arco(mano, 2, false, true, { 21.5, 15.5 });
    mano.lineTo(21.5, 16.5);
    Arco(mano, 2, false, true, { 25.5, 16.5 });
    mano.lineTo(25.5, 23.5);
    mano.quadTo(25.5, 29.5, 19.5, 29.5);
    mano.lineTo(13.5, 29.5);
    mano.quadTo(10.5, 29.5, 8.5, 27);
    mano.lineTo(3.8, 20.6);
    Arco(mano, 1.8, false, true, { 6.8, 18.6 });
    mano.closeSubpath();
    p.setPen(Tratto("#000000", 1, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(mano);
    p.setPen(Tratto("#000000", 1, Qt::RoundCap));
    p.drawLine(QPointF(13.5, 14.5), QPointF(13.5, 18.5));
    p.drawLine(QPointF(17.5, 15.5), QPointF(17.5, 19));
    p.drawLine(QPointF(21.5, 16.5), QPointF(21.5, 19.5));
}
} // namespace

void DisegnaFigura(QPainter& pittore, Figura figura, const QRectF& dove)
{
    // The drawing functions change pen, brush and transform freely; save and restore keep that
    // from the caller's painter.
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.translate(dove.topLeft());
    // Scaling comes after the move, so that the offset stays in the caller's units. Each axis has
    // its own factor: a target that is not square stretches the picture.
    pittore.scale(dove.width() / Lato, dove.height() / Lato);
    switch (figura) {
    case Figura::Si:
    case Figura::Icona:
        Faccia(pittore, true);
        break;
    case Figura::No:
        Faccia(pittore, false);
        break;
    case Figura::Avanti:
        Freccia(pittore);
        break;
    case Figura::Esci:
        Porta(pittore);
        break;
    case Figura::Conferma:
        Spunta(pittore);
        break;
    case Figura::Ricomincia:
        Ricomincia(pittore);
        break;
    case Figura::PuntatoreAvanti:
        PuntaAvanti(pittore);
        break;
    case Figura::PuntatoreMano:
        Mano(pittore);
        break;
    }
    pittore.restore();
}

QPixmap PixmapDi(Figura figura, QSize dimensione)
{
    QPixmap pixmap(dimensione);
    // A new pixmap's contents are undefined, and the figures leave parts of the square unpainted.
    pixmap.fill(Qt::transparent);
    QPainter pittore(&pixmap);
    DisegnaFigura(pittore, figura, QRectF(QPointF(0, 0), QSizeF(dimensione)));
    return pixmap;
}

// One icon a figure for the whole run: a new pixmap each time would be a new
// key in Qt's pixmap cache, which keeps every key it has seen.
QIcon IconaDi(Figura figura)
{
    static QHash<int, QIcon> icone;
    auto it = icone.find(int(figura));
    // QIcon shrinks a pixmap to the size asked for but does not enlarge it, so 128 pixels is the
    // largest these icons show.
    if (it == icone.end())
        it = icone.insert(int(figura), QIcon(PixmapDi(figura, { 128, 128 })));
    return *it;
}

QIcon IconaProgramma()
{
    return IconaDi(Figura::Icona);
}

QCursor PuntatoreMano()
{
    static const QCursor puntatore(PixmapDi(Figura::PuntatoreMano, { 32, 32 }), 12, 2);
    return puntatore;
}

QCursor PuntatoreAvanti()
{
    // The hot spot is the arrow's tip, drawn at (31.5, 16), in the last of the pixel columns 0 to
    // 31.
    static const QCursor puntatore(PixmapDi(Figura::PuntatoreAvanti, { 32, 32 }), 31, 16);
    return puntatore;
}
