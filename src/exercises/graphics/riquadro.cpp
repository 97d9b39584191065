/*
 * Paints picture parts for the exercises: a unit divided into cells, the first few of them yellow,
 * and a plain one-colour rectangle. Cells are kept in twips relative to the widget's corner and
 * turned into pixels at each painting through the canvas, so they follow its scale. StrisceDecimi
 * and CelleCentesimi prepare the cell lists, whose order decides which cells are coloured first.
 */
#include "riquadro.h"

#include "tela.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr QColor Giallo { 0xFF, 0xFF, 0x00 };
constexpr QColor Rosso { 0xFF, 0x00, 0x00 };

// A line width in pixels of the 800 x 600 design, at the canvas's scale.
int Spessore(int pixel, double scala)
{
    // Never below one pixel: 3 at scale 0.1 would round to 0 and vanish.
    return std::max(1, int(std::lround(pixel * scala)));
}
} // namespace

Riquadro::Riquadro(Tela* tela, const QString& nome, std::vector<QRect> celle)
    : QWidget(tela)
    , tela_(tela)
    , celle_(std::move(celle))
{
    setObjectName(nome);
    // Qt no longer clears the background, so paintEvent must cover the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Unità"));
}

void Riquadro::impostaColorate(int colorate)
{
    // Callers may pass a remainder outside the range: of ten cells, 23 colours 10 and -7 colours
    // none.
    colorate = std::clamp(colorate, 0, int(celle_.size()));
    if (colorate == colorate_)
        return;
    colorate_ = colorate;
    descrivi();
    update();
}

void Riquadro::impostaDescrizione(const QString& unita)
{
    unita_ = unita;
    descrivi();
}

void Riquadro::descrivi()
{
    if (!unita_.isEmpty())
        setAccessibleDescription(
            QStringLiteral("%1 %2 colorati su %3").arg(colorate_).arg(unita_).arg(celle_.size()));
}

QRect Riquadro::inPixel(QRect twips) const
{
    // Through the canvas's own edges: a cell lies where the same twips would lie
    // on the canvas, so nothing drifts from cell to cell.
    const QRect box = tela_->rettangolo(this);
    return tela_->inPixel(twips.translated(box.topLeft())).translated(-geometry().topLeft());
}

QRect Riquadro::cellaInPixel(int indice) const
{
    return inPixel(celle_[std::size_t(indice)]);
}

void Riquadro::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.fillRect(rect(), sfondo_);
    const double scala = tela_->scala();
    const int bordo = Spessore(3, scala);
    for (int i = 0; i < colorate_; ++i) {
        const QRect cella = cellaInPixel(i);
        pittore.fillRect(cella, Qt::black);
        // Yellow inset on black leaves the border inside the cell.
        pittore.fillRect(cella.adjusted(bordo, bordo, -bordo, -bordo), Giallo);
    }
    if (lineaMediana_ >= 0) {
        const int spessore = Spessore(2, scala);
        const QRect linea = inPixel({ lineaMediana_, 0, 1, tela_->rettangolo(this).height() });
        pittore.fillRect(QRect(linea.left() - spessore / 2, 0, spessore, height()), Rosso);
    }
    pittore.setPen(QPen(Qt::darkGray, 1));
    // One pixel less, since drawRect with a thin pen reaches one pixel past the width and height.
    pittore.drawRect(rect().adjusted(0, 0, -1, -1));
}

Segmento::Segmento(QWidget* parent, const QString& nome, QColor colore)
    : QWidget(parent)
    , colore_(colore)
{
    setObjectName(nome);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Segmento::impostaColore(QColor colore)
{
    if (colore == colore_)
        return;
    colore_ = colore;
    update();
}

void Segmento::paintEvent(QPaintEvent* evento)
{
    QPainter(this).fillRect(evento->rect(), colore_);
}

std::vector<QRect> StrisceDecimi(QSize box)
{
    std::vector<QRect> celle;
    const int larghezza = box.width() / 10;
    for (int k = 0; k < 10; ++k)
        celle.emplace_back(k * larghezza, 0, larghezza, box.height());
    return celle;
}

std::vector<QRect> CelleCentesimi(int passo, QSize cella)
{
    std::vector<QRect> celle;
    // Numbered down each column: with a step of 300, cell 23 lies at x 600, y 900, so colouring
    // fills whole columns first.
    for (int k = 0; k < 100; ++k)
        celle.emplace_back(QPoint(passo * (k / 10), passo * (k % 10)), cella);
    return celle;
}
