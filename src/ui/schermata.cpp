#include "schermata.h"

#include "carattere.h"
#include "fuoco.h"
#include "mano.h"
#include "stilescalato.h"
#include "tastiera.h"
#include "tela.h"

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QRadioButton>
#include <QResizeEvent>

namespace {
QSize dimensioneFinestra(Tela::LarghezzaRiferimento, Tela::AltezzaRiferimento);

// What a menu bar's entries show: each one's state and text.
QString ChiaveVoci(const QMenuBar* barra)
{
    QString chiave;
    for (const QAction* voce : barra->actions()) {
        chiave += QLatin1Char('|')
            + QString::number(
                int(voce->isVisible()) | int(voce->isEnabled()) << 1 | int(voce->isSeparator()) << 2)
            + voce->text();
    }
    return chiave;
}

// The height a menu bar asks for, kept by all that decides it: QMenuBar lays out
// and measures every entry's text at each call, twice for each new screen, and
// every exercise screen's bar is the same.
int AltezzaBarra(const QMenuBar* barra)
{
    const QString chiave = barra->font().key() + QLatin1Char('|')
        + QString::number(quintptr(barra->style()), 16) + QLatin1Char('|') + QString::number(barra->width())
        + QLatin1Char('|') + QString::number(int(barra->layoutDirection())) + ChiaveVoci(barra);
    static QHash<QString, int> altezze;
    const auto trovata = altezze.constFind(chiave);
    if (trovata != altezze.cend())
        return *trovata;
    const int altezza = barra->sizeHint().height();
    altezze.insert(chiave, altezza);
    return altezza;
}
// The menu bar, painted from a picture kept for its look while no entry is
// highlighted: every exercise screen shows the same bar, and the style lays out
// and draws each entry's text anew at each paint. The picture is the bar drawn
// by Qt, background included, on an opaque pixmap like the window's own; it is
// made after the first frame that needs it, which Qt draws itself.
class BarraMenu final : public QMenuBar {
public:
    using QMenuBar::QMenuBar;

protected:
    void paintEvent(QPaintEvent* evento) override
    {
        if (ritraendo_ || activeAction() || hasFocus()) {
            QMenuBar::paintEvent(evento);
            return;
        }
        const QString chiave = chiaveAspetto();
        QPixmap figura;
        if (QPixmapCache::find(chiave, &figura)) {
            QPainter(this).drawPixmap(0, 0, figura);
            return;
        }
        QMenuBar::paintEvent(evento);
        // Not from here: a widget cannot be drawn elsewhere while it paints.
        QMetaObject::invokeMethod(this, [this, chiave] { ritrai(chiave); }, Qt::QueuedConnection);
    }

private:
    // All the bar's picture depends on.
    QString chiaveAspetto() const
    {
        return QStringLiteral("virgolandia-barra:%1x%2@%3|%4|%5|%6|%7%8%9")
                   .arg(width())
                   .arg(height())
                   .arg(devicePixelRatioF())
                   .arg(font().key())
                   .arg(palette().cacheKey())
                   .arg(quintptr(style()), 0, 16)
                   .arg(int(isActiveWindow()))
                   .arg(int(isEnabled()))
                   .arg(int(layoutDirection()))
            + ChiaveVoci(this);
    }

