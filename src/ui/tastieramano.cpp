#include "tastieramano.h"

#include "fuoco.h"
#include "tastiera.h"
#include "trascina.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
const char* const ProprietaFuocoDato = "virgolandiaFuocoDaPezzo";
const char* const ProprietaDescrizione = "virgolandiaDescrizionePrima";

QString Didascalia(const QWidget* controllo)
{
    if (auto* bottone = qobject_cast<const QAbstractButton*>(controllo))
        return bottone->text();
    if (auto* etichetta = qobject_cast<const QLabel*>(controllo))
        return etichetta->text();
    return QString();
}

// A piece a pupil can see and take: an empty button carries nothing worth the focus.
bool PezzoUtile(const QWidget* controllo)
{
    return controllo && Trascinabile(controllo) && controllo->isEnabled() && controllo->isVisible()
        && !Didascalia(controllo).trimmed().isEmpty();
}

bool CasellaUtile(const Etichetta* casella)
{
    return casella->acceptDrops() && casella->isEnabled() && casella->isVisible();
}

QRect RettangoloIn(const QWidget* controllo, const QWidget* finestra)
{
    return QRect(controllo->mapTo(finestra, QPoint(0, 0)), controllo->size());
}

// The program's one reading order, for boxes and pieces alike.
template <typename T> void OrdineDiLettura(std::vector<T*>& controlli, const QWidget* finestra)
{
    QList<QWidget*> lista(controlli.begin(), controlli.end());
    lista = OrdineLettura(lista, finestra);
    for (std::size_t i = 0; i < controlli.size(); ++i)
        controlli[i] = static_cast<T*>(lista[qsizetype(i)]);
}

class TastieraMano final : public QObject {
public:
    static TastieraMano& istanza()
    {
        static QPointer<TastieraMano> unica;
        if (!unica)
            unica = new TastieraMano(qApp);
        return *unica;
    }

    void cambiata(QWidget* pezzo)
    {
        if (sollevato_ == pezzo)
            return;
        if (sollevato_)
            posaGiu(sollevato_);
        sollevato_ = pezzo;
        if (pezzo)
            solleva(pezzo);
        if (!presoDaTastiera_ || pezzo == presoDaTastiera_)
            return;
        // Emptied by another road ("avanti", the screen closing): the boxes give the
        // focus back once the screen has settled, unless it has moved on by then.
        QPointer<QWidget> preso = std::exchange(presoDaTastiera_, nullptr);
        chiudiCaselle();
        QMetaObject::invokeMethod(
            this,
            [this, preso] {
                auto* casella = qobject_cast<Etichetta*>(QApplication::focusWidget());
                if (casella && casella->acceptDrops() && casella->focusPolicy() == Qt::NoFocus)
                    riprendiFuoco(preso, casella->window());
            },
            Qt::QueuedConnection);
    }

    void fermato(QWidget* controllo)
    {
        // A piece that stops being a piece falls out of the hand at once.
        if (controllo == sollevato_)
            PezzoInMano();
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::ApplicationDeactivate) {
            // The releases of keys held now go to another program.
            premuti_.clear();
            return false;
        }
        if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease)
            return false;
        auto* tasto = static_cast<QKeyEvent*>(evento);
        if (evento->type() == QEvent::KeyRelease) {
            if (!tasto->isAutoRepeat())
                premuti_.erase(std::remove(premuti_.begin(), premuti_.end(), tasto->key()), premuti_.end());
            return false;
        }
        // Only the key's first stop: an ignored key also visits the parents.
        auto* controllo = qobject_cast<QWidget*>(oggetto);
        if (!controllo || controllo != QApplication::focusWidget())
            return false;
        if (presoDaTastiera_ && PezzoInMano() && sollevato_ == presoDaTastiera_)
            return tastoConPezzo(controllo, tasto);
        if (TastoPremente(tasto->key()) && Trascinabile(controllo))
            return tastoSuPezzo(controllo, tasto);
        return false;
    }

