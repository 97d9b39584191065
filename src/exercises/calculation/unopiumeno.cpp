/*
 * Sets additions and subtractions of 1, 0.1, 0.01 or 0.001 and checks the typed result. The row
 * fixes the operation, and either fixes the amount or leaves it to be drawn for each task.
 * DisegnaCompito builds the line and its answer together, and the screen keeps the answer in
 * atteso_ until the typed value is compared with it.
 */
#include "unopiumeno.h"

#include "casuale.h"
#include "controlli.h"
#include "famiglia.h"
#include "programma.h"
#include "tela.h"
#include "testonumero.h"
#include "tipinumero.h"

#include <QLabel>

namespace {
struct Quantita {
    NumeroFisso valore;
    const char* testo;
};
// The passo of a row indexes this table, so the order is tied to the family table. Values are in
// ten-thousandths, 10000 being 1, and each must agree with the text beside it.
constexpr std::array<Quantita, 4> Aggiunte { {
    { NumeroFisso::daDecimillesimi(10000), "1" },
    { NumeroFisso::daDecimillesimi(1000), "0,1" },
    { NumeroFisso::daDecimillesimi(100), "0,01" },
    { NumeroFisso::daDecimillesimi(10), "0,001" },
} };

// For each kind: how many values, and how many thousandths one step is worth.
constexpr std::array<TipoNumero, 13> Tipi { {
    { 99999, 1 },
    { 9999, 1 },
    { 9, 1 },
    { 9, 10 },
    { 9, 100 },
    { 9, 1000 },
    { 99, 1 },
    { 99, 10 },
    { 99, 100 },
    { 99, 1000 },
    { 999, 1 },
    { 999, 10 },
    { 999, 100 },
} };

constexpr QRect PostoLabel3 { 720, 3360, 0, 840 };
// The left edge serves only until the first task, which moves the box to the end of its line; the
// top is used again each time.
constexpr QRect PostoText1 { 3960, 3480, 3345, 930 };
} // namespace

const RigaUnoPiuMeno* TrovaUnoPiuMeno(QStringView nome)
{
    return TrovaNellaFamiglia(FamigliaUnoPiuMeno, nome);
}

NumeroFisso DisegnaNumero(Casuale& casuale)
{
    return DisegnaPerTipo(casuale, Tipi);
}

CompitoUnoPiuMeno DisegnaCompito(const RigaUnoPiuMeno& riga, Casuale& casuale)
{
    const NumeroFisso numero = DisegnaNumero(casuale);
    const int indice = riga.passo >= 0 ? riga.passo : casuale.intero(int(Aggiunte.size()));
    const auto& quantita = Aggiunte[std::size_t(indice)];
    const NumeroFisso mostrato = riga.sottrazione ? numero + quantita.valore : numero;
    const NumeroFisso atteso = riga.sottrazione ? numero : numero + quantita.valore;
    const QString testo = FormattaNumero(mostrato, Formato::Migliaia, Formato::MigliaiaDecimali)
        + (riga.sottrazione ? QStringLiteral(" - ") : QStringLiteral(" + ")) + QLatin1String(quantita.testo)
        + QStringLiteral(" =");
    return { numero, testo, atteso };
}

FormUnoPiuMeno::FormUnoPiuMeno(Programma& programma, const RigaUnoPiuMeno& riga, const QString& menuRitorno)
    : SchermoEsercizio(programma, QLatin1String(riga.nome), menuRitorno)
    , riga_(riga)
{
    Label3 = CreaEtichetta(tela(), QStringLiteral("Label3"), QString());
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tela()->piazza(Label3, PostoLabel3, Caratteri::Arial36);
    creaRisposta(PostoText1);
}

void FormUnoPiuMeno::NuovoEsercizio()
{
    apriCompito();
    const CompitoUnoPiuMeno compito = DisegnaCompito(riga_, programma_.casuale);
    programma_.stato.NumeroCorrente = compito.numero;
    atteso_ = compito.atteso;

    ScriviRigaERisposta(
        tela(), Label3, Text1, compito.riga, PostoLabel3.topLeft(), PostoLabel3.height(), PostoText1.top());
    preparaRisposta();
}

bool FormUnoPiuMeno::rispostaEsatta(NumeroFisso valore) const
{
    return valore == atteso_;
}
