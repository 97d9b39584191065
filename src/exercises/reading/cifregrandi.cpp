/*
 * Splits a number held in thousandths into digits and shows it in very large type, one label a
 * digit, with a spoken form beside it. Scomponi decides which digits are written, DisponiCifre
 * turns them into captions and positions, and mostraNumero applies these to labels built once by
 * the constructor. The colour of a label is also its state: rosso reads back from the palette what
 * coloraTesto put there.
 */
#include "cifregrandi.h"

#include "annuncio.h"
#include "casuale.h"
#include "controlli.h"
#include "programma.h"
#include "tela.h"
#include "etichetta.h"

#include <QLabel>

namespace {
constexpr PostiCornice PostiCifre {
    { 7260, 120, 1095, 975 },
    { 7200, 150, 1095, 975 },
    { 9000, 195, 735, 375 },
    { 9840, 90, 975, 615 },
    { 9000, 720, 735, 495 },
    { 9840, 615, 855, 615 },
    { 9480, 6600, 1935, 975 },
};

constexpr QRect PostoLabel3 { 240, 120, 5415, 735 };
constexpr QSize DimensionePicture1 { 9735, 2295 };
constexpr int AltoCifre = 135;
constexpr int AltoVirgola = 120;
constexpr int AltezzaCifre = 1665;

constexpr std::array<const char*, NumeroEtichette> NomiEtichette { "Lh1", "Lda1", "Lu1", "Virgola1", "Ld1",
    "Lc1", "Lm1" };
// What one unit of each place is worth in thousandths, in the order of Posto, so dividing by it
// brings that place's digit to the end.
constexpr std::array<qint64, NumeroPosti> ValorePosto { 100000, 10000, 1000, 100, 10, 1 };

// A white box: the picture box, or a label on white.
void Bianco(QWidget* controllo)
{
    QPalette tavolozza = controllo->palette();
    tavolozza.setColor(QPalette::Window, Qt::white);
    controllo->setPalette(tavolozza);
    controllo->setAutoFillBackground(true);
}
} // namespace

// Meant for 0 to 999999, as higher digits would be cut off by the % 10. 45070, which is 45,07,
// gives the digits 0 4 5 0 7 0; the leading and the last zero are not shown, but the tenths are,
// because the hundredths follow them. 0 shows its units alone.
NumeroInCifre Scomponi(qint64 millesimi)
{
    NumeroInCifre numero;
    numero.millesimi = millesimi;
    for (int posto = 0; posto < NumeroPosti; ++posto)
        numero.cifra[std::size_t(posto)] = int(millesimi / ValorePosto[std::size_t(posto)] % 10);
    const auto& c = numero.cifra;
    numero.mostrata = {
        c[Centinaia] > 0,
        c[Centinaia] > 0 || c[Decine] > 0,
        true,
        c[Decimi] > 0 || c[Centesimi] > 0 || c[Millesimi] > 0,
        c[Centesimi] > 0 || c[Millesimi] > 0,
        c[Millesimi] > 0,
    };
    numero.intero = millesimi % 1000 == 0;
    return numero;
}

RigaCifre DisponiCifre(const NumeroInCifre& numero)
{
    RigaCifre riga;
    for (int posto = 0; posto < NumeroPosti; ++posto) {
        if (numero.mostrata[std::size_t(posto)])
            riga.testo[std::size_t(IndiceDi(posto))]
                = QLatin1Char(' ') + QString::number(numero.cifra[std::size_t(posto)]);
    }
    // The comma appears exactly when some decimal is shown, since both depend on the thousandths
    // left over after the whole part.
    if (!numero.intero)
        riga.testo[IndiceVirgola] = QStringLiteral(",");
    int sinistra = SinistraPrimaCifra;
    for (std::size_t i = 0; i < NumeroEtichette; ++i) {
        const QString& testo = riga.testo[i];
        // Hidden labels still take their gap, so the first visible digit shifts: hundreds start at
        // 240, tens without hundreds at 340, and units alone at 440.
        riga.sinistra[i] = sinistra;
        riga.larghezza[i] = testo.isEmpty() ? 0 : Tela::larghezzaTesto(testo, Caratteri::Arial72);
        sinistra += riga.larghezza[i] + IntervalloCifre;
    }
    return riga;
}

