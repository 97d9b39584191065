#include "carattere.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {
QString Famiglia(const char* nome)
{
#ifdef Q_OS_WIN
    // Windows's "MS Sans Serif" is a bitmap font made in a few sizes only; its
    // TrueType twin has the same shapes and grows with the screen.
    if (qstrcmp(nome, "MS Sans Serif") == 0)
        return QStringLiteral("Microsoft Sans Serif");
#endif
    return QString::fromLatin1(nome);
}
} // namespace

QFont Carattere::aScala(double scala) const
{
    QFont font(Famiglia(famiglia));
    font.setBold(grassetto);
    // Glyphs fitted to the pixel grid only vertically: text then widens in step
    // with the screen, as the boxes measured for it do (on Windows, full hinting
    // rounds every advance and a grown word outgrows its box).
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // Rounded down, never up: a text scaled with its screen must still fit the box
    // measured for it at the design size.
    font.setPixelSize(std::max(1, int(std::floor(punti * 96.0 / 72.0 * scala + 1e-6))));
    return font;
}

void RegistraSostituzioniCaratteri()
{
    const QStringList sans { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") };
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Microsoft Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
        QStringList { QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans") });
}
