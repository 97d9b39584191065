#pragma once

// A keyboard of the test's own on the X server: it holds Return down and lets it
// go through XTEST, and sets a quick auto-repeat, so that the server repeats the
// key as it does for a pupil's finger. Kept apart: Xlib's macros clash with Qt's names.
class TastieraX {
public:
    TastieraX();
    ~TastieraX();
    TastieraX(const TastieraX&) = delete;
    TastieraX& operator=(const TastieraX&) = delete;

    bool pronta() const;
    void invio(bool giu);

private:
    struct Dati;
    Dati* dati_;
};
