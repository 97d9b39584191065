#include "tastieramano.h"

#include "etichetta.h"
#include "fuoco.h"
#include "tastiera.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <utility>

namespace {
const char* const ProprietaFuocoDato = "virgolandiaFuocoDaPezzo";

// A piece a pupil can see and take: an empty button carries nothing worth the focus.
bool PezzoUtile(const QWidget* controllo)
{
    return controllo && Trascinabile(controllo) && controllo->isEnabled() && controllo->isVisible()
        && !DidascaliaDi(controllo).trimmed().isEmpty();
}

// A box that takes the focus only while a piece is in the hand.
Etichetta* CasellaDaTastiera(QWidget* controllo)
{
    auto* casella = qobject_cast<Etichetta*>(controllo);
    return casella && casella->acceptDrops() && casella->focusPolicy() == Qt::NoFocus ? casella : nullptr;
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

    bool tasto(QWidget* controllo, QKeyEvent* tasto, bool nuova)
    {
        const std::optional<Trascinato> inMano = Mano::unica().pezzo();
        if (presoDaTastiera_ && inMano && inMano->sorgente == presoDaTastiera_)
            return tastoConPezzo(controllo, tasto, nuova);
        if (!TastoPremente(tasto->key()) || !Trascinabile(controllo))
            return false;
        if (nuova && controllo->isEnabled())
            prendi(controllo);
        return true;
    }

private:
    explicit TastieraMano(QObject* parent)
        : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, &TastieraMano::fuocoCambiato);
        connect(&Mano::unica(), &Mano::cambiata, this, &TastieraMano::manoCambiata);
        InstallaTastiera();
        AffidaTastiAllaMano([](QWidget* controllo, QKeyEvent* tasto, bool nuova) {
            return istanza().tasto(controllo, tasto, nuova);
        });
    }

    void manoCambiata(QWidget* pezzo)
    {
        if (pezzo)
            ultimo_ = pezzo;
        if (!presoDaTastiera_ || pezzo == presoDaTastiera_)
            return;
        // Emptied by another road ("avanti", the screen closing): the boxes give the
        // focus back once the screen has settled, unless it has moved on by then.
        QPointer<QWidget> preso = std::exchange(presoDaTastiera_, nullptr);
        chiudiCaselle();
        QMetaObject::invokeMethod(
            this,
            [this, preso] {
                if (Etichetta* casella = CasellaDaTastiera(QApplication::focusWidget()))
                    riprendiFuoco(preso, casella->window());
            },
            Qt::QueuedConnection);
    }

    void prendi(QWidget* pezzo)
    {
        const QList<QWidget*> caselle = OrdineLettura(CaselleAperte(pezzo->window()), pezzo->window());
        if (caselle.isEmpty() || !Mano::unica().prendi(pezzo))
            return;
        presoDaTastiera_ = pezzo;
        // A box takes no focus of its own (CasellaDaTastiera), so closing it gives back none.
        chiudiCaselle();
        for (QWidget* casella : caselle) {
            caselle_ << casella;
            casella->setFocusPolicy(Qt::TabFocus);
        }
        // The keyboard goes over to the boxes, from the first as the eye reads them.
        caselle.front()->setFocus(Qt::TabFocusReason);
    }

    bool tastoConPezzo(QWidget* controllo, QKeyEvent* tasto, bool nuova)
    {
        auto* casella = qobject_cast<Etichetta*>(controllo);
        if (!casella || !caselle_.contains(casella))
            return false;
        int freccia = tasto->key();
        switch (freccia) {
        case Qt::Key_Escape:
            rimettiGiu(presoDaTastiera_);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Tab and Shift+Tab go round the boxes as the arrows along a row.
            freccia = freccia == Qt::Key_Tab ? Qt::Key_Right : Qt::Key_Left;
            [[fallthrough]];
        case Qt::Key_Right:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (QWidget* verso = VicinoConFreccia(aperte(), casella, freccia, true, casella->window()))
                verso->setFocus(Qt::TabFocusReason);
            return true;
        default:
            break;
        }
        if (!TastoPremente(tasto->key()))
            return false;
        if (!nuova)
            return true;
        QPointer<QWidget> pezzo = presoDaTastiera_;
        QPointer<Etichetta> bersaglio = casella;
        presoDaTastiera_ = nullptr;
        if (!CasellaAperta(casella)) {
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

    void chiudiCaselle()
    {
        for (QWidget* casella : aperte())
            casella->setFocusPolicy(Qt::NoFocus);
        caselle_.clear();
    }

    // The boxes open for the piece in the hand that still exist.
    QList<QWidget*> aperte() const
    {
        QList<QWidget*> caselle(caselle_.cbegin(), caselle_.cend());
        caselle.removeAll(nullptr);
        return caselle;
    }

    // Puts the piece back where it was taken, and the focus on it.
    void rimettiGiu(QPointer<QWidget> pezzo)
    {
        lascia();
        riprendiFuoco(pezzo, nullptr);
    }

    void lascia()
    {
        presoDaTastiera_ = nullptr;
        Mano::unica().rimetti();
        chiudiCaselle();
    }

    // The focus goes to the piece if it can still be taken, else to the next piece
    // to take, else to the next control, in reading order.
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
        QList<QWidget*> pezzi;
        for (QWidget* controllo : finestra->findChildren<QWidget*>()) {
            if (PezzoUtile(controllo))
                pezzi << controllo;
        }
        QWidget* seguente = SeguenteInLettura(pezzi, pezzo, finestra);
        if (!seguente) {
            QWidget* fuoco = QApplication::focusWidget();
            QWidget* da = fuoco && fuoco->window() == finestra ? fuoco : nullptr;
            seguente = SeguenteInLettura(CatenaFuoco(finestra), da, finestra);
        }
        if (seguente)
            seguente->setFocus(Trascinabile(seguente) ? Qt::OtherFocusReason : Qt::TabFocusReason);
    }

    void fuocoCambiato(QWidget*, QWidget* ora)
    {
        if (presoDaTastiera_ && Mano::unica().pezzo()) {
            if (caselle_.contains(ora))
                return;
            // The keyboard went elsewhere (a message box, the menu bar, another
            // screen): the piece goes back and counts nothing.
            QPointer<QWidget> pezzo = presoDaTastiera_;
            lascia();
            // Where the focus comes back when the window is active again.
            if (pezzo && PezzoUtile(pezzo) && pezzo->window() != (ora ? ora->window() : nullptr))
                pezzo->setFocus(Qt::OtherFocusReason);
            ultimo_ = pezzo;
            return;
        }
        // The focus came back to a box that only held it while a piece was in the hand.
        if (Etichetta* casella = CasellaDaTastiera(ora))
            riprendiFuoco(ultimo_, casella->window());
    }

    QPointer<QWidget> presoDaTastiera_;
    QPointer<QWidget> ultimo_;
    QList<QPointer<QWidget>> caselle_;
};
} // namespace

void PezzoPerTastiera(QWidget* controllo, bool trascinabile)
{
    if (!qApp)
        return;
    TastieraMano::istanza();
    // Only a focus the piece was given goes with it.
    const bool dato = controllo->property(ProprietaFuocoDato).toBool();
    if (trascinabile == dato || (trascinabile && controllo->focusPolicy() != Qt::NoFocus))
        return;
    controllo->setFocusPolicy(trascinabile ? Qt::StrongFocus : Qt::NoFocus);
    controllo->setProperty(ProprietaFuocoDato, trascinabile);
}
