/*
 * Holds the table from which the two exercise menus take their buttons, and the names of the
 * screens that are not exercises. Each row ties a button to the screen it opens and to the menu
 * that screen returns to. VoceDelloSchermo goes the other way, from a screen name back to its row.
 * The table is an inline constant, so files that include it share one copy, and a pointer to a row
 * stays valid for the whole run.
 */
#pragma once

#include <QStringView>

#include <array>

// The two exercise menus.
enum class MenuEsercizi { Grafici, Numeri };

// One exercise button: where it stands, what it says, what it opens and the menu
// that screen's "Esci" goes back to.
struct VoceCatalogo {
    // Together with controllo this identifies a button.
    MenuEsercizi menu;
    // Unique only within one menu: Command2 is "Colora decimi e centesimi" in Grafici and "
    // Addizioni in colonna" in Numeri.
    const char* controllo;
    // Accented letters take more than one byte here, so the text must be decoded as UTF-8 and not
    // as Latin-1.
    const char* didascalia; // UTF-8; blanks are part of it
    // The left edge, shared by a whole column of buttons: 600 and 6240 in Grafici; 240, 3120, 6000
    // and 8760 in Numeri.
    int sinistra;
    // The top edge. Rows are 840 apart, so the third button of a Grafici column is at 360 + 2 *
    // 840 = 2040.
    int alto;
    // The key of the search: each name occurs once in the table, and a second row with the same
    // name would never be found. It is compared as Latin-1, so it should stay plain ASCII.
    const char* schermo;
    // Must be the name of a menu screen, since "Esci" is meant to lead there. It need not be the
    // menu that holds the button.
    const char* ritorno;
};

namespace NomiSchermi {
// These four names do not occur as schermo in the table, so VoceDelloSchermo returns nullptr for
// them.
inline constexpr const char* Avvio = "FormAvvio";
inline constexpr const char* Menu = "FormMenu";
inline constexpr const char* MenuGrafici = "FormMenuGrafici";
inline constexpr const char* MenuNumeri = "FormMenuNumeri";
} // namespace NomiSchermi

// Short forms for the last column of the table. They stand outside the namespace, so a file that
// includes this header sees G and N as global names.
inline constexpr const char* G = NomiSchermi::MenuGrafici;
inline constexpr const char* N = NomiSchermi::MenuNumeri;

