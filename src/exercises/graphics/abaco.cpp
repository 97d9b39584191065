/*
 * Runs two exercises on one drawn abacus: forming a given number with beads, and typing the number
 * that the beads show. Numbers are handled as whole thousandths and split into one bead count for
 * each of five rods. The counts live in the program state, shared by both screens, while the Abaco
 * widgets only display what they are given. Whoever changes the counts must therefore write them
 * to the state and also call mostra. The number to reach is kept in NumeroCorrente.
 */
#include "abaco.h"

#include "annuncio.h"
#include "casuale.h"
#include "controlli.h"
#include "fuoco.h"
#include "programma.h"
#include "tela.h"
#include "testonumero.h"

#include <QPainter>
#include <QToolButton>

namespace {
constexpr Carattere Arial24 { "Arial", 24 };
constexpr Carattere Arial27 { "Arial", 27.75 };
constexpr Carattere Arial49 { "Arial", 49.5 };

constexpr int LatoPallina = 550;
constexpr QSize DimensioneVirgola { 255, 1095 };
// The arrays sized by AsteAbaco share one index, from tens (0) to thousandths (4); reordering one
// means reordering them all.
constexpr std::array<const char*, AsteAbaco> Simboli { "da", "u", "d", "c", "m" };
constexpr std::array<const char*, AsteAbaco> NomiPalline { "pal_da", "pal_u", "pal_d", "pal_c", "pal_m" };
// Thousandths one bead is worth on each rod.
constexpr std::array<int, AsteAbaco> Pesi { 10000, 1000, 100, 10, 1 };
// Pointers to members let loops reach five separately named counters by rod index.
constexpr std::array<int StatoProgramma::*, AsteAbaco> Conteggi { &StatoProgramma::PallineDecine,
    &StatoProgramma::PallineUnita, &StatoProgramma::PallineDecimi, &StatoProgramma::PallineCentesimi,
    &StatoProgramma::PallineMillesimi };

// A kind of number: how many values are drawn, and the thousandths of one.
struct Genere {
    int valori;
    int millesimi;
};
// In both tables values times thousandths never exceeds 99999, that is 99.999, so no rod needs
// more than nine beads.
constexpr std::array<Genere, 10> GeneriDalNumero { {
    { 99999, 1 },
    { 9999, 1 },
    { 999, 1 },
    { 9999, 10 },
    { 999, 100 },
    { 99, 1000 },
    { 9, 1000 },
    { 9, 100 },
    { 9, 10 },
    { 9, 1 },
} };
// The kind { 999, 1 } appears twice, which doubles its chance, since the rows are drawn with equal
// weight.
constexpr std::array<Genere, 8> GeneriDallAbaco { {
    { 99999, 1 },
    { 9999, 1 },
    { 999, 1 },
    { 999, 1 },
    { 99, 1 },
    { 9, 1000 },
    { 9, 10000 },
    { 99, 1000 },
} };

// Picks a kind, then a multiple of its step: 45 drawn from { 999, 100 } gives 4500 thousandths, or
// 4.5. The array arrives as a bare pointer, so quanti must be its real length.
int Disegna(Casuale& casuale, const Genere* generi, int quanti)
{
    const Genere& genere = generi[casuale.intero(quanti)];
    return casuale.daUnoA(genere.valori) * genere.millesimi;
}

// The first value is the top of the lowest bead, from which the rods grow upwards. The five left
// edges leave a wider gap after the second rod, where the comma stands between units and tenths.
constexpr DisegnoAbaco AbacoDalNumero { 6045, { 735, 1890, 3675, 4830, 6090 }, 0, 7440, { 2880, 6360 } };
constexpr DisegnoAbaco AbacoDallAbaco { 4740, { 1140, 2295, 4080, 5235, 6495 }, 360, 7800, { 3345, 4260 } };

constexpr PostiCornice PostiDalNumero {
    { 9660, 480, 1095, 975 },
    { 9600, 510, 1095, 975 },
    { 9360, 1635, 735, 375 },
    { 10200, 1530, 975, 615 },
    { 9360, 2160, 735, 495 },
    { 10200, 2055, 855, 615 },
    { 9240, 6120, 1935, 975 },
};
constexpr PostiCornice PostiDallAbaco {
    { 9540, 480, 1095, 975 },
    { 9480, 510, 1095, 975 },
    { 9240, 1635, 735, 375 },
    { 10080, 1530, 975, 615 },
    { 9240, 2160, 735, 495 },
    { 10080, 2055, 855, 615 },
    { 9120, 6120, 1935, 975 },
};

// A filled circle, as the beads of the abacus.
class Pallina final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pittore(this);
        pittore.setRenderHint(QPainter::Antialiasing);
        pittore.setPen(QPen(Qt::black, 1.0));
        pittore.setBrush(ColoreDaBGR(0xFF0000));
        // Drawn half a pixel inside the widget, because the outline is centred on the edge of the
        // ellipse and would otherwise be clipped.
        pittore.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

// A straight line, as a thin filled rectangle.
class Segmento final : public QWidget {
public:
    Segmento(QColor colore, QWidget* parent)
        : QWidget(parent)
    {
        QPalette tavolozza = palette();
        tavolozza.setColor(QPalette::Window, colore);
        setPalette(tavolozza);
        // A plain QWidget child does not paint its own background; without this the colour set
        // above would not appear.
        setAutoFillBackground(true);
    }
};

// Only a count of one takes the singular: "u: 1 pallina", but "d: 0 palline".
QString TestoPalline(int asta, int conteggio)
{
    return QStringLiteral("%1: %2 %3")
        .arg(QLatin1String(Simboli[std::size_t(asta)]))
        .arg(conteggio)
        .arg(conteggio == 1 ? QStringLiteral("pallina") : QStringLiteral("palline"));
}
} // namespace

