/*
 * Runs the screens where the pupil completes a number sequence by adding or taking away the same
 * step. DisegnaNumerazione turns a row of the family table and a random step into a
 * CompitoNumerazione, which gives the expected terms, the box colours and the picture values. The
 * form builds its widgets once and NuovoEsercizio refills them for each task. One box at a time is
 * open: rispostaTermine judges it, closes it, opens the next and moves the picture on, until the
 * box in fine is right.
 */
#include "numerazioni.h"

#include "annuncio.h"
#include "casuale.h"
#include "controlli.h"
#include "famiglia.h"
#include "messaggi.h"
#include "programma.h"
#include "riquadro.h"
#include "tela.h"
#include "testonumero.h"

#include <QLabel>

#include <algorithm>

namespace {
constexpr PostiCornice PostiNumerazioni {
    { 9900, 4800, 1095, 975 },
    { 9840, 4830, 1095, 975 },
    { 9600, 5835, 735, 375 },
    { 10440, 5730, 975, 615 },
    { 9600, 6240, 735, 495 },
    { 10440, 6135, 855, 615 },
    { 9480, 6960, 1935, 975 },
};

constexpr std::array<int, 5> SinistraColonne { 240, 1800, 3360, 4920, 6480 };
constexpr int PassoRighe = 720;
constexpr QSize Casella { 1305, 540 };
// These colours are written blue first and red last, so 0x00FFFF is yellow and 0xFF0000 is blue;
// ColoreDaBGR turns them into a QColor.
constexpr quint32 Verde = 0x00FF00;
constexpr quint32 Bianco = 0xFFFFFF;
constexpr quint32 Giallo = 0x00FFFF;
constexpr quint32 Blu = 0xFF0000;

// Ten units of tenths in two rows of five.
constexpr QSize UnitaDecimi { 2010, 1935 };
// Hundredths: cells of 292 x 300 on a pitch of 300, in units of 3000 x 3000.
constexpr int LatoUnitaCentesimi = 3000;
constexpr int PassoCelle = 300;
constexpr QSize Cella { 292, 300 };
constexpr int LatoQuadrato = 975;

// Draws the step as a count of tenths or hundredths. Each branch returns at least 1, which
// DisegnaNumerazione needs because it divides the limit by the step.
int DisegnaPasso(PassiNumerazione passi, Casuale& casuale)
{
    switch (passi) {
    case PassiNumerazione::Decimi:
        return casuale.daUnoA(9);
    case PassiNumerazione::DecimiGrandi:
        return casuale.intero(14) + 6;
    case PassiNumerazione::DecimiInversi: {
        const int passo = casuale.daUnoA(12);
        // Ten tenths, a whole unit, is never a step: 10 becomes 12.
        return passo == 10 ? 12 : passo;
    }
    case PassiNumerazione::Centesimi:
    case PassiNumerazione::CentesimiMisti:
        break;
    }
    // With three kinds the draw is 0 to 2, so the default branch, 15, 30 or 45 hundredths, is
    // reached by CentesimiMisti alone.
    const int tipi = passi == PassiNumerazione::Centesimi ? 3 : 4;
    switch (casuale.intero(tipi)) {
    case 0:
        return casuale.daUnoA(9);
    case 1:
        return casuale.daUnoA(9) * 10;
    case 2:
        return casuale.daUnoA(passi == PassiNumerazione::Centesimi ? 3 : 7) * 25;
    default:
        return casuale.daUnoA(3) * 15;
    }
}

// Turns a count of parts into a fixed-point number. The integer division must leave no remainder,
// so the denominator has to divide Scala; the table uses 10 and 100. The count is widened first so
// that the product is made in 64 bits.
NumeroFisso Parti(int parti, int denominatore)
{
    return NumeroFisso::daDecimillesimi(qint64(parti) * (NumeroFisso::Scala / denominatore));
}
} // namespace

const RigaNumerazione* TrovaNumerazione(QStringView nome)
{
    return TrovaNellaFamiglia(FamigliaNumerazioni, nome);
}

NumeroFisso CompitoNumerazione::passo() const
{
    return Parti(Passo, denominatore);
}

// Both directions use the same multiples of the step, read from opposite ends. With step 12 and
// limit 99 the last box is 8, so backwards box 0 expects 96 tenths and box 8 expects 0; forwards
// box 0 expects 0.
NumeroFisso CompitoNumerazione::atteso(int i) const
{
    return Parti((indietro ? UltimaCasella - i : i) * Passo, denominatore);
}

int CompitoNumerazione::figuraIniziale() const
{
    return indietro ? UltimaCasella * Passo : 0;
}

std::optional<int> CompitoNumerazione::figuraDopo(int i) const
{
    // With step 19 and limit 99, box 5 holds 95 and the next value would be 114: nothing is
    // returned and the picture stays at 95.
    const int valore = (indietro ? UltimaCasella - i - 1 : i + 1) * Passo;
    if (valore < 0 || valore > limite)
        return std::nullopt;
    return valore;
}

