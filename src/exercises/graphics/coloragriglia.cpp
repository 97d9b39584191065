/*
 * Runs the screens where a pupil colours an amount on a grid of squares and has it checked. A
 * constant table row sets each screen's layout, buttons and limits, and the constructor builds
 * grid, number label and buttons from it. Each new task draws a count of hundredths, shows it as a
 * decimal number and clears the grid. Colouring buttons advance two counters, which are both the
 * amount made so far and the position of the next square to fill. Confirming compares their sum
 * with the drawn count, so the counters and the painted squares must change together.
 */
#include "coloragriglia.h"

#include "annuncio.h"
#include "casuale.h"
#include "controlli.h"
#include "famiglia.h"
#include "fuoco.h"
#include "griglia.h"
#include "programma.h"
#include "tela.h"
#include "testonumero.h"

#include <QLabel>
#include <QPainter>

namespace {
constexpr Carattere Sans18 { "MS Sans Serif", 18 };

// The limit for a tenth differs by row. At 90 coloured cells the first screen (91) still accepts a
// tenth and fills cells 90 to 99, while the second (90) refuses it and the last ten go in by
// hundredths or, on an empty grid, by a unit. A limit above 91 would let a tenth run past cell 99.
// The empty third button of the first row is not built, because its button count is 2.
constexpr std::array<RigaColora, 2> Famiglia { {
    { "Form100g", false, 91, "Colora il numero.      Il quadrato è un'unità.", { 2760, 240, 2355, 900 },
        Caratteri::Modulo, 2,
        { {
            { "Command1", "Colora un decimo", ColoriGriglia::Verde, { 6600, 2400, 1650, 915 },
                AzioneColore::Decimo },
            { "Command2", "Colora un  centesimo", ColoriGriglia::Rosso, { 6600, 3840, 1650, 915 },
                AzioneColore::Centesimo },
            {},
        } },
        { 9000, 3960, 1905, 1110 }, { 9000, 5280, 1905, 990 },
        {
            { 9420, 240, 1095, 975 },
            { 9360, 270, 1095, 975 },
            { 9120, 1395, 735, 375 },
            { 9960, 1290, 975, 615 },
            { 9120, 1920, 735, 495 },
            { 9960, 1815, 855, 615 },
            { 9000, 6480, 1935, 975 },
        } },
    { "Form1000g", true, 90, nullptr, { 2520, 4560, 3555, 900 }, Sans18, 3,
        { {
            { "Command3", "unità", ColoriGriglia::Blu, { 480, 6000, 2200, 1000 }, AzioneColore::Unita },
            { "Command1", "decimi", ColoriGriglia::Verde, { 2880, 6000, 2200, 1000 }, AzioneColore::Decimo },
            { "Command2", "centesimi", ColoriGriglia::Rosso, { 5280, 6000, 2200, 1000 },
                AzioneColore::Centesimo },
        } },
        { 8760, 4200, 1905, 1110 }, { 8760, 5400, 1905, 990 }, PostiQuadratiDieci },
} };

constexpr QRect PostoIstruzione { 240, 240, 2415, 855 };

// The number to colour: white, with a single border.
class RiquadroNumero final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* evento) override
    {
        {
            // The inner block ends this painter before QLabel paints its text, since two painters
            // must not be active on one widget. The background also has to come first, or it would
            // cover the number.
            QPainter pittore(this);
            pittore.fillRect(rect(), Qt::white);
            pittore.setPen(Qt::black);
            // With a one-pixel pen drawRect reaches one pixel beyond the rectangle on the right
            // and below, so the size is cut by one to keep those edges inside the label.
            pittore.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        QLabel::paintEvent(evento);
    }
};

QString Centesimi(int n)
{
    return n == 1 ? QStringLiteral("1 centesimo") : QStringLiteral("%1 centesimi").arg(n);
}
} // namespace

const RigaColora* TrovaColora(QStringView nome)
{
    return TrovaNellaFamiglia(Famiglia, nome);
}

// Mixes kinds of task by weight: five in ten are anything from 0 to 100, one is the full square,
// one is below ten hundredths, three are whole tenths from 0 to 90. Zero can come up, and is then
// right with nothing coloured.
int DisegnaCentesimiUnita(Casuale& casuale)
{
    const int tipo = casuale.intero(10);
    if (tipo < 5)
        return casuale.intero(101);
    if (tipo == 5)
        return 100;
    if (tipo == 6)
        return casuale.intero(10);
    return casuale.intero(10) * 10;
}

