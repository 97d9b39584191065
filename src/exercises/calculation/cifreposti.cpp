/*
 * Draws a number given by a few named places and sets it as a task to be typed as one decimal
 * number. DisegnaCifrePosti builds the text and the value in the same pass, so the two agree digit
 * for digit. FormSimb shows the text and leaves the value in stato.NumeroCorrente, which has to
 * change together with the label on every new exercise.
 */
#include "cifreposti.h"

#include "annuncio.h"
#include "casuale.h"
#include "controlli.h"
#include "programma.h"
#include "tela.h"

#include <QLabel>

namespace {
// One bit a place, from the thousands to the thousandths.
constexpr quint8 K = 1, H = 2, DA = 4, U = 8, D = 16, C = 32, M = 64;

// The places each pattern names. Some sets stand twice and come up twice as often.
constexpr std::array<quint8, 30> Schemi { {
    K, H, DA, U, D, C, M, //
    K | H, K | DA, H | DA, H | U, DA | U, DA | D, DA | C, U | D, U | C, U | M, D | C, D | M, C | M, //
    H | U | D, DA | U | D, DA | D | C, DA | U | C, U | D | C, U | D | C, U | D | M, D | C | M, DA | D | M,
    C | M, //
} };

constexpr std::array<const char*, 7> Intestazioni { "  uk", "  h", "  da", "  u", "  d", "  c", "  m" };
constexpr std::array<qint64, 7> MillesimiPosto { 1000000, 100000, 10000, 1000, 100, 10, 1 };

constexpr PostiCornice PostiFormSimb {
    { 7365, 270, 1095, 975 },
    { 7305, 300, 1095, 975 },
    { 8985, 345, 735, 375 },
    { 9825, 240, 975, 615 },
    { 8985, 870, 735, 495 },
    { 9825, 765, 855, 615 },
    { 8865, 6270, 1935, 975 },
};
} // namespace

CompitoCifrePosti DisegnaCifrePosti(Casuale& casuale)
{
    CompitoCifrePosti compito;
    // Counted from 1, hence the minus 1 below. Pattern 13 is DA | D, bits 2 and 4: with the digits
    // 3 and 4 the text is "  da 3  d 4" and the value 3 x 10000 + 4 x 100 = 30400 thousandths,
    // 30,4.
    compito.schema = casuale.daUnoA(int(Schemi.size()));
    const quint8 posti = Schemi[std::size_t(compito.schema - 1)];
    qint64 millesimi = 0;
    for (std::size_t i = 0; i < compito.cifre.size(); ++i) {
        if (!(posti & (1u << i)))
            continue;
        // From 1 to 9: a named place never holds zero, so a 0 in cifre means not named.
        const int cifra = casuale.daUnoA(9);
        compito.cifre[i] = cifra;
        compito.testo += QLatin1String(Intestazioni[i]) + QLatin1Char(' ') + QString::number(cifra);
        millesimi += cifra * MillesimiPosto[i];
    }
    compito.valore = NumeroFisso::daMillesimi(millesimi);
    return compito;
}

FormSimb::FormSimb(Programma& programma, const QString& menuRitorno)
    : SchermoEsercizio(programma, QStringLiteral("FormSimb"), menuRitorno, PostiFormSimb)
{
    EtichettaNumero = CreaRiquadro(tela(), QStringLiteral("EtichettaNumero"), QStringLiteral("Label3"));
    tela()->piazza(EtichettaNumero, { 480, 1680, 10455, 1335 }, Caratteri::Arial48);
    creaRisposta({ 3120, 4320, 5175, 1440 }, 9)->impostaEvento(CasellaRisposta::Evento::Rilascio);
}

void FormSimb::attiva()
{
    programma_.stato.azzeraConteggi();
    SchermoEsercizio::attiva();
}

void FormSimb::NuovoEsercizio()
{
    apriCompito();
    const CompitoCifrePosti compito = DisegnaCifrePosti(programma_.casuale);
    programma_.stato.NumeroCorrente = compito.valore;
    EtichettaNumero->setText(compito.testo);
    DescriviCompito(Text1, compito.testo.simplified());
    preparaRisposta();
}
