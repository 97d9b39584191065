#include "trascina.h"

#include <QAbstractButton>
#include <QDataStream>
#include <QDrag>
#include <QDropEvent>
#include <QIODevice>
#include <QMimeData>
#include <QMouseEvent>

namespace {
const char* const ProprietaEtichetta = "virgolandiaEtichetta";

QString DidascaliaDi(const QWidget* controllo)
{
    if (auto* bottone = qobject_cast<const QAbstractButton*>(controllo))
        return bottone->text();
    if (auto* etichetta = qobject_cast<const QLabel*>(controllo))
        return etichetta->text();
    return QString();
}

// Starts the drag on the press itself, as the program's controls always have.
class Trascinatore final : public QObject {
public:
    explicit Trascinatore(QWidget* controllo)
        : QObject(controllo)
        , controllo_(controllo)
    {
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto != controllo_ || evento->type() != QEvent::MouseButtonPress || !controllo_->isEnabled())
            return false;
        if (static_cast<QMouseEvent*>(evento)->button() != Qt::LeftButton)
            return false;
        auto* trascinamento = new QDrag(controllo_);
        trascinamento->setMimeData(CreaDatiTrascinamento(DidascaliaDi(controllo_), EtichettaDi(controllo_)));
        trascinamento->setPixmap(controllo_->grab());
        trascinamento->setHotSpot(static_cast<QMouseEvent*>(evento)->position().toPoint());
        trascinamento->exec(Qt::MoveAction);
        return true;
    }

private:
    QWidget* controllo_;
};
} // namespace

QMimeData* CreaDatiTrascinamento(const QString& didascalia, const QString& etichetta)
{
    QByteArray byte;
    QDataStream flusso(&byte, QIODevice::WriteOnly);
    flusso << didascalia << etichetta;
    auto* dati = new QMimeData;
    dati->setData(TipoTrascinamento, byte);
    return dati;
}

std::optional<Trascinato> LeggiDatiTrascinamento(const QMimeData* dati, QObject* sorgente)
{
    if (!dati || !dati->hasFormat(TipoTrascinamento))
        return std::nullopt;
    QDataStream flusso(dati->data(TipoTrascinamento));
    Trascinato trascinato;
    flusso >> trascinato.didascalia >> trascinato.etichetta;
    if (flusso.status() != QDataStream::Ok)
        return std::nullopt;
    trascinato.sorgente = sorgente;
    return trascinato;
}

void RendiTrascinabile(QWidget* controllo, const QString& etichetta)
{
    ImpostaEtichetta(controllo, etichetta);
    controllo->installEventFilter(new Trascinatore(controllo));
}

QString EtichettaDi(const QWidget* controllo)
{
    return controllo->property(ProprietaEtichetta).toString();
}

void ImpostaEtichetta(QWidget* controllo, const QString& etichetta)
{
    controllo->setProperty(ProprietaEtichetta, etichetta);
}

Etichetta::Etichetta(const QString& testo, QWidget* parent)
    : QLabel(testo, parent)
{
}

void Etichetta::mousePressEvent(QMouseEvent* evento)
{
    QLabel::mousePressEvent(evento);
    emit premuta(evento->button());
}

void Etichetta::dragEnterEvent(QDragEnterEvent* evento)
{
    if (auto trascinato = LeggiDatiTrascinamento(evento->mimeData(), evento->source())) {
        evento->acceptProposedAction();
        emit sorvolata(*trascinato);
    }
}

void Etichetta::dragMoveEvent(QDragMoveEvent* evento)
{
    if (LeggiDatiTrascinamento(evento->mimeData(), evento->source()))
        evento->acceptProposedAction();
}

void Etichetta::dropEvent(QDropEvent* evento)
{
    if (auto trascinato = LeggiDatiTrascinamento(evento->mimeData(), evento->source())) {
        evento->acceptProposedAction();
        emit rilasciata(*trascinato);
    }
}
