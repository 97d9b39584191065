/*
 * Lets the pupil put a handful of numbers in order by pressing their buttons one after another,
 * then checks the row on confirmation. NuovoEsercizio draws into numeri_; each press copies a
 * value into the next free entry of ordine_, counted by piazzati_, and ControllaOrdine passes the
 * filled part to MessaggioOrdine, which names the first wrong pair. Ricomincia empties the row but
 * keeps the same numbers. A frame laid over the canvas offers the count, and whether it is hidden
 * tells the click handlers if they may act. Changing the count starts a new task; changing the
 * direction does not.
 */
#include "ordinanumeri.h"

#include "annuncio.h"
#include "comune.h"
#include "controlli.h"
#include "fuoco.h"
#include "programma.h"
#include "stilescalato.h"
#include "tela.h"
#include "testonumero.h"
#include "tipinumero.h"

#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr std::array<TipoNumero, 10> Tipi { {
    { 9999, 1 },
    { 999, 10 },
    { 99, 100 },
    { 9, 1000 },
    { 999, 1 },
    { 99, 1 },
    { 9, 1 },
    { 99, 10 },
    { 9, 10 },
    { 9, 100 },
} };

constexpr Carattere Arial24 { "Arial", 24 };
// Rows are 800 high, which leaves 160 between them. The eighth starts at 120 + 7 × 960 = 6840 and
// its button ends at 7640, just above the title at 7800.
constexpr int PassoRiga = 960;
constexpr QRect PostoComandoNumero { 360, 120, 2775, 800 };
constexpr QRect PostoEtNumero { 4680, 120, 2295, 795 };
constexpr QRect PostoRicomincia { 8880, 3840, 1905, 1110 };
constexpr QRect PostoConferma { 8880, 5040, 1905, 990 };
// The title has no bar of its own in a borderless window: it stands under the columns.
constexpr QRect PostoTitolo { 360, 7800, 11280, 600 };
constexpr std::array<int, 6> AltiOpzioni { 1680, 2415, 3045, 3675, 4305, 4935 };
constexpr QSize DimensioneOpzione { 855, 465 };
constexpr int SinistraOpzioni = 1470;
// Option i stands for MinimoNumeri + i numbers, so six options give 3 to 8. The last must not
// exceed MassimoNumeri, which sizes the arrays of buttons, labels and values.
constexpr int MinimoNumeri = 3;

constexpr PostiCornice PostiFormord {
    { 9300, 480, 1095, 975 },
    { 9240, 510, 1095, 975 },
    { 9000, 1635, 735, 375 },
    { 9840, 1530, 975, 615 },
    { 9000, 2160, 735, 495 },
    { 9840, 2055, 855, 615 },
    { 8880, 6120, 1935, 975 },
};

QRect Riga(QRect primo, int i)
{
    return primo.translated(0, PassoRiga * i);
}

// Labels and buttons that may be empty still have something to be read by.
void NomeSeVuoto(QWidget* controllo, const QString& testo, const QString& nome)
{
    controllo->setAccessibleName(testo.isEmpty() ? nome : QString());
}
} // namespace

NumeroFisso DisegnaNumeroDaOrdinare(Casuale& casuale)
{
    return DisegnaPerTipo(casuale, Tipi);
}

QString TestoOrdine(NumeroFisso valore)
{
    return FormattaNumero(valore, Formato::InteroBreve, Formato::CifraDecimali);
}

// Comparing neighbours is enough, because a row whose every pair is in order is in order as a
// whole. Ascending 2, 5, 3 passes 2 and 5, then stops at 5 and 3 with "5 è maggiore di 3". A row
// of none or one has no pair and gives nothing.
std::optional<QString> MessaggioOrdine(std::span<const NumeroFisso> posti, bool crescente)
{
    for (std::size_t i = 1; i < posti.size(); ++i) {
        const NumeroFisso a = posti[i - 1];
        const NumeroFisso b = posti[i];
        if (crescente ? a <= b : a >= b)
            continue;
        return TestoOrdine(a)
            + (crescente ? QStringLiteral(" è maggiore di ") : QStringLiteral(" è minore di "))
            + TestoOrdine(b) + QStringLiteral(".") + ACapo
            + QStringLiteral("Premi il bottone Ricomincia e riprova.");
    }
    return std::nullopt;
}

