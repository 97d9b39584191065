#pragma once

#include <cstddef>

// The feedback sounds; the caller decides whether sounds are on.
class Suoni {
public:
    virtual ~Suoni() = default;
    // One of the four right-answer sounds, 1 to 4.
    virtual void esatto(int quale) = 0;
    virtual void errato() = 0;
};

// What the sound module gives: the five files, played by number.
class LettoreSuoni : public Suoni {
public:
    // File 0 to 4 (si1 to si4, no); false when it is missing and was skipped.
    virtual bool suona(std::size_t indice) = 0;
    void esatto(int quale) override
    {
        if (quale >= 1 && quale <= 4)
            suona(std::size_t(quale - 1));
    }
    void errato() override { suona(4); }
};