    void ritrai(const QString& chiave)
    {
        QPixmap figura;
        if (!isVisible() || activeAction() || hasFocus() || chiaveAspetto() != chiave
            || QPixmapCache::find(chiave, &figura))
            return;
        const qreal densita = devicePixelRatioF();
        figura = QPixmap((QSizeF(size()) * densita).toSize());
        figura.setDevicePixelRatio(densita);
        ritraendo_ = true;
        render(&figura, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        ritraendo_ = false;
        QPixmapCache::insert(chiave, figura);
    }

    bool ritraendo_ = false;
};
} // namespace

void Schermata::impostaDimensioneFinestra(QSize dimensione)
{
    if (!dimensione.isEmpty())
        dimensioneFinestra = dimensione;
}

Schermata::Schermata(Programma& programma, const QString& nome, QWidget* parent)
    : QWidget(parent)
    , programma_(programma)
    , tela_(new Tela(this))
{
    setObjectName(nome);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(Caratteri::Modulo.aScala(1.0));
    resize(dimensioneFinestra);
    disponi();
    InstallaTastiera();
    InstallaAnelloFuoco();
}

QMenuBar* Schermata::barraMenu()
{
    if (!barra_) {
        barra_ = new BarraMenu(this);
        barra_->setNativeMenuBar(false);
        // The menu bar keeps the system colour over the screen's random background.
        barra_->setAutoFillBackground(true);
        disponi();
    }
    return barra_;
}

QAction* Schermata::aggiungiVoce(const QString& nome, const QString& didascalia)
{
    QAction* voce = barraMenu()->addAction(didascalia);
    voce->setObjectName(nome);
    // Whatever the entry does, a piece in the hand goes back first, as a drag lost to the menu.
    connect(voce, &QAction::triggered, voce, [] { Mano::unica().rimetti(); });
    return voce;
}

void Schermata::impostaSfondo(quint32 bgr)
{
    sfondo_ = ColoreDaBGR(bgr);
    adattaTestiAlloSfondo();
    update();
}

void Schermata::adattaTestiAlloSfondo()
{
    // Texts standing on the background itself (labels, the captions of check
    // and radio marks, with no box of their own) are black, and white on the one
    // dark background where black would not read. Controls with colours of
    // their own keep them; only labels get a palette, never a button, whose
    // pictures the style caches under its palette.
    static const char* const Adattato = "virgolandiaTestoSulloSfondo";
    const QColor testo = ColoreTestoSu(sfondo_);
    const bool nero = testo == QColor(Qt::black);
    for (QWidget* w : tela_->findChildren<QWidget*>()) {
        if (!(qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            || w->autoFillBackground())
            continue;
        // Ours while it still has the colour given; a screen may set its own since.
        const QVariant dato = w->property(Adattato);
        const bool adattato = dato.isValid()
            && w->palette().color(QPalette::Active, QPalette::WindowText) == dato.value<QColor>();
        if (dato.isValid() && !adattato)
            w->setProperty(Adattato, QVariant());
        if (w->testAttribute(Qt::WA_SetPalette) && !adattato)
            continue;
        if (nero) {
            if (adattato) {
                w->setPalette(QPalette());
                w->setProperty(Adattato, QVariant());
            }
            continue;
        }
        QPalette tavolozza = w->palette();
        tavolozza.setColor(QPalette::Active, QPalette::WindowText, testo);
        tavolozza.setColor(QPalette::Inactive, QPalette::WindowText, testo);
        w->setPalette(tavolozza);
        w->setProperty(Adattato, testo);
    }
}

void Schermata::paintEvent(QPaintEvent* evento)
{
    QPainter(this).fillRect(evento->rect(), sfondo_);
}

bool Schermata::focusNextPrevChild(bool avanti)
{
    return SpostaFuoco(this, avanti);
}

void Schermata::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    disponi();
}

void Schermata::disponi()
{
    // The design was drawn for a whole 800 x 600 screen with its menu bar inside,
    // so the scale counts the full window and the menu bar grows with it.
    const double scala = Tela::scalaPer(size());
    int altoTela = 0;
    if (barra_) {
        // Style and font first, so the bar is measured once, already at its scale.
        ApplicaStileScalato(barra_, scala);
        barra_->setFont(Caratteri::BarraMenu.aScala(scala));
        // Its menus are windows of their own: they inherit neither.
        for (QMenu* menu : barra_->findChildren<QMenu*>())
            menu->setFont(CarattereInScala(QApplication::font(menu), scala));
        altoTela = AltezzaBarra(barra_);
        barra_->setGeometry(0, 0, width(), altoTela);
    }
    tela_->impostaScala(scala);
    tela_->setGeometry(0, altoTela, width(), height() - altoTela);
}
