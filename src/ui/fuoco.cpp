#include "fuoco.h"

#include "tela.h"

#include <QApplication>
#include <QFocusFrame>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {
// The scale of the design the control is drawn at: its canvas's, or for a
// window with no canvas (a message box) the one of the screen it is on.
double ScalaDi(const QWidget* controllo)
{
    for (const QWidget* w = controllo; w; w = w->parentWidget()) {
        if (auto* tela = qobject_cast<const Tela*>(w))
            return tela->scala();
        // The menu bar stands beside its screen's canvas.
        if (auto* tela = w->findChild<const Tela*>(QString(), Qt::FindDirectChildrenOnly))
            return tela->scala();
    }
    const QScreen* schermo = controllo->screen();
    return schermo ? std::max(1.0, Tela::scalaPer(schermo->size())) : 1.0;
}

// Gives the frame it belongs to its margins (the ring stands wholly outside the
// control, so it hides nothing of it) and puts it above the control's neighbours.
class StileAnello final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metrica, const QStyleOption* opzione, const QWidget* widget) const override
    {
        if (metrica == PM_FocusFrameHMargin || metrica == PM_FocusFrameVMargin) {
            const QWidget* controllo = static_cast<const QFocusFrame*>(parent())->widget();
            const std::array<int, 3> bande = controllo ? BandeAnello(controllo) : std::array<int, 3> {};
            return bande[0] + bande[1] + bande[2];
        }
        return QProxyStyle::pixelMetric(metrica, opzione, widget);
    }

    int styleHint(StyleHint suggerimento, const QStyleOption* opzione, const QWidget* widget,
        QStyleHintReturn* ritorno) const override
    {
        if (suggerimento == SH_FocusFrame_AboveWidget)
            return 1;
        if (suggerimento == SH_FocusFrame_Mask)
            return 0;
        return QProxyStyle::styleHint(suggerimento, opzione, widget, ritorno);
    }
};

// One a window, following the focus inside it. Qt keeps a focus frame out of
// the accessibility tree and lets mouse events through it.
class AnelloFuoco final : public QFocusFrame {
public:
    explicit AnelloFuoco(QWidget* finestra)
        : QFocusFrame(finestra)
    {
        auto* stile = new StileAnello;
        stile->setParent(this);
        setStyle(stile);
    }

    static AnelloFuoco* di(QWidget* finestra, bool crea)
    {
        auto* anello = finestra->findChild<AnelloFuoco*>(QString(), Qt::FindDirectChildrenOnly);
        if (!anello && crea)
            anello = new AnelloFuoco(finestra);
        return anello;
    }

    void segui(QWidget* controllo)
    {
        // A control out of view (one of a screen being replaced, which passes the
        // keyboard on as it hides) gets none: the frame would be placed for nothing.
        if (!controllo->isVisible()) {
            setWidget(nullptr);
            return;
        }
        if (controllo != widget())
            setWidget(controllo);
        show();
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!widget())
            return;
        QPainter pittore(this);
        QRect bordo = rect();
        const std::array<int, 3> bande = BandeAnello(widget());
        for (std::size_t i = 0; i < bande.size(); ++i) {
            const QRect dentro = bordo.adjusted(bande[i], bande[i], -bande[i], -bande[i]);
            pittore.setClipRegion(QRegion(bordo).subtracted(dentro));
            pittore.fillRect(bordo, ColoriAnello[i]);
            bordo = dentro;
        }
    }
};

// As desktops and browsers do: the ring shows while the keyboard is in use,
// and waits for the first key after a click or a tap.
bool tastieraInUso = true;

// The control that last held the keyboard in each window, menu bar aside.
QHash<const QWidget*, QPointer<QWidget>>& UltimiControlli()
{
    static QHash<const QWidget*, QPointer<QWidget>> ultimi;
    return ultimi;
}

bool Controllo(const QWidget* w)
{
    return w && !w->isWindow() && !qobject_cast<const QMenuBar*>(w)
        && !qobject_cast<const QMenu*>(w->window());
}

void FuocoCambiato(QWidget* vecchio, QWidget* nuovo)
{
    if (Controllo(nuovo))
        UltimiControlli().insert(nuovo->window(), nuovo);
    // The ring of a window the focus has left goes: a message box over a screen
    // leaves one ring on view.
    if (vecchio && (!nuovo || vecchio->window() != nuovo->window())) {
        if (AnelloFuoco* anello = AnelloFuoco::di(vecchio->window(), false))
            anello->hide();
    }
    if (!nuovo)
        return;
    // The menu bar shows its own highlighted entry.
    if (Controllo(nuovo) && tastieraInUso)
        AnelloFuoco::di(nuovo->window(), true)->segui(nuovo);
    else if (AnelloFuoco* anello = AnelloFuoco::di(nuovo->window(), false))
        anello->hide();
}

