/*
 * Switches the X display to a requested pixel size through RandR, on the connection Qt already
 * holds. The steps depend on each other: root window, version exchange, list of sizes, then the
 * change by index into that list. Each reply is waited for, and a missing one ends in a refusal
 * with the mode unchanged.
 */
#include "risoluzionesistema.h"

#include <QGuiApplication>

#include <xcb/randr.h>

#include <cstdlib>
#include <memory>

namespace {
// XCB replies are malloc'd and owned by the caller, so they need free(), not delete; every early
// return releases them.
struct Libera {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Risposta = std::unique_ptr<T, Libera>;

int CambiaSuX11(xcb_connection_t* connessione, int larghezza, int altezza)
{
    const xcb_setup_t* impianto = xcb_get_setup(connessione);
    const xcb_screen_iterator_t schermi = xcb_setup_roots_iterator(impianto);
    if (!schermi.rem)
        return Risoluzione::Rifiutata;
    const xcb_window_t radice = schermi.data->root;

    // RandR expects a client to announce its version before other requests; the numbers answered
    // are not read.
    const Risposta<xcb_randr_query_version_reply_t> versione(
        xcb_randr_query_version_reply(connessione, xcb_randr_query_version(connessione, 1, 1), nullptr));
    if (!versione)
        return Risoluzione::Rifiutata;

    // The sizes the server offers: the list of modes of this display.
    const Risposta<xcb_randr_get_screen_info_reply_t> info(xcb_randr_get_screen_info_reply(
        connessione, xcb_randr_get_screen_info(connessione, radice), nullptr));
    if (!info)
        return Risoluzione::Rifiutata;
    const xcb_randr_screen_size_t* misure = xcb_randr_get_screen_info_sizes(info.get());
    const int quante = xcb_randr_get_screen_info_sizes_length(info.get());
    int scelta = -1;
    for (int i = 0; i < quante; ++i) {
        // Exact match only: with 1920x1080 and 800x600 listed, asking for 800x600 gives index 1,
        // and 800x601 is refused.
        if (misure[i].width == larghezza && misure[i].height == altezza) {
            scelta = i;
            break;
        }
    }
    if (scelta < 0)
        return Risoluzione::Rifiutata;

    // The timestamp ties the index to the list just read, and the current rotation is kept.
    const Risposta<xcb_randr_set_screen_config_reply_t> esito(xcb_randr_set_screen_config_reply(connessione,
        xcb_randr_set_screen_config(connessione, radice, XCB_CURRENT_TIME, info->config_timestamp,
            uint16_t(scelta), info->rotation, 0),
        nullptr));
    if (!esito || esito->status != XCB_RANDR_SET_CONFIG_SUCCESS)
        return Risoluzione::Rifiutata;
    return Risoluzione::Cambiata;
}
} // namespace

int RisoluzioneSistema::CambiaRisoluzione(int larghezza, int altezza)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connessione = x11 ? x11->connection() : nullptr;
    if (!connessione)
        return Rifiutata;
    return CambiaSuX11(connessione, larghezza, altezza);
}
