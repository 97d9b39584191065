/*
 * Runs the abacus tasks in which seven symbols, or the digits of a drawn number, are dragged into
 * seven boxes. The constructor builds the widgets once from a table row, and NuovoEsercizio then
 * only refills, shows and hides them. A drop comes to rilasciata, which compares the piece's sign
 * with the name kept in stato.NomiPosizioni for that box, so attiva has to fill those names before
 * a task starts. piazzati_ counts the right drops, and the task is complete when it reaches
 * necessari_.
 */
#include "caselleabaco.h"

#include "annuncio.h"
#include "casuale.h"
#include "controlli.h"
#include "programma.h"
#include "tela.h"
#include "trascina.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr Carattere Arial20 { "Arial", 20.25 };
constexpr Carattere Arial49 { "Arial", 49.5 };
constexpr QSize DimensioneVirgola { 375, 1335 };
constexpr QSize DimensioneGrigio { 1215, 1140 };
constexpr int CifreMassime = 3;

// A shape of a number: how many digits, where each stands against the unit
// place, and after which digit the comma is (-1: none).
struct Forma {
    int cifre;
    std::array<int, CifreMassime> scarti;
    int virgola;
};
// Offsets are added to the unit's column, and columns run from large to small, so a negative
// offset is a larger place. With the unit at 3, ab,c takes columns 2, 3 and 4, and the digits 3,
// 5, 7 show as 35,7. Zeros beyond `cifre` are filler and are not read.
constexpr std::array<Forma, 6> Forme { {
    { 1, { 0, 0, 0 }, -1 }, // a
    { 2, { 0, 1, 0 }, 0 }, // a,b
    { 3, { 0, 1, 2 }, 0 }, // a,bc
    { 3, { -1, 0, 1 }, 1 }, // ab,c
    { 2, { -1, 0, 0 }, -1 }, // ab
    { 3, { -2, -1, 0 }, -1 }, // abc
} };

// With the unit at column 0, a,bc takes 0, 1 and 2 and fits, while ab,c would start at -1 and is
// refused.
bool Utilizzabile(const Forma& forma, int unita)
{
    for (int k = 0; k < forma.cifre; ++k) {
        const int posto = unita + forma.scarti[std::size_t(k)];
        if (posto < 0 || posto > 6)
            return false;
    }
    return true;
}

// A label with a background of its own, over the screen's random colour.
void Riempi(QLabel* etichetta, QColor colore)
{
    etichetta->setAutoFillBackground(true);
    QPalette tavolozza = etichetta->palette();
    tavolozza.setColor(QPalette::Window, colore);
    etichetta->setPalette(tavolozza);
}

// The size of a label that sizes itself to its text, measured at the design scale.
QSize DimensioneTesto(const QString& testo, const Carattere& carattere)
{
    return { Tela::larghezzaTesto(testo, carattere),
        (QFontMetrics(carattere.aScala(1.0)).height() + 1) * Tela::TwipsPerPixel };
}
} // namespace

// The pointer leads into the constant table and stays valid for the whole run. It is nullptr when
// no row has that name, and that must be caught before a form is built, since the form keeps a
// reference to its row.
const RigaCaselleAbaco* TrovaCaselleAbaco(QStringView nome)
{
    for (const RigaCaselleAbaco& riga : FamigliaCaselleAbaco) {
        if (nome == QLatin1String(riga.nome))
            return &riga;
    }
    return nullptr;
}

std::array<QString, 7> MescolaSimboli(const std::array<const char*, 7>& simboli, Casuale& casuale)
{
    // An empty slot means a symbol already handed out, so all seven must be non-empty at the
    // start.
    std::array<QString, 7> daDare;
    std::transform(
        simboli.begin(), simboli.end(), daDare.begin(), [](const char* s) { return QString::fromUtf8(s); });
    std::array<QString, 7> dati;
    for (QString& dato : dati) {
        // A slot already handed out passes the draw to the one before it, round to the last.
        int j = casuale.intero(7);
        // This ends because fewer than seven slots are empty at each draw. With slots 1 and 2
        // taken, a draw of 2 steps down to 0; with slot 0 taken, a draw of 0 goes on to 6.
        while (daDare[std::size_t(j)].isEmpty())
            j = j == 0 ? 6 : j - 1;
        dato = std::exchange(daDare[std::size_t(j)], QString());
    }
    return dati;
}