CompitoNumerazione DisegnaNumerazione(const RigaNumerazione& riga, Casuale& casuale)
{
    CompitoNumerazione compito;
    compito.Passo = DisegnaPasso(riga.passi, casuale);
    // Whole steps that fit in the limit, capped by the number of boxes: step 9 in 99 gives box 11,
    // while step 1 would give 99 and is cut to 18.
    compito.UltimaCasella = std::min(riga.limite / compito.Passo, UltimoIndiceCaselle);
    // A sequence that runs on past the limit ends at box 18, while UltimaCasella still marks where
    // the picture stops helping. Step 19 gives UltimaCasella 5 and fine 18, so boxes 6 to 18 are
    // yellow.
    compito.fine = riga.finoAllUltima ? UltimoIndiceCaselle : compito.UltimaCasella;
    compito.limite = riga.limite;
    compito.denominatore = riga.denominatore;
    compito.indietro = riga.indietro;
    compito.finoAllUltima = riga.finoAllUltima;

    // A whole step or start is written without a bare comma ("1", not "1,");
    // the hundredths keep their two places ("1,00").
    const QString passo = riga.denominatore == 10
        ? FormattaNumero(compito.passo(), Formato::Cifra, Formato::Decimo)
        : FormattaNumero(compito.passo(), Formato::Centesimo);
    compito.label3 = (riga.indietro ? QStringLiteral(" - ") : QStringLiteral(" + ")) + passo;
    if (riga.indietro) {
        compito.label4 = QStringLiteral("Parti da ")
            + FormattaNumero(compito.atteso(0), Formato::InteroBreve, Formato::Sequenza)
            + QStringLiteral(" e completa la numerazione togliendo sempre ")
            + FormattaNumero(compito.passo(), Formato::InteroBreve, Formato::Sequenza) + ACapo
            + QStringLiteral("Aiutati osservando la parte colorata.");
    }
    return compito;
}

// Builds the widgets that all tasks of this screen share; no task is drawn here. The row is kept
// by reference, so it must outlive the form, as the constexpr table does.
FormNumerazione::FormNumerazione(
    Programma& programma, const RigaNumerazione& riga, const QString& menuRitorno)
    : SchermoEsercizio(programma, QLatin1String(riga.nome), menuRitorno, PostiNumerazioni)
    , riga_(riga)
{
    Tela* t = tela();
    impostaSfondo(riga.sfondo);

    switch (riga.figura) {
    case FiguraNumerazione::DieciUnita:
        for (int u = 0; u < 10; ++u) {
            auto* unita = new Riquadro(t, QStringLiteral("Picture1(%1)").arg(u), StrisceDecimi(UnitaDecimi));
            unita->impostaLineaMediana(UnitaDecimi.width() / 2);
            unita->setAccessibleName(QStringLiteral("Unità %1").arg(u + 1));
            unita->impostaDescrizione(QStringLiteral("decimi"));
            t->piazza(unita, { QPoint(200 + 2200 * (u % 5), 200 + 2200 * (u / 5)), UnitaDecimi });
            unita_.push_back(unita);
        }
        break;
    case FiguraNumerazione::TreUnita:
    case FiguraNumerazione::QuadratiEUnita: {
        const bool quadrati = riga.figura == FiguraNumerazione::QuadratiEUnita;
        // Without squares the condition fails at once and quadrati_ stays empty, which is how
        // mostraFigura later tells the two pictures apart.
        for (int j = 0; quadrati && j < 12; ++j) {
            auto* quadrato = new Segmento(t, QStringLiteral("Picture2(%1)").arg(j), ColoreDaBGR(Blu));
            quadrato->setAccessibleName(QStringLiteral("Unità intera"));
            t->piazza(quadrato, { 120 + 1080 * (j % 3), 120 + 1080 * (j / 3), LatoQuadrato, LatoQuadrato });
            quadrato->hide();
            quadrati_.push_back(quadrato);
        }
        const int unitaTotali = quadrati ? 1 : 3;
        for (int u = 0; u < unitaTotali; ++u) {
            auto* unita
                = new Riquadro(t, QStringLiteral("Picture1(%1)").arg(u), CelleCentesimi(PassoCelle, Cella));
            unita->impostaLineaMediana(LatoUnitaCentesimi / 2);
            unita->setAccessibleName(QStringLiteral("Unità %1").arg(u + 1));
            unita->impostaDescrizione(QStringLiteral("centesimi"));
            const QPoint posto = quadrati ? QPoint(3480, 600) : QPoint(120 + 3360 * u, 120);
            t->piazza(unita, { posto, QSize(LatoUnitaCentesimi, LatoUnitaCentesimi) });
            unita_.push_back(unita);
        }
        break;
    }
    }

    Label3 = CreaEtichetta(t, QStringLiteral("Label3"), QString());
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFrameShape(QFrame::Box);
    Label3->setAutoFillBackground(true);
    QPalette verde = Label3->palette();
    verde.setColor(QPalette::Window, ColoreDaBGR(Verde));
    verde.setColor(QPalette::WindowText, Qt::black);
    Label3->setPalette(verde);
    t->piazza(Label3, { QPoint(SinistraColonne[0], riga.altoRighe), Casella }, Caratteri::Arial15);

    Label4 = CreaEtichetta(t, QStringLiteral("Label4"), QString::fromUtf8(riga.istruzione));
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    t->piazza(Label4, riga.postoLabel4, riga.carattereLabel4);

    for (int i = 0; i <= UltimoIndiceCaselle; ++i) {
        auto* casella = new CasellaRisposta(t);
        casella->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        casella->setAccessibleName(QStringLiteral("Termine %1").arg(i + 1));
        casella->setMaxLength(5);
        casella->impostaEvento(CasellaRisposta::Evento::Rilascio);
        const int posto = i + 1; // the green box takes the first place
        t->piazza(casella,
            { QPoint(SinistraColonne[std::size_t(posto % 5)], riga.altoRighe + PassoRighe * (posto / 5)),
                Casella },
            Caratteri::Arial15);
        connect(casella, &CasellaRisposta::invio, this, [this, i] { rispostaTermine(i); });
        caselle_[std::size_t(i)] = casella;
        gialle_[std::size_t(i)] = true; // so that the white is set once here
        coloraCasella(i, false);
    }
}