// The size is written out by hand: 16 rows for Grafici and 29 for Numeri make 45. A new row needs
// a larger number or the code will not compile; with a number too large, the spare rows at the end
// would hold null strings. To add a button, pick a place that is free in its menu, a control name
// unused there and a screen name unused in the whole table.
inline constexpr std::array<VoceCatalogo, 45> Catalogo { {
    { MenuEsercizi::Grafici, "Command2", "Colora decimi e centesimi", 600, 360, "Form100g", G },
    { MenuEsercizi::Grafici, "Command13", "Definisci la parte colorata (d  c)", 600, 1200, "FormCent", G },
    { MenuEsercizi::Grafici, "Command3", "Colora unità, decimi e centesimi", 600, 2040, "Form1000g", G },
    { MenuEsercizi::Grafici, "Command4", "Definisci la parte colorata (u  d  c)", 600, 2880, "Form1000a", G },
    { MenuEsercizi::Grafici, "Command11", "  Dal numero all'abaco", 600, 3720, "For9999a", G },
    { MenuEsercizi::Grafici, "Command10", "Dall'abaco al numero", 600, 4560, "For9999b", G },
    { MenuEsercizi::Grafici, "Command20", "Completa l'unità ", 600, 5400, "FormCent1", G },
    { MenuEsercizi::Grafici, "Command5", "Numerazioni - i decimi      (1)", 600, 6240, "Form12", G },
    { MenuEsercizi::Grafici, "Command6", "Numerazioni - i decimi      (2)", 600, 7080, "Form13", G },
    { MenuEsercizi::Grafici, "Command7", "Numerazioni - i centesimi   (1)", 6240, 360, "Form14", G },
    { MenuEsercizi::Grafici, "Command8", "Numerazioni - i centesimi   (2)", 6240, 1200, "Form15", G },
    { MenuEsercizi::Grafici, "Command9", "Numerazioni inverse  - i decimi   ", 6240, 2040, "Form18", G },
    { MenuEsercizi::Grafici, "Command12", "Numerazioni inverse  - i centesimi", 6240, 2880, "Form19", G },
    { MenuEsercizi::Grafici, "Command23", "  Linee graduate ai decimi", 6240, 3720, "FormGradi1", G },
    { MenuEsercizi::Grafici, "Command24", "  Linee graduate ai centesimi", 6240, 4560, "FormGradi2", G },
    { MenuEsercizi::Grafici, "Command22", "  Linee graduate miste", 6240, 5400, "FormGradi", G },

    { MenuEsercizi::Numeri, "Command8", "Dalla parola al simbolo", 240, 240, "FormSimL", N },
    { MenuEsercizi::Numeri, "Command18", "Dal simbolo alla parola", 240, 1080, "FormSimL1", N },
    { MenuEsercizi::Numeri, "Command17", " Ricostruisci l'abaco", 240, 1920, "FormOrdl", N },
    { MenuEsercizi::Numeri, "Command19", "Inserisci i numeri nell'abaco (1)", 240, 2760, "FormInsL1", N },
    { MenuEsercizi::Numeri, "Command7", "Inserisci i numeri nell'abaco (2)", 240, 3600, "FormInsL", N },
    { MenuEsercizi::Numeri, "Command25", "Scrivi il numero", 240, 4440, "Form10", N },
    { MenuEsercizi::Numeri, "Command6", "Riconosci le unità", 240, 5280, "Form11", N },
    { MenuEsercizi::Numeri, "Command29", "Riconosci i decimi", 240, 6120, "Form21", N },
    { MenuEsercizi::Numeri, "Command30", "Riconosci i centesimi", 3120, 240, "Form22", N },
    { MenuEsercizi::Numeri, "Command26", "Il valore delle cifre", 3120, 1080, "Form16", N },
    { MenuEsercizi::Numeri, "Command21", "Completa l'unità ", 3120, 1920, "Form2", N },
    { MenuEsercizi::Numeri, "Command27", "Dalla frazione al numero decimale", 3120, 2760, "Form17", N },
    { MenuEsercizi::Numeri, "Command28", "Gli zeri inutili", 3120, 3600, "Form20", N },
    { MenuEsercizi::Numeri, "Command14", "   >  <  =", 3120, 4440, "Formmag", N },
    { MenuEsercizi::Numeri, "Command16", " Ordinare i numeri", 3120, 5280, "Formord", N },
    { MenuEsercizi::Numeri, "Command3", "k    h   da   u   d   c   m", 3120, 6120, "FormSimb", N },
    { MenuEsercizi::Numeri, "Command10", "Aggiungi un'unità", 6000, 240, "Form1", N },
    { MenuEsercizi::Numeri, "Command11", "Aggiungi un decimo", 6000, 1080, "Form3", N },
    { MenuEsercizi::Numeri, "Command12", "Aggiungi un centesimo", 6000, 1920, "Form4", N },
    { MenuEsercizi::Numeri, "Command13", "Addizioni miste", 6000, 2760, "Form5", N },
    { MenuEsercizi::Numeri, "Command20", "Togli un'unità", 6000, 3600, "Form6", N },
    { MenuEsercizi::Numeri, "Command22", "Togli un decimo", 6000, 4440, "Form7", N },
    { MenuEsercizi::Numeri, "Command23", "Togli un centesimo", 6000, 5280, "Form8", N },
    { MenuEsercizi::Numeri, "Command24", "Sottrazioni miste", 6000, 6120, "Form9", N },
    { MenuEsercizi::Numeri, "Command15", "   Equivalenze", 8760, 240, "FormeqL", N },
    { MenuEsercizi::Numeri, "Command4", "  x  10  100  1.000", 8760, 1080, "Formx10", N },
    { MenuEsercizi::Numeri, "Command5", " /  10  100   1.000", 8760, 1920, "Formd10", N },
    // The column operations go back to the main menu.
    { MenuEsercizi::Numeri, "Command2", " Addizioni in colonna", 8760, 2760, "FormCola", NomiSchermi::Menu },
    { MenuEsercizi::Numeri, "Command9", "Sottrazioni in colonna", 8760, 3600, "FormColb", NomiSchermi::Menu },
} };

// The entry that opens the named screen, or nullptr.
const VoceCatalogo* VoceDelloSchermo(QStringView schermo);
