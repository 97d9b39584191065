#include "trascina.h"

#include "tastieramano.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

namespace {
enum class Fase { Ferma, Premuta, Sollevata, Annullata };

// The one pointer drag of the program. From the press on a piece to the release
// it watches the application's events: the moves and the release wherever they
// land, Escape, a second touch point, the window blocked or left, the piece
// hidden or disabled. It needs nothing from the platform but mouse events.
// It filters each piece's own events too, for the press that starts a drag: what
// the application's filter lets through during a drag comes to it again there.
class Trascinamento final : public QObject {
public:
    // Made with the first piece, so that none exists before.
    static Trascinamento* unico(bool crea)
    {
        static QPointer<Trascinamento> istanza;
        if (!istanza && crea)
            istanza = new Trascinamento(qApp);
        return istanza;
    }

    bool sollevato() const { return fase_ == Fase::Sollevata; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (fase_ == Fase::Ferma)
            return oggetto->isWidgetType() && premutoSuPezzo(static_cast<QWidget*>(oggetto), evento);
        if (!sorgente_ && fase_ != Fase::Annullata)
            annulla();
        // The window's own mouse events come again through the widget under the pointer.
        auto* mouse = oggetto->isWidgetType() ? dynamic_cast<QMouseEvent*>(evento) : nullptr;
        switch (evento->type()) {
        case QEvent::MouseMove:
            if (!mouse)
                return false;
            if (!(mouse->buttons() & Qt::LeftButton)) {
                // The release went elsewhere (another program took the pointer).
                annulla();
                termina();
                return false;
            }
            muovi(mouse->globalPosition());
            return true;
        case QEvent::MouseButtonRelease:
            if (!mouse)
                return false;
            if (mouse->button() == Qt::LeftButton) {
                if (fase_ == Fase::Sollevata)
                    rilascia(mouse->globalPosition());
                termina();
            }
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!mouse)
                return false;
            if (mouse->buttons() == mouse->button()) {
                // The release of the last drag never came: this press starts afresh.
                termina();
                return false;
            }
            // Another button during a drag puts the piece back.
            annulla();
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(evento)->key() != Qt::Key_Escape || fase_ == Fase::Annullata)
                return false;
            annulla();
            return true;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
            // A palm or a second finger: no second drag, and this one ends.
            if (static_cast<QTouchEvent*>(evento)->pointCount() > 1)
                annulla();
            return false;
        case QEvent::WindowBlocked:
            if (sorgente_ && oggetto == sorgente_->window())
                annulla();
            return false;
        case QEvent::Hide:
        case QEvent::EnabledChange:
            // The screen changing, the piece used up: what is carried is gone. A
            // hidden or disabled parent tells its children too.
            if (sorgente_ && (!sorgente_->isVisible() || !sorgente_->isEnabled()))
                annulla();
            return false;
        default:
            return false;
        }
    }

