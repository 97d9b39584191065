/*
 * Finds a menu entry by its exact screen name, searching in table order.
 */
#include "catalogo.h"

#include <QLatin1String>

const VoceCatalogo* VoceDelloSchermo(QStringView schermo)
{
    for (const VoceCatalogo& voce : Catalogo) {
        if (schermo == QLatin1String(voce.schermo))
            return &voce;
    }
    return nullptr;
}