CompitoCifre DisegnaCifre(bool unitaEstratta, Casuale& casuale)
{
    CompitoCifre compito;
    // A fixed unit is column 3, and offsets from -2 to 2 then reach only columns 1 to 5.
    compito.unita = unitaEstratta ? casuale.intero(7) : 3;
    // All three digits are drawn, however many the shape uses.
    std::array<int, CifreMassime> cifre {};
    for (int& cifra : cifre)
        cifra = casuale.daUnoA(9);
    std::vector<const Forma*> utilizzabili;
    for (const Forma& forma : Forme) {
        if (Utilizzabile(forma, compito.unita))
            utilizzabili.push_back(&forma);
    }
    // The one-digit shape fits at every unit, so the list is never empty. At unit 0 it holds a,
    // a,b and a,bc; at unit 6 it holds a, ab and abc; at unit 3 it holds all six.
    const Forma& forma = *utilizzabili[std::size_t(casuale.intero(int(utilizzabili.size())))];
    for (int k = 0; k < forma.cifre; ++k) {
        compito.cifre.push_back(cifre[std::size_t(k)]);
        compito.posti.push_back(compito.unita + forma.scarti[std::size_t(k)]);
    }
    compito.virgola = forma.virgola;
    return compito;
}

FormCaselleAbaco::FormCaselleAbaco(
    Programma& programma, const RigaCaselleAbaco& riga, const QString& menuRitorno)
    : SchermoEsercizio(programma, QLatin1String(riga.nome), menuRitorno, riga.cornice)
    , riga_(riga)
{
    Tela* t = tela();
    const bool cifre = riga.pezzi == PezziAbaco::Cifre;
    for (int i = 0; i < 7; ++i) {
        const auto posto = std::size_t(i);
        if (riga.altoIntestazioni > 0) {
            const QString testo = QLatin1String(Intestazioni[posto]);
            QLabel* intestazione = CreaEtichetta(t, QStringLiteral("Label5(%1)").arg(i), testo);
            t->piazza(intestazione,
                { { riga.sinistreIntestazioni[posto], riga.altoIntestazioni },
                    DimensioneTesto(testo, Arial20) },
                Arial20);
        }
        auto* casella = new Etichetta(QString(), t);
        casella->setObjectName(QStringLiteral("EtNumero(%1)").arg(i));
        casella->setFrameStyle(QFrame::Box | QFrame::Plain);
        casella->setAlignment(Qt::AlignCenter);
        Riempi(casella, i == 3 ? ColoreDaBGR(0x0000FF) : QColor(Qt::white));
        casella->accettaRilasci(true);
        t->piazza(casella, { { riga.sinistreCaselle[posto], riga.altoCaselle }, riga.caselle },
            riga.carattereCaselle);
        connect(casella, &Etichetta::rilasciata, this,
            [this, i](const Trascinato& pezzo) { rilasciata(i, pezzo); });
        EtNumero[posto] = casella;
    }

    const int bottoni = cifre ? CifreMassime : 7;
    for (int k = 0; k < bottoni; ++k) {
        const QPoint posto { riga.sinistreBottoni[std::size_t(k)], riga.altoBottoni };
        // disegnaCifre and rilasciata index grigi_ by button number without a test, so a row of
        // digits must give nomeGrigi.
        if (riga.nomeGrigi) {
            // Under the button, seen once the button has gone to its box.
            QLabel* grigio = CreaEtichetta(
                t, QStringLiteral("%1(%2)").arg(QLatin1String(riga.nomeGrigi)).arg(k), QString());
            grigio->setFrameStyle(QFrame::Box | QFrame::Plain);
            grigio->setAlignment(Qt::AlignCenter);
            Riempi(grigio, ColoreDaBGR(0xC0C0C0));
            t->piazza(grigio, { posto, DimensioneGrigio }, riga.carattereBottoni);
            grigio->hide();
            grigi_.push_back(grigio);
        }
        QPushButton* bottone = CreaBottone(t, QStringLiteral("ComandoNumero(%1)").arg(k), QString());
        // The tag starts empty: a symbol is judged by its caption, while a digit gets its column
        // name as tag with each new number.
        RendiTrascinabile(bottone, QString());
        t->piazza(bottone, { posto, riga.bottoni }, riga.carattereBottoni);
        ComandoNumero.push_back(bottone);
    }

    if (cifre) {
        // virgola[v] stands after digit v, the same numbering as Forma::virgola.
        for (std::size_t v = 0; v < virgola.size(); ++v) {
            virgola[v] = CreaEtichetta(t, QStringLiteral("virgola(%1)").arg(v), QStringLiteral(","));
            virgola[v]->setAccessibleName(QStringLiteral("virgola"));
            t->piazza(virgola[v], { riga.virgole[v], DimensioneVirgola }, Arial49);
            virgola[v]->hide();
        }
    }
    if (riga.unitaEstratta) {
        Label3 = CreaEtichetta(t, QStringLiteral("Label3"), QString());
        Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Riempi(Label3, Label3->palette().color(QPalette::Base));
        // The size is left open because it depends on the unit drawn; disegnaCifre sets it
        // together with the text.
        t->piazza(Label3, { riga.unita, QSize() }, riga.carattereBottoni);
    }
}

