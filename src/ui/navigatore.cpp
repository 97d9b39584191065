#include "navigatore.h"

#include "accessibile.h"
#include "controlli.h"
#include "fuoco.h"
#include "schermata.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyleHints>
#include <QThread>
#include <QWindow>

#include <optional>

namespace {
// The deletion of a replaced screen, still to be put behind its successor's first frame.
class DopoIlFrame final : public QDeferredDeleteEvent {
};
} // namespace

// The program's one top-level window; the screen on view fills it.
class Finestra : public QWidget {
    Q_OBJECT
public:
    Finestra()
    {
        // A screen reader knows a window by its role: a plain widget is a filler, which
        // Qt never reports as activated and Orca never takes for the window in use.
        DichiaraAccessibile<Finestra>({ [](const QWidget*) { return QAccessible::Window; } });
        RinnovaAccessibile(this);
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_DeleteOnClose, false);
        setWindowIcon(IconaProgramma());
        setWindowTitle(QStringLiteral("Virgolandia"));
    }

    void mostraPiena()
    {
        // Without a window manager showMaximized() alone leaves a small window, so
        // the geometry of the whole screen is set first.
        if (QScreen* schermo = QGuiApplication::primaryScreen()) {
            setGeometry(schermo->geometry());
            // A change of display mode (the start screen may ask for one) resizes the screen.
            connect(
                schermo, &QScreen::geometryChanged, this, [this](const QRect& area) { setGeometry(area); });
        }
        showMaximized();
        if (QWindow* finestra = windowHandle())
            finestra->installEventFilter(this);
    }

    void cambia(Schermata* nuova)
    {
        // The pointer's next press may be the second half of the double click
        // that asked for this change: it belongs to the screen that went.
        pressioneDelCambio_ = ultimaPressione_;
        Schermata* vecchia = corrente_;
        corrente_ = nuova;
        nuova->setParent(this);
        nuova->setGeometry(rect());
        // A screen without a title of its own leaves the program's name.
        setWindowTitle(nuova->windowTitle().isEmpty() ? QStringLiteral("Virgolandia") : nuova->windowTitle());
        nuova->show();
        nuova->raise();
        if (vecchia) {
            vecchia->hide();
            // The old screen may be the one whose button asked for the change, so
            // it goes later: after the new one's first frame, which its deletion
            // would delay. The paint is queued at low priority, and first.
            vecchia->installEventFilter(this);
            QCoreApplication::postEvent(vecchia, new DopoIlFrame, Qt::LowEventPriority);
        }
    }

    Schermata* corrente() const { return corrente_; }

protected:
    // With nothing focused yet, Tab starts the screen's own reading order.
    bool focusNextPrevChild(bool avanti) override
    {
        return corrente_ ? SpostaFuoco(corrente_, avanti) : QWidget::focusNextPrevChild(avanti);
    }

    // Sees every mouse event of the window before the control under the pointer.
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // A replaced screen's deletion was queued behind the paint, but ahead of
        // what the paint queues: in an event loop, once more, behind that too, so
        // that the frame's own pass is over first. Asked for outside a loop, at once.
        if (oggetto != windowHandle()) {
            if (!dynamic_cast<DopoIlFrame*>(evento) || thread()->loopLevel() == 0)
                return false;
            QCoreApplication::postEvent(oggetto, new QDeferredDeleteEvent);
            return true;
        }
        switch (evento->type()) {
        case QEvent::Expose:
            if (!esposta_ && windowHandle() && windowHandle()->isExposed()) {
                esposta_ = true;
                // With no window manager (a kiosk) nothing else gives the window
                // the keyboard; asked after the first frame, which it does not delay.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (isVisible() && !isActiveWindow())
                            activateWindow();
                    },
                    Qt::QueuedConnection);
            }
            return QWidget::eventFilter(oggetto, evento);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            const Pressione questa { mouse->timestamp(), mouse->globalPosition().toPoint() };
            // Only the second half of a double click: soon after, and where the first was.
            if (!scarta_ && pressioneDelCambio_
                && questa.istante - pressioneDelCambio_->istante
                    < ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval())
                && (questa.punto - pressioneDelCambio_->punto).manhattanLength()
                    <= QGuiApplication::styleHints()->mouseDoubleClickDistance())
                scarta_ = true;
            if (!scarta_)
                ultimaPressione_ = questa;
            return scarta_;
        }
        case QEvent::MouseButtonRelease:
            if (scarta_ && static_cast<QMouseEvent*>(evento)->buttons() == Qt::NoButton) {
                scarta_ = false;
                return true;
            }
            return scarta_;
        default:
            return QWidget::eventFilter(oggetto, evento);
        }
    }

    void resizeEvent(QResizeEvent* evento) override
    {
        QWidget::resizeEvent(evento);
        Schermata::impostaDimensioneFinestra(size());
        if (corrente_)
            corrente_->setGeometry(rect());
    }

private:
    QPointer<Schermata> corrente_;
    struct Pressione {
        ulong istante;
        QPoint punto;
    };
    std::optional<Pressione> ultimaPressione_;
    std::optional<Pressione> pressioneDelCambio_;
    bool scarta_ = false; // a press taken away, until its release
    bool esposta_ = false;
};

Navigatore::Navigatore(std::function<void()> alTermine)
    : alTermine_(std::move(alTermine))
{
}

Navigatore::~Navigatore()
{
    delete finestra_.data();
}

bool Navigatore::vaiA(const QString& nome)
{
    // A change asked for while another is under way (from a box its screen opens
    // on activation) would leave that screen half shown: it is refused.
    if (inCambio_)
        return false;
    const QScopedValueRollback<bool> inCambio(inCambio_, true);
    Schermata* nuova = fabbrica_ ? fabbrica_(nome) : nullptr;
    if (!nuova)
        return false;
    const bool prima = finestra_.isNull();
    if (prima) {
        finestra_ = new Finestra;
    }
    finestra_->cambia(nuova);
    if (prima)
        finestra_->mostraPiena();
    nuova->attiva();
    // Keys and a screen reader work at once: the screen's first control in
    // reading order, unless the screen gave the focus to one of its own.
    if (nuova->isVisible()) {
        QWidget* fuoco = finestra_->focusWidget();
        if (!fuoco || !nuova->isAncestorOf(fuoco) || !fuoco->isVisible())
            FuocoAlPrimo(nuova);
    }
    return true;
}

void Navigatore::termina()
{
    if (finestra_) {
        finestra_->hide();
        finestra_->deleteLater();
        finestra_.clear();
    }
    if (alTermine_)
        alTermine_();
}

Schermata* Navigatore::corrente() const
{
    return finestra_ ? finestra_->corrente() : nullptr;
}

QWidget* Navigatore::finestra() const
{
    return finestra_.data();
}

#include "navigatore.moc"
