#pragma once

#include <QtGlobal>

#include <array>

class Casuale;

// The background colours, written &H00BBGGRR; repeats make some come up more often.
// clang-format off
inline constexpr std::array<quint32, 18> TabellaColori = {
    0x00C0C0FF, 0x008080FF, 0x00C0FFFF, 0x0080C0FF, 0x000080FF, 0x00C0FFFF,
    0x008080FF, 0x000040C0, 0x0080FF80, 0x0080C0FF, 0x00FFFFC0, 0x00FFFF00,
    0x00FFC0C0, 0x00FFC0FF, 0x00FFC0FF, 0x00E0E0E0, 0x00FFC0FF, 0x00FF00FF,
};
// clang-format on

// One draw: entry Int(Rnd * 18) + 1 of the table, as &H00BBGGRR.
quint32 ColoreCasuale(Casuale& casuale);

// Relative luminance (0 black to 1 white) and the contrast ratio of two colours
// (1 to 21), as the accessibility guidelines measure them; text needs 4.5.
double Luminanza(quint32 bgr);
double Contrasto(quint32 bgr1, quint32 bgr2);
inline constexpr double ContrastoMinimo = 4.5;

// Black or white (&H00000000 or &H00FFFFFF), whichever reads better on this background.
quint32 TestoSu(quint32 sfondo);

// The program writes colours &H00BBGGRR; drawing takes them as opaque 0xAARRGGBB
// (the layout of Qt's QRgb). Swapping the red and blue bytes is all the two differ by.
constexpr quint32 RgbDaBGR(quint32 bgr)
{
    return 0xFF000000u | (bgr & 0xFFu) << 16 | (bgr & 0xFF00u) | (bgr >> 16 & 0xFFu);
}
constexpr quint32 BGRDaRgb(quint32 rgb)
{
    return (rgb & 0xFFu) << 16 | (rgb & 0xFF00u) | (rgb >> 16 & 0xFFu);
}

// Disabled text the pupil still reads (a term already right, a greyed digit):
// a dark grey, clearly not the black of an open box, on a box tinted as disabled.
inline constexpr quint32 TestoSpento = 0x00595959;
inline constexpr quint32 FondoSpento = 0x00EFEFEF;
