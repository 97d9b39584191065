/*
 * Runs a column addition or subtraction in which digits are first dragged into a grid and the
 * result is then typed column by column from the right. Numbers travel as whole thousandths and as
 * arrays of six digits, which keeps the arithmetic in integers. NuovoEsercizio draws the task and
 * resets the window; rilascio fills the grid until Controlla1 and Controlla2 find no digit left to
 * place; invioColonna then checks the result up to the hundreds. fase_ moves only forward within
 * an exercise, and drops or answers that belong to another phase are ignored.
 */
#include "colonna.h"

#include "annuncio.h"
#include "casuale.h"
#include "controlli.h"
#include "famiglia.h"
#include "programma.h"
#include "tela.h"
#include "testonumero.h"
#include "tipinumero.h"
#include "trascina.h"

#include <QFrame>
#include <QLabel>

#include <vector>

namespace {
// For each kind: how many values k may take (0: always 10), and how many
// thousandths one k is worth.
constexpr std::array<TipoNumero, 9> Tipi { {
    { 399, 1000 },
    { 99, 1000 },
    { 0, 10000 },
    { 999, 100 },
    { 999, 10 },
    { 999, 1 },
    { 99, 100 },
    { 99, 10 },
    { 99, 1 },
} };

// One column of the grid. Both numbers are left edges in twips: sinistra for the boxes of the two
// rows and of the result, intestazione for the letter above them.
struct Colonna {
    const char* lettera;
    const char* articolo; // "i millesimi", as the instructions say it
    const char* di; // "dei millesimi", for the names read aloud
    int sinistra;
    int intestazione;
};
constexpr std::array<Colonna, Colonne> ColonneGriglia { {
    { "h", "le centinaia", "delle centinaia", 360, 600 },
    { "da", "le decine", "delle decine", 1680, 1800 },
    { "u", "le unità", "delle unità", 3000, 3120 },
    { "d", "i decimi", "dei decimi", 4680, 4920 },
    { "c", "i centesimi", "dei centesimi", 6000, 6240 },
    { "m", "i millesimi", "dei millesimi", 7320, 7560 },
} };

// The names of the headings, one array with the commas but for two labels of their own.
constexpr std::array<const char*, Colonne> NomiIntestazioni { "Eh(0)", "Label4", "Label5", "Eh(2)", "Eh(3)",
    "Eh(4)" };

constexpr PostiCornice PostiColonna {
    { 7260, 120, 1095, 975 },
    { 7200, 150, 1095, 975 },
    { 9000, 195, 735, 375 },
    { 9840, 90, 975, 615 },
    { 9000, 720, 735, 495 },
    { 9840, 615, 855, 615 },
    { 9480, 6600, 1935, 975 },
};

constexpr Carattere Arial26 { "Arial", 26.25 };
constexpr QRect PostoLabel3 { 240, 120, 5415, 735 };
// The task line, in twips. No widths stand here because disponiRiga works them out from the texts.
constexpr int AltoRiga = 1335;
constexpr int AltezzaRiga = 840;
constexpr int SinistraRiga = 180;
constexpr int Intervallo = 100;
constexpr int LatoCasella = 1005;
constexpr int LatoRisultato = 1000;
constexpr std::array<int, 2> AltoGriglia { 3360, 4680 };
constexpr int AltoRisultato = 6360;
const QColor Blu(0x00, 0x00, 0xFF);

int AltoCasella(int numero, int colonna)
{
    // Two boxes of the design sit a little lower than their row.
    if (numero == 0 && (colonna == 1 || colonna == 2))
        return 3375;
    if (numero == 1 && colonna == 2)
        return 4740;
    return AltoGriglia[std::size_t(numero)];
}

QString NomeEtichetta(int numero, int pezzo)
{
    // Indexed by piece, so the comma keeps an empty slot 3; the branch below returns before it is
    // read. Piece 4 of the second number (numero 1) gives "Ld2".
    static constexpr std::array<const char*, PezziNumero> Radici { "Lh", "Lda", "Lu", "", "Ld", "Lc", "Lm" };
    if (pezzo == 3)
        return numero == 0 ? QStringLiteral("Virgola1") : QStringLiteral("virgola2");
    return QLatin1String(Radici[std::size_t(pezzo)]) + QString::number(numero + 1);
}

QFrame* CreaLinea(Tela* tela, const QString& nome, QRect twips)
{
    auto* linea = new QFrame(tela);
    linea->setObjectName(nome);
    linea->setAutoFillBackground(true);
    QPalette tavolozza = linea->palette();
    tavolozza.setColor(QPalette::Window, Qt::black);
    linea->setPalette(tavolozza);
    tela->piazza(linea, twips);
    return linea;
}

// The caller names the role because labels draw their text with WindowText and input fields with
// Text.
void Colora(QWidget* controllo, QPalette::ColorRole ruolo)
{
    QPalette tavolozza = controllo->palette();
    // Solved digits stay blue in their disabled boxes.
    for (auto gruppo : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        tavolozza.setColor(gruppo, ruolo, Blu);
    controllo->setPalette(tavolozza);
}
} // namespace

const RigaColonna* TrovaColonna(QStringView nome)
{
    return TrovaNellaFamiglia(FamigliaColonna, nome);
}

int DisegnaNumeroColonna(Casuale& casuale)
{
    // Ten-thousandths to thousandths. The kind { 99, 100 } with k = 25 gives 2500, that is 2,5;
    // the largest value, 399 x 1000, still fits six digits.
    return int(DisegnaPerTipo(casuale, Tipi).decimillesimi() / 10);
}

// Peels the digits off from the right: 30400 (30,4) gives { 0, 3, 0, 4, 0, 0 }. It expects 0 to
// 999999; a seventh digit would be dropped without notice.
Cifre CifreDi(int millesimi)
{
    Cifre cifre {};
    for (int colonna = Colonne - 1; colonna >= 0; --colonna) {
        cifre[std::size_t(colonna)] = millesimi % 10;
        millesimi /= 10;
    }
    return cifre;
}

// The inverse of CifreDi. Each digit must be 0 to 9, or it would spill into the place on its left.
int MillesimiDi(const Cifre& cifre)
{
    int millesimi = 0;
    for (int cifra : cifre)
        millesimi = millesimi * 10 + cifra;
    return millesimi;
}

// Works from the thousandths leftwards as on paper, so a carry or borrow is known before the next
// column needs it. For a subtraction primo must not be smaller than secondo: the hundreds cannot
// borrow and would go negative. DisegnaCompito sees to that order.
Cifre CifreRisultato(const RigaColonna& riga, const Cifre& primo, const Cifre& secondo)
{
    Cifre risultato {};
    int riporto = 0; // the carry, or the borrow
    for (int colonna = Colonne - 1; colonna >= 0; --colonna) {
        const auto i = std::size_t(colonna);
        // The hundreds have no column to their left: what is left stays there.
        const bool ultima = colonna == 0;
        if (!riga.sottrazione) {
            // 2,75 + 1,5: the tenths make 7 + 5 = 12, so 2 is written and 1 carried, and the units
            // make 2 + 1 + 1 = 4, for 4,25. The drawn numbers stop at 399, so the hundreds reach 7
            // at most and stay one digit.
            const int somma = primo[i] + secondo[i] + riporto;
            riporto = !ultima && somma > 9 ? 1 : 0;
            risultato[i] = somma - 10 * riporto;
        } else {
            // 3,2 - 1,75: the hundredths borrow, 0 + 10 - 5 = 5; the tenths owe that one and
            // borrow too, 2 + 10 - 7 - 1 = 4; the units give 3 - 1 - 1 = 1, for 1,45. The earlier
            // borrow counts in the test: without it, 5 - 5 with one owed would come out as -1.
            const bool prestito = !ultima && secondo[i] + riporto > primo[i];
            risultato[i] = primo[i] + (prestito ? 10 : 0) - secondo[i] - riporto;
            riporto = prestito ? 1 : 0;
        }
    }
    return risultato;
}

std::array<QString, PezziNumero> DidascalieNumero(int millesimi)
{
    const Cifre c = CifreDi(millesimi);
    // Leading zeros of the whole part and trailing zeros of the decimals are hidden; inner zeros
    // and the units are kept. 30400 shows 3, 0, comma, 4, while 5 shows 0, comma, 0, 0, 5.
    const std::array<bool, Colonne> mostrate {
        c[0] > 0,
        c[0] > 0 || c[1] > 0,
        true,
        c[3] > 0 || c[4] > 0 || c[5] > 0,
        c[4] > 0 || c[5] > 0,
        c[5] > 0,
    };
    std::array<QString, PezziNumero> didascalie;
    for (int colonna = 0; colonna < Colonne; ++colonna) {
        if (mostrate[std::size_t(colonna)])
            didascalie[std::size_t(PezzoDellaColonna(colonna))]
                = QLatin1Char(' ') + QString::number(c[std::size_t(colonna)]);
    }
    // True exactly when one of the last three digits is not 0, so the comma comes and goes with
    // the decimals.
    if (millesimi % 1000 != 0)
        didascalie[3] = QStringLiteral(",");
    return didascalie;
}

QString TestoRisultato(const Cifre& risultato)
{
    return FormattaNumero(
        NumeroFisso::daMillesimi(MillesimiDi(risultato)), Formato::Intero, Formato::Decimale);
}

QString IstruzioneIncolonna(const RigaColonna& riga, int numero)
{
    return QStringLiteral("Incolonna il %1 %2 trascinando le cifre con il mouse.")
        .arg(numero == 0 ? QStringLiteral("primo") : QStringLiteral("secondo"), QLatin1String(riga.numero));
}

QString IstruzioneColonna(const RigaColonna& riga, int colonna)
{
    // articolo is read as UTF-8 for the accent of "le unità"; the words from the row are plain
    // ASCII.
    return QStringLiteral("%1 %2 effettuando il cambio se necessario. %3 il numero e premi invio.")
        .arg(QLatin1String(riga.verbo), QString::fromUtf8(ColonneGriglia[std::size_t(colonna)].articolo),
            QLatin1String(riga.scrivi));
}

CompitoColonna DisegnaCompito(const RigaColonna& riga, Casuale& casuale)
{
    int primo = DisegnaNumeroColonna(casuale);
    int secondo = DisegnaNumeroColonna(casuale);
    // The larger number is taken from first, whatever the order of the draws.
    if (riga.sottrazione && secondo > primo)
        std::swap(primo, secondo);
    // Split only after the swap, so that cifre1 belongs to the number in the first row. Two equal
    // draws are allowed and give a subtraction with the result 0.
    const Cifre cifre1 = CifreDi(primo);
    const Cifre cifre2 = CifreDi(secondo);
    return { primo, secondo, cifre1, cifre2, CifreRisultato(riga, cifre1, cifre2) };
}

// Builds the controls once; an exercise only changes their texts, state and places. riga is kept
// as a reference and must outlive the window, as the static rows of FamigliaColonna do.
FormColonna::FormColonna(Programma& programma, const RigaColonna& riga, const QString& menuRitorno)
    : SchermoEsercizio(programma, QLatin1String(riga.nome), menuRitorno, PostiColonna)
    , riga_(riga)
{
    Tela* t = tela();

    Label3 = CreaEtichetta(t, QStringLiteral("Label3"), QString());
    Label3->setWordWrap(true);
    Label3->setFrameShape(QFrame::Box);
    Label3->setAutoFillBackground(true);
    {
        QPalette tavolozza = Label3->palette();
        tavolozza.setColor(QPalette::Window, Qt::white);
        Label3->setPalette(tavolozza);
    }
    t->piazza(Label3, PostoLabel3, Caratteri::Arial12);

    for (int numero = 0; numero < 2; ++numero) {
        for (int pezzo = 0; pezzo < PezziNumero; ++pezzo) {
            auto* etichetta = new Etichetta(QString(), t);
            etichetta->setObjectName(NomeEtichetta(numero, pezzo));
            etichetta->setAlignment(Qt::AlignCenter);
            t->piazza(etichetta, { SinistraRiga, AltoRiga, 0, AltezzaRiga }, Caratteri::Arial36);
            numeri_[std::size_t(numero)][std::size_t(pezzo)] = etichetta;
        }
    }
    Piu = CreaEtichetta(t, QStringLiteral("Piu"), QLatin1String(riga.segno));
    Uguale = CreaEtichetta(t, QStringLiteral("Uguale"), QStringLiteral("="));
    Lris = CreaEtichetta(t, QStringLiteral("Lris"), QString());
    for (QLabel* etichetta : { Piu, Uguale, Lris }) {
        etichetta->setAlignment(Qt::AlignCenter);
        t->piazza(etichetta, { SinistraRiga, AltoRiga, 0, AltezzaRiga }, Caratteri::Arial36);
    }
    Lris->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    for (int colonna = 0; colonna < Colonne; ++colonna) {
        const Colonna& dati = ColonneGriglia[std::size_t(colonna)];
        QLabel* intestazione = CreaEtichetta(
            t, QLatin1String(NomiIntestazioni[std::size_t(colonna)]), QLatin1String(dati.lettera));
        intestazione->setAlignment(Qt::AlignCenter);
        t->piazza(intestazione, { dati.intestazione, 3000, 495, 255 }, Caratteri::Arial12);

        for (int numero = 0; numero < 2; ++numero) {
            auto* casella = new Etichetta(QString(), t);
            casella->setObjectName(
                QLatin1Char('E') + QLatin1String(dati.lettera) + QString::number(numero + 1));
            casella->setAlignment(Qt::AlignCenter);
            casella->setFrameShape(QFrame::Box);
            casella->setAutoFillBackground(true);
            Colora(casella, QPalette::WindowText);
            casella->accettaRilasci(true);
            t->piazza(casella, { dati.sinistra, AltoCasella(numero, colonna), LatoCasella, LatoCasella },
                Caratteri::Arial36);
            // numero and colonna are captured by value, since the loop variables are gone when a
            // drop arrives.
            connect(
                casella, &Etichetta::rilasciata, this, [this, numero, colonna](const Trascinato& trascinato) {
                    rilascio(numero, colonna, trascinato);
                });
            griglia_[std::size_t(numero)][std::size_t(colonna)] = casella;
        }

        auto* risultato = new CasellaRisposta(t);
        risultato->setObjectName(QLatin1Char('E') + QLatin1String(dati.lettera) + QLatin1Char('r'));
        risultato->setAccessibleName(
            QStringLiteral("Cifra %1 del risultato").arg(QString::fromUtf8(dati.di)));
        risultato->setMaxLength(1);
        risultato->impostaEvento(CasellaRisposta::Evento::Rilascio);
        Colora(risultato, QPalette::Text);
        t->piazza(
            risultato, { dati.sinistra, AltoRisultato, LatoRisultato, LatoRisultato }, Caratteri::Arial36);
        connect(risultato, &CasellaRisposta::invio, this, [this, colonna] { invioColonna(colonna); });
        risultato_[std::size_t(colonna)] = risultato;
    }

    QLabel* virgola = CreaEtichetta(t, QStringLiteral("Eh(1)"), QStringLiteral(","));
    virgola->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    t->piazza(virgola, { 3960, 3120, 495, 375 }, Caratteri::Arial12);
    const int larghezzaVirgola = Tela::larghezzaTesto(QStringLiteral(","), Arial26);
    // The commas of the two number rows and of the result, in the gap between the units boxes,
    // which end at 3000 + 1005 = 4005, and the tenths boxes at 4680.
    for (int i = 0; i < 3; ++i) {
        static constexpr std::array<int, 3> Alti { 3840, 5160, 6840 };
        QLabel* virgolaRiga = CreaEtichetta(t, QStringLiteral("Eh(%1)").arg(5 + i), QStringLiteral(","));
        virgolaRiga->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        t->piazza(virgolaRiga, { 4080, Alti[std::size_t(i)], larghezzaVirgola, 630 }, Arial26);
    }

    CreaLinea(t, QStringLiteral("Line1"), { 120, 5985, 8640, 45 });
    // Line2 alone is the minus sign beside the grid; Line3 crosses it in the middle, at 8520 + 360
    // = 8880, and makes it a plus.
    CreaLinea(t, QStringLiteral("Line2"), { 8520, 3758, 720, 45 });
    if (riga.lineaVerticale)
        CreaLinea(t, QStringLiteral("Line3"), { 8858, 3360, 45, 960 });
}

// The order matters: the boxes are emptied before nominaCasella, which would otherwise read out
// old digits, and the captions are set before disponiRiga, which measures them.
void FormColonna::NuovoEsercizio()
{
    apriCompito();
    fase_ = Fase::PrimoNumero;
    for (Etichetta* etichetta : numeri_[1])
        FermaTrascinamento(etichetta);
    for (const auto& riga : griglia_) {
        for (Etichetta* casella : riga)
            casella->clear();
    }
    for (CasellaRisposta* risultato : risultato_) {
        risultato->clear();
        risultato->setEnabled(false);
    }
    // Blanks rather than an empty text, so that disponiRiga gives the result label some width.
    scriviRisultato(QStringLiteral("   "));

    compito_ = DisegnaCompito(riga_, programma_.casuale);
    mostraNumero(0, compito_.primo);
    mostraNumero(1, compito_.secondo);
    for (int numero = 0; numero < 2; ++numero) {
        for (int colonna = 0; colonna < Colonne; ++colonna)
            nominaCasella(numero, colonna);
    }
    rendiTrascinabili(0);
    Label3->setText(IstruzioneIncolonna(riga_, 0));
    disponiRiga();
}

// Writes one number on the task line and counts the digits that have to reach the grid, leaving
// out the comma: 30,4 counts 3. The units are always shown, so the count starts at 1 or more.
void FormColonna::mostraNumero(int numero, int millesimi)
{
    const std::array<QString, PezziNumero> didascalie = DidascalieNumero(millesimi);
    int daIncolonnare = 0;
    for (int pezzo = 0; pezzo < PezziNumero; ++pezzo) {
        Etichetta* etichetta = numeri_[std::size_t(numero)][std::size_t(pezzo)];
        const QString& didascalia = didascalie[std::size_t(pezzo)];
        etichetta->setText(didascalia);
        etichetta->setVisible(!didascalia.isEmpty());
        FermaTrascinamento(etichetta);
        etichetta->unsetCursor();
        if (pezzo != 3 && !didascalia.isEmpty())
            ++daIncolonnare;
    }
    DaIncolonnare[std::size_t(numero)] = daIncolonnare;
}

void FormColonna::rendiTrascinabili(int numero)
{
    // The number, drawn a digit a label, as one text with its comma; and the keys
    // that do what the instruction on view asks of the mouse.
    QString intero;
    for (const Etichetta* pezzo : numeri_[std::size_t(numero)])
        intero += pezzo->text().trimmed();
    const QString compito = QStringLiteral("Incolonna il %1 %2, %3. ")
                                .arg(numero == 0 ? QStringLiteral("primo") : QStringLiteral("secondo"),
                                    QLatin1String(riga_.numero), intero)
        + TastiPezzo(QStringLiteral("la cifra"));
    // Goes by column, not by piece, so the comma is passed over and cannot be dragged.
    for (int colonna = 0; colonna < Colonne; ++colonna) {
        Etichetta* etichetta = numeri_[std::size_t(numero)][std::size_t(PezzoDellaColonna(colonna))];
        if (etichetta->text().isEmpty())
            continue;
        RendiTrascinabile(etichetta, etichetta->objectName());
        etichetta->setCursor(PuntatoreMano());
        DescriviCompito(etichetta, compito);
    }
}

// Lays out the task line from left to right: first number, sign, second number, equals, result. It
// has to run again when a caption changes, as the place of a label depends on the widths before
// it.
void FormColonna::disponiRiga()
{
    Tela* t = tela();
    std::vector<QLabel*> riga(numeri_[0].begin(), numeri_[0].end());
    riga.push_back(Piu);
    riga.insert(riga.end(), numeri_[1].begin(), numeri_[1].end());
    riga.push_back(Uguale);
    riga.push_back(Lris);
    int sinistra = SinistraRiga;
    for (QLabel* etichetta : riga) {
        int larghezza = 0;
        if (etichetta == Piu && riga_.larghezzaSegno > 0)
            larghezza = riga_.larghezzaSegno;
        else if (!etichetta->text().isEmpty())
            larghezza = Tela::larghezzaTesto(etichetta->text(), Caratteri::Arial36);
        t->piazza(etichetta, { sinistra, AltoRiga, larghezza, AltezzaRiga }, Caratteri::Arial36);
        // A hidden label, of no width, still adds its gap.
        sinistra += larghezza + Intervallo;
    }
}

void FormColonna::rilascio(int numero, int colonna, const Trascinato& trascinato)
{
    // Each row takes drops only while its number is placed, each box only once.
    const Fase fase = numero == 0 ? Fase::PrimoNumero : Fase::SecondoNumero;
    Etichetta* casella = griglia_[std::size_t(numero)][std::size_t(colonna)];
    if (fase_ != fase || !casella->text().isEmpty())
        return;
    Etichetta* proprietaria = numeri_[std::size_t(numero)][std::size_t(PezzoDellaColonna(colonna))];
    // A box whose digit is not shown refuses every drop; the figure is what counts.
    if (proprietaria->text().isEmpty() || trascinato.didascalia != proprietaria->text())
        return;
    // The label that goes out of play is the one this column owns, not the one dragged. In 33, the
    // tens' 3 dropped on the units box retires the units label and leaves the tens label for the
    // tens box, so labels, boxes and count stay in step.
    casella->setText(proprietaria->text());
    nominaCasella(numero, colonna);
    FermaTrascinamento(proprietaria);
    proprietaria->unsetCursor();
    --DaIncolonnare[std::size_t(numero)];
    if (numero == 0)
        Controlla1();
    else
        Controlla2();
}

void FormColonna::Controlla1()
{
    if (DaIncolonnare[0] > 0)
        return;
    Label3->setText(IstruzioneIncolonna(riga_, 1));
    PassaAlSecondo();
}

// With the new phase rilascio turns the first row away and opens the second.
void FormColonna::PassaAlSecondo()
{
    fase_ = Fase::SecondoNumero;
    rendiTrascinabili(1);
}

void FormColonna::Controlla2()
{
    if (DaIncolonnare[1] > 0)
        return;
    fase_ = Fase::Calcolo;
    Label3->setText(IstruzioneColonna(riga_, Colonne - 1));
    CasellaRisposta* millesimi = risultato_[Colonne - 1];
    // Enabled first, because a disabled widget cannot take the keyboard focus. The thousandths
    // open the calculation even when both numbers are whole.
    millesimi->setEnabled(true);
    millesimi->setFocus();
}

// Checks the digit of one column on Enter. A right digit closes the box and opens the one on its
// left; a wrong one is marked as an error and the box stays open for another try.
void FormColonna::invioColonna(int colonna)
{
    CasellaRisposta* casella = risultato_[std::size_t(colonna)];
    if (fase_ != Fase::Calcolo || !casella->isEnabled())
        return;
    const QString testo = casella->text();
    const int atteso = compito_.risultato[std::size_t(colonna)];
    // Enter on an empty box passes where the result is 0, so 2 + 3 can skip its three decimals;
    // elsewhere it is ignored and not marked as an error.
    if (testo.isEmpty() && atteso != 0)
        return;
    // Only the ten digits have a value; anything else reads as 0.
    const char16_t carattere = testo.isEmpty() ? u'0' : testo.at(0).unicode();
    const int letto = carattere >= u'0' && carattere <= u'9' ? int(carattere - u'0') : 0;
    if (letto != atteso) {
        SegnaErrato();
        casella->setFocus();
        return;
    }
    // A closed box also fails the check at the top, so a second Enter on it does nothing.
    casella->setEnabled(false);
    if (colonna > 0) {
        CasellaRisposta* prossima = risultato_[std::size_t(colonna - 1)];
        prossima->setEnabled(true);
        prossima->setFocus();
        Label3->setText(IstruzioneColonna(riga_, colonna - 1));
        return;
    }
    // The hundreds are done. The result is written before disponiRiga, which fits the label to it,
    // and success is marked last, with the task line complete.
    fase_ = Fase::Risolto;
    scriviRisultato(TestoRisultato(compito_.risultato));
    disponiRiga();
    SegnaEsatto();
}

// Gives the box a spoken name such as "Cifra dei decimi del primo addendo: 4". It must be called
// again after the text changes, or the name keeps the old digit.
void FormColonna::nominaCasella(int numero, int colonna)
{
    Etichetta* casella = griglia_[std::size_t(numero)][std::size_t(colonna)];
    QString nome = QStringLiteral("Cifra %1 del %2 %3")
                       .arg(QString::fromUtf8(ColonneGriglia[std::size_t(colonna)].di),
                           numero == 0 ? QStringLiteral("primo") : QStringLiteral("secondo"),
                           QLatin1String(riga_.numero));
    if (!casella->text().isEmpty())
        nome += QStringLiteral(": ") + casella->text().trimmed();
    casella->setAccessibleName(nome);
}

void FormColonna::scriviRisultato(const QString& testo)
{
    Lris->setText(testo);
    // Read as "Risultato" until the result stands there.
    Lris->setAccessibleName(testo.trimmed().isEmpty() ? QStringLiteral("Risultato") : testo);
}
