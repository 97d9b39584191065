#include "stilescalato.h"

#include "carattere.h"
#include "pittura.h"

#include <QApplication>
#include <QFontInfo>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QWidget>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace {
// The application's style: Fusion, its standard icons made once a run. The menu
// bar of every exercise screen asks for its extension button's, which Fusion
// reads anew from image files at each call (a tenth of the time a change to an
// exercise took).
class StileProgramma final : public QProxyStyle {
public:
    StileProgramma()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    QIcon standardIcon(
        StandardPixmap figura, const QStyleOption* opzione, const QWidget* widget) const override
    {
        // An option may carry anything the icon depends on: such icons are made each time.
        if (opzione)
            return QProxyStyle::standardIcon(figura, opzione, widget);
        const Chiave chiave { figura, QGuiApplication::layoutDirection(),
            widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio() };
        for (const auto& [c, icona] : fatte_) {
            if (c == chiave)
                return icona;
        }
        const QIcon icona = QProxyStyle::standardIcon(figura, opzione, widget);
        fatte_.emplace_back(chiave, icona);
        return icona;
    }

private:
    struct Chiave {
        StandardPixmap figura;
        Qt::LayoutDirection direzione;
        qreal densita;
        bool operator==(const Chiave&) const = default;
    };
    mutable std::vector<std::pair<Chiave, QIcon>> fatte_;
};

// The name of the style under the application's, which the scaled styles start from.
QString NomeStileBase()
{
    const QStyle* stile = QApplication::style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(stile))
        stile = proxy->baseStyle();
    return stile->name();
}
} // namespace

StileScalato::StileScalato(QStyle* base, double scala)
    : QProxyStyle(base)
    , scala_(scala)
{
    // Deleted with the application, after every widget that uses it.
    setParent(qApp);
}

QStyle* StileScalato::per(double scala)
{
    if (scala <= 0.0 || scala == 1.0)
        return nullptr;
    // A handful of scales in a run: one for each screen size the window takes.
    static std::map<double, QPointer<StileScalato>> stili;
    QPointer<StileScalato>& stile = stili[scala];
    if (!stile) {
        // The proxy owns its base, so it gets an instance of its own.
        QStyle* base = QStyleFactory::create(NomeStileBase());
        stile = new StileScalato(base, scala);
    }
    return stile.data();
}

int StileScalato::inScala(int pixel) const
{
    // Negative values are not lengths but "ask the layout".
    return pixel > 0 && allaScalaDiProgetto_ == 0 ? int(std::lround(pixel * scala_)) : pixel;
}

int StileScalato::pixelMetric(PixelMetric metrica, const QStyleOption* opzione, const QWidget* widget) const
{
    return inScala(QProxyStyle::pixelMetric(metrica, opzione, widget));
}

int StileScalato::layoutSpacing(QSizePolicy::ControlType primo, QSizePolicy::ControlType secondo,
    Qt::Orientation orientamento, const QStyleOption* opzione, const QWidget* widget) const
{
    return inScala(QProxyStyle::layoutSpacing(primo, secondo, orientamento, opzione, widget));
}

QSize StileScalato::sizeFromContents(
    ContentsType tipo, const QStyleOption* opzione, const QSize& contenuto, const QWidget* widget) const
{
    if (!contenuto.isValid() || allaScalaDiProgetto_ > 0)
        return QProxyStyle::sizeFromContents(tipo, opzione, contenuto, widget);
    // The size the style gives these contents at the design scale, grown: its
    // paddings and minimum sizes (a button's least width) grow with the rest.
    const QSize progetto(int(std::ceil(contenuto.width() / scala_ - 1e-9)),
        int(std::ceil(contenuto.height() / scala_ - 1e-9)));
    // A menu item's option carries the measures of its grown font: they go back too.
    std::optional<QStyleOptionMenuItem> voce;
    if (const auto* originale = qstyleoption_cast<const QStyleOptionMenuItem*>(opzione)) {
        voce = *originale;
        voce->font = CarattereInScala(originale->font, 1.0 / scala_);
        voce->fontMetrics = QFontMetrics(voce->font);
        voce->maxIconWidth = int(std::lround(originale->maxIconWidth / scala_));
        voce->reservedShortcutWidth = int(std::lround(originale->reservedShortcutWidth / scala_));
        opzione = &*voce;
    }
    ++allaScalaDiProgetto_;
    const QSize base = QProxyStyle::sizeFromContents(tipo, opzione, progetto, widget);
    --allaScalaDiProgetto_;
    if (!base.isValid())
        return base;
    return { int(std::lround(base.width() * scala_)), int(std::lround(base.height() * scala_)) };
}

QIcon StileScalato::standardIcon(
    StandardPixmap figura, const QStyleOption* opzione, const QWidget* widget) const
{
    const QIcon icona = QProxyStyle::standardIcon(figura, opzione, widget);
    // QIcon never enlarges a picture, and the style's own ones may come only at
    // their design sizes: each is asked for at its scaled size, grown if need be.
    QIcon grande;
    for (const QSize misura : icona.availableSizes()) {
        const QSize voluta = misura * scala_;
        QPixmap immagine = icona.pixmap(voluta);
        if (immagine.size() != voluta)
            immagine = immagine.scaled(voluta, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        grande.addPixmap(immagine);
    }
    return grande.isNull() ? icona : grande;
}

void PreparaAspetto()
{
    static bool fatto = false;
    if (fatto)
        return;
    fatto = true;
    RegistraSostituzioniCaratteri();
    PitturaSulFiloPrincipale();
    QApplication::setStyle(new StileProgramma);
}

void ApplicaStileScalato(QWidget* radice, double scala)
{
    QStyle* stile = StileScalato::per(scala);
    auto applica = [stile](QWidget* widget) {
        // Only a change: setting a style repolishes the widget.
        const bool proprio = widget->testAttribute(Qt::WA_SetStyle);
        if (stile ? widget->style() != stile : proprio)
            widget->setStyle(stile);
    };
    applica(radice);
    for (QWidget* figlio : radice->findChildren<QWidget*>())
        applica(figlio);
}

QFont CarattereInScala(const QFont& carattere, double scala)
{
    if (scala == 1.0)
        return carattere;
    QFont grande = carattere;
    grande.setPixelSize(std::max(1, int(std::lround(QFontInfo(carattere).pixelSize() * scala))));
    return grande;
}
