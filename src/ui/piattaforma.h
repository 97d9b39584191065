#pragma once

// Small calls whose work differs by platform; each platform has its own file.

// Asks the platform to report a held key's repeats as repeats, where it does
// not by itself (X11); a no-op elsewhere.
void RipetizioneRilevabile();
