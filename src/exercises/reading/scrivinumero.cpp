/*
 * Draws three kinds of written task and runs the screens that show one as a line of text and take
 * a typed number. A row of FamigliaScritta picks the draw function, the layout and the way answers
 * are compared, so one class serves them all. NuovoEsercizio keeps the drawn answer in atteso_,
 * and rispostaEsatta reads it once the base class has checked what was typed.
 */
#include "scrivinumero.h"

#include "annuncio.h"
#include "casuale.h"
#include "controlli.h"
#include "famiglia.h"
#include "programma.h"
#include "tela.h"
#include "testonumero.h"

#include <QLabel>

namespace {
// The kinds of number to write: how many values, and the step between them.
struct Quantita {
    int valori;
    int passo;
};
// The range is 1 to valori, times passo: { 99, 10 } gives 10 to 990 in tens, { 9, 100 } gives 100
// to 900 in hundreds.
constexpr std::array<Quantita, 6> Quantita10 { {
    { 9, 1 },
    { 99, 1 },
    { 999, 1 },
    { 9, 10 },
    { 9, 100 },
    { 99, 10 },
} };

struct Unita {
    const char16_t* parola;
    int millesimi; // what one of them is worth
};
constexpr std::array<Unita, 4> Unita10 { {
    { u" unità", 1000 },
    { u" decimi", 100 },
    { u" centesimi", 10 },
    { u" millesimi", 1 },
} };

void RendiRiquadro(QLabel* etichetta)
{
    ColoraEtichetta(etichetta, Qt::white, Qt::black);
    etichetta->setFrameStyle(QFrame::Box | QFrame::Plain);
    etichetta->setLineWidth(1);
    etichetta->setAlignment(Qt::AlignCenter);
}
} // namespace

CompitoScritto DisegnaScriviNumero(Casuale& casuale)
{
    const Quantita& quantita = Quantita10[std::size_t(casuale.intero(int(Quantita10.size())))];
    const int n = casuale.daUnoA(quantita.valori) * quantita.passo;
    const Unita& unita = Unita10[std::size_t(casuale.intero(int(Unita10.size())))];
    // With n = 460 and hundredths, 460 * 10 = 4600 thousandths, so the answer is 4,6.
    const NumeroFisso atteso = NumeroFisso::daMillesimi(qint64(n) * unita.millesimi);
    return { FormattaNumero(NumeroFisso::daIntero(n), Formato::Intero) + QString::fromUtf16(unita.parola),
        atteso, atteso };
}

CompitoScritto DisegnaCompletaUnita(Casuale& casuale)
{
    const int n = casuale.daUnoA(99);
    // For n = 46 the line reads "0,46 + ", NumeroCorrente gets 46 and the answer is (100 - 46) *
    // 10 = 540 thousandths, 0,54. As n stops at 99, the answer is never zero.
    return { FormattaNumero(NumeroFisso::daMillesimi(qint64(n) * 10), Formato::Centesimi)
            + QStringLiteral(" + "),
        NumeroFisso::daIntero(n), NumeroFisso::daMillesimi(qint64(100 - n) * 10) };
}

CompitoScritto DisegnaZeriInutili(Casuale& casuale)
{
    NumeroFisso numero;
    bool breve = false;
    // A number of zeros only would leave nothing to write: draw again.
    while (numero == NumeroFisso()) {
        // From the ten-thousands to the thousandths; 9 is never drawn.
        std::array<int, 8> cifre {};
        for (int& cifra : cifre)
            cifra = casuale.intero(2) == 0 ? casuale.intero(9) : 0;
        breve = casuale.intero(2) == 1;
        qint64 millesimi = 0;
        // A short number skips the first two places and starts at the hundreds: 0 4 0 5 0 0 builds
        // up to 40500 thousandths, 40,5. Digits in skipped places do not count for the zero test
        // of the loop.
        for (std::size_t i = breve ? 2 : 0; i < cifre.size(); ++i)
            millesimi = millesimi * 10 + cifre[i];
        numero = NumeroFisso::daMillesimi(millesimi);
    }
    return { FormattaNumero(numero, breve ? Formato::RiempitoBreve : Formato::Riempito), numero, numero };
}

QString TestoSenzaZeriInutili(NumeroFisso numero)
{
    return FormattaNumero(numero, Formato::Migliaia2, Formato::Migliaia2Decimali);
}

bool ScrittoSenzaZeriInutili(QStringView scritto, NumeroFisso numero)
{
    // The outer blanks go first, or the replacement below would turn them into points. Inside, "1
    // 234,5" becomes "1.234,5".
    while (scritto.startsWith(u' '))
        scritto = scritto.sliced(1);
    while (scritto.endsWith(u' '))
        scritto.chop(1);
    QString comeScritto = scritto.toString();
    comeScritto.replace(u' ', u'.');
    return comeScritto == TestoSenzaZeriInutili(numero);
}

const RigaScritta* TrovaScritta(QStringView nome)
{
    return TrovaNellaFamiglia(FamigliaScritta, nome);
}

FormScritto::FormScritto(Programma& programma, const RigaScritta& riga, const QString& menuRitorno)
    : SchermoEsercizio(programma, QLatin1String(riga.nome), menuRitorno)
    , riga_(riga)
{
    Label3 = CreaEtichetta(tela(), QStringLiteral("Label3"), QString());
    if (riga.stile == StileRiga::Riquadro)
        RendiRiquadro(Label3);
    else
        Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tela()->piazza(Label3, riga.label3, riga.carattere);
    creaRisposta(riga.text1, riga.lunghezza, riga.carattere);
    // Without a caption Label4 stays null, and NuovoEsercizio tests it for that.
    if (riga.label4) {
        Label4 = CreaEtichetta(tela(), QStringLiteral("Label4"), QString::fromUtf8(riga.label4));
        Label4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        tela()->piazza(Label4, riga.postoLabel4, riga.carattere);
    }
}

void FormScritto::NuovoEsercizio()
{
    // This turns the box back on after a right answer; while off it could not take the focus from
    // preparaRisposta.
    apriCompito();
    const CompitoScritto compito = riga_.disegna(programma_.casuale);
    programma_.stato.NumeroCorrente = compito.corrente;
    atteso_ = compito.atteso;
    Label3->setText(compito.riga);
    // The caption after the box is part of the line: "0,46 + … =1".
    DescriviCompito(Text1,
        Label4 ? compito.riga.simplified() + QStringLiteral(" … ") + Label4->text()
               : compito.riga.simplified());
    preparaRisposta();
}

// The base class compares with NumeroCorrente, which may not be the answer: DisegnaCompletaUnita
// puts 46 there when 0,54 is wanted.
bool FormScritto::rispostaEsatta(NumeroFisso valore) const
{
    // The value cannot decide here, since 040,500 and 40,5 are equal as numbers; the text in the
    // box does.
    if (riga_.senzaZeriInutili)
        return ScrittoSenzaZeriInutili(Text1->text(), atteso_);
    return valore == atteso_;
}
