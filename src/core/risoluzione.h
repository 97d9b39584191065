#pragma once

// Changes the display mode, the one setting of the system the program touches.
class Risoluzione {
public:
    // The outcomes, as the platform reports them.
    static constexpr int Cambiata = 0;
    static constexpr int DaRiavviare = 1;
    static constexpr int Rifiutata = -2;

    virtual ~Risoluzione() = default;
    // Cambiata, DaRiavviare, or a negative code when the mode was not changed.
    virtual int CambiaRisoluzione(int larghezza, int altezza) = 0;
};

// A display whose mode cannot be changed.
class RisoluzioneFissa final : public Risoluzione {
public:
    int CambiaRisoluzione(int, int) override { return Rifiutata; }
};
