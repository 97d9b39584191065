/*
 * Counts the colours in a picture of a control, then goes over the counts three times: for the
 * background, for the colour that contrasts most with it, and for the pixels close to that colour.
 * Each pass needs the result of the one before.
 */
#include "contrasto.h"

#include "colori.h"
#include "schermata.h"

#include <QHash>
#include <QImage>
#include <QWidget>

#include <cstdlib>

TestoVisto VediTesto(QWidget* controllo, int cornice)
{
    // From its window, so that what lies behind a transparent control shows too.
    QWidget* finestra = controllo->window();
    const QImage immagine = finestra->grab(QRect(controllo->mapTo(finestra, QPoint(0, 0)), controllo->size()))
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    // Keeps the frame's own colours out of the count. A control no larger than its frame leaves
    // nothing to count, and pixelTesto stays 0.
    const QRect interno = immagine.rect().adjusted(cornice, cornice, -cornice, -cornice);
    QHash<QRgb, int> volte;
    for (int y = interno.top(); y <= interno.bottom(); ++y)
        for (int x = interno.left(); x <= interno.right(); ++x)
            ++volte[immagine.pixel(x, y) & 0xFFFFFF];
    TestoVisto visto;
    QRgb sfondo = 0;
    int massimo = -1;
    for (auto it = volte.cbegin(); it != volte.cend(); ++it) {
        if (it.value() > massimo) {
            massimo = it.value();
            sfondo = it.key();
        }
    }
    visto.sfondo = QColor(sfondo);
    // Starts as the background, so if no colour exceeds the initial contrast of 1.0 the two stay
    // equal and pixelTesto counts background pixels.
    QRgb testo = sfondo;
    for (auto it = volte.cbegin(); it != volte.cend(); ++it) {
        const double c = Contrasto(BGRDi(QColor(it.key())), BGRDi(visto.sfondo));
        if (c > visto.contrasto) {
            visto.contrasto = c;
            testo = it.key();
        }
    }
    visto.testo = QColor(testo);
    // The solid core of the strokes, not one stray pixel of an edge.
    for (auto it = volte.cbegin(); it != volte.cend(); ++it) {
        const QColor c(it.key());
        if (std::abs(c.red() - visto.testo.red()) <= 8 && std::abs(c.green() - visto.testo.green()) <= 8
            && std::abs(c.blue() - visto.testo.blue()) <= 8)
            visto.pixelTesto += it.value();
    }
    return visto;
}