void FormNumerazione::coloraCasella(int i, bool gialla)
{
    // Two palettes in all, set only on a change.
    bool& stato = gialle_[std::size_t(i)];
    if (stato == gialla)
        return;
    stato = gialla;
    CasellaRisposta* casella = caselle_[std::size_t(i)];
    QPalette tavolozza = casella->palette();
    const QColor colore = ColoreDaBGR(gialla ? Giallo : Bianco);
    // Boxes waiting their turn or already answered are disabled, so the colour must be set for
    // that group too, or it would show only in the open box.
    for (QPalette::ColorGroup gruppo : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        tavolozza.setColor(gruppo, QPalette::Base, colore);
    casella->setPalette(tavolozza);
}

void FormNumerazione::NuovoEsercizio()
{
    for (int i = 0; i <= UltimoIndiceCaselle; ++i) {
        CasellaRisposta* casella = caselle_[std::size_t(i)];
        casella->clear();
        casella->setEnabled(false);
    }
    BottoneAvanti->setEnabled(false);

    compito_ = DisegnaNumerazione(riga_, programma_.casuale);
    programma_.stato.NumeroCorrente = compito_.passo();

    for (int i = 0; i <= UltimoIndiceCaselle; ++i) {
        caselle_[std::size_t(i)]->setVisible(compito_.visibile(i));
        coloraCasella(i, compito_.gialla(i));
    }
    Label3->setText(compito_.label3);
    if (!compito_.label4.isEmpty())
        Label4->setText(compito_.label4);
    mostraFigura(compito_.figuraIniziale());
    // Every box answers the same step; the first also where to start from.
    const QString passo = QStringLiteral("Passo ") + compito_.label3.trimmed();
    for (int i = 0; i <= UltimoIndiceCaselle; ++i)
        DescriviCompito(caselle_[std::size_t(i)],
            i == 0 && !Label4->text().isEmpty() ? Label4->text().simplified() + QStringLiteral(", ") + passo
                                                : passo);

    caselle_[0]->setEnabled(true);
    caselle_[0]->setFocus();
}

// Handles the answer of box i. Without a readable value nothing is judged; a wrong one leaves the
// box open with the focus for another try.
void FormNumerazione::rispostaTermine(int i)
{
    CasellaRisposta* casella = caselle_[std::size_t(i)];
    const std::optional<NumeroFisso> valore = leggiRisposta(casella);
    if (!valore)
        return;
    if (*valore != compito_.atteso(i)) {
        SegnaErrato();
        casella->setFocus();
        return;
    }
    // A right term counts without a sound; the sequence goes on in the next box.
    segna(true, false);
    casella->setEnabled(false);
    // The check comes before reaching for box i + 1: fine is at most 18, so the index stays inside
    // the array.
    if (i >= compito_.fine) {
        abilitaAvanti();
        return;
    }
    CasellaRisposta* prossima = caselle_[std::size_t(i + 1)];
    // The box must be enabled before setFocus below, since Qt gives no focus to a disabled widget.
    prossima->setEnabled(true);
    if (const std::optional<int> figura = compito_.figuraDopo(i))
        mostraFigura(*figura);
    prossima->setFocus();
}

void FormNumerazione::mostraFigura(int valore)
{
    if (!quadrati_.empty()) {
        for (int j = 0; j < int(quadrati_.size()); ++j)
            quadrati_[std::size_t(j)]->setVisible(j < valore / 100);
        unita_[0]->impostaColorate(valore % 100);
        return;
    }
    for (int u = 0; u < int(unita_.size()); ++u) {
        Riquadro* unita = unita_[std::size_t(u)];
        // Each unit gets what is left after those before it, and Riquadro clamps it to its own
        // cells. For 23 tenths the units receive 23, 13, 3, -7 and so on, shown as 10, 10, 3, 0.
        unita->impostaColorate(valore - u * unita->celle());
    }
}
