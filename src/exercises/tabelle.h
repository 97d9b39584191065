#pragma once

#include <QLatin1String>
#include <QStringView>

// The row of a family's table with this screen name, or none.
template <typename Tabella> auto TrovaRiga(const Tabella& tabella, QStringView nome) -> decltype(&tabella[0])
{
    for (const auto& riga : tabella) {
        if (nome == QLatin1String(riga.nome))
            return &riga;
    }
    return nullptr;
}
