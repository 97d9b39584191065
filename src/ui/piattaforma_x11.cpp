#include "piattaforma.h"

#include <QGuiApplication>
#include <QKeyEvent>

// The XKB header names a field "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>

namespace {
xcb_connection_t* Connessione()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
} // namespace

// X11 sends a held key as pairs of release and press with one time stamp, and Qt
// marks them as repeats only when it finds both already queued, which a busy
// machine defeats. XKB's detectable auto-repeat asks the server, for this
// program's own connection, to send the repeated presses alone.
void RipetizioneRilevabile()
{
    xcb_connection_t* connessione = Connessione();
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

quint32 CodiceTasto(const QKeyEvent& evento)
{
    return evento.nativeScanCode();
}

std::optional<bool> TastoGiu(quint32 codice)
{
    xcb_connection_t* connessione = Connessione();
    if (!connessione)
        return std::nullopt;
    xcb_query_keymap_reply_t* mappa = xcb_query_keymap_reply(connessione, xcb_query_keymap(connessione), nullptr);
    if (!mappa)
        return std::nullopt;
    // One bit a key code, 256 of them.
    const bool giu = codice < 256 && ((mappa->keys[codice / 8] >> (codice % 8)) & 1);
    std::free(mappa);
    return giu;
}
