/*
 * Runs the cycle of an exercise screen: show a task, read an answer, give a verdict, count it and
 * open the way to the next task. A typed answer goes from Text1 through rispostaDigitata and
 * leggiRisposta to rispostaEsatta, then to SegnaEsatto or SegnaErrato. A right answer turns the
 * box off and "avanti" on, and apriCompito undoes both when the next task opens. The counts live
 * in the shared program state, while the labels and the status text are copies written here.
 * Screens without a typed answer leave Text1 null and use the verdict methods directly.
 */
#include "schermoesercizio.h"

#include "annuncio.h"
#include "colori.h"
#include "controlli.h"
#include "fuoco.h"
#include "impostazioni.h"
#include "navigatore.h"
#include "programma.h"
#include "tela.h"
#include "testonumero.h"

#include <QAction>

namespace {
// The leading blank is only for the label; scriviStato trims it off again.
QString TestoConteggio(const Conteggio& conteggio)
{
    return QLatin1Char(' ') + QString::number(conteggio.valore());
}
} // namespace

SchermoEsercizio::SchermoEsercizio(Programma& programma, const QString& nome, const QString& menuRitorno,
    const PostiCornice& posti, VociCornice voci)
    : Schermata(programma, nome)
    , menuRitorno_(menuRitorno)
{
    Tela* t = tela();

    // The two faces overlap in the standard places, so just one may show at a time. Until the
    // first verdict it is this one, as the other is hidden below.
    ComandoIconaSi = new Immagine(Figura::Si, QStringLiteral("Esatto"), t);
    ComandoIconaSi->setObjectName(QStringLiteral("ComandoIconaSi"));
    t->piazza(ComandoIconaSi, posti.si);
    ComandoIconaNo = new Immagine(Figura::No, QStringLiteral("Sbagliato"), t);
    ComandoIconaNo->setObjectName(QStringLiteral("ComandoIconaNo"));
    t->piazza(ComandoIconaNo, posti.no);
    ComandoIconaNo->hide();

    Label1 = CreaEtichetta(t, QStringLiteral("Label1"), QStringLiteral("Esatti"));
    t->piazza(Label1, posti.label1, Caratteri::Arial12);
    EtichettaEsatti = CreaEtichetta(t, QStringLiteral("EtichettaEsatti"), QStringLiteral("0"));
    t->piazza(EtichettaEsatti, posti.esatti, Caratteri::Arial18);
    Label2 = CreaEtichetta(t, QStringLiteral("Label2"), QStringLiteral("Errati"));
    t->piazza(Label2, posti.label2, Caratteri::Arial12);
    EtichettaErrati = CreaEtichetta(t, QStringLiteral("EtichettaErrati"), QStringLiteral("0"));
    t->piazza(EtichettaErrati, posti.errati, Caratteri::Arial18);
    for (QLabel* etichetta : { Label1, EtichettaEsatti, Label2, EtichettaErrati })
        etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    BottoneAvanti
        = CreaBottoneFigurato(t, QStringLiteral("BottoneAvanti"), QStringLiteral("avanti"), Figura::Avanti);
    BottoneAvanti->setCursor(PuntatoreAvanti());
    // "avanti" stays off until abilitaAvanti, so a task cannot be skipped by clicking it.
    BottoneAvanti->setEnabled(false);
    t->piazza(BottoneAvanti, posti.avanti, Caratteri::Arial14);
    connect(BottoneAvanti, &QToolButton::clicked, this, &SchermoEsercizio::avanti);

    connect(aggiungiVoce(QStringLiteral("MenuAzzera"), QString::fromUtf8(voci.azzera)), &QAction::triggered,
        this, &SchermoEsercizio::AzzeraConteggio);
    connect(aggiungiVoce(QStringLiteral("MenuInformazioni"), QString::fromUtf8(voci.informazioni)),
        &QAction::triggered, this, &SchermoEsercizio::MostraInformazioni);
    connect(aggiungiVoce(QStringLiteral("mnuEsci"), QStringLiteral("Esci")), &QAction::triggered, this,
        &SchermoEsercizio::Esci);
}

