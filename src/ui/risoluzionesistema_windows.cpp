#include "risoluzionesistema.h"

#include <QGuiApplication>

#include <windows.h>

int RisoluzioneSistema::CambiaRisoluzione(int larghezza, int altezza)
{
    // Only a program on the real Windows desktop may change its mode: the
    // offscreen platform of the tests must leave the machine's display alone.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return Rifiutata;

    // The record keeps what the last listed mode wrote into it; only the size
    // is asked for, so depth and refresh rate stay the display's own.
    DEVMODEA modo {};
    modo.dmSize = sizeof(modo);
    for (DWORD numero = 0; EnumDisplaySettingsA(nullptr, numero, &modo); ++numero) {
    }
    modo.dmSize = sizeof(modo);
    modo.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    modo.dmPelsWidth = DWORD(larghezza);
    modo.dmPelsHeight = DWORD(altezza);
    return int(ChangeDisplaySettingsA(&modo, CDS_UPDATEREGISTRY));
}
