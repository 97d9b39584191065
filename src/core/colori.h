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
