#pragma once

#include <QtGlobal>

#include <random>

// Every random draw of the program goes through here, so a test can script them.
class Casuale {
public:
    virtual ~Casuale() = default;
    // Uniform in [0, 1).
    virtual double rnd() = 0;
    // Int(Rnd * n): 0 to n - 1.
    int intero(int n) { return int(rnd() * n); }
    // A whole number from 1 to n.
    int daUnoA(int n) { return intero(n) + 1; }
};

// The program's source: seeded once, from the clock unless a seed is given.
class CasualeOrologio final : public Casuale {
public:
    CasualeOrologio();
    explicit CasualeOrologio(quint64 seme)
        : motore_(seme)
    {
    }
    double rnd() override;

private:
    std::mt19937_64 motore_;
    std::uniform_real_distribution<double> uniforme_ { 0.0, 1.0 };
};