SchermoCifre::SchermoCifre(Programma& programma, const QString& nome, const QString& menuRitorno,
    const QString& consegna, QPoint postoPicture1)
    : SchermoEsercizio(programma, nome, menuRitorno, PostiCifre)
    , consegna_(consegna)
    , postoPicture1_(postoPicture1)
{
    Tela* t = tela();
    Label3 = CreaEtichetta(t, QStringLiteral("Label3"), QStringLiteral("Label3"));
    Label3->setFrameShape(QFrame::Box);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setWordWrap(true);
    Bianco(Label3);
    t->piazza(Label3, PostoLabel3, Caratteri::Arial12);

    Picture1 = new QWidget(t);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Bianco(Picture1);
    t->piazza(Picture1, { postoPicture1, DimensionePicture1 });

    // Made after the box, so they stand above it as if inside it.
    for (std::size_t i = 0; i < NumeroEtichette; ++i) {
        auto* etichetta = new Etichetta(i == IndiceVirgola ? QStringLiteral(",") : QStringLiteral("8"), t);
        etichetta->setObjectName(QLatin1String(NomiEtichette[i]));
        etichetta->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const int alto = i == IndiceVirgola ? AltoVirgola : AltoCifre;
        // The width of 0 and the caption are provisional until mostraNumero measures the real
        // text. Only the top and the height set here are kept later.
        t->piazza(etichetta, { postoPicture1 + QPoint(SinistraPrimaCifra, alto), QSize(0, AltezzaCifre) },
            Caratteri::Arial72);
        coloraTesto(etichetta, false);
        etichette_[i] = etichetta;
    }
}

void SchermoCifre::attiva()
{
    programma_.stato.azzeraConteggi();
    Label3->setText(consegna_);
    SchermoEsercizio::attiva();
}

// Sets text, place and spoken name but not the colour, so a label made red for one number stays
// red until coloraTesto is called on it.
void SchermoCifre::mostraNumero(const NumeroInCifre& numero)
{
    const RigaCifre riga = DisponiCifre(numero);
    // Drawn a digit a label, the number is also one text with its comma, read
    // with the box and with each digit; which place a digit holds is the
    // exercise here, so no digit names it.
    QString intero;
    for (const QString& testo : riga.testo)
        intero += testo.trimmed();
    const QString numeroLetto = QStringLiteral("Numero ") + intero;
    Picture1->setAccessibleName(numeroLetto);
    // The first digit a pupil reaches tells the instruction too.
    bool primaMostrata = true;
    // The instruction on view speaks of clicking; a keyboard pupil hears the keys.
    QString consegna = consegna_.simplified();
    // A prompt without this phrase passes through unchanged. The full stop added below parts the
    // instruction from the number when both are read as one text.
    consegna.replace(QStringLiteral("Clicca sulla "), QStringLiteral("Scegli con Spazio o Invio la "));
    if (!consegna.endsWith(QLatin1Char('.')))
        consegna += QLatin1Char('.');
    consegna += QLatin1Char(' ');
    for (std::size_t i = 0; i < NumeroEtichette; ++i) {
        Etichetta* etichetta = etichette_[i];
        const bool mostrata = !riga.testo[i].isEmpty();
        etichetta->setText(riga.testo[i]);
        etichetta->setVisible(mostrata);
        // The comma gets no task text of its own; it is heard inside the number, as in "Numero
        // 45,07".
        if (mostrata && i != IndiceVirgola) {
            DescriviCompito(etichetta, primaMostrata ? consegna + numeroLetto : numeroLetto);
            primaMostrata = false;
        }
        if (mostrata)
            etichetta->setEnabled(true);
        // The label's own top and height are reused because the comma stands slightly higher than
        // the digits, at 120 against 135.
        const QRect posto = tela()->rettangolo(etichetta);
        tela()->piazza(etichetta,
            { postoPicture1_.x() + riga.sinistra[i], posto.top(), riga.larghezza[i], posto.height() },
            Caratteri::Arial72);
    }
}

void SchermoCifre::coloraTesto(QLabel* etichetta, bool rosso)
{
    // A new label is not red either, yet its colour is only inherited. The attribute test makes
    // the first call write the palette, and later calls with the same colour do nothing.
    if (SchermoCifre::rosso(etichetta) == rosso && etichetta->testAttribute(Qt::WA_SetPalette))
        return;
    const QColor colore = rosso ? ColoreDaBGR(RossoRisposta) : QColor(Qt::black);
    QPalette tavolozza = etichetta->palette();
    // The disabled group keeps the style's grey.
    tavolozza.setColor(QPalette::Active, QPalette::WindowText, colore);
    tavolozza.setColor(QPalette::Inactive, QPalette::WindowText, colore);
    etichetta->setPalette(tavolozza);
}

bool SchermoCifre::rosso(const QLabel* etichetta)
{
    // Only the active group is read, so the answer is the same while the label is disabled and
    // drawn grey.
    return etichetta->palette().color(QPalette::Active, QPalette::WindowText) == ColoreDaBGR(RossoRisposta);
}
