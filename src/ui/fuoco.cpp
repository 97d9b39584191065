#include "fuoco.h"

#include "schermata.h"
#include "tela.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusFrame>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcut>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {
// The scale of the design the control is drawn at: its canvas's, or for a
// window with no canvas (a message box) the one of the screen it is on.
double ScalaDi(const QWidget* controllo)
{
    for (const QWidget* w = controllo; w; w = w->parentWidget()) {
        if (auto* tela = qobject_cast<const Tela*>(w))
            return tela->scala();
        if (auto* schermata = qobject_cast<const Schermata*>(w))
            return schermata->tela()->scala();
    }
    const QScreen* schermo = controllo->screen();
    return schermo ? std::max(1.0, Tela::scalaPer(schermo->size())) : 1.0;
}

int Spessore(const QWidget* controllo)
{
    if (!controllo)
        return 0;
    const std::array<int, 3> bande = BandeAnello(controllo);
    return bande[0] + bande[1] + bande[2];
}

class AnelloFuoco;

// Gives the frame its margins (the ring stands wholly outside the control, so
// it hides nothing of it) and puts it above the control's neighbours.
class StileAnello final : public QProxyStyle {
public:
    explicit StileAnello(const QFocusFrame* anello)
        : anello_(anello)
    {
    }

    int pixelMetric(PixelMetric metrica, const QStyleOption* opzione, const QWidget* widget) const override
    {
        if (metrica == PM_FocusFrameHMargin || metrica == PM_FocusFrameVMargin)
            return Spessore(anello_->widget());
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

private:
    const QFocusFrame* anello_;
};

// One a window, following the focus inside it. Qt keeps a focus frame out of
// the accessibility tree and lets mouse events through it.
class AnelloFuoco final : public QFocusFrame {
public:
    explicit AnelloFuoco(QWidget* finestra)
        : QFocusFrame(finestra)
    {
        auto* stile = new StileAnello(this);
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
        if (controllo != widget())
            setWidget(controllo);
        if (controllo->isVisible()) {
            show();
            raise();
        }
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
            const int b = bande[i];
            const QColor& colore = ColoriAnello[i];
            pittore.fillRect(QRect(bordo.left(), bordo.top(), bordo.width(), b), colore);
            pittore.fillRect(QRect(bordo.left(), bordo.bottom() - b + 1, bordo.width(), b), colore);
            pittore.fillRect(QRect(bordo.left(), bordo.top(), b, bordo.height()), colore);
            pittore.fillRect(QRect(bordo.right() - b + 1, bordo.top(), b, bordo.height()), colore);
            bordo.adjust(b, b, -b, -b);
        }
    }
};

// As desktops and browsers do: the ring shows while the keyboard is in use,
// and waits for the first key after a click or a tap.
bool& TastieraInUso()
{
    static bool inUso = true;
    return inUso;
}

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
    if (nuovo->isWindow() || qobject_cast<QMenuBar*>(nuovo) || qobject_cast<QMenu*>(nuovo->window())) {
        if (AnelloFuoco* anello = AnelloFuoco::di(nuovo->window(), false))
            anello->hide();
        return;
    }
    if (!TastieraInUso()) {
        if (AnelloFuoco* anello = AnelloFuoco::di(nuovo->window(), false))
            anello->hide();
        return;
    }
    AnelloFuoco::di(nuovo->window(), true)->segui(nuovo);
}

struct Posto {
    QWidget* controllo;
    QRect rettangolo;
};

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
        if (QWidget* prossimo = vicino(corrente, codice))
            prossimo->setFocus(
                codice == Qt::Key_Left || codice == Qt::Key_Up ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        // The arrows stay in the group; Tab leaves it.
        return true;
    }

private:
    QWidget* vicino(QWidget* corrente, int codice) const
    {
        QWidget* riferimento = corrente->window();
        QList<QWidget*> candidati;
        for (const QPointer<QWidget>& c : simili_) {
            if (c && (c == corrente || (Focalizzabile(c) && c->isVisible())))
                candidati << c;
        }
        const QList<QWidget*> ordine = OrdineLettura(candidati, riferimento);
        const qsizetype indice = ordine.indexOf(corrente);
        auto successivo = [&](int passo) -> QWidget* {
            const qsizetype i = indice + passo;
            return i >= 0 && i < ordine.size() ? ordine[i] : nullptr;
        };
        if (codice == Qt::Key_Left)
            return successivo(-1);
        if (codice == Qt::Key_Right)
            return successivo(1);
        const bool su = codice == Qt::Key_Up;
        if (QWidget* migliore = VicinoVerso(ordine, corrente, su, riferimento))
            return migliore;
        // A single row: Up and Down work as Left and Right.
        return successivo(su ? -1 : 1);
    }

    QList<QPointer<QWidget>> simili_;
};

