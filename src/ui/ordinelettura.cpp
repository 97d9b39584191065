#include "ordinelettura.h"

#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {
// Two controls on one line: they overlap vertically by at least half the height
// of the taller, so that a tall picture does not gather everything beside it.
bool StessaRiga(const QRect& a, const QRect& b)
{
    const int sovrapposte = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return sovrapposte > 0 && 2 * sovrapposte >= std::max(a.height(), b.height());
}

// B is read before A: wholly above it, or on its line and wholly left of it.
bool LettoPrima(const QRect& b, const QRect& a)
{
    return b.bottom() < a.top() || (StessaRiga(a, b) && b.right() < a.left());
}

QRect RettangoloIn(const QWidget* controllo, const QWidget* riferimento)
{
    if (controllo == riferimento)
        return controllo->rect();
    const QPoint origine
        = riferimento->isAncestorOf(controllo) ? controllo->mapTo(riferimento, QPoint()) : controllo->pos();
    return { origine, controllo->size() };
}

// Among these controls, the nearest one of another row above (or below) `da`,
// the one straight above or below first; none when there is none that way.
QWidget* VicinoVerso(const QList<QWidget*>& controlli, const QWidget* da, bool su, const QWidget* riferimento)
{
    const QRect partenza = RettangoloIn(da, riferimento);
    QWidget* migliore = nullptr;
    qint64 punteggioMigliore = 0;
    for (QWidget* c : controlli) {
        const QRect r = RettangoloIn(c, riferimento);
        if (c == da || StessaRiga(r, partenza)
            || (su ? r.center().y() >= partenza.center().y() : r.center().y() <= partenza.center().y()))
            continue;
        const qint64 dy = std::abs(r.center().y() - partenza.center().y());
        const qint64 dx = std::abs(r.center().x() - partenza.center().x());
        const bool allineato = r.left() <= partenza.right() && partenza.left() <= r.right();
        const qint64 punteggio = allineato ? (dy << 20) + dx : (qint64(1) << 50) + dx * dx + dy * dy;
        if (!migliore || punteggio < punteggioMigliore) {
            migliore = c;
            punteggioMigliore = punteggio;
        }
    }
    return migliore;
}
} // namespace

QList<QWidget*> OrdineLettura(QList<QWidget*> controlli, const QWidget* riferimento)
{
    const std::size_t n = std::size_t(controlli.size());
    std::vector<QRect> posti;
    posti.reserve(n);
    for (QWidget* c : controlli)
        posti.push_back(RettangoloIn(c, riferimento));
    // Whatever the eye reads before a control comes before it; among the
    // controls free to come next, the highest, then the leftmost.
    std::vector<int> prima(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if (i != j && LettoPrima(posti[j], posti[i]))
                ++prima[i];
    auto primoDi = [&posti](std::size_t a, std::size_t b) {
        return posti[a].top() != posti[b].top() ? posti[a].top() < posti[b].top()
                                                : posti[a].left() < posti[b].left();
    };
    std::vector<bool> messo(n, false);
    QList<QWidget*> ordine;
    ordine.reserve(qsizetype(n));
    for (std::size_t k = 0; k < n; ++k) {
        std::optional<std::size_t> scelto;
        std::optional<std::size_t> riserva;
        for (std::size_t i = 0; i < n; ++i) {
            if (messo[i])
                continue;
            if (!riserva || primoDi(i, *riserva))
                riserva = i;
            if (prima[i] == 0 && (!scelto || primoDi(i, *scelto)))
                scelto = i;
        }
        // Places that contradict each other are taken from the top.
        const std::size_t i = scelto ? *scelto : *riserva;
        messo[i] = true;
        ordine << controlli[qsizetype(i)];
        for (std::size_t j = 0; j < n; ++j)
            if (!messo[j] && LettoPrima(posti[i], posti[j]))
                --prima[j];
    }
    return ordine;
}

QWidget* SeguenteInLettura(QList<QWidget*> controlli, QWidget* da, const QWidget* riferimento)
{
    if (!da)
        return controlli.isEmpty() ? nullptr : OrdineLettura(controlli, riferimento).first();
    QWidget* seguente = VicinoConFreccia(controlli, da, Qt::Key_Right, true, riferimento);
    return seguente != da ? seguente : nullptr;
}

QWidget* VicinoConFreccia(
    QList<QWidget*> controlli, QWidget* da, int freccia, bool inGiro, const QWidget* riferimento)
{
    if (!controlli.contains(da))
        controlli << da;
    const QList<QWidget*> ordine = OrdineLettura(controlli, riferimento);
    const qsizetype n = ordine.size();
    const qsizetype indice = ordine.indexOf(da);
    auto passo = [&](qsizetype verso) -> QWidget* {
        const qsizetype i = indice + verso;
        if (inGiro)
            return ordine[(i + n) % n];
        return i >= 0 && i < n ? ordine[i] : nullptr;
    };
    if (freccia == Qt::Key_Left || freccia == Qt::Key_Right)
        return passo(freccia == Qt::Key_Right ? 1 : -1);
    const bool su = freccia == Qt::Key_Up;
    if (QWidget* vicino = VicinoVerso(ordine, da, su, riferimento))
        return vicino;
    return inGiro ? nullptr : passo(su ? -1 : 1);
}
