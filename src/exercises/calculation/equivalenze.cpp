/*
 * Sets the task of changing a measure from one of seven units to another, each unit being ten
 * times the next. DisegnaEquivalenza draws the start unit, a kind of number allowed for it and the
 * target, and works in whole thousandths, so no rounding enters the answer. FormeqL shows the text
 * with the answer box right behind it and keeps the expected value in atteso_ for rispostaEsatta.
 */
#include "equivalenze.h"

#include "annuncio.h"
#include "casuale.h"
#include "controlli.h"
#include "programma.h"
#include "tela.h"
#include "testonumero.h"

#include <QFontMetrics>
#include <QLabel>

#include <span>

namespace {
// A kind of number: a whole number from 1 to valori, divided by divisore.
struct Tipo {
    int valori;
    int divisore;
};
// The kinds have equal chances, so the repeated { 99, 100 } comes up twice as often as the others.
constexpr std::array<Tipo, 9> TipiA { {
    { 9, 1 },
    { 99, 1 },
    { 99, 10 },
    { 99, 100 },
    { 99, 100 },
    { 999, 10 },
    { 999, 100 },
    { 9, 10 },
    { 9, 100 },
} };
constexpr std::array<Tipo, 10> TipiB { {
    { 9, 1 },
    { 99, 1 },
    { 999, 1 },
    { 99, 10 },
    { 99, 100 },
    { 99, 100 },
    { 999, 10 },
    { 999, 100 },
    { 9, 10 },
    { 9, 100 },
} };
constexpr std::array<Tipo, 4> TipiC { { { 9, 1 }, { 99, 1 }, { 999, 1 }, { 99, 10 } } };
constexpr std::array<Tipo, 3> TipiD { { { 9, 1 }, { 99, 1 }, { 999, 1 } } };

// tipo counts from 1, as compito.tipo does, so bit 0 stays unused.
constexpr int Bit(int tipo)
{
    return 1 << tipo;
}
// The two-decimal kinds of table B, made one-decimal before moving to a larger unit.
constexpr int CentesimiB = Bit(5) | Bit(6) | Bit(8) | Bit(10);

// A unit asked for. Some kinds of number are first multiplied by 10^cambio, so
// that the answer keeps at most three decimals and fits the answer box.
struct Meta {
    int arrivo;
    int tipiCambiati = 0;
    int cambio = 0;
};

struct Partenza {
    std::span<const Tipo> tipi;
    // Only this many entries of mete are filled; the draw must stay below it, as the rest would
    // read as K.
    int quanteMete;
    std::array<Meta, 5> mete;
};

enum Unita { K, H, DA, U, D, C, M };

// The rows follow the order of Unita, since partenza is the index. From DA to H a two-decimal 7,25
// is first made 72,5, and the answer is 7,25; from DA to U a 725 of kind 3 becomes 72,5, and the
// answer is 725.
const std::array<Partenza, 7> Partenze { {
    { TipiA, 4, { { { K }, { H }, { DA }, { U } } } },
    { TipiA, 4, { { { H }, { DA }, { U }, { K } } } },
    { TipiB, 3, { { { H, CentesimiB, 1 }, { DA }, { U, Bit(3), -1 } } } },
    { TipiB, 5, { { { DA, CentesimiB, 1 }, { U }, { D }, { C, Bit(3), -1 }, { M, Bit(3), -2 } } } },
    { TipiB, 4, { { { U, CentesimiB, 1 }, { D }, { C, Bit(3), -1 }, { M, Bit(3), -1 } } } },
    { TipiC, 4, { { { U, Bit(4), 1 }, { C }, { M, Bit(3), -1 }, { D } } } },
    { TipiD, 4, { { { U }, { C }, { M }, { D } } } },
} };

// Thousandths times a power of ten. The tables keep every result within three
// decimals, so a division here is always exact.
qint64 PerPotenzaDiDieci(qint64 millesimi, int esponente)
{
    // At most one of the two loops runs; exponent 0, when start and target are the same unit,
    // leaves the number as it is.
    for (; esponente > 0; --esponente)
        millesimi *= 10;
    for (; esponente < 0; ++esponente) {
        Q_ASSERT(millesimi % 10 == 0);
        millesimi /= 10;
    }
    return millesimi;
}

constexpr QRect PostoLabel3 { 960, 4320, 0, 0 };
constexpr QRect PostoText1 { 0, 4320, 3450, 1095 };

constexpr PostiCornice PostiFormeqL {
    { 7500, 390, 1095, 975 },
    { 7440, 420, 1095, 975 },
    { 9120, 465, 735, 375 },
    { 9960, 360, 975, 615 },
    { 9120, 990, 735, 495 },
    { 9960, 885, 855, 615 },
    { 9000, 6390, 1935, 975 },
};
} // namespace