// The canvas read in reading order: the children a screen reader walks and the
// order it walks them in, whatever order they were made in.
class TelaAccessibile final : public QAccessibleWidget {
public:
    explicit TelaAccessibile(QWidget* tela)
        : QAccessibleWidget(tela, QAccessible::Client)
    {
    }

    int childCount() const override { return int(figli().size()); }

    QAccessibleInterface* child(int indice) const override
    {
        const QList<QWidget*> lista = figli();
        return indice >= 0 && indice < lista.size() ? QAccessible::queryAccessibleInterface(lista[indice])
                                                    : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* figlio) const override
    {
        return figlio ? int(figli().indexOf(qobject_cast<QWidget*>(figlio->object()))) : -1;
    }

private:
    QList<QWidget*> figli() const
    {
        QList<QWidget*> visibili;
        QList<QWidget*> nascosti;
        for (QObject* oggetto : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(oggetto);
            // As Qt's own list: no windows, focus frames or menus.
            if (w && !w->isWindow() && !qobject_cast<QFocusFrame*>(w) && !qobject_cast<QMenu*>(w))
                (w->isHidden() ? nascosti : visibili) << w;
        }
        // What is hidden is not read; it keeps its place after the rest.
        return OrdineLettura(visibili, widget()) + nascosti;
    }
};

QAccessibleInterface* FabbricaTela(const QString&, QObject* oggetto)
{
    if (auto* tela = qobject_cast<Tela*>(oggetto))
        return new TelaAccessibile(tela);
    return nullptr;
}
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
    static const bool installato = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, &FuocoCambiato);
        return true;
    }();
    Q_UNUSED(installato);
}

void UsoTastiera(bool tastiera)
{
    if (TastieraInUso() == tastiera)
        return;
    TastieraInUso() = tastiera;
    // A click leaves the ring where it is until the focus moves: hiding it
    // now would draw a frame before what the click does.
    if (tastiera)
        FuocoCambiato(nullptr, QApplication::focusWidget());
}

QWidget* UltimoControllo(const QWidget* finestra)
{
    QWidget* ultimo = finestra ? UltimiControlli().value(finestra->window()) : nullptr;
    return ultimo && ultimo->window() == finestra->window() ? ultimo : nullptr;
}

void RestituisciFuoco(QWidget* finestra, QWidget* controllo)
{
    if (!finestra || !finestra->isVisible())
        return;
    // The box's answer may have put the focus somewhere of its own ("avanti").
    QWidget* ora = finestra->focusWidget();
    if (Controllo(ora) && ora->isVisible() && ora->isEnabled())
        return;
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

QList<QWidget*> OrdineLettura(QList<QWidget*> controlli, const QWidget* riferimento)
{
    const std::size_t n = std::size_t(controlli.size());
    std::vector<Posto> posti;
    posti.reserve(n);
    for (QWidget* c : controlli)
        posti.push_back({ c, RettangoloIn(c, riferimento) });
    // Whatever the eye reads before a control comes before it; among the
    // controls free to come next, the highest, then the leftmost.
    std::vector<int> prima(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if (i != j && LettoPrima(posti[j].rettangolo, posti[i].rettangolo))
                ++prima[i];
    auto primoDi = [&posti](std::size_t a, std::size_t b) {
        const QRect& ra = posti[a].rettangolo;
        const QRect& rb = posti[b].rettangolo;
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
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
        ordine << posti[i].controllo;
        for (std::size_t j = 0; j < n; ++j)
            if (!messo[j] && LettoPrima(posti[i].rettangolo, posti[j].rettangolo))
                --prima[j];
    }
    return ordine;
}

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

void CollegaTastoMenu(QMenuBar* barra)
{
    QWidget* schermo = barra->parentWidget();
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), schermo);
    f10->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f10, &QShortcut::activated, barra, [barra, schermo] {
        if (!barra->isVisible() || barra->actions().isEmpty())
            return;
        // The bar's own Alt navigation, fed an Alt pressed and released alone
        // where the keys go.
        QWidget* fuoco = QApplication::focusWidget();
        QWidget* bersaglio = fuoco && schermo->isAncestorOf(fuoco) ? fuoco : schermo;
        QKeyEvent sostituzione(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(bersaglio, &sostituzione);
        QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(bersaglio, &premuto);
        QKeyEvent rilasciato(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(bersaglio, &rilasciato);
    });
}

void InstallaOrdineAccessibile(QWidget* tela)
{
    static const bool installata = [] {
        QAccessible::installFactory(FabbricaTela);
        return true;
    }();
    Q_UNUSED(installata);
    // Qt keeps the first interface it makes for a widget, which may have been
    // made while the canvas was still a plain widget being built.
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(tela);
    if (interfaccia && !dynamic_cast<TelaAccessibile*>(interfaccia))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(interfaccia));
}
