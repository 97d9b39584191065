#pragma once

#include "colori.h"

#include <QColor>

// The core's colours (&H00BBGGRR) as Qt draws them, and back: nothing but the
// byte order changes, so no colour rule lives here.
inline QColor ColoreDaBGR(quint32 bgr)
{
    return QColor::fromRgb(RgbDaBGR(bgr));
}

inline quint32 BGRDi(QColor colore)
{
    return BGRDaRgb(colore.rgb());
}

// Black or white, whichever reads better on this background.
inline QColor ColoreTestoSu(QColor sfondo)
{
    return ColoreDaBGR(TestoSu(BGRDi(sfondo)));
}
