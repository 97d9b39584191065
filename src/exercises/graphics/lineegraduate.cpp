/*
 * Shows a graduated line of 21 ticks and asks for the value of one red tick at a time. A new line
 * gets a random start and graduation, with its three long ticks red and labelled. A free tick is
 * then coloured and its value awaited; a right answer writes the label and raises a counter. When
 * a new task finds three right answers it draws another line, otherwise it asks another tick of
 * the same one. The array of red ticks links these steps, since it keeps a tick from being asked
 * twice on a line.
 */
#include "lineegraduate.h"

#include "annuncio.h"
#include "casuale.h"
#include "colori.h"
#include "controlli.h"
#include "famiglia.h"
#include "programma.h"
#include "riquadro.h"
#include "tela.h"
#include "testonumero.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {
constexpr Carattere Arial24 { "Arial", 24 };
constexpr QSize PostoText1 { 3195, 1065 };
// The red byte is the lowest, as ColoreDaBGR expects.
constexpr quint32 Rosso = 0x0000FF;
// Lines three pixels wide at the design scale, centred on their X or Y.
constexpr int Spessore = 45;
// This is the offset from a line's X or Y back to its edge: 15 of the 45 twips lie before it, so
// the middle one of the three pixels begins exactly there.
constexpr int MezzoSpessore = 15;

bool Lunga(int i)
{
    return i % 10 == 0;
}

const Carattere& CarattereEtichetta(int i)
{
    return Lunga(i) ? Caratteri::Arial18 : Caratteri::Arial12;
}

// Measured in pixels at scale 1 and turned into twips, the unit the canvas places controls in.
int AltezzaTesto(const Carattere& carattere)
{
    return QFontMetrics(carattere.aScala(1.0)).height() * Tela::TwipsPerPixel;
}
} // namespace

const RigaLineaGraduata* TrovaLineaGraduata(QStringView nome)
{
    return TrovaNellaFamiglia(FamigliaLineeGraduate, nome);
}

int SinistraEtichetta(int tacca, int larghezza)
{
    constexpr int LarghezzaDisegno = Tela::LarghezzaRiferimento * Tela::TwipsPerPixel;
    // A label 700 wide on tick 0 would start at 300 - 350 = -50 and is moved to 0. The inner max
    // keeps the upper bound from going below the lower one, which std::clamp does not allow, when
    // a label is wider than the design.
    return std::clamp(XTacca(tacca) - larghezza / 2, 0, std::max(0, LarghezzaDisegno - larghezza));
}

NumeroFisso LineaGraduata::valore(int i) const
{
    // Works in whole ten-thousandths, without floating point: with V0 7 and tenths, tick 5 is 12 *
    // 1000 = 12000, or 1.2.
    return NumeroFisso::daDecimillesimi(qint64(V0 + i) * (NumeroFisso::Scala / denominatore));
}

QString LineaGraduata::etichetta(int i) const
{
    return FormattaNumero(valore(i), Formato::Intero, Formato::Centesimi);
}

// One line in three starts anywhere from 1 to 99, one from 1 to 9, and one at a multiple of ten up
// to 90. The graduation is drawn only when the row leaves it at 0.
LineaGraduata DisegnaLinea(const RigaLineaGraduata& riga, Casuale& casuale)
{
    LineaGraduata linea;
    switch (casuale.daUnoA(3)) {
    case 1:
        linea.V0 = casuale.daUnoA(99);
        break;
    case 2:
        linea.V0 = casuale.daUnoA(9);
        break;
    default:
        linea.V0 = casuale.daUnoA(9) * 10;
        break;
    }
    linea.denominatore = riga.denominatore != 0 ? riga.denominatore : (casuale.daUnoA(2) == 1 ? 10 : 100);
    return linea;
}

// Looks for a free tick before drawing, because the redraw loop would never end without one. The
// end ticks 0 and 20 are left out of both steps.
int DisegnaTacca(const LineaGraduata& linea, const std::array<bool, NumeroTacche>& rosse, Casuale& casuale)
{
    auto libera = [&](int i) { return !rosse[std::size_t(i)] && !linea.valore(i).intero(); };
    bool qualcuna = false;
    for (int i = 1; i < NumeroTacche - 1; ++i)
        qualcuna = qualcuna || libera(i);
    if (!qualcuna)
        return -1;
    int tacca = 0;
    do
        tacca = casuale.daUnoA(NumeroTacche - 2);
    while (!libera(tacca));
    return tacca;
}