Formord::Formord(Programma& programma, const QString& menuRitorno)
    : SchermoEsercizio(programma, QStringLiteral("Formord"), menuRitorno, PostiFormord)
{
    Tela* t = tela();
    // All eight rows are built once and kept hidden; a task only shows as many as it needs.
    for (int i = 0; i < MassimoNumeri; ++i) {
        QPushButton* bottone = CreaBottone(t, QStringLiteral("ComandoNumero(%1)").arg(i), QString());
        t->piazza(bottone, Riga(PostoComandoNumero, i), Arial24);
        bottone->hide();
        NomeSeVuoto(bottone, QString(), QStringLiteral("Numero non in uso"));
        connect(bottone, &QPushButton::clicked, this, [this, i] { comandoNumeroClick(i); });
        ComandoNumero[std::size_t(i)] = bottone;

        QLabel* posto = CreaEtichetta(t, QStringLiteral("EtNumero(%1)").arg(i), QString());
        posto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ColoraEtichettaFinestra(posto);
        t->piazza(posto, Riga(PostoEtNumero, i), Arial24);
        posto->hide();
        EtNumero[std::size_t(i)] = posto;
        svuotaPosto(i);
    }

    RaggruppaSimili({ ComandoNumero.begin(), ComandoNumero.end() });

    BottoneRicomincia = CreaBottoneFigurato(
        t, QStringLiteral("BottoneRicomincia"), QStringLiteral("Ricomincia"), Figura::Ricomincia);
    t->piazza(BottoneRicomincia, PostoRicomincia, Caratteri::Arial14);
    connect(BottoneRicomincia, &QToolButton::clicked, this, &Formord::BottoneRicominciaClick);
    BottoneConferma = CreaBottoneFigurato(
        t, QStringLiteral("BottoneConferma"), QStringLiteral("Conferma"), Figura::Conferma);
    t->piazza(BottoneConferma, PostoConferma, Caratteri::Arial14);
    connect(BottoneConferma, &QToolButton::clicked, this, &Formord::BottoneConfermaClick);

    Titolo = CreaEtichetta(t, QStringLiteral("Titolo"), QString());
    Titolo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    t->piazza(Titolo, PostoTitolo, Caratteri::Arial14);

    creaMenu();
    creaScelta();
    // This comes last because it writes to the menu entries, the title and the number buttons,
    // which must all exist by then.
    impostaDirezione(true);
}

void Formord::creaMenu()
{
    QMenuBar* barra = barraMenu();
    // The existing entry is found by its object name so that the two new ones can be inserted
    // before it, first the count and then the direction.
    QAction* informazioni = barra->findChild<QAction*>(QStringLiteral("MenuInformazioni"));
    auto* quanti = new QAction(QStringLiteral("Scegli quanti numeri da ordinare        "), barra);
    quanti->setObjectName(QStringLiteral("MenuQuantiNumeri"));
    barra->insertAction(informazioni, quanti);
    connect(quanti, &QAction::triggered, this, &Formord::MenuQuantiNumeriClick);

    auto* ordinamento = new QMenu(QStringLiteral("Tipo di ordinamento        "), barra);
    ordinamento->setObjectName(QStringLiteral("MenuOrdinamento"));
    ordinamento->menuAction()->setObjectName(QStringLiteral("MenuOrdinamento"));
    barra->insertMenu(informazioni, ordinamento);
    // An action group is exclusive by default, so one direction is ticked at a time.
    auto* gruppo = new QActionGroup(ordinamento);
    MenuSu = ordinamento->addAction(QStringLiteral("Dal minore al maggiore"));
    MenuSu->setObjectName(QStringLiteral("MenuSu"));
    MenuGiu = ordinamento->addAction(QStringLiteral("Dal maggiore al minore"));
    MenuGiu->setObjectName(QStringLiteral("MenuGiu"));
    for (QAction* voce : { MenuSu, MenuGiu }) {
        voce->setCheckable(true);
        gruppo->addAction(voce);
    }
    // triggered is used rather than toggled because setChecked does not emit it: impostaDirezione
    // can tick the entries without calling itself again.
    connect(MenuSu, &QAction::triggered, this, [this] { impostaDirezione(true); });
    connect(MenuGiu, &QAction::triggered, this, [this] { impostaDirezione(false); });
}