void FormCaselleAbaco::attiva()
{
    StatoProgramma& stato = programma_.stato;
    stato.azzeraConteggi();
    // These names are both the answers that rilasciata checks against and the captions of Label3,
    // so they are set before the base class goes on.
    for (std::size_t i = 0; i < stato.NomiPosizioni.size(); ++i)
        stato.NomiPosizioni[i] = QString::fromUtf8(riga_.posizioni[i]);
    SchermoEsercizio::attiva();
}

void FormCaselleAbaco::NuovoEsercizio()
{
    apriCompito();
    // A piece taken in the last task is not a piece of this one.
    Mano::unica().rimetti();
    piazzati_ = 0;
    for (int i = 0; i < 7; ++i)
        scriviCasella(i, QString());
    if (riga_.pezzi == PezziAbaco::Simboli)
        disegnaSimboli();
    else
        disegnaCifre();
}

void FormCaselleAbaco::disegnaSimboli()
{
    const std::array<QString, 7> simboli = MescolaSimboli(riga_.posizioni, programma_.casuale);
    for (std::size_t k = 0; k < simboli.size(); ++k)
        scriviBottone(ComandoNumero[k], simboli[k]);
    necessari_ = 7;
    descriviPezzi(QStringLiteral("Ricostruisci l'abaco. ") + TastiPezzo(QStringLiteral("il simbolo")));
}

void FormCaselleAbaco::disegnaCifre()
{
    // Undoes the end of the last task, which left buttons hidden and disabled and grey copies on
    // view. It comes first because the loop below only hides the buttons that the new number
    // leaves over.
    for (std::size_t k = 0; k < ComandoNumero.size(); ++k) {
        ComandoNumero[k]->show();
        ComandoNumero[k]->setEnabled(true);
        grigi_[k]->hide();
    }
    const CompitoCifre compito = DisegnaCifre(riga_.unitaEstratta, programma_.casuale);
    if (Label3) {
        const QString unita = programma_.stato.NomiPosizioni[std::size_t(compito.unita)];
        Label3->setText(unita);
        tela()->ridimensiona(Label3, DimensioneTesto(unita, riga_.carattereBottoni));
    }
    for (std::size_t k = 0; k < ComandoNumero.size(); ++k) {
        QPushButton* bottone = ComandoNumero[k];
        // A leftover button keeps its old caption and tag; being hidden is what makes rilasciata
        // refuse it.
        if (k >= compito.cifre.size()) {
            bottone->hide();
            continue;
        }
        scriviBottone(bottone, QStringLiteral(" %1").arg(compito.cifre[k]));
        // The tag comes from Intestazioni but is compared with NomiPosizioni, so both must spell
        // alike each column a number can reach. FormInsL1 has "k" against "uk" at column 0, which
        // its fixed unit never reaches.
        ImpostaEtichetta(bottone, QLatin1String(Intestazioni[std::size_t(compito.posti[k])]));
    }
    for (std::size_t v = 0; v < virgola.size(); ++v)
        virgola[v]->setVisible(compito.virgola == int(v));
    necessari_ = int(compito.cifre.size());
    // The pieces and the comma as the eye reads them along the row: one number,
    // with the place name after it where there is one. No piece names its own
    // place: putting it there is the exercise.
    QList<QWidget*> riga;
    // isHidden tells only what was hidden explicitly. isVisible would also be false while the
    // screen itself is not shown yet, and the number would be read as empty.
    for (QPushButton* bottone : ComandoNumero)
        if (!bottone->isHidden())
            riga << bottone;
    for (QLabel* segno : virgola)
        if (segno && !segno->isHidden())
            riga << segno;
    // On FormInsL1 the pieces of 4,7 stand at 3120, 4440 and 4800, so the comma, added last, moves
    // between its digits.
    std::sort(riga.begin(), riga.end(), [this](const QWidget* a, const QWidget* b) {
        return tela()->rettangolo(a).left() < tela()->rettangolo(b).left();
    });
    QString numero;
    for (const QWidget* pezzo : riga) {
        if (const auto* bottone = qobject_cast<const QPushButton*>(pezzo))
            numero += bottone->text().trimmed();
        else
            numero += static_cast<const QLabel*>(pezzo)->text().trimmed();
    }
    if (Label3)
        numero += QLatin1Char(' ') + Label3->text().trimmed();
    descriviPezzi(QStringLiteral("Numero %1. ").arg(numero) + TastiPezzo(QStringLiteral("la cifra")));
}