// The first task is built here and not in the constructor, where a call to NuovoEsercizio could
// not yet reach the derived class.
void SchermoEsercizio::attiva()
{
    scriviConteggi();
    NuovoEsercizio();
    fuocoAlCompito();
}

void SchermoEsercizio::avanti()
{
    // "avanti" turns itself off: the focus leaves it first, so that Qt does not
    // pass it on down the chain, and goes where the new task puts it.
    if (BottoneAvanti->hasFocus())
        BottoneAvanti->clearFocus();
    NuovoEsercizio();
    fuocoAlCompito();
}

// Runs after NuovoEsercizio and respects the focus that the task has set, if that control can
// still hold it. If no control qualifies, the focus is left as it is.
void SchermoEsercizio::fuocoAlCompito()
{
    const auto puoAverlo = [this](const QWidget* controllo) {
        // isVisibleTo(this) is also true while the screen itself is not yet shown, provided the
        // control is not hidden within it; isVisible would then refuse them all.
        return controllo != BottoneAvanti && controllo->isEnabled() && controllo->isVisibleTo(this)
            && (controllo->focusPolicy() & Qt::TabFocus);
    };
    if (const QWidget* fuoco = focusWidget(); fuoco && puoAverlo(fuoco))
        return;
    // The task gave it to nothing: the first control in reading order.
    for (QWidget* controllo : CatenaFuoco(this)) {
        if (puoAverlo(controllo)) {
            controllo->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Meant for the constructor of a screen that takes typed answers. The signal is tied to the
// virtual rispostaDigitata, so a screen that overrides it gets its own version called on Enter.
CasellaRisposta* SchermoEsercizio::creaRisposta(QRect twips, int lunghezzaMassima, const Carattere& carattere)
{
    Text1 = new CasellaRisposta(tela());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(lunghezzaMassima);
    tela()->piazza(Text1, twips, carattere);
    connect(Text1, &CasellaRisposta::invio, this, &SchermoEsercizio::rispostaDigitata);
    return Text1;
}

void SchermoEsercizio::apriCompito()
{
    if (Text1)
        Text1->setEnabled(true);
    impostaSfondo(ColoreCasuale(programma_.casuale));
    BottoneAvanti->setEnabled(false);
}

// Needs creaRisposta to have run, as Text1 is not tested here, and the box must already be on, or
// it would refuse the focus.
void SchermoEsercizio::preparaRisposta()
{
    Text1->clear();
    Text1->setFocus();
}

// The default suits screens that put the right answer in NumeroCorrente; a screen that keeps
// something else there must override this.
bool SchermoEsercizio::rispostaEsatta(NumeroFisso valore) const
{
    return valore == programma_.stato.NumeroCorrente;
}

void SchermoEsercizio::rispostaDigitata()
{
    const std::optional<NumeroFisso> valore = leggiRisposta(Text1);
    // An empty, refused or digitless answer ends here, with no verdict and no count.
    if (!valore)
        return;
    if (rispostaEsatta(*valore))
        SegnaEsatto();
    else
        SegnaErrato();
}

std::optional<NumeroFisso> SchermoEsercizio::leggiRisposta(CasellaRisposta* casella)
{
    // After a right answer the box is off until "avanti"; nothing may count twice.
    if (!casella || !casella->isEnabled())
        return std::nullopt;
    const QString testo = casella->text();
    if (testo.isEmpty())
        return std::nullopt;
    StatoProgramma& stato = programma_.stato;
    // Cleared before the check, so that a true left by an earlier answer cannot pass for this one.
    stato.NumeroValido = false;
    ControllaNumero(testo, stato, programma_.messaggi);
    if (!stato.NumeroValido) {
        casella->setFocus();
        return std::nullopt;
    }
    // A text with no digit at all (a lone comma, blanks) is ignored like an empty box.
    return LeggiNumero(testo);
}

void SchermoEsercizio::SegnaEsatto()
{
    mostraVerdetto(true);
    contaEsatto();
}

// The box stays on and the task does not change, so the pupil may try again. Two wrong tries and
// then a right one add 2 to the wrong count and 1 to the right count.
void SchermoEsercizio::SegnaErrato()
{
    mostraVerdetto(false);
    conta(false);
    if (Text1)
        Text1->setFocus();
}

void SchermoEsercizio::contaEsatto()
{
    conta(true);
    // The focus moves to "avanti" before the box goes off; in the other order Qt would pass it to
    // the next control in the chain. With the box off, a second Enter is dropped by leggiRisposta.
    abilitaAvanti();
    if (Text1)
        Text1->setEnabled(false);
}

void SchermoEsercizio::abilitaAvanti()
{
    // On first, focus after: Qt does not give the focus to a disabled control.
    BottoneAvanti->setEnabled(true);
    BottoneAvanti->setFocus();
}

void SchermoEsercizio::mostraFacce(bool esatto)
{
    ComandoIconaSi->setVisible(esatto);
    ComandoIconaNo->setVisible(!esatto);
    // Every verdict shows a face once: it is heard once, whatever the screen.
    Annuncia(this, esatto ? QStringLiteral("Esatto") : QStringLiteral("Sbagliato"));
}

void SchermoEsercizio::mostraVerdetto(bool esatto)
{
    mostraFacce(esatto);
    if (esatto)
        SuonoEsatto();
    else
        SuonoErrato();
}

// Leaves "avanti" and the answer box alone: a screen that ends its task with this must call
// abilitaAvanti itself.
void SchermoEsercizio::segna(bool esatto, bool conSuono)
{
    if (conSuono)
        mostraVerdetto(esatto);
    else
        mostraFacce(esatto);
    conta(esatto);
}

// Adds to the stored count and copies it to the label. The status text comes last because
// scriviStato reads the labels.
void SchermoEsercizio::conta(bool esatto)
{
    Conteggio& conteggio = esatto ? programma_.stato.ContaEsatti : programma_.stato.ContaErrati;
    conteggio.aggiungiUno();
    (esatto ? EtichettaEsatti : EtichettaErrati)->setText(TestoConteggio(conteggio));
    scriviStato();
}

// Writes only what is shown. The stored counts are zeroed in AzzeraConteggio and Esci.
void SchermoEsercizio::scriviConteggi()
{
    EtichettaEsatti->setText(QStringLiteral("0"));
    EtichettaErrati->setText(QStringLiteral("0"));
    scriviStato();
}

void SchermoEsercizio::scriviStato()
{
    // The counts as the labels show them, for a screen reader to read on demand.
    ScriviStato(this,
        QStringLiteral("Esatti %1, Errati %2")
            .arg(EtichettaEsatti->text().trimmed(), EtichettaErrati->text().trimmed()));
}

void SchermoEsercizio::AzzeraConteggio()
{
    scriviConteggi();
    programma_.stato.azzeraConteggi();
}

void SchermoEsercizio::SuonoEsatto()
{
    if (!programma_.stato.SuoniAttivi)
        return;
    // One of four sounds, numbered 1 to 4. With sounds off nothing is drawn, so the random
    // sequence then runs differently.
    programma_.suoni.esatto(programma_.casuale.daUnoA(4));
}

void SchermoEsercizio::SuonoErrato()
{
    if (programma_.stato.SuoniAttivi)
        programma_.suoni.errato();
}

void SchermoEsercizio::MostraInformazioni()
{
    const QString testo = QStringLiteral("Ardenzi  ") + ACapo + QStringLiteral(" ----------------------- ")
        + ACapo + QString::fromUtf8(Impostazioni::Sito) + ACapo + QStringLiteral("mail: ")
        + QString::fromUtf8(Impostazioni::Mail);
    programma_.messaggi.informa(testo, TitoloProgramma, Icona::Informazione);
}

void SchermoEsercizio::Esci()
{
    // A refusal returns before anything changes, so the task and the counts go on as they were.
    if (!programma_.messaggi.chiedi(QStringLiteral("Vuoi tornare al menù?"), TitoloProgramma))
        return;
    programma_.navigatore.vaiA(menuRitorno_);
    programma_.stato.azzeraConteggi();
}
