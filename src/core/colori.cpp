/*
 * Draws a background from the table and picks black or white text by contrast ratio, itself built
 * on luminance.
 */
#include "colori.h"

#include "casuale.h"

#include <algorithm>
#include <cmath>

quint32 ColoreCasuale(Casuale& casuale)
{
    return TabellaColori[std::size_t(casuale.intero(int(TabellaColori.size())))];
}

namespace {
constexpr quint32 Nero = 0x00000000;
constexpr quint32 Bianco = 0x00FFFFFF;

double Canale(quint32 valore)
{
    const double c = double(valore & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
} // namespace

double Luminanza(quint32 bgr)
{
    // Red is the low byte, so 0x000000FF gives 0.2126.
    return 0.2126 * Canale(bgr) + 0.7152 * Canale(bgr >> 8) + 0.0722 * Canale(bgr >> 16);
}

double Contrasto(quint32 bgr1, quint32 bgr2)
{
    const double a = Luminanza(bgr1);
    const double b = Luminanza(bgr2);
    // Adding 0.05 avoids dividing by black's zero luminance: white against black gives 1.05 / 0.05
    // = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

quint32 TestoSu(quint32 sfondo)
{
    return Contrasto(Nero, sfondo) >= Contrasto(Bianco, sfondo) ? Nero : Bianco;
}
