#include "trascina.h"

#include "controlli.h"
#include "fuoco.h"
#include "tastieramano.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDropEvent>
#include <QIODevice>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace {
const char* const ProprietaEtichetta = "virgolandiaEtichetta";
const char* const ProprietaTrascinabile = "virgolandiaTrascinabile";
const char* const ProprietaTrascinatore = "virgolandiaTrascinatore";

// One hand for the whole program, as there is one mouse.
std::optional<Trascinato>& Mano()
{
    static std::optional<Trascinato> mano;
    return mano;
}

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
        if (oggetto != controllo_ || evento->type() != QEvent::MouseButtonPress || !controllo_->isEnabled()
            || !Trascinabile(controllo_))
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

namespace {
// Offers to assistive technology what the mouse does on our labels and on
// draggable controls; everything else keeps Qt's own interface.
class ControlloAccessibile final : public QAccessibleWidget {
public:
    ControlloAccessibile(QWidget* controllo, QAccessible::Role ruolo)
        : QAccessibleWidget(controllo, ruolo)
    {
    }

    QString text(QAccessible::Text tipo) const override
    {
        QString testo = QAccessibleWidget::text(tipo);
        // Digits are shown after a blank; the blank is not read.
        if (tipo == QAccessible::Name)
            testo = (testo.isEmpty() ? DidascaliaDi(widget()) : testo).trimmed();
        return testo;
    }

    QStringList actionNames() const override
    {
        QStringList azioni;
        if (auto* etichetta = qobject_cast<const Etichetta*>(widget())) {
            if (etichetta->cliccabile())
                azioni << pressAction();
            if (!etichetta->azioneDestra().isEmpty())
                azioni << etichetta->azioneDestra();
            if (etichetta->acceptDrops())
                azioni << AzionePosa;
        } else if (qobject_cast<const QAbstractButton*>(widget()) && !Trascinabile(widget())) {
            azioni << pressAction();
        }
        if (Trascinabile(widget()))
            azioni << AzionePrendi;
        return azioni;
    }

    void doAction(const QString& azione) override
    {
        QWidget* controllo = widget();
        if (!controllo->isEnabled() || !actionNames().contains(azione))
            return;
        // A message box on view blocks the screen behind it, for a screen reader as for the mouse.
        if (QWidget* modale = QApplication::activeModalWidget(); modale && modale != controllo->window())
            return;
        if (azione == AzionePrendi) {
            Prendi(controllo);
        } else if (auto* etichetta = qobject_cast<Etichetta*>(controllo)) {
            if (azione == AzionePosa)
                etichetta->posa();
            else if (azione == pressAction())
                emit etichetta->premuta(Qt::LeftButton);
            else
                emit etichetta->premuta(Qt::RightButton);
        } else if (auto* bottone = qobject_cast<QAbstractButton*>(controllo)) {
            bottone->click();
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* FabbricaAccessibile(const QString&, QObject* oggetto)
{
    auto* controllo = qobject_cast<QWidget*>(oggetto);
    if (!controllo)
        return nullptr;
    // Made for every control of these classes, draggable or not yet: Qt keeps the
    // first interface it makes for a control, often while it is being built.
    if (qobject_cast<Etichetta*>(controllo))
        return new ControlloAccessibile(controllo, QAccessible::StaticText);
    if (qobject_cast<Bottone*>(controllo))
        return new ControlloAccessibile(controllo, QAccessible::Button);
    return nullptr;
}
} // namespace

void InstallaFabbrica()
{
    static const bool installata = [] {
        QAccessible::installFactory(FabbricaAccessibile);
        return true;
    }();
    Q_UNUSED(installata);
}

void RendiTrascinabile(QWidget* controllo, const QString& etichetta)
{
    // Qt's own factory answers first for its own classes, which would hide "Prendi".
    Q_ASSERT_X(!QByteArray(controllo->metaObject()->className()).startsWith('Q'), "RendiTrascinabile",
        "draggable controls must be of the program's own classes (Etichetta, Bottone)");
    InstallaFabbrica();
    ImpostaEtichetta(controllo, etichetta);
    controllo->setProperty(ProprietaTrascinabile, true);
    // One filter a control, however often it is made draggable again.
    if (!controllo->property(ProprietaTrascinatore).toBool()) {
        controllo->setProperty(ProprietaTrascinatore, true);
        controllo->installEventFilter(new Trascinatore(controllo));
    }
    PezzoPerTastiera(controllo, true);
}

void FermaTrascinamento(QWidget* controllo)
{
    controllo->setProperty(ProprietaTrascinabile, false);
    PezzoPerTastiera(controllo, false);
}

bool Trascinabile(const QWidget* controllo)
{
    return controllo->property(ProprietaTrascinabile).toBool();
}

bool Prendi(QWidget* controllo)
{
    if (!Trascinabile(controllo) || !controllo->isEnabled())
        return false;
    Mano() = Trascinato { DidascaliaDi(controllo), EtichettaDi(controllo), controllo };
    ManoCambiata(controllo);
    return true;
}

std::optional<Trascinato> PezzoInMano()
{
    // A piece whose control is gone (its screen closed), or can no longer be
    // dragged, is dropped from the hand, as a mouse could not carry it either.
    if (Mano()) {
        auto* sorgente = qobject_cast<QWidget*>(Mano()->sorgente.data());
        if (!sorgente || !Trascinabile(sorgente)) {
            Mano().reset();
            ManoCambiata(nullptr);
        }
    }
    return Mano();
}

void SvuotaMano()
{
    Mano().reset();
    ManoCambiata(nullptr);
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
    InstallaFabbrica();
}

bool Etichetta::posa()
{
    const std::optional<Trascinato> pezzo = PezzoInMano();
    if (!acceptDrops() || !isEnabled() || !pezzo)
        return false;
    SvuotaMano();
    // A mouse drop enters the box before it lands.
    emit sorvolata(*pezzo);
    emit rilasciata(*pezzo);
    return true;
}

void Etichetta::impostaCliccabile(bool cliccabile)
{
    cliccabile_ = cliccabile;
    setFocusPolicy(cliccabile ? Qt::StrongFocus : Qt::NoFocus);
}

void Etichetta::mousePressEvent(QMouseEvent* evento)
{
    QLabel::mousePressEvent(evento);
    emit premuta(evento->button());
}

void Etichetta::keyPressEvent(QKeyEvent* evento)
{
    const int tasto = evento->key();
    if (!cliccabile_ || (tasto != Qt::Key_Space && tasto != Qt::Key_Return && tasto != Qt::Key_Enter)) {
        QLabel::keyPressEvent(evento);
        return;
    }
    // The left button's road, once a press however long the key is held.
    evento->accept();
    if (PressioneDiPremuta(evento))
        emit premuta(Qt::LeftButton);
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
