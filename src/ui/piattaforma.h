#pragma once

// Small calls whose work differs by platform; each platform has its own file.

// Asks the platform to report a held key's repeats as repeats, where it does
// not by itself (X11); a no-op elsewhere.
void RipetizioneRilevabile();

#include <QtGlobal>

#include <optional>

class QKeyEvent;

// The system's own code of the key of an event, by which it can be asked later
// whether the key is still down; 0 when the event has none (a test's key).
quint32 CodiceTasto(const QKeyEvent& evento);
// Whether the key of this code is held down now, asked of the system: a release
// that never reached the program is then found out. Nothing where the platform
// cannot tell.
std::optional<bool> TastoGiu(quint32 codice);
