/*
 * Draws two numbers, shows them in boxes side by side and asks which of three signs belongs
 * between them. DisegnaConfronto makes the pair together with its sign; NuovoEsercizio puts the
 * pair on view and keeps the sign in giusto_, against which comandoClick checks the button
 * pressed. A wrong press leaves the task open for another try, while a right one closes the
 * buttons and moves the sign into Label3, where it stays until the next task clears it.
 */
#include "maggioreminore.h"

#include "annuncio.h"
#include "comune.h"
#include "controlli.h"
#include "fuoco.h"
#include "programma.h"
#include "tela.h"
#include "testonumero.h"
#include "tipinumero.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The kinds of the two numbers; they differ only in the third kind, whose right
// number reaches 0,999 where the left stops at 0,099.
constexpr std::array<TipoNumero, 10> TipiSinistro { {
    { 9999, 1 },
    { 999, 1 },
    { 99, 1 },
    { 999, 10 },
    { 99, 100 },
    { 99, 1000 },
    { 9, 1000 },
    { 9, 100 },
    { 9, 10 },
    { 9, 1 },
} };
// A copy of TipiSinistro with one entry replaced, built at compile time by a lambda called on the
// spot. A change to one of the other nine kinds therefore reaches both numbers.
constexpr std::array<TipoNumero, 10> TipiDestro = [] {
    std::array<TipoNumero, 10> tipi = TipiSinistro;
    tipi[2] = { 999, 1 };
    return tipi;
}();

constexpr Carattere Arial72 { "Arial", 72 };
// One index stands for the button, its sign, its spoken name, its position and the Segno that
// comandoClick casts it to, so these arrays and the enum must be reordered together.
constexpr std::array<const char*, 3> Segni { ">", "<", "=" };
// How a screen reader says each sign.
constexpr std::array<const char*, 3> NomiSegni { "maggiore", "minore", "uguale" };
constexpr std::array<QPoint, 3> PostiComando { { { 2160, 4560 }, { 4620, 4590 }, { 7080, 4560 } } };
constexpr QSize DimensioneComando { 1905, 1170 };
constexpr std::array<QRect, 2> PostiNumero { { { 1560, 1800, 3000, 1425 }, { 6480, 1800, 3000, 1545 } } };
constexpr QRect PostoLabel3 { 4920, 1800, 1215, 1335 };

constexpr PostiCornice PostiFormmag {
    { 5700, 120, 1095, 975 },
    { 5640, 150, 1095, 975 },
    { 6960, 555, 735, 375 },
    { 7800, 450, 975, 615 },
    { 9000, 555, 735, 495 },
    { 9840, 450, 855, 615 },
    { 8520, 6600, 1935, 975 },
};
constexpr VociCornice VociFormmag { "Azzera conteggio        ", "Informazioni           " };
} // namespace

CompitoConfronto DisegnaConfronto(Casuale& casuale)
{
    NumeroFisso sinistro = DisegnaPerTipo(casuale, TipiSinistro);
    NumeroFisso destro = DisegnaPerTipo(casuale, TipiDestro);
    const NumeroFisso cinque = NumeroFisso::daIntero(5);
    // At most one of the two loops runs. Taking 5 away only while the gap is above 5 keeps the
    // larger number larger: 9999 against 7 comes down to 9, a gap of 2, and the sign is still
    // "maggiore". Two numbers come out equal only if they were drawn equal.
    while (sinistro - destro > cinque)
        sinistro = sinistro - cinque;
    while (destro - sinistro > cinque)
        destro = destro - cinque;
    const Segno segno = sinistro > destro ? Segno::Maggiore
        : sinistro < destro               ? Segno::Minore
                                          : Segno::Uguale;
    return { sinistro, destro, segno };
}

QString TestoConfronto(NumeroFisso valore)
{
    return FormattaNumero(valore, Formato::Intero, Formato::Decimale);
}

Formmag::Formmag(Programma& programma, const QString& menuRitorno)
    : SchermoEsercizio(programma, QStringLiteral("Formmag"), menuRitorno, PostiFormmag, VociFormmag)
{
    Tela* t = tela();
    for (std::size_t i = 0; i < EtNumero.size(); ++i) {
        QLabel* numero = CreaEtichetta(t, QStringLiteral("EtNumero(%1)").arg(i), QString());
        numero->setAlignment(Qt::AlignCenter);
        numero->setFrameStyle(QFrame::Box | QFrame::Plain);
        ColoraEtichetta(numero, Qt::white, Qt::black);
        t->piazza(numero, PostiNumero[i], Caratteri::Arial48);
        EtNumero[i] = numero;
    }
    Label3 = CreaEtichetta(t, QStringLiteral("Label3"), QString());
    Label3->setAlignment(Qt::AlignCenter);
    t->piazza(Label3, PostoLabel3, Arial72);

    for (std::size_t i = 0; i < comando.size(); ++i) {
        QPushButton* bottone = CreaBottone(t, QStringLiteral("comando(%1)").arg(i), QLatin1String(Segni[i]));
        bottone->setAccessibleDescription(QLatin1String(NomiSegni[i]));
        t->piazza(bottone, { PostiComando[i], DimensioneComando }, Arial72);
        // i is captured by value, since the loop variable is gone by the time a click arrives.
        connect(bottone, &QPushButton::clicked, this, [this, i] { comandoClick(int(i)); });
        comando[i] = bottone;
    }
    RaggruppaSimili({ comando.begin(), comando.end() });
}

void Formmag::attiva()
{
    programma_.stato.azzeraConteggi();
    SchermoEsercizio::attiva();
}

void Formmag::NuovoEsercizio()
{
    mostraSegno(QString());
    apriCompito();
    // A right answer disables all three buttons, so every new task has to enable them again.
    for (QPushButton* bottone : comando)
        bottone->setEnabled(true);
    const CompitoConfronto compito = DisegnaConfronto(programma_.casuale);
    EtNumero[0]->setText(TestoConfronto(compito.sinistro));
    EtNumero[1]->setText(TestoConfronto(compito.destro));
    giusto_ = compito.segno;
    // Each sign is heard with the two numbers it would stand between.
    for (std::size_t i = 0; i < comando.size(); ++i)
        DescriviCompito(comando[i],
            QStringLiteral("%1. Confronta %2 e %3")
                .arg(QLatin1String(NomiSegni[i]), EtNumero[0]->text().trimmed(),
                    EtNumero[1]->text().trimmed()));
}

void Formmag::comandoClick(int indice)
{
    if (Segno(indice) != giusto_) {
        SegnaErrato();
        return;
    }
    SegnaEsatto();
    // All three are disabled, not just the one pressed, so that a solved task cannot be marked a
    // second time.
    for (QPushButton* bottone : comando)
        bottone->setEnabled(false);
    mostraSegno(comando[std::size_t(indice)]->text());
}

void Formmag::mostraSegno(const QString& segno)
{
    Label3->setText(segno);
    // Read aloud even while the place between the numbers is empty.
    Label3->setAccessibleName(segno.isEmpty() ? QStringLiteral("Segno da scegliere") : QString());
}
