#include "piattaforma.h"

// Windows marks a held key's repeated presses itself, and Qt reads the mark.
void RipetizioneRilevabile() { }
