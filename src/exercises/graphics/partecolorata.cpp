/*
 * Runs the screens where the pupil reads a coloured picture and types the number it stands for, or
 * the part missing to make one unit. DisegnaCompito draws the hundredths, the expected answer and
 * any text before the box; NuovoEsercizio then either colours the whole picture at once or lets a
 * timer show the yellow squares through MostraProssimo. Both ways end in FiguraCompleta, which
 * opens the answer. Until then rispostaDigitata drops what is sent, because pronto is false.
 */
#include "partecolorata.h"

#include "annuncio.h"
#include "casuale.h"
#include "coloragriglia.h"
#include "controlli.h"
#include "famiglia.h"
#include "griglia.h"
#include "programma.h"
#include "tela.h"
#include "testonumero.h"

#include <QLabel>
#include <QTimer>

namespace {
constexpr Carattere Arial24 { "Arial", 24 };

constexpr std::array<RigaParte, 3> Famiglia { {
    { "FormCent", LetturaParte::Gialla, { 360, 240 }, { 8400, 4200, 2205, 840 }, 5,
        {
            { 9180, 600, 1095, 975 },
            { 9120, 630, 1095, 975 },
            { 8880, 1755, 735, 375 },
            { 9720, 1650, 975, 615 },
            { 8880, 2280, 735, 495 },
            { 9720, 2175, 855, 615 },
            { 9000, 6480, 1935, 975 },
        } },
    { "FormCent1", LetturaParte::Mancante, { 120, 120 }, { 9000, 4080, 1725, 840 }, 5,
        {
            { 9180, 480, 1095, 975 },
            { 9120, 510, 1095, 975 },
            { 8880, 1635, 735, 375 },
            { 9720, 1530, 975, 615 },
            { 8880, 2160, 735, 495 },
            { 9720, 2055, 855, 615 },
            { 9000, 6360, 1935, 975 },
        } },
    { "Form1000a", LetturaParte::Mille, {}, { 2640, 5280, 3345, 930 }, 8, PostiQuadratiDieci },
} };

constexpr QSize DimensioneCornice { 7215, 7350 };

// A fixed label; its width grows to its text where the design box is too narrow for it.
QLabel* EtichettaFissa(
    Tela* tela, const char* nome, const char* testo, QRect posto, const Carattere& carattere)
{
    const QString didascalia = QString::fromUtf8(testo);
    QLabel* etichetta = CreaEtichetta(tela, QLatin1String(nome), didascalia);
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Only the right edge moves, so left-aligned text keeps its place. The text is measured in the
    // same font it is placed with.
    posto.setWidth(std::max(posto.width(), Tela::larghezzaTesto(didascalia, carattere)));
    tela->piazza(etichetta, posto, carattere);
    return etichetta;
}
} // namespace

const RigaParte* TrovaParte(QStringView nome)
{
    return TrovaNellaFamiglia(Famiglia, nome);
}

// Gialla mixes its draws: five in ten take 1 to 100, one gives 100, one a single digit and three a
// whole ten. Mancante stops at 99, so some part is always missing.
CompitoParte DisegnaCompito(const RigaParte& riga, Casuale& casuale)
{
    int n = 0;
    switch (riga.lettura) {
    case LetturaParte::Gialla: {
        const int tipo = casuale.intero(10);
        if (tipo < 5)
            n = casuale.daUnoA(100);
        else if (tipo == 5)
            n = 100;
        else if (tipo == 6)
            n = casuale.daUnoA(9);
        else
            n = casuale.daUnoA(9) * 10;
        break;
    }
    case LetturaParte::Mancante:
        n = casuale.daUnoA(99);
        break;
    case LetturaParte::Mille:
        n = DisegnaCentesimiDieci(casuale, false);
        break;
    }
    // Hundredths become ten-thousandths: 37 gives 3700, that is 0.37. For Mancante the line shows
    // 0.37 and the expected answer is 1 - 0.37 = 0.63.
    const NumeroFisso valore = NumeroFisso::daDecimillesimi(qint64(n) * 100);
    if (riga.lettura != LetturaParte::Mancante)
        return { n, valore, QString() };
    return { n, NumeroFisso::daIntero(1) - valore,
        FormattaNumero(valore, Formato::Centesimi) + QStringLiteral(" + ") };
}

