#include "tastiera.h"

#include "fuoco.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

// The XKB header names a field "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <array>
#include <cstdlib>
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

// The keys the X server holds down now, by key code; none where the platform
// cannot tell (it is asked only when a release may have been lost).
std::optional<std::array<uint8_t, 32>> TastiGiu()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connessione = x11 ? x11->connection() : nullptr;
    if (!connessione)
        return std::nullopt;
    xcb_query_keymap_reply_t* risposta
        = xcb_query_keymap_reply(connessione, xcb_query_keymap(connessione), nullptr);
    if (!risposta)
        return std::nullopt;
    std::array<uint8_t, 32> tasti {};
    std::copy(std::begin(risposta->keys), std::end(risposta->keys), tasti.begin());
    std::free(risposta);
    return tasti;
}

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
        if (tipo == QEvent::ApplicationDeactivate) {
            // The releases of keys held now go to another program.
            tasti_.clear();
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
        const auto* tasto = static_cast<const QKeyEvent*>(evento);
        if (!TastoPremente(tasto->key()))
            return false;
        // Every key from the system reaches a window first, then the control
        // with the focus: a press is judged once, at the window.
        if (oggetto->isWindowType())
            return ripetuto(*tasto);
        if (tipo == QEvent::KeyPress && TastoInvio(tasto->key()) && !tasto->isAutoRepeat())
            return premi(qobject_cast<QAbstractButton*>(oggetto));
        return false;
    }

private:
    struct Stato {
        bool giu = false;
        std::optional<quint64> rilascio;
        quint32 codice = 0; // the platform's key code, to ask it whether the key is down
    };

    // The keys believed down are asked about where the platform can tell;
    // elsewhere they stay as they are, since repeats there are marked anyway.
    void risincronizza()
    {
        bool qualcuno = false;
        for (const Stato& stato : std::as_const(tasti_))
            qualcuno = qualcuno || (stato.giu && stato.codice);
        if (!qualcuno)
            return;
        const std::optional<std::array<uint8_t, 32>> giu = TastiGiu();
        if (!giu)
            return;
        for (Stato& stato : tasti_) {
            if (stato.giu && stato.codice && stato.codice < 256)
                stato.giu = ((*giu)[stato.codice / 8] >> (stato.codice % 8)) & 1;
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
        stato.codice = tasto.nativeScanCode();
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