bool Focalizzabile(const QWidget* controllo)
{
    return controllo->isEnabled() && (controllo->focusPolicy() & Qt::TabFocus) && !controllo->focusProxy()
        && !controllo->isWindow();
}

// The arrows among a row or grid of like controls.
class GruppoSimili final : public QObject {
public:
    GruppoSimili(const QList<QWidget*>& simili, QObject* parent)
        : QObject(parent)
    {
        for (QWidget* controllo : simili) {
            simili_ << controllo;
            controllo->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        auto* tasto = static_cast<QKeyEvent*>(evento);
        const int codice = tasto->key();
        if ((tasto->modifiers() & ~Qt::KeypadModifier)
            || (codice != Qt::Key_Left && codice != Qt::Key_Right && codice != Qt::Key_Up
                && codice != Qt::Key_Down))
            return false;
        auto* corrente = qobject_cast<QWidget*>(oggetto);
        QList<QWidget*> candidati;
        for (const QPointer<QWidget>& c : simili_) {
            if (c && Focalizzabile(c) && c->isVisible())
                candidati << c;
        }
        if (QWidget* prossimo = VicinoConFreccia(candidati, corrente, codice, false, corrente->window()))
            prossimo->setFocus(
                codice == Qt::Key_Left || codice == Qt::Key_Up ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        // The arrows stay in the group; Tab leaves it.
        return true;
    }

private:
    QList<QPointer<QWidget>> simili_;
};

} // namespace

std::array<int, 3> BandeAnello(const QWidget* controllo)
{
    const double scala = ScalaDi(controllo);
    const int nero = std::max(1, int(std::lround(scala)));
    const int giallo = std::max(2, int(std::lround(3 * scala)));
    return { nero, giallo, nero };
}

void InstallaAnelloFuoco()
{
    static const QMetaObject::Connection collegato
        = QObject::connect(qApp, &QApplication::focusChanged, qApp, &FuocoCambiato);
    Q_UNUSED(collegato);
}

void UsoTastiera(bool tastiera)
{
    if (tastieraInUso == tastiera)
        return;
    tastieraInUso = tastiera;
    // A click leaves the ring where it is until the focus moves: hiding it
    // now would draw a frame before what the click does.
    if (tastiera)
        FuocoCambiato(nullptr, QApplication::focusWidget());
}

void RestituisciFuoco(QWidget* finestra)
{
    if (!finestra || !finestra->isVisible())
        return;
    // The box's answer may have put the focus somewhere of its own ("avanti").
    QWidget* ora = finestra->focusWidget();
    if (Controllo(ora) && ora->isVisible() && ora->isEnabled())
        return;
    QWidget* controllo = UltimiControlli().value(finestra);
    if (controllo && controllo->window() == finestra && controllo->isVisible() && controllo->isEnabled()
        && (controllo->focusPolicy() & Qt::TabFocus)) {
        controllo->setFocus(Qt::OtherFocusReason);
        return;
    }
    FuocoAlPrimo(finestra);
}

void FuocoAlPrimo(QWidget* schermo)
{
    const QList<QWidget*> catena = CatenaFuoco(schermo);
    if (!catena.isEmpty())
        catena.first()->setFocus(Qt::OtherFocusReason);
}

QList<QWidget*> CatenaFuoco(const QWidget* schermo)
{
    QList<QWidget*> catena;
    for (QWidget* c : schermo->findChildren<QWidget*>()) {
        if (Focalizzabile(c) && c->isVisibleTo(schermo))
            catena << c;
    }
    return OrdineLettura(catena, schermo);
}

bool SpostaFuoco(const QWidget* schermo, bool avanti)
{
    const QList<QWidget*> catena = CatenaFuoco(schermo);
    if (catena.isEmpty())
        return false;
    const qsizetype n = catena.size();
    const qsizetype corrente = catena.indexOf(QApplication::focusWidget());
    const qsizetype prossimo = corrente < 0 ? (avanti ? 0 : n - 1) : (corrente + (avanti ? 1 : n - 1)) % n;
    catena[prossimo]->setFocus(avanti ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void RaggruppaSimili(const QList<QWidget*>& simili)
{
    if (!simili.isEmpty())
        new GruppoSimili(simili, simili.first());
}