// Returns a copy: changing it leaves the state as it was until ScriviPalline stores it back.
PallineAbaco LeggiPalline(const StatoProgramma& stato)
{
    PallineAbaco palline {};
    for (std::size_t i = 0; i < palline.size(); ++i)
        palline[i] = stato.*Conteggi[i];
    return palline;
}

void ScriviPalline(StatoProgramma& stato, const PallineAbaco& palline)
{
    for (std::size_t i = 0; i < palline.size(); ++i)
        stato.*Conteggi[i] = palline[i];
}

int MillesimiDi(const PallineAbaco& palline)
{
    int millesimi = 0;
    for (std::size_t i = 0; i < palline.size(); ++i)
        millesimi += palline[i] * Pesi[i];
    return millesimi;
}

// Takes as many beads as fit on each rod, from the heaviest, and passes on the remainder: 12345
// becomes 1, 2, 3, 4, 5. The weights must stay in falling order and end with 1, so that nothing is
// left over. Above 99999 the first rod would get ten beads or more.
PallineAbaco PallineDi(int millesimi)
{
    PallineAbaco palline {};
    for (std::size_t i = 0; i < palline.size(); ++i) {
        palline[i] = millesimi / Pesi[i];
        millesimi -= palline[i] * Pesi[i];
    }
    return palline;
}

// The leading spaces only shift the number on the screen; NuovoEsercizio trims them from the
// spoken description.
CompitoDalNumero DisegnaDalNumero(Casuale& casuale)
{
    const int millesimi = Disegna(casuale, GeneriDalNumero.data(), int(GeneriDalNumero.size()));
    return { millesimi,
        QStringLiteral("    ")
            + FormattaNumero(NumeroFisso::daMillesimi(millesimi), Formato::Intero, Formato::Decimale) };
}

int DisegnaDallAbaco(Casuale& casuale)
{
    return Disegna(casuale, GeneriDallAbaco.data(), int(GeneriDallAbaco.size()));
}

// The widgets are children of tela, which deletes them; the arrays only refer to them. Creation
// order is also stacking order: each rod comes before its beads, and the line after them all, so
// it lies on top.
Abaco::Abaco(Tela* tela, const DisegnoAbaco& disegno)
{
    const int t0 = disegno.t0;
    for (int asta = 0; asta < AsteAbaco; ++asta) {
        const int sinistra = disegno.sinistre[std::size_t(asta)];
        // Three pixels wide at the design scale, on the centre of the beads.
        auto* filo = new Segmento(Qt::black, tela);
        filo->setObjectName(QStringLiteral("FiloAbaco(%1)").arg(asta));
        // The top of the highest bead. The rod runs from here to the bottom of the lowest one, so
        // it is as long as a full stack.
        const int alto = t0 - LatoPallina * (PallineAsta - 1);
        tela->piazza(filo, { sinistra + LatoPallina / 2 - 22, alto, 45, t0 + LatoPallina - alto });
        fili_[std::size_t(asta)] = filo;
        for (int i = 0; i < PallineAsta; ++i) {
            auto* pallina = new Pallina(tela);
            pallina->setObjectName(
                QStringLiteral("%1(%2)").arg(QLatin1String(NomiPalline[std::size_t(asta)])).arg(i));
            tela->piazza(pallina, { sinistra, t0 - LatoPallina * i, LatoPallina, LatoPallina });
            // Hidden explicitly, so that showing the parent does not reveal it; mostra decides
            // from then on.
            pallina->hide();
            palline_[std::size_t(asta)][std::size_t(i)] = pallina;
        }
    }
    // Over the fifth bead, so that five beads lie below it.
    auto* linea = new Segmento(ColoreDaBGR(0x0000FF), tela);
    linea->setObjectName(QStringLiteral("Line3"));
    // With t0 at 6045 the fifth bead starts at 3845, and the line, 15 twips thick from 3838,
    // straddles that edge.
    tela->piazza(linea, { disegno.lineaDa, t0 - 4 * LatoPallina - 7, disegno.lineaA - disegno.lineaDa, 15 });

    QLabel* virgola = CreaEtichetta(tela, QStringLiteral("Label3"), QStringLiteral(","));
    virgola->setAccessibleName(QStringLiteral("virgola"));
    tela->piazza(virgola, { disegno.virgola, DimensioneVirgola }, Arial49);
    mostra({});
}

