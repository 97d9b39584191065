#include "navigatore.h"

#include "controlli.h"
#include "fuoco.h"
#include "schermata.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

// The program's one top-level window; the screen on view fills it.
class Finestra : public QWidget {
public:
    Finestra()
    {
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
    }

    void cambia(Schermata* nuova)
    {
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
            // The old screen may be the one whose button asked for the change.
            vecchia->deleteLater();
        }
    }

    Schermata* corrente() const { return corrente_; }

protected:
    // With nothing focused yet, Tab starts the screen's own reading order.
    bool focusNextPrevChild(bool avanti) override
    {
        return corrente_ ? SpostaFuoco(corrente_, avanti) : QWidget::focusNextPrevChild(avanti);
    }

    void resizeEvent(QResizeEvent* evento) override
    {
        QWidget::resizeEvent(evento);
        if (corrente_)
            corrente_->setGeometry(rect());
    }

private:
    QPointer<Schermata> corrente_;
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
    Schermata* nuova = fabbrica_ ? fabbrica_(nome) : nullptr;
    if (!nuova)
        return false;
    const bool prima = finestra_.isNull();
    if (prima)
        finestra_ = new Finestra;
    finestra_->cambia(nuova);
    if (prima)
        finestra_->mostraPiena();
    nuova->attiva();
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
