#include "tela.h"

#include "accessibile.h"
#include "colore.h"

#include <QApplication>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// Disabled boxes and labels keep a text the pupil reads (the terms already
// right, a greyed digit), so it stays dark enough on its box, in grey rather
// than black, on a box tinted as disabled. Set once for the classes that show
// such text rather than on each canvas: a canvas palette would give every
// button of every new screen a palette of its own, and the style caches its
// button pictures under the palette, so that cache would grow at each change.
void ImpostaTestoSpento()
{
    static bool fatto = false;
    if (fatto)
        return;
    fatto = true;
    for (const char* classe : { "QLabel", "QLineEdit", "QCheckBox", "QRadioButton" }) {
        QPalette tavolozza = QApplication::palette(classe);
        for (const QPalette::ColorRole ruolo : { QPalette::Text, QPalette::WindowText })
            tavolozza.setColor(QPalette::Disabled, ruolo, ColoreDaBGR(TestoSpento));
        tavolozza.setColor(QPalette::Disabled, QPalette::Base, ColoreDaBGR(FondoSpento));
        QApplication::setPalette(tavolozza, classe);
    }
}

} // namespace

Tela::Tela(QWidget* parent)
    : QWidget(parent)
{
    ImpostaTestoSpento();
    // A screen reader walks the canvas as the eye reads it.
    DichiaraAccessibile<Tela>({
        [](const QWidget*) { return QAccessible::Client; },
        nullptr,
        nullptr,
        true,
    });
    RinnovaAccessibile(this);
}

void Tela::piazza(QWidget* controllo, QRect twips, std::optional<Carattere> carattere)
{
    if (controllo->parentWidget() != this)
        controllo->setParent(this);
    if (Posto* posto = trova(controllo)) {
        posto->twips = twips;
        posto->carattere = carattere;
        applica(*posto);
        return;
    }
    posti_.push_back({ controllo, twips, carattere });
    applica(posti_.back());
}

void Tela::sposta(QWidget* controllo, QPoint twips)
{
    if (Posto* posto = trova(controllo)) {
        posto->twips.moveTopLeft(twips);
        applica(*posto);
    }
}

void Tela::ridimensiona(QWidget* controllo, QSize twips)
{
    if (Posto* posto = trova(controllo)) {
        posto->twips.setSize(twips);
        applica(*posto);
    }
}

QRect Tela::rettangolo(const QWidget* controllo) const
{
    const Posto* posto = trova(controllo);
    return posto ? posto->twips : QRect();
}

int Tela::larghezzaTesto(const QString& testo, const Carattere& carattere)
{
    // One pixel to spare: glyph advances do not grow exactly in step with the font.
    const qreal pixel = QFontMetricsF(carattere.aScala(1.0)).horizontalAdvance(testo);
    return (int(std::ceil(pixel)) + 1) * TwipsPerPixel;
}

double Tela::scalaPer(QSize finestra)
{
    if (finestra.isEmpty())
        return 1.0;
    return std::min(
        double(finestra.width()) / LarghezzaRiferimento, double(finestra.height()) / AltezzaRiferimento);
}

void Tela::impostaScala(double scala)
{
    if (scala <= 0.0 || scala == scala_)
        return;
    scala_ = scala;
    applicaTutti();
}

QRect Tela::inPixel(QRect twips) const
{
    // Both edges are rounded, not the size, so neighbouring controls never gap.
    // Whatever the design does not fill is shared equally on both sides.
    const int margine = std::max(0, (width() - qRound(LarghezzaRiferimento * scala_)) / 2);
    const int margineAlto = std::max(0, (height() - qRound(AltezzaRiferimento * scala_)) / 2);
    auto px = [this](int t) { return int(std::lround(t * scala_ / TwipsPerPixel)); };
    const int sinistra = px(twips.left());
    const int alto = px(twips.top());
    const int destra = px(twips.left() + twips.width());
    const int basso = px(twips.top() + twips.height());
    return { margine + sinistra, margineAlto + alto, destra - sinistra, basso - alto };
}

void Tela::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    applicaTutti();
}

Tela::Posto* Tela::trova(const QWidget* controllo)
{
    auto it = std::find_if(
        posti_.begin(), posti_.end(), [controllo](const Posto& p) { return p.controllo == controllo; });
    return it == posti_.end() ? nullptr : &*it;
}

const Tela::Posto* Tela::trova(const QWidget* controllo) const
{
    return const_cast<Tela*>(this)->trova(controllo);
}

void Tela::applica(const Posto& posto) const
{
    if (!posto.controllo)
        return;
    if (posto.carattere)
        posto.controllo->setFont(posto.carattere->aScala(scala_));
    posto.controllo->setGeometry(inPixel(posto.twips));
}

void Tela::applicaTutti()
{
    std::erase_if(posti_, [](const Posto& p) { return p.controllo.isNull(); });
    for (const Posto& posto : posti_)
        applica(posto);
}