CompitoEquivalenza DisegnaEquivalenza(const std::array<QString, 7>& nomi, Casuale& casuale)
{
    CompitoEquivalenza compito;
    compito.partenza = casuale.intero(7);
    const Partenza& partenza = Partenze[std::size_t(compito.partenza)];
    compito.tipo = casuale.daUnoA(int(partenza.tipi.size()));
    const Tipo& tipo = partenza.tipi[std::size_t(compito.tipo - 1)];
    // The divisor must divide 1000 exactly. { 99, 10 } with a draw of 25 gives 25 x 100 = 2500
    // thousandths, 2,5.
    qint64 numero = qint64(casuale.daUnoA(tipo.valori)) * (1000 / tipo.divisore);
    const Meta& meta = partenza.mete[std::size_t(casuale.intero(partenza.quanteMete))];
    compito.arrivo = meta.arrivo;
    // Done before the text and the answer are made, so both come from the changed number.
    if (meta.tipiCambiati & Bit(compito.tipo))
        numero = PerPotenzaDiDieci(numero, meta.cambio);

    compito.numero = NumeroFisso::daMillesimi(numero);
    // Each step to a smaller unit raises the index by one and the number tenfold: from K (0) to U
    // (3) the exponent is 3, and 2,5 becomes 2500.
    compito.atteso = NumeroFisso::daMillesimi(PerPotenzaDiDieci(numero, compito.arrivo - compito.partenza));
    compito.testo = nomi[std::size_t(compito.partenza)] + QLatin1Char(' ')
        + FormattaNumero(compito.numero, Formato::Migliaia, Formato::MigliaiaDecimali) + QStringLiteral(" = ")
        + QLatin1String(SimboliUnita[std::size_t(compito.arrivo)]) + QLatin1Char(' ');
    return compito;
}

FormeqL::FormeqL(Programma& programma, const QString& menuRitorno)
    : SchermoEsercizio(programma, QStringLiteral("FormeqL"), menuRitorno, PostiFormeqL)
{
    static constexpr std::array<int, 7> Sinistre { 600, 1920, 3240, 4560, 5880, 7200, 8520 };
    Tela* t = tela();
    for (std::size_t i = 0; i < EtNumero.size(); ++i) {
        const bool unita = i == std::size_t(U);
        EtNumero[i] = CreaRiquadro(t, QStringLiteral("EtNumero(%1)").arg(i), QLatin1String(SimboliUnita[i]),
            unita ? 0x000000FF : 0x00FFFFFF);
        const int alto = (i == std::size_t(K) || i == std::size_t(M)) ? 1800 : 1785;
        t->piazza(EtNumero[i], { Sinistre[i], alto, 900, 1455 }, Caratteri::Arial36);
    }

    Label3 = CreaEtichetta(t, QStringLiteral("Label3"), QString());
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label3->setAutoFillBackground(true);
    Label3->setBackgroundRole(QPalette::Base);
    t->piazza(Label3, PostoLabel3, Caratteri::Arial36);
    creaRisposta(PostoText1, 7)->impostaEvento(CasellaRisposta::Evento::Rilascio);

    // NuovoEsercizio passes these names on for the start unit, so they must be set before the
    // first exercise.
    for (std::size_t i = 0; i < SimboliUnita.size(); ++i)
        programma_.stato.NomiPosizioni[i] = QLatin1String(SimboliUnita[i]);
}

void FormeqL::attiva()
{
    programma_.stato.azzeraConteggi();
    SchermoEsercizio::attiva();
}

void FormeqL::NuovoEsercizio()
{
    apriCompito();
    const CompitoEquivalenza compito = DisegnaEquivalenza(programma_.stato.NomiPosizioni, programma_.casuale);
    atteso_ = compito.atteso;

    // The label sizes itself to its text; the answer box follows it.
    Label3->setText(compito.testo);
    // Measured at scale 1 and in twips, the unit in which the canvas places its controls.
    const int larghezza = Tela::larghezzaTesto(compito.testo, Caratteri::Arial36);
    const int altezza = (QFontMetrics(Caratteri::Arial36.aScala(1.0)).height() + 1) * Tela::TwipsPerPixel;
    tela()->ridimensiona(Label3, { larghezza, altezza });
    tela()->sposta(Text1, { PostoLabel3.left() + larghezza, PostoText1.top() });
    DescriviCompito(Text1, compito.testo.trimmed());
    preparaRisposta();
}

// Compares values, not texts, with the answer kept by the last NuovoEsercizio.
bool FormeqL::rispostaEsatta(NumeroFisso valore) const
{
    return valore == atteso_;
}