FormLineaGraduata::FormLineaGraduata(
    Programma& programma, const RigaLineaGraduata& riga, const QString& menuRitorno)
    : SchermoEsercizio(programma, QLatin1String(riga.nome), menuRitorno, riga.posti)
    , riga_(riga)
{
    Tela* t = tela();
    const QColor testo = palette().color(QPalette::WindowText);

    Line1 = new Segmento(t, QStringLiteral("Line1"), testo);
    // Runs from the left edge of the first tick to the right edge of the last: 285 to 10330 twips.
    t->piazza(Line1,
        { XTacca(0) - MezzoSpessore, riga.lineaY - MezzoSpessore,
            XTacca(NumeroTacche - 1) - XTacca(0) + Spessore, Spessore });

    for (int i = 0; i < NumeroTacche; ++i) {
        auto* tacca = new Segmento(t, QStringLiteral("Line2(%1)").arg(i), testo);
        tacca->setAccessibleName(QStringLiteral("Tacca %1").arg(i));
        const int alto = Lunga(i) ? riga.taccheLungheY : riga.taccheCorteY;
        // Every tick ends on the line, its bottom edge with the line's.
        t->piazza(tacca,
            { XTacca(i) - MezzoSpessore, alto, Spessore, riga.lineaY + Spessore - MezzoSpessore - alto });
        Line2[std::size_t(i)] = tacca;

        QLabel* etichetta = CreaEtichetta(t, QStringLiteral("Label3(%1)").arg(i), QString());
        etichetta->setAlignment(Qt::AlignCenter);
        etichetta->setAccessibleName(QStringLiteral("Valore della tacca %1").arg(i));
        const Carattere& carattere = CarattereEtichetta(i);
        // Width 0 is provisional. Only top and height matter here, and mostraEtichetta reuses them
        // when it sizes the label to its text.
        t->piazza(etichetta,
            { XTacca(i), Lunga(i) ? riga.altoEtichetteLunghe : riga.altoEtichette, 0,
                AltezzaTesto(carattere) },
            carattere);
        etichetta->hide();
        Label3[std::size_t(i)] = etichetta;
    }

    creaRisposta({ riga.text1, PostoText1 }, 5, Arial24);
    Text1->impostaEvento(CasellaRisposta::Evento::Rilascio);
}

void FormLineaGraduata::NuovoEsercizio()
{
    // The first task, at activation, draws its colour after the line.
    if (!attivato_) {
        attivato_ = true;
        EsattiLinea_ = 0;
        GeneraNumero();
        impostaSfondo(ColoreCasuale(programma_.casuale));
        return;
    }
    apriCompito();
    Text1->clear();
    // The counter goes back to 0 with every new line, so a line is left after three right answers.
    if (EsattiLinea_ == 3)
        GeneraNumero();
    else
        ColoraLinea();
}

// Keeps the flag, the painted colour and the spoken description in step. DisegnaTacca reads the
// flag, so a tick coloured any other way could be asked again.
void FormLineaGraduata::coloraTacca(int i, bool rossa)
{
    rosse_[std::size_t(i)] = rossa;
    Line2[std::size_t(i)]->impostaColore(rossa ? ColoreDaBGR(Rosso) : palette().color(QPalette::WindowText));
    Line2[std::size_t(i)]->setAccessibleDescription(rossa ? QStringLiteral("rossa") : QString());
}

void FormLineaGraduata::mostraEtichetta(int i, const QString& testo)
{
    // Sized to the new text and centred on its tick (whole-number halving), but
    // never cut by the edge of the screen.
    QLabel* etichetta = Label3[std::size_t(i)];
    etichetta->setText(testo);
    etichetta->setAccessibleName(testo);
    const int larghezza = Tela::larghezzaTesto(testo, CarattereEtichetta(i));
    const QRect prima = tela()->rettangolo(etichetta);
    tela()->piazza(etichetta, { SinistraEtichetta(i, larghezza), prima.top(), larghezza, prima.height() },
        CarattereEtichetta(i));
    etichetta->show();
}

// Clears all ticks and labels before drawing, since red flags left from the old line would shrink
// the choice on the new one. The long ticks turn red before ColoraLinea runs, which keeps them
// from being asked.
void FormLineaGraduata::GeneraNumero()
{
    EsattiLinea_ = 0;
    for (int i = 0; i < NumeroTacche; ++i) {
        coloraTacca(i, false);
        Label3[std::size_t(i)]->hide();
    }
    linea_ = DisegnaLinea(riga_, programma_.casuale);
    for (int i : { 0, 10, 20 }) {
        mostraEtichetta(i, linea_.etichetta(i));
        coloraTacca(i, true);
    }
    Text1->clear();
    ColoraLinea();
}

void FormLineaGraduata::ColoraLinea()
{
    const int tacca = DisegnaTacca(linea_, rosse_, programma_.casuale);
    if (tacca < 0)
        return;
    // Stored for rispostaDigitata, which checks the typed value against this tick.
    TaccaSegnata_ = tacca;
    coloraTacca(tacca, true);
    // The asked tick by its number, and the ticks already written with their values:
    // what the eye reads along the line.
    QStringList scritte;
    for (int i = 0; i < NumeroTacche; ++i) {
        // isHidden tells whether the label itself was hidden, even if the screen is not showing
        // yet; isVisible would be false for all labels then. The asked tick's label is still
        // hidden, so its value is not given away.
        if (!Label3[std::size_t(i)]->isHidden())
            scritte << QStringLiteral("tacca %1: %2").arg(i).arg(Label3[std::size_t(i)]->text());
    }
    DescriviCompito(Text1,
        QStringLiteral("Valore della tacca rossa numero %1 di 20. ").arg(tacca)
            + scritte.join(QStringLiteral(", ")));
    Text1->setFocus();
}

// An entry that yields no number is marked neither right nor wrong. A wrong value leaves the tick
// red and unlabelled, so it can be tried again. Values are compared as numbers, not as typed text.
void FormLineaGraduata::rispostaDigitata()
{
    const std::optional<NumeroFisso> valore = leggiRisposta(Text1);
    if (!valore)
        return;
    if (*valore != linea_.valore(TaccaSegnata_)) {
        SegnaErrato();
        return;
    }
    mostraEtichetta(TaccaSegnata_, FormattaNumero(*valore, Formato::Decimale));
    SegnaEsatto();
    ++EsattiLinea_;
}
