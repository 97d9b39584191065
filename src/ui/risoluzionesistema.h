#pragma once

#include "risoluzione.h"

// The display mode of the screen the program runs on. On X11 the mode is chosen
// among the sizes the X server lists through RandR; other platforms (Wayland,
// offscreen) cannot change it and refuse.
class RisoluzioneSistema final : public Risoluzione {
public:
    int CambiaRisoluzione(int larghezza, int altezza) override;
};
