#include "valorecifre.h"

#include "annuncio.h"
#include "casuale.h"
#include "controlli.h"
#include "programma.h"
#include "etichetta.h"

namespace {
constexpr std::array<TipoNumero, 10> Tipi { {
    { 999, 1000 },
    { 99, 1000 },
    { 99999, 1 },
    { 999, 100 },
    { 999, 10 },
    { 999, 1 },
    { 9999, 100 },
    { 99, 10 },
    { 9999, 1 },
    { 99999, 1 },
} };

constexpr std::array<qint64, NumeroPosti> MillesimiPosto { 100000, 10000, 1000, 100, 10, 1 };

constexpr QRect PostoText1 { 3360, 6000, 3585, 930 };
} // namespace

CompitoValore DisegnaCompitoValore(Casuale& casuale)
{
    CompitoValore compito;
    compito.numero = Scomponi(DisegnaPerTipo(casuale, Tipi).decimillesimi() / 10);
    // The units always show, so the draw ends.
    do {
        compito.posto = casuale.intero(NumeroPosti);
    } while (!compito.numero.mostrata[std::size_t(compito.posto)]);
    const std::size_t posto = std::size_t(compito.posto);
    compito.atteso = NumeroFisso::daMillesimi(compito.numero.cifra[posto] * MillesimiPosto[posto]);
    return compito;
}

Form16::Form16(Programma& programma, const QString& menuRitorno)
    : SchermoCifre(programma, QStringLiteral("Form16"), menuRitorno,
        QStringLiteral("Scrivi il valore della cifra rossa"), { 600, 2160 })
{
    creaRisposta(PostoText1, 6);
    Text1->impostaEvento(CasellaRisposta::Evento::Rilascio);
}

void Form16::NuovoEsercizio()
{
    apriCompito();
    Text1->clear();
    const CompitoValore compito = DisegnaCompitoValore(programma_.casuale);
    mostraNumero(compito.numero);
    // The digits are not what answers here: only the red one is described.
    for (int posto = 0; posto < NumeroPosti; ++posto) {
        coloraTesto(cifra(posto), false);
        cifra(posto)->setAccessibleDescription(QString());
    }
    programma_.stato.NumeroCorrente = compito.atteso;
    coloraTesto(cifra(compito.posto), true);
    // A screen reader cannot see the colour: it is told which digit is meant.
    cifra(compito.posto)->setAccessibleDescription(QStringLiteral("Cifra rossa"));
    // Which digit is red, by its order in the number: its place is the question.
    static const std::array<const char*, NumeroPosti> Ordinali { "prima", "seconda", "terza", "quarta",
        "quinta", "sesta" };
    int prima = 0;
    for (int posto = 0; posto < compito.posto; ++posto)
        prima += compito.numero.mostrata[std::size_t(posto)] ? 1 : 0;
    DescriviCompito(Text1,
        QStringLiteral("%1, la %2 cifra. %3")
            .arg(Label3->text(), QLatin1String(Ordinali[std::size_t(prima)]), Picture1->accessibleName()));
    preparaRisposta();
}
