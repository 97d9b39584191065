#include "carattere.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

QFont Carattere::aScala(double scala) const
{
    QFont font(QString::fromLatin1(famiglia));
    font.setBold(grassetto);
    // Rounded down, never up: a text scaled with its screen must still fit the box
    // measured for it at the design size.
    font.setPixelSize(std::max(1, int(std::floor(punti * 96.0 / 72.0 * scala + 1e-6))));
    return font;
}

void RegistraSostituzioniCaratteri()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        QStringList { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
        QStringList { QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans") });
}
