/*
 * Keeps the one piece in the hand and its lifted look in step. prendi fills the hand, posa and
 * rimetti empty it, and pezzo drops a piece whose control is gone or no longer draggable; all four
 * go through cambia, which alone writes the state. Tag, draggability and saved description are
 * dynamic properties of the controls, so no special widget class is needed.
 */
#include "mano.h"

#include "annuncio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPointerEvent>
#include <QPointingDevice>

namespace {
const char* const ProprietaEtichetta = "virgolandiaEtichetta";
const char* const ProprietaTrascinabile = "virgolandiaTrascinabile";
const char* const ProprietaDescrizione = "virgolandiaDescrizionePrima";
} // namespace

Mano& Mano::unica()
{
    static Mano mano;
    return mano;
}

std::optional<Trascinato> Mano::pezzo()
{
    if (pezzo_) {
        auto* sorgente = qobject_cast<QWidget*>(pezzo_->sorgente.data());
        if (!sorgente || !Trascinabile(sorgente))
            cambia(std::nullopt);
    }
    return pezzo_;
}

bool Mano::prendi(QWidget* controllo)
{
    if (!Trascinabile(controllo) || !controllo->isEnabled() || BloccataDaModale(controllo))
        return false;
    // Caption and tag are copied now: a later ImpostaEtichetta does not reach the piece in the
    // hand.
    cambia(Trascinato { DidascaliaDi(controllo), EtichettaDi(controllo), controllo });
    // Heard after the focus has gone on to the boxes.
    Annuncia(controllo, QStringLiteral("In mano: ") + DidascaliaDi(controllo).trimmed());
    return true;
}

std::optional<Trascinato> Mano::posa(const QWidget* casella)
{
    // Read through pezzo(), so a stale piece is dropped first; a box that refuses leaves the piece
    // in the hand.
    const std::optional<Trascinato> posato = pezzo();
    if (!posato || !casella->acceptDrops() || !casella->isEnabled() || BloccataDaModale(casella))
        return std::nullopt;
    cambia(std::nullopt);
    return posato;
}

void Mano::rimetti()
{
    cambia(std::nullopt);
}

void Mano::cambia(const std::optional<Trascinato>& pezzo)
{
    pezzo_ = pezzo;
    QWidget* nuovo = pezzo ? qobject_cast<QWidget*>(pezzo->sorgente.data()) : nullptr;
    // Taking the same control again refreshes caption and tag, with no new signal.
    if (nuovo == sollevato_)
        return;
    if (sollevato_)
        solleva(sollevato_, false);
    sollevato_ = nuovo;
    if (nuovo)
        solleva(nuovo, true);
    // Emitted last, so a slot that calls back finds the new piece and look in place.
    emit cambiata(nuovo);
}

void Mano::solleva(QWidget* pezzo, bool sollevato)
{
    if (!sollevato) {
        // The widget owns its effect: setting null deletes the shadow.
        pezzo->setGraphicsEffect(nullptr);
        pezzo->setAccessibleDescription(pezzo->property(ProprietaDescrizione).toString());
        return;
    }
    auto* ombra = new QGraphicsDropShadowEffect;
    // A height of 60 gives offset 6 and blur 12; below 30 the offset stays at 2.
    const qreal lato = std::max(2, pezzo->height() / 10);
    ombra->setOffset(lato, lato);
    ombra->setBlurRadius(2 * lato);
    ombra->setColor(QColor(0, 0, 0, 160));
    pezzo->setGraphicsEffect(ombra);
    // Saved before the line below overwrites it, for the lowering to restore.
    pezzo->setProperty(ProprietaDescrizione, pezzo->accessibleDescription());
    // Changing the description is what a screen reader hears.
    pezzo->setAccessibleDescription(QString::fromUtf8(DescrizioneInMano));
}

bool Trascinabile(const QWidget* controllo)
{
    return controllo->property(ProprietaTrascinabile).toBool();
}

void ImpostaTrascinabile(QWidget* controllo, bool trascinabile)
{
    controllo->setProperty(ProprietaTrascinabile, trascinabile);
    // Reading is enough: pezzo() empties the hand if its piece has just lost the property.
    if (!trascinabile)
        Mano::unica().pezzo();
}

QString EtichettaDi(const QWidget* controllo)
{
    return controllo->property(ProprietaEtichetta).toString();
}

void ImpostaEtichetta(QWidget* controllo, const QString& etichetta)
{
    controllo->setProperty(ProprietaEtichetta, etichetta);
}

QString DidascaliaDi(const QWidget* controllo)
{
    if (auto* bottone = qobject_cast<const QAbstractButton*>(controllo))
        return bottone->text();
    if (auto* etichetta = qobject_cast<const QLabel*>(controllo))
        return etichetta->text();
    return QString();
}

bool CasellaAperta(const QWidget* casella)
{
    return casella->acceptDrops() && casella->isEnabled() && casella->isVisible();
}

bool BloccataDaModale(const QWidget* controllo)
{
    QWidget* modale = QApplication::activeModalWidget();
    // Controls inside the modal window itself are not blocked.
    return modale && modale != controllo->window();
}

bool DaDitoOPenna(const QPointerEvent* evento)
{
    using Tipo = QInputDevice::DeviceType;
    const Tipo tipo = evento->deviceType();
    return tipo == Tipo::TouchScreen || tipo == Tipo::Stylus || tipo == Tipo::Airbrush;
}
