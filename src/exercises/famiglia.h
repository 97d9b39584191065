#pragma once

#include <QLatin1String>
#include <QStringView>

#include <array>

// The row of a family table that carries this screen name, or nullptr.
template <typename Riga, std::size_t N>
const Riga* TrovaNellaFamiglia(const std::array<Riga, N>& famiglia, QStringView nome)
{
    for (const Riga& riga : famiglia) {
        if (nome == QLatin1String(riga.nome))
            return &riga;
    }
    return nullptr;
}
