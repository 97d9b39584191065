#pragma once

#include "carattere.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>
#include <vector>

// The only code that turns twips into pixels. The 800 x 600 design is scaled
// uniformly to fit the screen it belongs to and centred on it.
class Tela : public QWidget {
    Q_OBJECT
public:
    static constexpr int TwipsPerPixel = 15;
    static constexpr int LarghezzaRiferimento = 800;
    static constexpr int AltezzaRiferimento = 600;

    explicit Tela(QWidget* parent = nullptr);

    // Places a child in twips, with its design font when it shows text.
    void piazza(QWidget* controllo, QRect twips, std::optional<Carattere> carattere = std::nullopt);
    void sposta(QWidget* controllo, QPoint twips);
    void ridimensiona(QWidget* controllo, QSize twips);
    QRect rettangolo(const QWidget* controllo) const;

    // Width of a text in twips, measured at the design scale, for labels that size
    // themselves to their text.
    static int larghezzaTesto(const QString& testo, const Carattere& carattere);

    // The scale for a screen of this size: the design fills it as far as it can.
    static double scalaPer(QSize finestra);
    double scala() const { return scala_; }
    void impostaScala(double scala);

    // Pixels of a twips rectangle at the present scale, in this canvas.
    QRect inPixel(QRect twips) const;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    struct Posto {
        QPointer<QWidget> controllo;
        QRect twips;
        std::optional<Carattere> carattere;
    };
    Posto* trova(const QWidget* controllo);
    const Posto* trova(const QWidget* controllo) const;
    void applica(const Posto& posto) const;
    void applicaTutti();

    std::vector<Posto> posti_;
    double scala_ = 1.0;
};
