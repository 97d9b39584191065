#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include <array>
#include <vector>

class Tela;

// The colours of the squares, written &H00BBGGRR.
namespace ColoriGriglia {
inline constexpr quint32 Bianco = 0x00FFFFFF;
inline constexpr quint32 Verde = 0x0000C000;
inline constexpr quint32 Rosso = 0x000000FF;
inline constexpr quint32 Blu = 0x00FF0000;
inline constexpr quint32 Giallo = 0x0000FFFF;
} // namespace ColoriGriglia

// Where the squares stand, in twips. Indexes run down a column first, so each
// column of ten is a tenth.
namespace PostiGriglia {
// The unit of hundredths of the colouring screen: 600-twip cells, no gaps.
constexpr QRect CentesimoGrande(int i)
{
    return { 240 + 600 * (i / 10), 1440 + 600 * (i % 10), 600, 600 };
}
// The small grid that is the tenth unit: 180-twip cells at a pitch of 165, so
// that neighbours share their border.
constexpr QRect CentesimoPiccolo(int i)
{
    return { 7485 + 165 * (i / 10), 2130 + 165 * (i % 10), 180, 180 };
}
// The nine unit squares beside the small grid.
inline constexpr std::array<QPoint, 9> AngoliUnita { {
    { 120, 120 },
    { 1965, 120 },
    { 3840, 120 },
    { 5640, 120 },
    { 7440, 120 },
    { 120, 2160 },
    { 1920, 2160 },
    { 3840, 2160 },
    { 5640, 2160 },
} };
constexpr QRect Unita(int i)
{
    return { AngoliUnita[std::size_t(i)], QSize(1665, 1665) };
}
// The yellow squares inside a frame: 735 twips at a pitch of 720.
constexpr QRect CentesimoGiallo(QPoint cornice, int i)
{
    return { cornice.x() + 720 * (i / 10), cornice.y() + 120 + 720 * (i % 10), 735, 735 };
}
} // namespace PostiGriglia

// Squares painted by one widget on the canvas. Each square keeps its own twips
// place and is rounded edge by edge exactly as the canvas rounds controls, so
// neighbours never gap and borders that the design overlaps are one line.
class Griglia : public QWidget {
    Q_OBJECT
public:
    // A square's border is one design pixel wide, inside its place.
    static constexpr int Bordo = 15;

    Griglia(Tela* tela, const QString& nome, const QString& nomeAccessibile);

    // Adds a square and returns its index; call colloca() once all are in.
    int aggiungi(QRect twips, quint32 colore, bool bordo = true);
    // Places the widget over all its squares.
    void colloca();

    int numero() const { return int(celle_.size()); }
    void colora(int i, quint32 colore);
    void colora(int primo, int ultimo, quint32 colore);
    void mostra(int i, bool visibile);
    quint32 colore(int i) const { return celle_[std::size_t(i)].colore; }
    bool visibile(int i) const { return celle_[std::size_t(i)].visibile; }
    QRect twips(int i) const { return celle_[std::size_t(i)].twips; }
    // Where a square stands in this widget's pixels, as painted.
    QRect inPixel(int i) const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    struct Cella {
        QRect twips;
        quint32 colore;
        bool bordo;
        bool visibile = true;
    };
    QRect locale(QRect twips) const;
    Tela* tela_;
    std::vector<Cella> celle_;
    QRect area_;
};

// The nine unit squares (indexes 0 to 8) and the small grid of hundredths that
// is the tenth unit (indexes 9 to 108), all white, placed on the canvas.
Griglia* CreaQuadratiDieci(Tela* tela, const QString& nomeAccessibile);
inline constexpr int PrimoCentesimoDieci = 9;
