/*
 * Shows the name or the symbol of a decimal place and asks for its counterpart among seven
 * buttons. The row passed to the constructor decides which column is asked and which is written on
 * the buttons, so one class serves both drills. corrente_ links the steps: it is the index
 * ComandoNumeroClick accepts, the button NuovoEsercizio restores, and the place DisegnaPosto must
 * not repeat.
 */
#include "parolesimboli.h"

#include "annuncio.h"
#include "casuale.h"
#include "colori.h"
#include "controlli.h"
#include "famiglia.h"
#include "fuoco.h"
#include "programma.h"
#include "tela.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr quint32 Grigio = 0x00E0E0E0;
constexpr quint32 Rosso = 0x000000FF;
} // namespace

const RigaParoleSimboli* TrovaParoleSimboli(QStringView nome)
{
    return TrovaNellaFamiglia(FamigliaParoleSimboli, nome);
}

CompitoPosto DisegnaPosto(int precedente, Casuale& casuale)
{
    CompitoPosto compito;
    // The colour is drawn inside the loop, so a repeated place uses up a colour as well; moving it
    // out would change the sequence of draws.
    do {
        compito.colore = ColoreCasuale(casuale);
        compito.indice = casuale.intero(7);
    } while (compito.indice == precedente);
    return compito;
}

FormParoleSimboli::FormParoleSimboli(
    Programma& programma, const RigaParoleSimboli& riga, const QString& menuRitorno)
    : SchermoEsercizio(programma, QLatin1String(riga.nome), menuRitorno, riga.posti)
{
    Tela* t = tela();
    EtNumero = CreaRiquadro(t, QStringLiteral("EtNumero"), QString());
    t->piazza(EtNumero, riga.etNumero, riga.carattereEtNumero);
    for (std::size_t i = 0; i < ComandoNumero.size(); ++i) {
        Bottone* bottone = CreaBottone(
            t, QStringLiteral("ComandoNumero(%1)").arg(i), QString::fromUtf8(riga.didascalie[i]));
        bottone->impostaSfondo(Grigio);
        t->piazza(bottone, { riga.bottoni[i], riga.dimensioneBottone }, riga.carattereBottone);
        connect(bottone, &QPushButton::clicked, this, [this, i] { ComandoNumeroClick(int(i)); });
        ComandoNumero[i] = bottone;
    }
    RaggruppaSimili({ ComandoNumero.begin(), ComandoNumero.end() });

    // The counts and NomiPosizioni live in the program's shared state, so building another of
    // these screens overwrites the list that NuovoEsercizio reads.
    programma_.stato.azzeraConteggi();
    for (std::size_t i = 0; i < riga.chieste.size(); ++i)
        programma_.stato.NomiPosizioni[i] = QString::fromUtf8(riga.chieste[i]);
}

void FormParoleSimboli::NuovoEsercizio()
{
    // The button answered right last time is grey and enabled again.
    Bottone* precedente = ComandoNumero[std::size_t(corrente_)];
    precedente->setEnabled(true);
    precedente->impostaSfondo(Grigio);

    const CompitoPosto compito = DisegnaPosto(corrente_, programma_.casuale);
    impostaSfondo(compito.colore);
    BottoneAvanti->setEnabled(false);
    // Updated only after the old index has served to restore its button and to rule out a repeat.
    corrente_ = compito.indice;
    EtNumero->setText(programma_.stato.NomiPosizioni[std::size_t(corrente_)]);
    // What is to be found, heard at every button that may be it.
    for (Bottone* bottone : ComandoNumero)
        DescriviCompito(bottone, QStringLiteral("Da trovare: ") + EtNumero->text().trimmed());
}

void FormParoleSimboli::ComandoNumeroClick(int indice)
{
    if (indice != corrente_) {
        SegnaErrato();
        return;
    }
    SegnaEsatto();
    Bottone* bottone = ComandoNumero[std::size_t(indice)];
    bottone->impostaSfondo(Rosso);
    bottone->setEnabled(false);
}
