#include "tastiera.h"

#include "piattaforma.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

#include <optional>

namespace {
bool Invio(int tasto)
{
    return tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
}

bool Premente(int tasto)
{
    return Invio(tasto) || tasto == Qt::Key_Space || tasto == Qt::Key_Select;
}

class FiltroTasti final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        if (tipo == QEvent::ApplicationDeactivate) {
            // The releases of keys held now go to another program.
            tasti_.clear();
            return false;
        }
        if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease)
            return false;
        const auto* tasto = static_cast<const QKeyEvent*>(evento);
        if (!Premente(tasto->key()))
            return false;
        // Every key from the system reaches a window first, then the control
        // with the focus: a press is judged once, at the window.
        if (oggetto->isWindowType())
            return ripetuto(*tasto);
        if (tipo == QEvent::KeyPress && Invio(tasto->key()) && !tasto->isAutoRepeat())
            return premi(qobject_cast<QAbstractButton*>(oggetto));
        return false;
    }

private:
    struct Stato {
        bool giu = false;
        std::optional<quint64> rilascio;
    };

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
        return ripetuta;
    }

    static bool premi(QAbstractButton* bottone)
    {
        if (!bottone)
            return false;
        // Qt's default buttons (those of the message boxes) take Enter themselves.
        if (auto* push = qobject_cast<QPushButton*>(bottone); push && (push->autoDefault() || push->isDefault()))
            return false;
        if (bottone->isEnabled())
            bottone->click();
        return true;
    }

    QHash<int, Stato> tasti_;
};
} // namespace

void InstallaTastiera()
{
    static QPointer<FiltroTasti> filtro;
    if (filtro || !qApp)
        return;
    filtro = new FiltroTasti(qApp);
    qApp->installEventFilter(filtro);
    RipetizioneRilevabile();
}