private:
    explicit TastieraMano(QObject* parent)
        : QObject(parent)
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, &TastieraMano::fuocoCambiato);
    }

    // Space and Enter together, or held down, are one press.
    bool primaPressione(QKeyEvent* tasto)
    {
        if (tasto->isAutoRepeat())
            return false;
        // A key pressed again without its release seen: only another key held counts.
        premuti_.erase(std::remove(premuti_.begin(), premuti_.end(), tasto->key()), premuti_.end());
        const bool altroGiu = std::any_of(premuti_.begin(), premuti_.end(), TastoPremente);
        premuti_.push_back(tasto->key());
        return !altroGiu;
    }

    bool tastoSuPezzo(QWidget* pezzo, QKeyEvent* tasto)
    {
        if (!primaPressione(tasto) || !pezzo->isEnabled())
            return true;
        const std::vector<Etichetta*> caselle = caselleDi(pezzo);
        if (caselle.empty() || !Prendi(pezzo))
            return true;
        presoDaTastiera_ = pezzo;
        apriCaselle(caselle);
        // The keyboard goes over to the boxes, from the first as the eye reads them.
        caselle.front()->setFocus(Qt::TabFocusReason);
        return true;
    }

    bool tastoConPezzo(QWidget* controllo, QKeyEvent* tasto)
    {
        auto* casella = qobject_cast<Etichetta*>(controllo);
        const auto posto = std::find(caselle_.begin(), caselle_.end(), casella);
        if (!casella || posto == caselle_.end())
            return false;
        const int indice = int(posto - caselle_.begin());
        const int quante = int(caselle_.size());
        switch (tasto->key()) {
        case Qt::Key_Escape:
            rimettiGiu();
            return true;
        case Qt::Key_Tab:
            vaiA((indice + 1) % quante);
            return true;
        case Qt::Key_Backtab:
            vaiA((indice + quante - 1) % quante);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Down:
            vaiVerso(indice, Qt::Key(tasto->key()));
            return true;
        default:
            break;
        }
        if (!TastoPremente(tasto->key()))
            return false;
        if (!primaPressione(tasto))
            return true;
        QPointer<QWidget> pezzo = presoDaTastiera_;
        QPointer<Etichetta> bersaglio = casella;
        presoDaTastiera_ = nullptr;
        if (!CasellaUtile(casella)) {
            rimettiGiu(pezzo);
            return true;
        }
        casella->posa();
        chiudiCaselle();
        // The screen may have moved the focus itself (to the next box to fill, to "avanti").
        QWidget* fuoco = QApplication::focusWidget();
        if (!fuoco || fuoco == bersaglio || (bersaglio && !bersaglio->isVisible()))
            riprendiFuoco(pezzo, bersaglio ? bersaglio->window() : nullptr);
        return true;
    }

    std::vector<Etichetta*> caselleDi(const QWidget* pezzo) const
    {
        QWidget* finestra = pezzo->window();
        std::vector<Etichetta*> caselle;
        for (Etichetta* casella : finestra->findChildren<Etichetta*>()) {
            if (CasellaUtile(casella))
                caselle.push_back(casella);
        }
        OrdineDiLettura(caselle, finestra);
        return caselle;
    }

    void apriCaselle(const std::vector<Etichetta*>& caselle)
    {
        chiudiCaselle();
        for (Etichetta* casella : caselle) {
            caselle_.push_back(casella);
            politiche_.push_back(casella->focusPolicy());
            casella->setFocusPolicy(Qt::TabFocus);
        }
    }

    void chiudiCaselle()
    {
        for (std::size_t i = 0; i < caselle_.size(); ++i) {
            if (caselle_[i])
                caselle_[i]->setFocusPolicy(politiche_[i]);
        }
        caselle_.clear();
        politiche_.clear();
    }

    void vaiA(int indice)
    {
        if (Etichetta* casella = caselle_[std::size_t(indice)])
            casella->setFocus(Qt::TabFocusReason);
    }

    // Left and right along the boxes in reading order, up and down to the
    // nearest box of another row, as the arrows go over any row of controls.
    void vaiVerso(int indice, Qt::Key verso)
    {
        const int quante = int(caselle_.size());
        if (verso == Qt::Key_Right || verso == Qt::Key_Left) {
            vaiA((indice + (verso == Qt::Key_Right ? 1 : quante - 1)) % quante);
            return;
        }
        QList<QWidget*> caselle;
        for (Etichetta* casella : caselle_) {
            if (casella)
                caselle << casella;
        }
        QWidget* da = caselle_[std::size_t(indice)];
        if (QWidget* vicina = VicinoVerso(caselle, da, verso == Qt::Key_Up, da->window()))
            vicina->setFocus(Qt::TabFocusReason);
    }

    // Puts the piece back where it was taken, and the focus on it.
    void rimettiGiu(QPointer<QWidget> pezzo = nullptr)
    {
        if (!pezzo)
            pezzo = presoDaTastiera_;
        QWidget* finestra = caselle_.empty() || !caselle_.front() ? nullptr : caselle_.front()->window();
        presoDaTastiera_ = nullptr;
        SvuotaMano();
        chiudiCaselle();
        riprendiFuoco(pezzo, finestra);
    }

    // The focus goes to the piece if it can still be taken, else to the next piece
    // to take, else on along the screen's focus chain.
    void riprendiFuoco(QWidget* pezzo, QWidget* finestra)
    {
        if (pezzo)
            finestra = pezzo->window();
        if (!finestra)
            return;
        if (PezzoUtile(pezzo)) {
            pezzo->setFocus(Qt::OtherFocusReason);
            return;
        }
        std::vector<QWidget*> pezzi;
        for (QWidget* controllo : finestra->findChildren<QWidget*>()) {
            if (PezzoUtile(controllo))
                pezzi.push_back(controllo);
        }
        if (!pezzi.empty()) {
            // The piece after the one just placed, in the order the eye reads them.
            OrdineDiLettura(pezzi, finestra);
            auto dopo = pezzi.begin();
            if (pezzo) {
                const QRect da = RettangoloIn(pezzo, finestra);
                dopo = std::find_if(pezzi.begin(), pezzi.end(), [&](const QWidget* c) {
                    const QRect r = RettangoloIn(c, finestra);
                    return r.top() > da.center().y()
                        || (r.bottom() > da.center().y() && r.left() > da.left());
                });
                if (dopo == pezzi.end())
                    dopo = pezzi.begin();
            }
            (*dopo)->setFocus(Qt::OtherFocusReason);
            return;
        }
        QWidget* fuoco = QApplication::focusWidget();
        QWidget* da = fuoco && fuoco->window() == finestra ? fuoco : finestra;
        for (QWidget* w = da->nextInFocusChain(); w && w != da; w = w->nextInFocusChain()) {
            if (w->window() == finestra && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
                && w->isVisible()) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }

    void fuocoCambiato(QWidget*, QWidget* ora)
    {
        if (presoDaTastiera_ && PezzoInMano()) {
            if (std::find(caselle_.begin(), caselle_.end(), qobject_cast<Etichetta*>(ora)) != caselle_.end())
                return;
            // The keyboard went elsewhere (a message box, the menu bar, another
            // screen): the piece goes back and counts nothing.
            QPointer<QWidget> pezzo = presoDaTastiera_;
            presoDaTastiera_ = nullptr;
            SvuotaMano();
            chiudiCaselle();
            // Where the focus comes back when the window is active again.
            if (pezzo && PezzoUtile(pezzo) && pezzo->window() != (ora ? ora->window() : nullptr))
                pezzo->setFocus(Qt::OtherFocusReason);
            ultimo_ = pezzo;
            return;
        }
        // The focus came back to a box that only held it while a piece was in the hand.
        auto* casella = qobject_cast<Etichetta*>(ora);
        if (casella && casella->acceptDrops() && casella->focusPolicy() == Qt::NoFocus)
            riprendiFuoco(ultimo_, casella->window());
    }

    void solleva(QWidget* pezzo)
    {
        auto* ombra = new QGraphicsDropShadowEffect;
        const qreal lato = std::max(2, pezzo->height() / 10);
        ombra->setOffset(lato, lato);
        ombra->setBlurRadius(2 * lato);
        ombra->setColor(QColor(0, 0, 0, 160));
        pezzo->setGraphicsEffect(ombra);
        pezzo->setProperty(ProprietaDescrizione, pezzo->accessibleDescription());
        // Changing the description is what a screen reader hears.
        pezzo->setAccessibleDescription(QString::fromUtf8(DescrizioneInMano));
        ultimo_ = pezzo;
    }

    void posaGiu(QWidget* pezzo)
    {
        pezzo->setGraphicsEffect(nullptr);
        pezzo->setAccessibleDescription(pezzo->property(ProprietaDescrizione).toString());
    }

    QPointer<QWidget> sollevato_;
    QPointer<QWidget> presoDaTastiera_;
    QPointer<QWidget> ultimo_;
    std::vector<QPointer<Etichetta>> caselle_;
    std::vector<Qt::FocusPolicy> politiche_;
    std::vector<int> premuti_;
};
} // namespace

void PezzoPerTastiera(QWidget* controllo, bool trascinabile)
{
    if (!qApp)
        return;
    TastieraMano& mano = TastieraMano::istanza();
    if (trascinabile) {
        if (controllo->focusPolicy() == Qt::NoFocus) {
            controllo->setFocusPolicy(Qt::StrongFocus);
            controllo->setProperty(ProprietaFuocoDato, true);
        }
        return;
    }
    if (controllo->property(ProprietaFuocoDato).toBool()) {
        controllo->setFocusPolicy(Qt::NoFocus);
        controllo->setProperty(ProprietaFuocoDato, false);
    }
    mano.fermato(controllo);
}

void ManoCambiata(QWidget* pezzo)
{
    if (!qApp)
        return;
    TastieraMano::istanza().cambiata(pezzo);
}
