#pragma once

// A drag of our own inside the window: a digit of FormInsL1 lifted and carried
// round a 1920 x 1080 window by pointer events on the path a real mouse takes.

#include "navigatore.h"
#include "schermata.h"
#include "sonda.h"

#include <QAbstractButton>
#include <QtTest/qtestmouse.h>

#include <array>
#include <cmath>
#include <vector>

namespace Banco {

// For the lift and then each move: the times in ns from the pointer event to the
// event handled, to the copy's Paint event, and to the window painted and flushed.
// The window gets its size back at the end; fewer samples than asked is a failure.
inline std::vector<std::array<qint64, 3>> MisuraTrascinamento(
    Navigatore& navigatore, SondaFrame& sonda, int mosse)
{
    std::vector<std::array<qint64, 3>> tempi;
    const QString schermo = QStringLiteral("FormInsL1");
    QWidget* finestra = navigatore.finestra();
    const QSize prima = finestra->size();
    if (!navigatore.vaiA(schermo))
        return tempi;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    finestra->resize(1920, 1080);
    QCoreApplication::processEvents();
    auto* pezzo = navigatore.corrente()->findChild<QAbstractButton*>(QStringLiteral("ComandoNumero(0)"));
    QWindow* w = finestra->windowHandle();
    if (!pezzo || !w)
        return tempi;
    const QPointF inizio = pezzo->mapTo(finestra, pezzo->rect().center());
    int tempo = 1000;
    auto invia = [&](QPointF punto, Qt::MouseButtons tasti, QEvent::Type tipo) {
        tempo += 16;
        qt_handleMouseEvent(
            w, punto, w->mapToGlobal(punto), tasti, Qt::LeftButton, tipo, Qt::NoModifier, tempo);
    };
    invia(inizio, Qt::LeftButton, QEvent::MouseButtonPress);
    // The first move lifts the piece at the middle of the window; then a figure
    // of eight round it, a few pixels a step, as a hand goes.
    const QPointF centro = QRectF(finestra->rect()).center();
    QPointF punto = inizio;
    for (int i = 0; i <= mosse; ++i) {
        const double angolo = i * 0.01;
        punto = centro + QPointF(600 * std::sin(angolo), 250 * std::sin(2 * angolo));
        sonda.arma([](const QWidget* w) { return w->objectName() == QLatin1String("CopiaSollevata"); });
        const qint64 partenza = AdessoNs();
        invia(punto, Qt::LeftButton, QEvent::MouseMove);
        const qint64 gestito = AdessoNs();
        if (!sonda.aspetta(5000))
            break;
        tempi.push_back({ gestito - partenza, sonda.paint() - partenza, sonda.frame() - partenza });
    }
    invia(punto, Qt::NoButton, QEvent::MouseButtonRelease);
    finestra->resize(prima);
    QCoreApplication::processEvents();
    return tempi;
}

} // namespace Banco
