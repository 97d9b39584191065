/*
 * Sets multiplications and divisions by 10, 100 and 1.000 under a chart of the place names, and
 * checks the typed result. Each task starts from one drawn number: DisegnaCompito makes it a
 * factor of the product, or scales it up into the dividend. The screen keeps the expected result
 * in atteso_, lays out the line with its answer box, and later compares the typed value with it
 * exactly. The row given at construction decides the operation and the positions.
 */
#include "perdieci.h"

#include "controlli.h"
#include "famiglia.h"
#include "programma.h"
#include "tela.h"
#include "testonumero.h"
#include "tipinumero.h"

#include <QLabel>

namespace {
constexpr std::array<TipoNumero, 9> Tipi { {
    { 9, 1000 },
    { 99, 1000 },
    { 99, 100 },
    { 99, 10 },
    { 99, 10 }, // the same range as the kind before: twice as likely
    { 999, 100 },
    { 999, 10 },
    { 9, 100 },
    { 9, 10 },
} };

struct Fattore {
    qint16 valore;
    const char* testo;
};
// In rising powers of ten: the division uses the entry before the drawn one as its multiplier, so
// the order matters.
constexpr std::array<Fattore, 3> Fattori { {
    { 10, "10" },
    { 100, "100" },
    { 1000, "1.000" },
} };

constexpr std::array<const char*, 7> NomiTabella { "k", "h", "da", "u", "d", "c", "m" };
constexpr int PassoTabella = 1320;
constexpr QSize CasellaTabella { 900, 1455 };
constexpr int AltoTabella = 1785;
constexpr int AltoTabellaEstremi = 1800; // "k" and "m" sit a little lower
constexpr int AltoRiga = 4320;
constexpr int AltezzaLabel3 = 1095; // as high as the answer box, so the line reads as one
constexpr int AltezzaText1 = 1095;

QString Scritto(NumeroFisso valore)
{
    return FormattaNumero(valore, Formato::Migliaia, Formato::MigliaiaDecimali);
}
} // namespace

const RigaPerDieci* TrovaPerDieci(QStringView nome)
{
    return TrovaNellaFamiglia(FamigliaPerDieci, nome);
}

NumeroFisso DisegnaNumeroPerDieci(Casuale& casuale)
{
    return DisegnaPerTipo(casuale, Tipi);
}

// In a division, a drawn 4.5 with the divisor 1.000 is multiplied by 100, shown as 450 and
// expected back as 0.45. With the divisor 10 it is shown as it is, and the answer is again 0.45.
// The first field returned stays the drawn 4.5, not the dividend.
CompitoPerDieci DisegnaCompito(const RigaPerDieci& riga, Casuale& casuale)
{
    const NumeroFisso numero = DisegnaNumeroPerDieci(casuale);
    const std::size_t indice = std::size_t(casuale.intero(int(Fattori.size())));
    const Fattore& fattore = Fattori[indice];
    const QString divisore = QLatin1String(fattore.testo);
    if (!riga.divisione) {
        return { numero,
            QLatin1Char(' ') + Scritto(numero) + QStringLiteral(" x ") + divisore + QStringLiteral(" = "),
            numero * fattore.valore };
    }
    // The number shown grows with the divisor, so the quotient is always the drawn
    // number divided by ten: exact, since the drawn number has at most two decimals.
    const NumeroFisso diviso = indice == 0 ? numero : numero * Fattori[indice - 1].valore;
    Q_ASSERT(numero.decimillesimi() % 10 == 0);
    return { numero,
        QLatin1Char(' ') + Scritto(diviso) + QStringLiteral(" : ") + divisore + QStringLiteral(" = "),
        NumeroFisso::daDecimillesimi(numero.decimillesimi() / 10) };
}

// The row is kept by reference, so it must outlive the screen, as the rows of the constant family
// table do.
FormPerDieci::FormPerDieci(Programma& programma, const RigaPerDieci& riga, const QString& menuRitorno)
    : SchermoEsercizio(programma, QLatin1String(riga.nome), menuRitorno, riga.posti)
    , riga_(riga)
{
    Tela* t = tela();
    for (int i = 0; i < int(EtNumero.size()); ++i) {
        QLabel* casella = CreaEtichetta(
            t, QStringLiteral("EtNumero(%1)").arg(i), QLatin1String(NomiTabella[std::size_t(i)]));
        casella->setAlignment(Qt::AlignCenter);
        casella->setFrameStyle(QFrame::Box | QFrame::Plain);
        // The units stand out in red among the white places.
        ColoraEtichetta(casella, i == 3 ? QColor(0xFF, 0, 0) : QColor(0xFF, 0xFF, 0xFF), Qt::black);
        const bool estremo = i == 0 || i == 6;
        t->piazza(casella,
            { { riga.sinistraTabella + PassoTabella * i, estremo ? AltoTabellaEstremi : AltoTabella },
                CasellaTabella },
            Caratteri::Arial36);
        EtNumero[std::size_t(i)] = casella;
    }

    Label3 = CreaEtichetta(t, QStringLiteral("Label3"), QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ColoraEtichettaFinestra(Label3);
    // The zero width is provisional: NuovoEsercizio gives the label the width of each line.
    t->piazza(Label3, { riga.sinistraLabel3, AltoRiga, 0, AltezzaLabel3 }, Caratteri::Arial36);

    creaRisposta({ riga.sinistraLabel3, AltoRiga, riga.larghezzaText1, AltezzaText1 });
    Text1->impostaEvento(CasellaRisposta::Evento::Rilascio);
}

void FormPerDieci::attiva()
{
    // Reset first, so that the base activation already runs with the counts at zero.
    programma_.stato.azzeraConteggi();
    SchermoEsercizio::attiva();
}

void FormPerDieci::NuovoEsercizio()
{
    apriCompito();
    Text1->clear();
    const CompitoPerDieci compito = DisegnaCompito(riga_, programma_.casuale);
    programma_.stato.NumeroCorrente = compito.numero;
    atteso_ = compito.atteso;

    ScriviRigaERisposta(
        tela(), Label3, Text1, compito.riga, { riga_.sinistraLabel3, AltoRiga }, AltezzaLabel3, AltoRiga);
    preparaRisposta();
}

bool FormPerDieci::rispostaEsatta(NumeroFisso valore) const
{
    return valore == atteso_;
}
