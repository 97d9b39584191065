/*
 * Paints many coloured squares as one widget on a scaled canvas. Squares are added first, each
 * widening the common area, and then the widget is placed over that area. Later changes of colour
 * or visibility only store the new state and request a repaint of that square. Painting and
 * repaint requests share one conversion from twips to widget pixels, which depends on the area, so
 * it should not grow after placement.
 */
#include "griglia.h"

#include "schermata.h"
#include "tela.h"

#include <QPaintEvent>
#include <QPainter>

Griglia::Griglia(Tela* tela, const QString& nome, const QString& nomeAccessibile)
    : QWidget(tela)
    , tela_(tela)
{
    setObjectName(nome);
    setAccessibleName(nomeAccessibile);
    // The squares cover only part of the widget: the screen's colour shows between them.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

// The index is the position in the list, so the order of adding fixes how callers address squares.
int Griglia::aggiungi(QRect twips, quint32 colore, bool bordo)
{
    celle_.push_back({ twips, colore, bordo });
    area_ = area_.isNull() ? twips : area_.united(twips);
    return numero() - 1;
}

void Griglia::colloca()
{
    tela_->piazza(this, area_);
}

// An index must be one that aggiungi returned, as it is not checked. An unchanged colour costs no
// repaint.
void Griglia::colora(int i, quint32 colore)
{
    Cella& cella = celle_[std::size_t(i)];
    if (cella.colore == colore)
        return;
    cella.colore = colore;
    update(locale(cella.twips));
}

// Both ends are included; nothing happens if the last is below the first.
void Griglia::colora(int primo, int ultimo, quint32 colore)
{
    for (int i = primo; i <= ultimo; ++i)
        colora(i, colore);
}

void Griglia::mostra(int i, bool visibile)
{
    Cella& cella = celle_[std::size_t(i)];
    if (cella.visibile == visibile)
        return;
    cella.visibile = visibile;
    update(locale(cella.twips));
}

QRect Griglia::inPixel(int i) const
{
    return locale(celle_[std::size_t(i)].twips);
}

// Both positions are rounded on the canvas before subtracting. Subtracting in twips first could
// round an edge differently and shift it by a pixel.
QRect Griglia::locale(QRect twips) const
{
    // The canvas's own rounding, taken relative to where it put this widget.
    return tela_->inPixel(twips).translated(-tela_->inPixel(area_).topLeft());
}

void Griglia::paintEvent(QPaintEvent* evento)
{
    QPainter pittore(this);
    const QRect daDipingere = evento->rect();
    for (const Cella& cella : celle_) {
        if (!cella.visibile)
            continue;
        const QRect fuori = locale(cella.twips);
        if (!fuori.intersects(daDipingere))
            continue;
        const QColor colore = ColoreDaBGR(cella.colore);
        if (!cella.bordo) {
            pittore.fillRect(fuori, colore);
            continue;
        }
        // The border is what remains of a black square once the inner part is filled. Small cells
        // 180 wide at a pitch of 165 overlap by 15, exactly one border.
        pittore.fillRect(fuori, Qt::black);
        const QRect dentro = locale(cella.twips.adjusted(Bordo, Bordo, -Bordo, -Bordo));
        pittore.fillRect(dentro, colore);
    }
}

Griglia* CreaQuadratiDieci(Tela* tela, const QString& nomeAccessibile)
{
    auto* griglia = new Griglia(tela, QStringLiteral("Griglia"), nomeAccessibile);
    // Units go in before hundredths, which makes PrimoCentesimoDieci the first small cell.
    for (int i = 0; i < int(PostiGriglia::AngoliUnita.size()); ++i)
        griglia->aggiungi(PostiGriglia::Unita(i), ColoriGriglia::Bianco);
    for (int i = 0; i < 100; ++i)
        griglia->aggiungi(PostiGriglia::CentesimoPiccolo(i), ColoriGriglia::Bianco);
    griglia->colloca();
    return griglia;
}