FormParte::FormParte(Programma& programma, const RigaParte& riga, const QString& menuRitorno)
    : SchermoEsercizio(programma, QLatin1String(riga.nome), menuRitorno, riga.posti)
    , riga_(riga)
{
    Tela* t = tela();
    // The pupil reads the picture: its accessible name says what it is, never how much is coloured.
    if (riga.lettura == LetturaParte::Mille) {
        griglia_ = CreaQuadratiDieci(t, QStringLiteral("Quadrati delle unità e dei centesimi"));
    } else {
        griglia_ = new Griglia(t, QStringLiteral("Frame1"), QStringLiteral("Quadrato dei centesimi"));
        // The frame is added first and takes index 0, so the yellow hundredths are 1 to 100.
        // NuovoEsercizio and MostraProssimo add 1 for this reason.
        griglia_->aggiungi({ riga.cornice, DimensioneCornice }, ColoriGriglia::Blu, false);
        for (int i = 0; i < 100; ++i)
            griglia_->aggiungi(PostiGriglia::CentesimoGiallo(riga.cornice, i), ColoriGriglia::Giallo);
        griglia_->colloca();
        // The timer belongs to the form and exists only with the yellow squares; comparsa_ stays
        // null for Mille, so inCostruzione tests it first.
        comparsa_ = new QTimer(this);
        comparsa_->setInterval(PassoComparsa);
        connect(comparsa_, &QTimer::timeout, this, &FormParte::MostraProssimo);
    }

    switch (riga.lettura) {
    case LetturaParte::Gialla:
        consegna_
            = EtichettaFissa(t, "Label3", "Definisci quale parte è colorata di giallo: l'intero è un'unità",
                { 480, 7560, 5175, 255 }, Caratteri::Modulo);
        break;
    case LetturaParte::Mancante: {
        Label3 = CreaEtichetta(t, QStringLiteral("Label3"), QString());
        Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->piazza(Label3, { 7320, 4080, 1725, 750 }, Arial24);
        EtichettaFissa(t, "Label4", "=1", { 10800, 4080, 690, 750 }, Arial24);
        consegna_ = EtichettaFissa(t, "Label5", "Definisci quale parte manca per completare l'unità",
            { 360, 7560, 4575, 495 }, Caratteri::Modulo);
        consegna_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    }
    // No instruction here: consegna_ stays null, and descriviCompito must not touch it for Mille.
    case LetturaParte::Mille:
        break;
    }

    const bool mille = riga.lettura == LetturaParte::Mille;
    creaRisposta(riga.postoText1, riga.lunghezzaText1, mille ? Caratteri::Arial36 : Arial24);
    if (mille)
        Text1->impostaEvento(CasellaRisposta::Evento::Rilascio);
}

// The enabled state alone is not enough: while the squares appear the box keeps the focus and is
// only held back, so the timer is asked as well.
bool FormParte::pronto() const
{
    return Text1->isEnabled() && !inCostruzione();
}

bool FormParte::inCostruzione() const
{
    return comparsa_ && comparsa_->isActive();
}

