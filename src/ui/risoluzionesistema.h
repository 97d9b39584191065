#pragma once

#include "risoluzione.h"

// The display mode of the screen the program runs on, by the platform's means:
// on Windows the display settings (the mode is stored as the user's setting);
// on X11 a size the X server lists through RandR; other platforms (Wayland,
// offscreen) cannot change it and refuse.
class RisoluzioneSistema final : public Risoluzione {
public:
    int CambiaRisoluzione(int larghezza, int altezza) override;
};
