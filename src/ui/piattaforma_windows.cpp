#include "piattaforma.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <windows.h>

// Windows marks a held key's repeated presses itself, and Qt reads the mark.
void RipetizioneRilevabile() { }

quint32 CodiceTasto(const QKeyEvent& evento)
{
    return evento.nativeVirtualKey();
}

std::optional<bool> TastoGiu(quint32 codice)
{
    // The offscreen platform of the tests has no keyboard of Windows to ask.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return std::nullopt;
    return codice < 256 && (GetAsyncKeyState(int(codice)) & 0x8000) != 0;
}