// The weights are in twelfths: one for ten whole units, three for any amount, one for whole units,
// two for less than a unit, one for units with 0 to 9 hundredths and no tenths (such as 307),
// three for whole tenths up to 990, one for 1 to 9 hundredths. Without ten units, the first kind
// becomes another free draw up to 999.
int DisegnaCentesimiDieci(Casuale& casuale, bool conDieci)
{
    switch (casuale.intero(12)) {
    case 0:
        return conDieci ? 1000 : casuale.daUnoA(999);
    case 1:
    case 2:
    case 3:
        return casuale.daUnoA(999);
    case 4:
        return casuale.daUnoA(9) * 100;
    case 5:
    case 10:
        return casuale.daUnoA(99);
    case 6: {
        // The hundredths are drawn before the units.
        const int centesimi = casuale.intero(10);
        return casuale.daUnoA(9) * 100 + centesimi;
    }
    case 11:
        return casuale.daUnoA(9);
    default: // 7, 8, 9
        return casuale.daUnoA(99) * 10;
    }
}

CompitoColora DisegnaCompito(const RigaColora& riga, Casuale& casuale)
{
    // The screen with unit squares can show 1000, as nine units and a full small grid, so that
    // amount is allowed in its draw.
    const int n = riga.unita ? DisegnaCentesimiDieci(casuale, true) : DisegnaCentesimiUnita(casuale);
    // Hundredths become ten-thousandths here: 37 gives 3700, which is 0.37.
    const NumeroFisso valore = NumeroFisso::daDecimillesimi(qint64(n) * 100);
    // Whole values are written without a trailing comma.
    const QString numero = riga.unita ? FormattaNumero(valore, Formato::Cifra, Formato::CifraDecimali)
                                      : FormattaNumero(valore, Formato::Intero, Formato::Centesimi);
    return { n, numero };
}

// Only a reference to the row is kept, so the row must outlive the screen, as those of the
// constant table do.
FormColora::FormColora(Programma& programma, const RigaColora& riga, const QString& menuRitorno)
    : SchermoEsercizio(programma, QLatin1String(riga.nome), menuRitorno, riga.posti)
    , riga_(riga)
{
    Tela* t = tela();
    if (riga.istruzione) {
        QLabel* label3 = CreaEtichetta(t, QStringLiteral("Label3"), QString::fromUtf8(riga.istruzione));
        label3->setWordWrap(true);
        label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        t->piazza(label3, PostoIstruzione, Caratteri::Arial12);
    }

    if (riga.unita) {
        griglia_ = CreaQuadratiDieci(t, QStringLiteral("Quadrati delle unità e dei centesimi"));
        // The unit squares take indexes 0 to 8, so hundredth 0 is square 9. On the other screen
        // the hundredths start at 0, the field's initial value.
        primaCella_ = PrimoCentesimoDieci;
    } else {
        griglia_ = new Griglia(t, QStringLiteral("Griglia"), QStringLiteral("Quadrato dei centesimi"));
        for (int i = 0; i < 100; ++i)
            griglia_->aggiungi(PostiGriglia::CentesimoGrande(i), ColoriGriglia::Bianco);
        griglia_->colloca();
    }

    EtichettaNumero = new RiquadroNumero(t);
    EtichettaNumero->setObjectName(QStringLiteral("EtichettaNumero"));
    EtichettaNumero->setAlignment(Qt::AlignCenter);
    t->piazza(EtichettaNumero, riga.postoNumero, Caratteri::Arial36);

    QList<QWidget*> coloranti;
    for (int i = 0; i < riga.quantiBottoni; ++i) {
        const BottoneColore& b = riga.bottoni[std::size_t(i)];
        Bottone* bottone
            = CreaBottoneColorato(t, QLatin1String(b.nome), QString::fromUtf8(b.didascalia), b.colore);
        t->piazza(bottone, b.posto, riga.carattereBottoni);
        // The action is copied into the handler, so each button keeps its own after the loop moves
        // on.
        connect(bottone, &QPushButton::clicked, this, [this, azione = b.azione] { Colora(azione); });
        coloranti << bottone;
    }
    RaggruppaSimili(coloranti);
    // Kept so that every new task can be described on each colouring button.
    coloranti_ = coloranti;

    BottoneRicomincia = CreaBottoneFigurato(
        t, QStringLiteral("BottoneRicomincia"), QStringLiteral("Ricomincia"), Figura::Ricomincia);
    t->piazza(BottoneRicomincia, riga.postoRicomincia, Caratteri::Arial14);
    // The announcement belongs to the button press only. A new task also calls Ricomincia, but
    // does so silently.
    connect(BottoneRicomincia, &QToolButton::clicked, this, [this] {
        Ricomincia();
        annunciaColorati();
    });
    BottoneConferma = CreaBottoneFigurato(
        t, QStringLiteral("BottoneConferma"), QStringLiteral("Conferma"), Figura::Conferma);
    t->piazza(BottoneConferma, riga.postoConferma, Caratteri::Arial14);
    connect(BottoneConferma, &QToolButton::clicked, this, &FormColora::Conferma);
}

