#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include <vector>

class Tela;

// A picture box of coloured cells, painted in one go: the cells are given in
// twips inside the box and land on the canvas's own pixel grid, so they stay
// exact at every scale. The first `colorate` cells of the list are shown.
class Riquadro : public QWidget {
    Q_OBJECT
public:
    Riquadro(Tela* tela, const QString& nome, std::vector<QRect> celle);

    void impostaColorate(int colorate);
    int colorate() const { return colorate_; }
    int celle() const { return int(celle_.size()); }
    // A red line of two pixels down the box at this X in twips, in front of the cells.
    void impostaLineaMediana(int x) { lineaMediana_ = x; }
    void impostaSfondoRiquadro(QColor colore) { sfondo_ = colore; }
    // What a screen reader hears for the coloured part, e.g. "3 decimi colorati su 10".
    void impostaDescrizione(const QString& unita);

    // Pixels of a cell in this box at the canvas's present scale.
    QRect cellaInPixel(int indice) const;
    int lineaMediana() const { return lineaMediana_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QRect inPixel(QRect twips) const;
    void descrivi();

    Tela* tela_;
    std::vector<QRect> celle_;
    int colorate_ = 0;
    int lineaMediana_ = -1;
    QColor sfondo_ = Qt::white;
    QString unita_;
};

// A plain filled rectangle: a tick, a line, a whole-unit square.
class Segmento : public QWidget {
    Q_OBJECT
public:
    Segmento(QWidget* parent, const QString& nome, QColor colore);
    void impostaColore(QColor colore);
    QColor colore() const { return colore_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QColor colore_;
};

// The cells of a unit in tenths: ten strips side by side across the box.
std::vector<QRect> StrisceDecimi(QSize box);
// The cells of a unit in hundredths: 10 x 10 cells of this size on a pitch of
// `passo` twips, down each column first, so that each column is a tenth.
std::vector<QRect> CelleCentesimi(int passo, QSize cella);
