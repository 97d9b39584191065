#include "tastiera.h"

#include "fuoco.h"
#include "piattaforma.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include <optional>

bool TastoInvio(int tasto)
{
    return tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
}

bool TastoPremente(int tasto)
{
    return TastoInvio(tasto) || tasto == Qt::Key_Space || tasto == Qt::Key_Select;
}

bool PressioneDiPremuta(const QKeyEvent* evento)
{
    return evento->type() == QEvent::KeyPress && !evento->isAutoRepeat()
        && !(evento->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) && TastoPremente(evento->key());
}

namespace {
ManoDaTastiera manoAffidata = nullptr;

class FiltroTasti final : public QObject {
public:
    explicit FiltroTasti(QObject* parent)
        : QObject(parent)
    {
        // A key's release goes to the window with the keyboard; when another
        // window takes it, the release may never come here.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { risincronizza(); });
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        if (tipo == QEvent::Expose && !ripetizioneChiesta_) {
            // A round trip to the window system: asked once the first window is
            // on view, after its first frame, which it would otherwise delay.
            ripetizioneChiesta_ = true;
            QMetaObject::invokeMethod(this, &RipetizioneRilevabile, Qt::QueuedConnection);
            return false;
        }
        if (tipo == QEvent::ApplicationDeactivate) {
            // The releases of keys held now go to another program.
            tasti_.clear();
            premuti_.clear();
            return false;
        }
        // Qt drops the keys sent to a window a message box blocks, releases
        // included: a key that opened or closed a box may be up already.
        if (tipo == QEvent::WindowBlocked || tipo == QEvent::WindowUnblocked) {
            risincronizza();
            return false;
        }
        if (tipo == QEvent::MouseButtonPress || tipo == QEvent::TouchBegin || tipo == QEvent::TabletPress) {
            UsoTastiera(false);
            return false;
        }
        if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease)
            return false;
        if (tipo == QEvent::KeyPress)
            UsoTastiera(true);
        auto* tasto = static_cast<QKeyEvent*>(evento);
        const bool premente = TastoPremente(tasto->key());
        if (tipo == QEvent::KeyRelease && !tasto->isAutoRepeat())
            premuti_.removeAll(tasto->key());
        // Every key from the system reaches a window first, then the control
        // with the focus: a press is judged once, at the window.
        if (oggetto->isWindowType())
            return premente && ripetuto(*tasto);
        if (tipo == QEvent::KeyRelease)
            return false;
        // The hand first, at the key's first stop: an ignored key also visits the parents.
        auto* controllo = qobject_cast<QWidget*>(oggetto);
        if (controllo && tasto->key() == Qt::Key_F10 && !tasto->modifiers())
            return tasto->isAutoRepeat() || apriBarra(controllo);
        if (controllo && controllo == QApplication::focusWidget()) {
            const bool nuova = premente && primaPressione(*tasto);
            if (manoAffidata && manoAffidata(controllo, tasto, nuova))
                return true;
        }
        if (premente && TastoInvio(tasto->key()) && !tasto->isAutoRepeat())
            return premi(qobject_cast<QAbstractButton*>(oggetto));
        return false;
    }

private:
    struct Stato {
        bool giu = false;
        quint64 rilascio = 0;
        quint32 codice = 0; // the platform's key code, to ask it whether the key is down
    };

    // The keys believed down are asked about where the platform can tell;
    // elsewhere they stay as they are, since repeats there are marked anyway.
    void risincronizza()
    {
        for (Stato& stato : tasti_) {
            if (const std::optional<bool> giu
                = stato.giu && stato.codice ? TastoGiu(stato.codice) : std::nullopt)
                stato.giu = *giu;
        }
    }

    // Whether a press repeats a key already held: marked so, come while the key
    // is down (no release in between), or come with the time of the release just
    // before it. A repeat never reaches the program's controls.
    bool ripetuto(const QKeyEvent& tasto)
    {
        Stato& stato = tasti_[tasto.key()];
        const quint64 ora = tasto.timestamp();
        if (tasto.type() == QEvent::KeyRelease) {
            stato.giu = false;
            stato.rilascio = ora;
            return false;
        }
        const bool ripetuta = tasto.isAutoRepeat() || stato.giu || (ora != 0 && stato.rilascio == ora);
        stato.giu = true;
        stato.codice = CodiceTasto(tasto);
        return ripetuta;
    }

    // Space and Enter together, or held down, are one press.
    bool primaPressione(const QKeyEvent& tasto)
    {
        if (tasto.isAutoRepeat())
            return false;
        // A key pressed again without its release seen: only another key held counts.
        premuti_.removeAll(tasto.key());
        const bool altroGiu = !premuti_.isEmpty();
        premuti_ << tasto.key();
        return !altroGiu;
    }

    // F10 reaches the menu bar, as Alt does (then the arrows, Enter and Escape):
    // the bar's own Alt navigation, fed an Alt pressed and released alone.
    static bool apriBarra(QWidget* controllo)
    {
        for (QMenuBar* barra : controllo->window()->findChildren<QMenuBar*>()) {
            if (!barra->isVisible() || barra->actions().isEmpty())
                continue;
            QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
            QCoreApplication::sendEvent(controllo, &premuto);
            QKeyEvent rilasciato(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
            QCoreApplication::sendEvent(controllo, &rilasciato);
            return true;
        }
        return false;
    }

    static bool premi(QAbstractButton* bottone)
    {
        if (!bottone)
            return false;
        // Qt's default buttons (those of the message boxes) take Enter themselves.
        if (auto* push = qobject_cast<QPushButton*>(bottone);
            push && (push->autoDefault() || push->isDefault()))
            return false;
        if (bottone->isEnabled())
            bottone->click();
        return true;
    }

    QHash<int, Stato> tasti_;
    // The keys that press held on the control with the focus.
    QList<int> premuti_;
    bool ripetizioneChiesta_ = false;
};
} // namespace

void InstallaTastiera()
{
    static QPointer<FiltroTasti> filtro;
    if (filtro || !qApp)
        return;
    filtro = new FiltroTasti(qApp);
    qApp->installEventFilter(filtro);
}

void AffidaTastiAllaMano(ManoDaTastiera mano)
{
    manoAffidata = mano;
}
