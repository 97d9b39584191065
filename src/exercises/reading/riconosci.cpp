/*
 * Shows a number digit by digit and asks the pupil to click the one at the row's target place.
 * Rows with a caption for Command1 add a second answer, right when the number shows no digit at
 * that place. NuovoEsercizio resets the colours before it shows a new number, because the red of
 * the target doubles as the record that it was already found.
 */
#include "riconosci.h"

#include "controlli.h"
#include "etichetta.h"
#include "famiglia.h"
#include "fuoco.h"
#include "programma.h"
#include "tela.h"

#include <QPushButton>

namespace {
constexpr std::array<TipoNumero, 9> Tipi { {
    { 999, 1000 },
    { 99, 1000 },
    { 0, 10000 }, // always 10
    { 999, 100 },
    { 999, 10 },
    { 999, 1 },
    { 99, 100 },
    { 99, 10 },
    { 99, 1 },
} };

constexpr QRect PostoCommand1 { 2880, 4920, 2535, 1095 };
constexpr quint32 GrigioBottone = 0x00E0E0E0;
} // namespace

const RigaRiconosci* TrovaRiconosci(QStringView nome)
{
    return TrovaNellaFamiglia(FamigliaRiconosci, nome);
}

qint64 DisegnaNumeroRiconosci(Casuale& casuale)
{
    // Integer division turns ten-thousandths into thousandths: 2,5 is held as 25000 and returned
    // as 2500.
    return DisegnaPerTipo(casuale, Tipi).decimillesimi() / 10;
}

FormRiconosci::FormRiconosci(Programma& programma, const RigaRiconosci& riga, const QString& menuRitorno)
    : SchermoCifre(
        programma, QLatin1String(riga.nome), menuRitorno, QString::fromUtf8(riga.consegna), riga.picture1)
    , riga_(riga)
{
    QList<QWidget*> cifre;
    for (int posto = 0; posto < NumeroPosti; ++posto) {
        Etichetta* etichetta = cifra(posto);
        cifre << etichetta;
        etichetta->impostaCliccabile(true);
        etichetta->setCursor(PuntatoreMano());
        connect(etichetta, &Etichetta::premuta, this, [this, posto] { cliccaCifra(posto); });
    }
    RaggruppaSimili(cifre);
    // Command1 stays null for rows without a caption, which is why NuovoEsercizio tests it before
    // use.
    if (riga.bottone) {
        Command1 = CreaBottone(tela(), QStringLiteral("Command1"), QString::fromUtf8(riga.bottone));
        tela()->piazza(Command1, PostoCommand1, Caratteri::Arial14);
        connect(Command1, &QPushButton::clicked, this, &FormRiconosci::Command1_Click);
    }
}

void FormRiconosci::NuovoEsercizio()
{
    apriCompito();
    if (Command1) {
        Command1->setEnabled(true);
        Command1->impostaColore(ColoreDaBGR(GrigioBottone));
    }
    // If the target stayed red, cliccaCifra would take it as already found and ignore the right
    // click.
    coloraTesto(cifra(riga_.bersaglio), false);
    mostraNumero(Scomponi(DisegnaNumeroRiconosci(programma_.casuale)));
}

void FormRiconosci::cliccaCifra(int posto)
{
    // Only the target is kept from counting twice: another digit is still a
    // wrong answer after the right one.
    Etichetta* etichetta = cifra(posto);
    if (etichetta->isHidden() || !etichetta->isEnabled())
        return;
    if (posto == riga_.bersaglio) {
        if (rosso(etichetta))
            return;
        SegnaEsatto();
        coloraTesto(etichetta, true);
    } else {
        SegnaErrato();
        // A wrong digit is disabled, so the check above ignores further clicks on it and the same
        // mistake is marked once.
        etichetta->setEnabled(false);
    }
}

void FormRiconosci::Command1_Click()
{
    if (!Command1->isEnabled())
        return;
    // The target is shown exactly when the number has a digit at that place or
    // further right.
    if (!cifra(riga_.bersaglio)->isHidden()) {
        SegnaErrato();
        return;
    }
    SegnaEsatto();
    Command1->impostaColore(ColoreDaBGR(RossoRisposta));
    Command1->setEnabled(false);
}
