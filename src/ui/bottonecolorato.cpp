/*
 * Paints a push button entirely by itself, in layers: fill, bevel, outline, caption and focus
 * mark. Clicks and keys keep the behaviour of QPushButton. The caption's colour is chosen once,
 * from the fill given to the constructor.
 */
#include "bottonecolorato.h"

#include "controlli.h"

#include <QPainter>

#include <algorithm>

namespace {
// Black text where it reads well, white on dark colours such as pure blue.
QColor TestoSu(QColor fondo)
{
    // Green weighs most, as it does to the eye: pure blue gives 0.07 and pure red 0.21, so both
    // take white, while pure green gives 0.72 and takes black.
    const double luce = 0.2126 * fondo.redF() + 0.7152 * fondo.greenF() + 0.0722 * fondo.blueF();
    return luce < 0.3 ? QColor(Qt::white) : QColor(Qt::black);
}
} // namespace

BottoneColorato::BottoneColorato(const QString& didascalia, QColor colore, QWidget* parent)
    : QPushButton(didascalia, parent)
    , colore_(colore)
    , testo_(TestoSu(colore))
{
    // The spoken name is fixed here; a later setText() would not change it.
    setAccessibleName(didascalia);
    // Qt no longer clears the background first, so paintEvent() must cover the whole area, which
    // its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BottoneColorato::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    const QRect area = rect();
    const bool giu = isDown();
    pittore.fillRect(area, colore_);
    // A raised bevel, sunken while pressed, as thick as the font is large.
    const int spessore = std::max(1, fontMetrics().height() / 12);
    // Top and left use chiaro, bottom and right scuro; pressing swaps dark and light. The scuro
    // strips are painted last and so cover the two shared corners.
    const QColor chiaro = giu ? QColor(0, 0, 0, 150) : QColor(255, 255, 255, 190);
    const QColor scuro = giu ? QColor(255, 255, 255, 120) : QColor(0, 0, 0, 170);
    pittore.fillRect(QRect(0, 0, area.width(), spessore), chiaro);
    pittore.fillRect(QRect(0, 0, spessore, area.height()), chiaro);
    pittore.fillRect(QRect(0, area.height() - spessore, area.width(), spessore), scuro);
    pittore.fillRect(QRect(area.width() - spessore, 0, spessore, area.height()), scuro);
    pittore.setPen(QColor(Qt::black));
    // A one-pixel pen draws the right and bottom edges just outside the rectangle, so without the
    // -1 they would be cut off.
    pittore.drawRect(area.adjusted(0, 0, -1, -1));

    // With a bevel of 2 the caption is inset 5 at the sides and 3 above and below, then moves 2
    // right and down while pressed, along with the bevel.
    const QRect testo = area.adjusted(2 * spessore + 1, spessore + 1, -2 * spessore - 1, -spessore - 1)
                            .translated(giu ? spessore : 0, giu ? spessore : 0);
    pittore.setPen(isEnabled() ? testo_ : testo_.lighter(150));
    pittore.drawText(testo, Qt::AlignCenter | Qt::TextWordWrap, text());
    if (hasFocus()) {
        QPen tratteggio(testo_, 1, Qt::DotLine);
        pittore.setPen(tratteggio);
        pittore.setBrush(Qt::NoBrush);
        pittore.drawRect(area.adjusted(3 * spessore, 3 * spessore, -3 * spessore - 1, -3 * spessore - 1));
    }
}

void BottoneColorato::mousePressEvent(QMouseEvent* evento)
{
    SenzaRidisegnoImmediato(this, [&] { QPushButton::mousePressEvent(evento); });
}

void BottoneColorato::mouseReleaseEvent(QMouseEvent* evento)
{
    SenzaRidisegnoImmediato(this, [&] { QPushButton::mouseReleaseEvent(evento); });
}

BottoneColorato* CreaBottoneColorato(
    QWidget* parent, const QString& nome, const QString& didascalia, QColor colore)
{
    auto* bottone = new BottoneColorato(didascalia, colore, parent);
    bottone->setObjectName(nome);
    bottone->setCursor(PuntatoreMano());
    return bottone;
}