void FormCaselleAbaco::descriviPezzi(const QString& compito)
{
    for (QPushButton* bottone : ComandoNumero)
        DescriviCompito(bottone, compito);
}

void FormCaselleAbaco::rilasciata(int casella, const Trascinato& pezzo)
{
    // The piece must be one of this task's buttons still on view, as it is now: a
    // drop names its source only while Qt runs the drag, so the caption and the tag
    // find it (they tell the buttons apart, and empty buttons all act alike).
    auto uguale = [&pezzo](const QPushButton* b) {
        // Equal digits still differ by tag: in 5,5 with the unit at 3, one carries "u" and the
        // other "d".
        return !b->isHidden() && b->isEnabled() && b->text() == pezzo.didascalia
            && EtichettaDi(b) == pezzo.etichetta;
    };
    auto it = std::find(ComandoNumero.begin(), ComandoNumero.end(), pezzo.sorgente.data());
    if (it == ComandoNumero.end())
        it = std::find_if(ComandoNumero.begin(), ComandoNumero.end(), uguale);
    // A button found by its pointer is tested too, since it may have been hidden or given another
    // caption after the drag began.
    if (it == ComandoNumero.end() || !uguale(*it))
        return;
    QPushButton* bottone = *it;
    const QString& segno = riga_.pezzi == PezziAbaco::Simboli ? pezzo.didascalia : pezzo.etichetta;
    // A wrong box returns before anything is moved or counted in piazzati_, so the piece can be
    // tried again.
    if (segno != programma_.stato.NomiPosizioni[std::size_t(casella)]) {
        SegnaErrato();
        return;
    }
    mostraVerdetto(true);
    // A piece counts once, because its button is emptied or hidden below and no two pieces of a
    // task share a box.
    ++piazzati_;
    scriviCasella(casella, pezzo.didascalia);
    // Where the piece landed, after the verdict.
    Annuncia(this, EtNumero[std::size_t(casella)]->accessibleName());
    if (riga_.pezzi == PezziAbaco::Simboli) {
        scriviBottone(bottone, QString());
    } else {
        // Buttons and grey copies were added in pairs, so the button's index finds its copy.
        QLabel* grigio = grigi_[std::size_t(it - ComandoNumero.begin())];
        grigio->setText(bottone->text());
        grigio->show();
        bottone->hide();
    }
    if (piazzati_ < necessari_)
        return;
    contaEsatto();
    if (riga_.pezzi == PezziAbaco::Cifre) {
        for (QPushButton* b : ComandoNumero)
            b->setEnabled(false);
    }
}

void FormCaselleAbaco::scriviCasella(int casella, const QString& testo)
{
    Etichetta* et = EtNumero[std::size_t(casella)];
    et->setText(testo);
    // A box is read by its column (the symbols screen gives no column away) and its content.
    QString nome = riga_.pezzi == PezziAbaco::Simboli
        ? QStringLiteral("Casella %1").arg(casella + 1)
        : QStringLiteral("Casella %1").arg(QLatin1String(Intestazioni[std::size_t(casella)]));
    // On the digit screens column 3 is read "Casella u" when empty and "Casella u: 5" once it
    // holds a 5.
    if (!testo.trimmed().isEmpty())
        nome += QStringLiteral(": ") + testo.trimmed();
    et->setAccessibleName(nome);
}

void FormCaselleAbaco::scriviBottone(QPushButton* bottone, const QString& testo)
{
    bottone->setText(testo);
    // The blank in front of a digit stays in the caption, which rilasciata compares whole, and is
    // dropped only from the spoken name.
    bottone->setAccessibleName(testo.trimmed().isEmpty() ? QStringLiteral("vuoto") : testo.trimmed());
}
