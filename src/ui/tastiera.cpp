#include "tastiera.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

// The XKB header names a field "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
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

// X11 sends a held key as pairs of release and press with one time stamp, and Qt
// marks them as repeats only when it finds both already queued, which a busy
// machine defeats. XKB's detectable auto-repeat asks the server, for this
// program's own connection, to send the repeated presses alone.
void RipetizioneRilevabile()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connessione = x11 ? x11->connection() : nullptr;
    if (!connessione)
        return;
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connessione, &xcb_xkb_id);
    if (!xkb || !xkb->present)
        return;
    constexpr uint32_t Rilevabile = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    std::free(xcb_xkb_per_client_flags_reply(connessione,
        xcb_xkb_per_client_flags(connessione, XCB_XKB_ID_USE_CORE_KBD, Rilevabile, Rilevabile, 0, 0, 0),
        nullptr));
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
