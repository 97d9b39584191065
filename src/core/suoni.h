#pragma once

// The feedback sounds; the caller decides whether sounds are on.
class Suoni {
public:
    virtual ~Suoni() = default;
    // One of the four right-answer sounds, 1 to 4.
    virtual void esatto(int quale) = 0;
    virtual void errato() = 0;
};
