#include "carattere.h"

#include <QStringList>

#include <algorithm>

QFont Carattere::aScala(double scala) const
{
    QFont font(QString::fromLatin1(famiglia));
    font.setBold(grassetto);
    font.setPixelSize(std::max(1, qRound(punti * 96.0 / 72.0 * scala)));
    return font;
}

void RegistraSostituzioniCaratteri()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               QStringList{QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans")});
}