private:
    explicit Trascinamento(QObject* parent)
        : QObject(parent)
    {
        // Someone else changed the hand (a new task, an accessibility action):
        // the carried piece is no longer the one in it.
        connect(&Mano::unica(), &Mano::cambiata, this, [this](QWidget* pezzo) {
            if (fase_ == Fase::Sollevata && pezzo != sorgente_)
                annulla();
        });
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* fuoco) {
            const QWindow* mia = sorgente_ ? sorgente_->window()->windowHandle() : nullptr;
            if (fuoco != mia && (fuoco || focoAllaPresa_))
                annulla();
        });
    }

    // A left press on a piece, which may lift it; the second press of a quick
    // double tap comes as a double click only.
    bool premutoSuPezzo(QWidget* controllo, QEvent* evento)
    {
        const bool premuto
            = evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick;
        if (!premuto || !controllo->isEnabled() || !Trascinabile(controllo))
            return false;
        auto* pressione = static_cast<QMouseEvent*>(evento);
        if (pressione->button() != Qt::LeftButton)
            return false;
        if (BloccataDaModale(controllo))
            return true;
        termina();
        fase_ = Fase::Premuta;
        sorgente_ = controllo;
        partenza_ = pressione->globalPosition();
        dito_ = DaDitoOPenna(pressione);
        presa_ = pressione->position().toPoint();
        QWindow* finestra = controllo->window()->windowHandle();
        focoAllaPresa_ = finestra && QGuiApplication::focusWindow() == finestra;
        qApp->installEventFilter(this);
        return true;
    }

    void muovi(QPointF globale)
    {
        if (fase_ == Fase::Premuta
            && (globale - partenza_).manhattanLength() >= QApplication::startDragDistance())
            solleva();
        if (fase_ == Fase::Sollevata)
            copia_->move(copia_->parentWidget()->mapFromGlobal(globale).toPoint() - presa_);
    }

    void solleva()
    {
        if (!sorgente_->isVisible() || !Mano::unica().prendi(sorgente_)) {
            annulla();
            return;
        }
        // The picture of the piece, above every control of the window, at the
        // canvas's scale as the piece itself is, and invisible to the pointer.
        const QPixmap figura = sorgente_->grab();
        copia_ = new QLabel(sorgente_->window());
        copia_->setObjectName(QStringLiteral("CopiaSollevata"));
        copia_->setAttribute(Qt::WA_TransparentForMouseEvents);
        copia_->setPixmap(figura);
        copia_->resize(figura.deviceIndependentSize().toSize());
        if (dito_) {
            // Above the finger or the pen, which would hide the digit.
            presa_ = { copia_->width() / 2, copia_->height() + copia_->height() / 4 };
        }
        fase_ = Fase::Sollevata;
        copia_->raise();
        copia_->show();
    }

    void rilascia(QPointF globale)
    {
        muovi(globale);
        QWidget* finestra = sorgente_->window();
        // Where the pupil sees the piece: a mouse's copy lies under the pointer,
        // a finger's above it, on the box it covers most.
        const QRect copia = copia_ ? copia_->geometry() : QRect();
        const bool sottoIlPuntatore = copia.contains(finestra->mapFromGlobal(globale).toPoint());
        Etichetta* casella = sottoIlPuntatore || copia.isEmpty() ? CasellaDiRilascio(finestra, globale)
                                                                 : CasellaSottoCopia(finestra, copia);
        const bool nostro = nostroInMano();
        fase_ = Fase::Annullata;
        delete copia_;
        if (!nostro)
            return;
        if (!casella || !casella->posa())
            Mano::unica().rimetti();
    }

    // The piece goes back: no copy, nothing in the hand; the pointer still down
    // is ignored until it is let go.
    void annulla()
    {
        if (fase_ == Fase::Ferma || fase_ == Fase::Annullata)
            return;
        const bool nostro = fase_ == Fase::Sollevata && nostroInMano();
        fase_ = Fase::Annullata;
        delete copia_;
        if (nostro)
            Mano::unica().rimetti();
    }

    bool nostroInMano() const
    {
        const std::optional<Trascinato> pezzo = Mano::unica().pezzo();
        return pezzo && pezzo->sorgente == sorgente_.data();
    }

    void termina()
    {
        annulla();
        fase_ = Fase::Ferma;
        sorgente_ = nullptr;
        qApp->removeEventFilter(this);
    }

    Fase fase_ = Fase::Ferma;
    QPointer<QWidget> sorgente_;
    QPointer<QLabel> copia_;
    QPointF partenza_;
    QPoint presa_;
    bool dito_ = false;
    bool focoAllaPresa_ = false;
};

} // namespace

bool PezzoSollevato()
{
    const Trascinamento* trascinamento = Trascinamento::unico(false);
    return trascinamento && trascinamento->sollevato();
}

Etichetta* CasellaDiRilascio(const QWidget* finestra, QPointF globale)
{
    // As a platform drop finds its target: the control under the point, or the
    // nearest of its parents that takes drops.
    QWidget* sotto = finestra->childAt(finestra->mapFromGlobal(globale).toPoint());
    while (sotto && sotto != finestra && !sotto->acceptDrops())
        sotto = sotto->parentWidget();
    auto* casella = qobject_cast<Etichetta*>(sotto);
    return casella && casella->acceptDrops() && casella->isEnabled() ? casella : nullptr;
}

Etichetta* CasellaSottoCopia(const QWidget* finestra, QRect copia)
{
    Etichetta* migliore = nullptr;
    qint64 areaMigliore = 0;
    for (QWidget* casella : CaselleAperte(finestra)) {
        const QRect comune = copia.intersected(QRect(casella->mapTo(finestra, QPoint()), casella->size()));
        const qint64 area = comune.isEmpty() ? 0 : qint64(comune.width()) * comune.height();
        if (area > areaMigliore) {
            migliore = static_cast<Etichetta*>(casella);
            areaMigliore = area;
        }
    }
    return migliore;
}

void RendiTrascinabile(QWidget* controllo, const QString& etichetta)
{
    // Qt's own interfaces answer for its own classes, which would hide "Prendi".
    Q_ASSERT_X(!QByteArray(controllo->metaObject()->className()).startsWith('Q'), "RendiTrascinabile",
        "draggable controls must be of the program's own classes (Etichetta, Bottone)");
    ImpostaEtichetta(controllo, etichetta);
    ImpostaTrascinabile(controllo, true);
    // Installed again, a filter keeps its one place.
    controllo->installEventFilter(Trascinamento::unico(true));
    PezzoPerTastiera(controllo, true);
}

void FermaTrascinamento(QWidget* controllo)
{
    ImpostaTrascinabile(controllo, false);
    PezzoPerTastiera(controllo, false);
}