// Every bead exists from the start, and a count just makes the lowest ones visible. The accessible
// name of each rod is refreshed too, so that it agrees with the picture.
void Abaco::mostra(const PallineAbaco& palline)
{
    for (std::size_t asta = 0; asta < palline.size(); ++asta) {
        for (std::size_t i = 0; i < PallineAsta; ++i)
            palline_[asta][i]->setVisible(int(i) < palline[asta]);
        fili_[asta]->setAccessibleName(TestoPalline(int(asta), palline[asta]));
    }
}

// The abacus is built on tela(), which the base class provides, so the base has to be constructed
// first.
For9999a::For9999a(Programma& programma, const QString& menuRitorno)
    : SchermoEsercizio(programma, QStringLiteral("For9999a"), menuRitorno, PostiDalNumero)
    , abaco_(tela(), AbacoDalNumero)
{
    Tela* t = tela();
    EtichettaNumero = CreaEtichetta(t, QStringLiteral("EtichettaNumero"), QStringLiteral("Forma il numero"));
    EtichettaNumero->setAlignment(Qt::AlignCenter);
    EtichettaNumero->setFrameStyle(QFrame::Box | QFrame::Plain);
    EtichettaNumero->setAutoFillBackground(true);
    QPalette bianco = EtichettaNumero->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    EtichettaNumero->setPalette(bianco);
    t->piazza(EtichettaNumero, { 1440, 360, 3780, 735 }, Arial27);

    static constexpr std::array<const char*, AsteAbaco> NomiBottoni { "Bot_da", "Bot_u", "Command1",
        "Command2", "Command3" };
    static constexpr std::array<int, AsteAbaco> Sinistre { 480, 1680, 3360, 4560, 5760 };
    QList<QWidget*> aste;
    for (int asta = 0; asta < AsteAbaco; ++asta) {
        // The left button adds a bead, the second action takes one away.
        auto* bottone
            = new BottoneDoppio(QLatin1String(Simboli[std::size_t(asta)]), QStringLiteral("Togli una pallina"), t);
        bottone->setObjectName(QLatin1String(NomiBottoni[std::size_t(asta)]));
        bottone->setCursor(PuntatoreMano());
        bottone->setToolTip(QStringLiteral(
            "Aggiungi le palline cliccando con il tasto sinistro, toglile cliccando con il destro."));
        aste_[std::size_t(asta)] = bottone;
        t->piazza(bottone, { Sinistre[std::size_t(asta)], 6600, 975, 735 }, Arial24);
        // The rod index is captured by value, so each button keeps its own after the loop ends.
        connect(bottone, &BottoneDoppio::premuto, this,
            [this, asta](bool togli) { premutaAsta(asta, togli ? Qt::RightButton : Qt::LeftButton); });
        aste << bottone;
    }
    RaggruppaSimili(aste);

    auto* ricomincia = CreaBottoneFigurato(
        t, QStringLiteral("Bot_ricomincia"), QStringLiteral("Ricomincia"), Figura::Ricomincia);
    t->piazza(ricomincia, { 9240, 3720, 1905, 1110 }, Caratteri::Arial14);
    connect(ricomincia, &QToolButton::clicked, this, &For9999a::Ricomincia);
    Bot_ricomincia = ricomincia;
    auto* conferma = CreaBottoneFigurato(
        t, QStringLiteral("BottoneConferma"), QStringLiteral("Conferma"), Figura::Conferma);
    t->piazza(conferma, { 9240, 5040, 1905, 990 }, Caratteri::Arial14);
    connect(conferma, &QToolButton::clicked, this, &For9999a::Conferma);
    BottoneConferma = conferma;
}

void For9999a::NuovoEsercizio()
{
    apriCompito();
    // Conferma disables both buttons after a right answer, so each new task has to enable them
    // again.
    BottoneConferma->setEnabled(true);
    Bot_ricomincia->setEnabled(true);
    Ricomincia();
    const CompitoDalNumero compito = DisegnaDalNumero(programma_.casuale);
    programma_.stato.NumeroCorrente = NumeroFisso::daMillesimi(compito.millesimi);
    EtichettaNumero->setText(compito.testo);
    // The tooltip speaks of mouse buttons; what a screen reader reads speaks of keys.
    const QString consegna = QStringLiteral("Forma il numero %1.").arg(compito.testo.trimmed());
    for (QWidget* asta : aste_)
        DescriviCompito(
            asta, consegna + QStringLiteral(" Spazio o Invio aggiunge una pallina, Canc o meno la toglie."));
    // The first control in reading order, where the focus lands, says it as well.
    DescriviCompito(Bot_ricomincia, consegna);
    DescriviCompito(BottoneConferma, consegna);
}

