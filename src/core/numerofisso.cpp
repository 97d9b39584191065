#include "numerofisso.h"

#include <cmath>
#include <limits>

NumeroFisso NumeroFisso::daDouble(double valore)
{
    // nearbyint honours the current rounding mode, which by default sends halves to even.
    const double conteggio = std::nearbyint(valore * double(Scala));
    // Converting a double outside the range of qint64 is undefined: clamp it, and read NaN as zero.
    constexpr double Limite = 9223372036854775808.0; // 2^63
    if (std::isnan(conteggio))
        return NumeroFisso();
    if (conteggio >= Limite)
        return NumeroFisso(std::numeric_limits<qint64>::max());
    if (conteggio < -Limite)
        return NumeroFisso(std::numeric_limits<qint64>::min());
    return NumeroFisso(qint64(conteggio));
}

NumeroFisso NumeroFisso::parteIntera() const
{
    // C++ division truncates toward zero; step down once for negatives with a remainder.
    qint64 interi = conteggio_ / Scala;
    if (conteggio_ % Scala < 0) {
        // Below the smallest representable whole number the floor does not fit: keep that number.
        if (interi > std::numeric_limits<qint64>::min() / Scala)
            --interi;
    }
    return daIntero(interi);
}