void Formord::creaScelta()
{
    // The frame covers the whole canvas, margins included, and lies over it.
    EtNumeri = new QGroupBox(QStringLiteral("Scegli quanti numeri vuoi ordinare"), this);
    EtNumeri->setObjectName(QStringLiteral("EtNumeri"));
    EtNumeri->setAutoFillBackground(true);
    EtNumeri->hide();
    for (int i = 0; i < int(Option3D1.size()); ++i) {
        auto* opzione = new QRadioButton(QString::number(MinimoNumeri + i), EtNumeri);
        opzione->setObjectName(QStringLiteral("Option3D1(%1)").arg(i));
        opzione->setAccessibleDescription(EtNumeri->title());
        opzione->setCursor(PuntatoreMano());
        // Every road to an option (a click, the arrow keys, an assistive toggle)
        // ends in its turning on; none is on while the choice is open.
        connect(opzione, &QRadioButton::toggled, this, [this, i](bool acceso) {
            if (acceso)
                scegliQuanti(i);
        });
        Option3D1[std::size_t(i)] = opzione;
    }
}

void Formord::resizeEvent(QResizeEvent* evento)
{
    // The base class goes first, so that disponiScelta reads the canvas's geometry and scale after
    // it has handled the new size.
    SchermoEsercizio::resizeEvent(evento);
    disponiScelta();
}

void Formord::disponiScelta()
{
    // The frame has the canvas's geometry, so the canvas's pixels are its own.
    EtNumeri->setGeometry(tela()->geometry());
    const QFont carattere = Arial24.aScala(tela()->scala());
    // The frame and the radio marks grow with the screen, as the text does.
    ApplicaStileScalato(EtNumeri, tela()->scala());
    EtNumeri->setFont(carattere);
    for (std::size_t i = 0; i < Option3D1.size(); ++i) {
        Option3D1[i]->setFont(carattere);
        Option3D1[i]->setGeometry(
            tela()->inPixel({ { SinistraOpzioni, AltiOpzioni[i] }, DimensioneOpzione }));
    }
}

void Formord::attiva()
{
    programma_.stato.azzeraConteggi();
    SchermoEsercizio::attiva();
}

void Formord::NuovoEsercizio()
{
    apriCompito();
    BottoneConferma->setEnabled(true);
    BottoneRicomincia->setEnabled(true);
    piazzati_ = 0;
    ordine_.fill(NumeroFisso());
    // All eight rows are hidden, not just quanti_, because the task before may have used more. The
    // labels keep their old text while hidden; comandoNumeroClick replaces it before showing them
    // again.
    for (int i = 0; i < MassimoNumeri; ++i) {
        EtNumero[std::size_t(i)]->hide();
        ComandoNumero[std::size_t(i)]->hide();
    }
    for (int i = 0; i < quanti_; ++i) {
        numeri_[std::size_t(i)] = DisegnaNumeroDaOrdinare(programma_.casuale);
        mostraNumero(i);
    }
}

void Formord::mostraNumero(int indice)
{
    QPushButton* bottone = ComandoNumero[std::size_t(indice)];
    // The caption is rebuilt from numeri_ because placing a number blanks its button; this is how
    // Ricomincia brings the same numbers back.
    bottone->setText(TestoOrdine(numeri_[std::size_t(indice)]));
    NomeSeVuoto(bottone, bottone->text(), QString());
    bottone->setEnabled(true);
    bottone->show();
}

void Formord::svuotaPosto(int posto)
{
    QLabel* etichetta = EtNumero[std::size_t(posto)];
    etichetta->clear();
    NomeSeVuoto(etichetta, QString(), QStringLiteral("Posto %1 vuoto").arg(posto + 1));
}