// The count changed here belongs to a local copy, so the early returns leave state and picture
// untouched. The announcement reads the state again, and must come after ScriviPalline to speak
// the new count.
void For9999a::premutaAsta(int asta, Qt::MouseButton bottone)
{
    PallineAbaco palline = LeggiPalline(programma_.stato);
    int& conteggio = palline[std::size_t(asta)];
    if (bottone == Qt::LeftButton) {
        if (conteggio >= PallineAsta) {
            annunciaAsta(asta);
            return;
        }
        ++conteggio;
    } else {
        if (conteggio <= 0) {
            annunciaAsta(asta);
            return;
        }
        --conteggio;
    }
    ScriviPalline(programma_.stato, palline);
    abaco_.mostra(palline);
    annunciaAsta(asta);
}

void For9999a::annunciaAsta(int asta)
{
    // Heard also when the rod is full or empty, so that a press is never silent.
    const PallineAbaco palline = LeggiPalline(programma_.stato);
    Annuncia(this,
        TestoPalline(asta, palline[std::size_t(asta)]) + QStringLiteral(", numero ")
            + FormattaNumero(
                NumeroFisso::daMillesimi(MillesimiDi(palline)), Formato::Intero, Formato::Decimale));
}

// Empties the rods but leaves NumeroCorrente alone, so the same number can be tried again.
void For9999a::Ricomincia()
{
    ScriviPalline(programma_.stato, {});
    abaco_.mostra({});
}

void For9999a::Conferma()
{
    // Whole thousandths on both sides: the comparison is exact.
    const int millesimi = MillesimiDi(LeggiPalline(programma_.stato));
    // A mismatch returns before the buttons are disabled, so the beads can be corrected and
    // confirmed again. After a right answer they stay off until the next task, and the same one
    // cannot be confirmed twice.
    if (NumeroFisso::daMillesimi(millesimi) != programma_.stato.NumeroCorrente) {
        SegnaErrato();
        return;
    }
    SegnaEsatto();
    BottoneConferma->setEnabled(false);
    Bot_ricomincia->setEnabled(false);
}

For9999b::For9999b(Programma& programma, const QString& menuRitorno)
    : SchermoEsercizio(programma, QStringLiteral("For9999b"), menuRitorno, PostiDallAbaco)
    , abaco_(tela(), AbacoDallAbaco)
{
    Tela* t = tela();
    static constexpr std::array<int, AsteAbaco> Sinistre { 1080, 2520, 4320, 5520, 6720 };
    for (int asta = 0; asta < AsteAbaco; ++asta) {
        const QString simbolo = QLatin1String(Simboli[std::size_t(asta)]);
        QLabel* etichetta = CreaEtichetta(t, QStringLiteral("Label4(%1)").arg(asta), simbolo);
        // Sized to its text, as the design measures it.
        const QFont carattere = Caratteri::Arial18.aScala(1.0);
        t->piazza(etichetta,
            { Sinistre[std::size_t(asta)], 5280, Tela::larghezzaTesto(simbolo, Caratteri::Arial18),
                (QFontMetrics(carattere).height() + 1) * Tela::TwipsPerPixel },
            Caratteri::Arial18);
    }
    CasellaRisposta* risposta = creaRisposta({ 1560, 6000, 5115, 1095 }, 6, Arial24);
    risposta->setObjectName(QStringLiteral("TestoNumero"));
    risposta->impostaEvento(CasellaRisposta::Evento::Rilascio);
}

// The beads come from the drawn number, so picture and answer agree: 4500 thousandths put 4 beads
// on the units and 5 on the tenths, with NumeroCorrente at 4.5.
void For9999b::NuovoEsercizio()
{
    apriCompito();
    const int millesimi = DisegnaDallAbaco(programma_.casuale);
    const PallineAbaco palline = PallineDi(millesimi);
    ScriviPalline(programma_.stato, palline);
    abaco_.mostra(palline);
    programma_.stato.NumeroCorrente = NumeroFisso::daMillesimi(millesimi);
    // The abacus in words, rod by rod as the eye reads it, at the box that answers it.
    QStringList aste;
    // Empty rods are named too, as "c: 0 palline", so the description always covers all the rods.
    for (std::size_t asta = 0; asta < palline.size(); ++asta)
        aste << TestoPalline(int(asta), palline[asta]);
    DescriviCompito(Text1, aste.join(QStringLiteral(", ")));
    preparaRisposta();
}
