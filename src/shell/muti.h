#pragma once

#include "messaggi.h"
#include "suoni.h"

// Services that say and play nothing, for the programs built beside the game
// (the gallery, the benchmarks, the listening tool): a picture or a timing
// must never wait on a message box, nor a screen reader talk over a sound.
class MessaggiMuti final : public Messaggi {
public:
    void informa(const QString&, const QString&, Icona) override { }
    bool chiedi(const QString&, const QString&) override { return false; }
};

class SuoniMuti final : public Suoni {
public:
    void esatto(int) override { }
    void errato() override { }
};
