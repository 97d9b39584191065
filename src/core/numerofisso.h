#pragma once

#include <QtGlobal>

#include <compare>

// A signed count of ten-thousandths: every task value and typed answer is held
// in it so that decimal sums and equality are exact.
class NumeroFisso {
public:
    static constexpr qint64 Scala = 10000;

    constexpr NumeroFisso() = default;

    static constexpr NumeroFisso daIntero(qint64 n) { return NumeroFisso(n * Scala); }
    static constexpr NumeroFisso daDecimillesimi(qint64 c) { return NumeroFisso(c); }
    static constexpr NumeroFisso daMillesimi(qint64 m) { return NumeroFisso(m * 10); }
    // The value times 10 000, rounded to the nearest integer, halves to even.
    static NumeroFisso daDouble(double valore);

    constexpr qint64 decimillesimi() const { return conteggio_; }
    double aDouble() const { return double(conteggio_) / double(Scala); }

    // The greatest whole number not above the value.
    NumeroFisso parteIntera() const;
    bool intero() const { return conteggio_ % Scala == 0; }

    constexpr NumeroFisso operator+(NumeroFisso altro) const
    {
        return NumeroFisso(conteggio_ + altro.conteggio_);
    }
    constexpr NumeroFisso operator-(NumeroFisso altro) const
    {
        return NumeroFisso(conteggio_ - altro.conteggio_);
    }
    constexpr NumeroFisso operator*(qint16 fattore) const { return NumeroFisso(conteggio_ * fattore); }
    constexpr auto operator<=>(const NumeroFisso&) const = default;

private:
    constexpr explicit NumeroFisso(qint64 conteggio)
        : conteggio_(conteggio)
    {
    }
    qint64 conteggio_ = 0;
};
