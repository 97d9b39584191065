#pragma once

#include <QColor>

class QWidget;

// A text as the pupil sees it: the control is grabbed, its background is the
// commonest colour inside its frame, its text the colour that stands out most
// from that background, and the contrast between the two.
struct TestoVisto {
    QColor testo;
    QColor sfondo;
    int pixelTesto = 0; // how many pixels have the text's colour
    double contrasto = 1.0;
};
TestoVisto VediTesto(QWidget* controllo, int cornice = 3);
