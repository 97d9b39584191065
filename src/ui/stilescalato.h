#pragma once

#include <QProxyStyle>

class QWidget;

// The application's style at a scale of the 800 x 600 design. What Qt draws
// by itself (message boxes, the menu bar and its menus, radio marks) takes its
// margins, marks, icons and minimum sizes from the style, so this style makes
// them grow with the screen as the canvas does.
class StileScalato final : public QProxyStyle {
    Q_OBJECT
public:
    // One style a scale, kept for the run; nullptr at the design scale, where
    // the application's own style stays in use untouched.
    static QStyle* per(double scala);

    double scala() const { return scala_; }

    int pixelMetric(PixelMetric metrica, const QStyleOption* opzione = nullptr,
        const QWidget* widget = nullptr) const override;
    int layoutSpacing(QSizePolicy::ControlType primo, QSizePolicy::ControlType secondo,
        Qt::Orientation orientamento, const QStyleOption* opzione = nullptr,
        const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opzione, const QSize& contenuto,
        const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap figura, const QStyleOption* opzione = nullptr,
        const QWidget* widget = nullptr) const override;

private:
    StileScalato(QStyle* base, double scala);
    int inScala(int pixel) const;

    double scala_;
    // While the base style sizes contents at the design scale, its metrics must be too.
    mutable int allaScalaDiProgetto_ = 0;
};

// The look every window of the run shares: Fusion on every platform, since the
// scaled style can grow only what its base style measures itself (the Windows
// styles take part of their sizes from the live system theme), and the free
// fonts standing in for the Windows ones. Called once, before the first window.
void PreparaAspetto();

// A widget and every widget inside it in the style of a scale.
void ApplicaStileScalato(QWidget* radice, double scala);
// A font grown by a scale, in whole pixels.
QFont CarattereInScala(const QFont& carattere, double scala);
