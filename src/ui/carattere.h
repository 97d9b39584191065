#pragma once

#include <QFont>

// A design font: family, size in points at 96 dpi, bold or not.
struct Carattere {
    const char* famiglia;
    double punti;
    bool grassetto = true;

    // The font at a scale of the 800 x 600 design; sized in pixels so that
    // text keeps its place among controls placed in twips on any screen.
    QFont aScala(double scala) const;
};

namespace Caratteri {
inline constexpr Carattere Modulo { "MS Sans Serif", 8.25 };
inline constexpr Carattere BarraMenu { "MS Sans Serif", 8.25, false };
inline constexpr Carattere Arial12 { "Arial", 12 };
inline constexpr Carattere Arial14 { "Arial", 14.25 };
inline constexpr Carattere Arial15 { "Arial", 15.75 };
inline constexpr Carattere Arial18 { "Arial", 18 };
inline constexpr Carattere Arial36 { "Arial", 36 };
inline constexpr Carattere Arial48 { "Arial", 48 };
inline constexpr Carattere Arial72 { "Arial", 72 };
inline constexpr Carattere Comic14 { "Comic Sans MS", 14.25 };
inline constexpr Carattere Comic18 { "Comic Sans MS", 18 };
inline constexpr Carattere Comic72 { "Comic Sans MS", 72 };
} // namespace Caratteri

// Free families that stand in for the Windows names, where fontconfig has none.
void RegistraSostituzioniCaratteri();
