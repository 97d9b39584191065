/*
 * Builds the start screen and the three menus, and moves between screens by handing a screen's
 * name to the navigator. The constructors create and place the controls once, while attiva()
 * refreshes what can differ from one showing to the next: the background colour, the sound box and
 * the counts. The sound setting lives in programma_.stato, not in the box, so every menu shows the
 * same choice. The two exercise menus come from one class that reads the catalogue, so an entry
 * added there gets its button without a change here.
 */
#include "menu.h"

#include "colori.h"
#include "controlli.h"
#include "esercizi.h"
#include "fuoco.h"
#include "navigatore.h"
#include "programma.h"
#include "tela.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>

namespace {
// Makes a button that opens the screen named by destinazione. The name is only looked up when the
// button is clicked, so two screens can point at each other without either being built first.
QPushButton* BottoneVerso(Schermata* schermo, Programma& programma, const char* nome,
    const QString& didascalia, const char* destinazione)
{
    QPushButton* bottone = CreaBottone(schermo->tela(), QLatin1String(nome), didascalia);
    // The button leaves its screen: a click moving the focus ring onto it would
    // only draw one frame more before the new screen. Tab still reaches it.
    bottone->setFocusPolicy(Qt::TabFocus);
    // The click handler keeps its own copy of the name but only a reference to programma, which
    // must therefore outlive the screen. With schermo as the context object, the connection goes
    // when the screen is destroyed.
    const QString verso = QLatin1String(destinazione);
    QObject::connect(
        bottone, &QPushButton::clicked, schermo, [&programma, verso] { programma.navigatore.vaiA(verso); });
    return bottone;
}

// For texts with accented letters: the "ù" of "menù" is two bytes in UTF-8, and QLatin1String
// would show them as two wrong letters.
QString Utf8(const char* testo)
{
    return QString::fromUtf8(testo);
}
} // namespace

FormAvvio::FormAvvio(Programma& programma)
    : Schermata(programma, QLatin1String(NomiSchermi::Avvio))
{
    Tela* t = tela();
    auto* sottotitolo
        = CreaEtichetta(t, QStringLiteral("Label2(1)"), QStringLiteral("Esercitazioni matematiche"));
    t->piazza(sottotitolo, { 3240, 360, 4935, 855 }, Caratteri::Comic18);
    auto* titolo = CreaEtichetta(t, QStringLiteral("Label2(0)"), QStringLiteral("Virgolandia"));
    titolo->setAlignment(Qt::AlignCenter);
    t->piazza(titolo, { 1200, 960, 9255, 4455 }, Caratteri::Comic72);
    auto* data = CreaEtichetta(t, QStringLiteral("Label1"), QStringLiteral("11 agosto 2002"));
    t->piazza(data, { 480, 5640, 2535, 375 }, Caratteri::Comic14);

    auto* avvio
        = CreaBottoneFigurato(t, QStringLiteral("BottoneAvvio"), QStringLiteral("Avvio"), Figura::Icona);
    avvio->setFocusPolicy(Qt::TabFocus);
    t->piazza(avvio, { 3720, 5880, 4110, 1515 }, Caratteri::Comic18);
    connect(avvio, &QToolButton::clicked, this,
        [this] { programma_.navigatore.vaiA(QLatin1String(NomiSchermi::Menu)); });
    // This colour lasts only until attiva() draws a random one.
    impostaSfondo(0x00C000C0);
}

// Reads the display size again at each call; with no primary screen the size already stored is
// kept. The question comes up only below 800 in width, so 640 x 480 asks and 800 x 600 does not.
// With MessaggiMuti the answer is false, so the display mode is left alone.
void FormAvvio::attiva()
{
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        programma_.stato.DimensioniSchermo = schermo->size();
    // Only the width is tested: a display 800 wide and less than 600 high is not questioned.
    if (programma_.stato.DimensioniSchermo.width() < 800
        && programma_.messaggi.chiedi(Utf8("Per una corretta visualizzazione dei programmi è necessaria "
                                           "almeno una risoluzione 800 x 600.")
                + ACapo + QStringLiteral("Modifico la risoluzione dello schermo?"),
            QStringLiteral("software didattico - Ardenzi"))) {
        // The mode is changed while the arguments are worked out, so the box opens after the
        // attempt and tells its result.
        programma_.messaggi.informa(
            EsitoCambioRisoluzione(programma_.risoluzione.CambiaRisoluzione(800, 600)), TitoloProgramma,
            Icona::Informazione);
    }
    impostaSfondo(ColoreCasuale(programma_.casuale));
}

// Any code other than the two named ones reads as "not supported", so a new kind of failure still
// gets a text.
QString EsitoCambioRisoluzione(int esito)
{
    switch (esito) {
    case Risoluzione::DaRiavviare:
        return Utf8("Per cambiare risoluzione è necessario 'Riavviare il sistema'");
    case Risoluzione::Cambiata:
        return QStringLiteral("Cambio risoluzione OK. ");
    default:
        return QStringLiteral("Risoluzione non supportata");
    }
}