void Formord::comandoNumeroClick(int indice)
{
    QPushButton* bottone = ComandoNumero[std::size_t(indice)];
    // Only a number on view and not yet placed can be placed, and only while the
    // choice of the count is closed.
    if (indice >= quanti_ || piazzati_ >= quanti_ || !bottone->isEnabled() || bottone->isHidden()
        || !EtNumeri->isHidden())
        return;
    // The next free row is the count of numbers already placed: with two placed, the third goes to
    // index 2. The value itself is stored beside the text, so the check compares numbers and not
    // captions.
    const int posto = piazzati_;
    ordine_[std::size_t(posto)] = numeri_[std::size_t(indice)];
    bottone->setEnabled(false);
    QLabel* etichetta = EtNumero[std::size_t(posto)];
    etichetta->setText(bottone->text());
    NomeSeVuoto(etichetta, etichetta->text(), QString());
    etichetta->show();
    // The button stays in view, blank and disabled, so the other numbers keep their places.
    bottone->setText(QString());
    NomeSeVuoto(bottone, QString(), QStringLiteral("Numero già messo in fila"));
    ++piazzati_;
}

void Formord::BottoneConfermaClick()
{
    if (!EtNumeri->isHidden())
        return;
    // An unfinished row brings up a message but is not marked as a wrong answer.
    if (piazzati_ < quanti_) {
        programma_.messaggi.errore(QStringLiteral("Devi ordinare tutti i numeri"), TitoloProgramma);
        return;
    }
    ControllaOrdine();
}

void Formord::ControllaOrdine()
{
    // Only the first quanti_ entries belong to the task; those beyond hold no placed number and
    // must stay out of the comparison.
    const std::span<const NumeroFisso> posti(ordine_.data(), std::size_t(quanti_));
    if (const std::optional<QString> messaggio = MessaggioOrdine(posti, crescente_)) {
        programma_.messaggi.errore(*messaggio, TitoloProgramma);
        SegnaErrato();
        return;
    }
    SegnaEsatto();
    // With both buttons disabled, a solved row can be neither confirmed again nor taken apart.
    BottoneRicomincia->setEnabled(false);
    BottoneConferma->setEnabled(false);
}

void Formord::BottoneRicominciaClick()
{
    if (!EtNumeri->isHidden())
        return;
    piazzati_ = 0;
    for (int i = 0; i < MassimoNumeri; ++i) {
        EtNumero[std::size_t(i)]->hide();
        svuotaPosto(i);
    }
    for (int i = 0; i < quanti_; ++i)
        mostraNumero(i);
}

void Formord::MenuQuantiNumeriClick()
{
    // Nothing under the choice can be reached while it is open.
    for (QWidget* controllo :
        std::initializer_list<QWidget*> { BottoneConferma, BottoneRicomincia, BottoneAvanti })
        controllo->setEnabled(false);
    for (QPushButton* bottone : ComandoNumero)
        bottone->setEnabled(false);
    for (QRadioButton* opzione : Option3D1) {
        // An exclusive radio button that is on cannot be turned off by setChecked(false), so
        // exclusivity is lifted for a moment. If the last choice stayed on, picking the same count
        // again would emit no toggled signal and the frame would stay open. The signals sent by
        // turning off are ignored by the handler.
        opzione->setAutoExclusive(false);
        opzione->setChecked(false);
        opzione->setAutoExclusive(true);
    }
    disponiScelta();
    EtNumeri->show();
    EtNumeri->raise();
    // Focus goes to the count in use without turning it on: 5 numbers give option 2.
    Option3D1[std::size_t(quanti_ - MinimoNumeri)]->setFocus();
}

void Formord::scegliQuanti(int indice)
{
    quanti_ = MinimoNumeri + indice;
    // The frame is hidden before the new task, which also lets the click handlers act again.
    // Picking the count already in use still draws fresh numbers.
    EtNumeri->hide();
    NuovoEsercizio();
}

void Formord::impostaDirezione(bool crescente)
{
    // Numbers already placed stay where they are; the next confirmation judges them by the new
    // direction.
    crescente_ = crescente;
    MenuSu->setChecked(crescente);
    MenuGiu->setChecked(!crescente);
    const QString titolo = crescente ? TitoloCrescente : TitoloDecrescente;
    setWindowTitle(titolo);
    // The program's one window carries the title of the screen on view.
    if (window() != this)
        window()->setWindowTitle(titolo);
    Titolo->setText(titolo);
    // The numbers to press in order carry the order asked.
    for (QPushButton* bottone : ComandoNumero)
        DescriviCompito(bottone, titolo.trimmed());
}