// Draws a task and stores its count for Conferma. The closing Ricomincia brings counters, squares
// and spoken description back to zero, so nothing from the previous answer counts towards this
// one.
void FormColora::NuovoEsercizio()
{
    apriCompito();
    // "avanti" leads here, and opens the answer again.
    BottoneRicomincia->setEnabled(true);
    BottoneConferma->setEnabled(true);
    const CompitoColora compito = DisegnaCompito(riga_, programma_.casuale);
    atteso_ = compito.centesimi;
    // On these screens the task value is the count of hundredths itself.
    programma_.stato.NumeroCorrente = NumeroFisso::daIntero(compito.centesimi);
    EtichettaNumero->setText(compito.numero);
    const QString consegna = QStringLiteral("Colora il numero ") + compito.numero.trimmed();
    // Wherever the focus lands first, the number to colour is heard with it.
    for (QWidget* bottone : coloranti_)
        DescriviCompito(bottone, consegna);
    DescriviCompito(BottoneRicomincia, consegna);
    DescriviCompito(BottoneConferma, consegna);
    Ricomincia();
}

// The step comes first because the announcement reads the counters or the description that the
// step has just updated.
void FormColora::Colora(AzioneColore azione)
{
    coloraPasso(azione);
    annunciaColorati();
}

// The screen with units speaks the description stored on the grid, so Descrivi must have run after
// the last change. The other screen builds its sentence from the counter.
void FormColora::annunciaColorati()
{
    // Every press is heard with what is coloured now, also one that colours nothing more.
    Annuncia(this,
        riga_.unita
            ? griglia_->accessibleDescription()
            : (CelleColorate == 1 ? QStringLiteral("1 quadretto colorato su 100")
                                  : QStringLiteral("%1 quadretti colorati su 100").arg(CelleColorate)));
}

// Each counter is the index of the next white square of its kind, so squares fill in order without
// gaps. A press that no longer fits returns early and leaves counters, squares and description as
// they were.
void FormColora::coloraPasso(AzioneColore azione)
{
    switch (azione) {
    case AzioneColore::Decimo:
        if (CelleColorate >= riga_.limiteDecimo)
            return;
        // A tenth is the next ten cells, not a fixed column: with 3 cells coloured it fills 3 to
        // 12 and the count becomes 13.
        griglia_->colora(cella(CelleColorate), cella(CelleColorate + 9), ColoriGriglia::Verde);
        CelleColorate += 10;
        break;
    case AzioneColore::Centesimo:
        if (CelleColorate >= 100)
            return;
        griglia_->colora(cella(CelleColorate), ColoriGriglia::Rosso);
        ++CelleColorate;
        break;
    case AzioneColore::Unita:
        // Unit squares have the same index as their count. After nine, one more unit needs the
        // small grid empty: 9 units and 0 cells become 9 and 100, which is 1000 hundredths. With
        // even one cell coloured the press does nothing.
        if (UnitaColorate < 9) {
            griglia_->colora(UnitaColorate, ColoriGriglia::Blu);
            ++UnitaColorate;
        } else if (CelleColorate == 0) {
            // The tenth unit is the small grid, whole or not at all.
            griglia_->colora(cella(0), cella(99), ColoriGriglia::Blu);
            CelleColorate = 100;
        } else {
            return;
        }
        break;
    }
    Descrivi();
}

void FormColora::Ricomincia()
{
    CelleColorate = 0;
    UnitaColorate = 0;
    // Covers the entire grid, unit squares included: 0 to 99 on one screen, 0 to 108 on the other.
    griglia_->colora(0, griglia_->numero() - 1, ColoriGriglia::Bianco);
    Descrivi();
}

// A wrong amount leaves the colouring and both buttons as they are, so the pupil can go on from
// there. A right one disables both until the next task enables them again.
void FormColora::Conferma()
{
    // Only the amount counts, not which buttons made it.
    if (Rappresentati() != atteso_) {
        SegnaErrato();
        return;
    }
    SegnaEsatto();
    BottoneConferma->setEnabled(false);
    BottoneRicomincia->setEnabled(false);
}

// Must follow every change of the counters, because the stored text does not update itself. One
// hundredth takes the singular; zero takes the plural.
void FormColora::Descrivi()
{
    // A pupil with a screen reader follows their own colouring.
    const QString descrizione = riga_.unita
        ? QStringLiteral("%1 unità e %2 colorati").arg(UnitaColorate).arg(Centesimi(CelleColorate))
        : (CelleColorate == 1 ? QStringLiteral("1 centesimo colorato")
                              : QStringLiteral("%1 centesimi colorati").arg(CelleColorate));
    griglia_->setAccessibleDescription(descrizione);
}