SchermoMenu::SchermoMenu(Programma& programma, const QString& nome)
    : Schermata(programma, nome)
{
    impostaSfondo(0x00800080);
}

// Each menu's constructor must call this once, because attiva() uses Check1 without testing it for
// null. The base constructor leaves it out since the box has a different place on each menu.
void SchermoMenu::creaSuoni(QRect twips)
{
    Check1 = CreaCasellaControllo(tela(), QStringLiteral("Check1"), QStringLiteral("Suoni attivati"));
    tela()->piazza(Check1, twips, Caratteri::Arial12);
    // Toggled, not clicked: a screen reader's toggle does not click.
    connect(Check1, &QCheckBox::toggled, this,
        [this](bool spuntata) { programma_.stato.SuoniAttivi = spuntata; });
}

// Showing any menu clears the counts, so they never carry over from one visit to the next.
// setChecked() emits toggled only when the state differs, and the handler then writes back the
// value just read, so the setting is unchanged.
void SchermoMenu::attiva()
{
    programma_.stato.azzeraConteggi();
    Check1->setChecked(programma_.stato.SuoniAttivi);
    // The check box paints no background of its own, so it shows the menu's colour.
    impostaSfondo(ColoreCasuale(programma_.casuale));
}

FormMenu::FormMenu(Programma& programma)
    : SchermoMenu(programma, QLatin1String(NomiSchermi::Menu))
{
    Tela* t = tela();
    t->piazza(BottoneVerso(this, programma, "Command2", QStringLiteral("Esercizi con supporto grafico"),
                  NomiSchermi::MenuGrafici),
        { 3720, 360, 4500, 1155 }, Caratteri::Arial15);
    t->piazza(BottoneVerso(this, programma, "Command3", QStringLiteral("Esercizi con solo numeri"),
                  NomiSchermi::MenuNumeri),
        { 3750, 2040, 4500, 1155 }, Caratteri::Arial15);
    creaSuoni({ 4230, 4320, 3135, 375 });

    auto* esci = CreaBottoneFigurato(t, QStringLiteral("Command1"), QStringLiteral("Esci"), Figura::Esci);
    // Its box takes the focus at once.
    esci->setFocusPolicy(Qt::TabFocus);
    t->piazza(esci, { 3750, 5880, 4500, 1275 }, Caratteri::Arial15);
    connect(esci, &QToolButton::clicked, this, [this] { ChiediUscita(programma_); });
}

// One class serves both exercise menus: menu picks the screen's name, the catalogue entries taken
// and the layout.
FormMenuEsercizi::FormMenuEsercizi(Programma& programma, MenuEsercizi menu)
    : SchermoMenu(programma,
        QLatin1String(menu == MenuEsercizi::Grafici ? NomiSchermi::MenuGrafici : NomiSchermi::MenuNumeri))
{
    const bool grafici = menu == MenuEsercizi::Grafici;
    const int larghezza = grafici ? 4800 : 2700;
    QList<QWidget*> bottoni;
    // The catalogue gives each button its left and top, while width depends on the menu and height
    // is fixed at 700. Entries of the other menu are skipped.
    for (const VoceCatalogo& voce : Catalogo) {
        if (voce.menu != menu)
            continue;
        QPushButton* bottone
            = BottoneVerso(this, programma, voce.controllo, Utf8(voce.didascalia), voce.schermo);
        // A screen not built yet keeps its place on the menu but cannot be opened.
        bottone->setEnabled(EsercizioDisponibile(QString::fromLatin1(voce.schermo)));
        tela()->piazza(bottone, { voce.sinistra, voce.alto, larghezza, 700 }, Caratteri::Arial14);
        bottoni << bottone;
    }
    // The sound box and the way back share the left edge and width of one column. On the graphic
    // menu the box ends at 6600 + 375 = 6975 and the button starts at 7080; a change to one
    // rectangle must leave the other clear.
    creaSuoni(grafici ? QRect { 6240, 6600, 4800, 375 } : QRect { 8760, 5520, 2700, 375 });
    const QRect torna = grafici ? QRect { 6240, 7080, 4800, 700 } : QRect { 8760, 6120, 2700, 700 };
    QPushButton* indietro
        = BottoneVerso(this, programma, "Command1", Utf8("Torna al menù principale"), NomiSchermi::Menu);
    tela()->piazza(indietro, torna, Caratteri::Arial14);
    // The way back joins the same group, so the arrows reach it like an exercise.
    bottoni << indietro;
    // The arrows walk the grid of buttons as the eye sees it.
    RaggruppaSimili(bottoni);
}

void ChiediUscita(Programma& programma)
{
    if (programma.messaggi.chiedi(Utf8("Vuoi uscire dal programma?"), TitoloProgramma))
        programma.navigatore.termina();
}