void FormParte::NuovoEsercizio()
{
    apriCompito();
    compito_ = DisegnaCompito(riga_, programma_.casuale);
    // This is the coloured amount, not the answer: with 37 coloured in Mancante it is 0.37 while
    // atteso is 0.63.
    programma_.stato.NumeroCorrente = NumeroFisso::daDecimillesimi(qint64(compito_.centesimi) * 100);
    Text1->clear();

    descriviCompito();

    if (riga_.lettura == LetturaParte::Mille) {
        // As many blue squares as the whole part, then the rest as red hundredths.
        const int unita = compito_.centesimi / 100;
        const int centesimi = compito_.centesimi % 100;
        // Every square is set, white included, so nothing stays coloured from the task before. For
        // 347 hundredths three squares turn blue and 47 cells red.
        for (int i = 0; i < 9; ++i)
            griglia_->colora(i, i < unita ? ColoriGriglia::Blu : ColoriGriglia::Bianco);
        for (int i = 0; i < 100; ++i)
            griglia_->colora(
                PrimoCentesimoDieci + i, i < centesimi ? ColoriGriglia::Rosso : ColoriGriglia::Bianco);
        FiguraCompleta();
        return;
    }

    // While the yellow part grows the box has the focus, so that a screen reader
    // says the task on arrival, but takes no answer: it would be judged against a
    // task the pupil cannot see yet.
    // The yellow value is written at once, never left from the task before.
    if (Label3)
        Label3->setText(compito_.riga);
    for (int i = 0; i < 100; ++i)
        griglia_->mostra(1 + i, false);
    mostrati_ = 0;
    Text1->trattieni(true);
    // The timer starts before the first square is shown. With one hundredth MostraProssimo stops
    // it at once; started afterwards, it would run on and call FiguraCompleta a second time.
    comparsa_->start();
    // The first square comes with the screen, in the frame that shows it.
    MostraProssimo();
}

void FormParte::descriviCompito()
{
    // The picture in words, heard at the box that answers it with the lines beside it:
    // what the eye counts (whole columns of ten, loose squares), never the number
    // they make, which is the answer.
    const int centesimi
        = riga_.lettura == LetturaParte::Mille ? compito_.centesimi % 100 : compito_.centesimi;
    // 47 gives 4 columns and 7 loose squares, 100 gives 10 and 0. Zero takes the plural form, and
    // 1 has its own wording.
    const int colonne = centesimi / 10;
    const int sciolti = centesimi % 10;
    const QString figura
        = QStringLiteral("Colorati nel quadrato di 100: %1 e %2")
              .arg(colonne == 1 ? QStringLiteral("1 colonna intera di 10")
                                : QStringLiteral("%1 colonne intere di 10").arg(colonne),
                  sciolti == 1 ? QStringLiteral("1 quadretto") : QStringLiteral("%1 quadretti").arg(sciolti));
    QStringList righe;
    switch (riga_.lettura) {
    case LetturaParte::Gialla:
        righe << consegna_->text() << figura;
        break;
    case LetturaParte::Mancante:
        righe << consegna_->text() << compito_.riga + QStringLiteral("… =1") << figura;
        break;
    case LetturaParte::Mille: {
        const int unita = compito_.centesimi / 100;
        const QString interi = unita == 1 ? QStringLiteral("1 quadrato intero colorato")
                                          : QStringLiteral("%1 quadrati interi colorati").arg(unita);
        righe << interi << figura;
        griglia_->setAccessibleDescription(interi + QStringLiteral(". ") + figura);
        break;
    }
    }
    if (riga_.lettura != LetturaParte::Mille)
        griglia_->setAccessibleDescription(figura);
    DescriviCompito(Text1, righe.join(QStringLiteral(". ")));
}

// Shows one square and checks for the end in the same call, so the answer opens together with the
// last one. A task of 37 takes 37 calls, the first made directly and 36 by the timer.
void FormParte::MostraProssimo()
{
    if (mostrati_ < compito_.centesimi) {
        griglia_->mostra(1 + mostrati_, true);
        ++mostrati_;
    }
    if (mostrati_ >= compito_.centesimi) {
        // Stopped first, because pronto stays false as long as the timer is active.
        comparsa_->stop();
        FiguraCompleta();
    }
}

// Lifts the hold set in NuovoEsercizio; Mille comes here directly without having set one.
void FormParte::FiguraCompleta()
{
    Text1->trattieni(false);
    preparaRisposta();
}

bool FormParte::rispostaEsatta(NumeroFisso valore) const
{
    return valore == compito_.atteso;
}

void FormParte::rispostaDigitata()
{
    if (!pronto())
        return;
    SchermoEsercizio::rispostaDigitata();
}
