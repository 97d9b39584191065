#pragma once

#include "catalogo.h"
#include "schermata.h"

class QCheckBox;
class QPushButton;

// The start screen.
class FormAvvio : public Schermata {
    Q_OBJECT
public:
    explicit FormAvvio(Programma& programma);
    void attiva() override;
};

// What the three menus share: counts reset, the sound switch, a new colour.
class SchermoMenu : public Schermata {
    Q_OBJECT
public:
    SchermoMenu(Programma& programma, const QString& nome);
    void attiva() override;

protected:
    void creaSuoni(QRect twips);
    QCheckBox* Check1 = nullptr;
};

class FormMenu : public SchermoMenu {
    Q_OBJECT
public:
    explicit FormMenu(Programma& programma);
};

// FormMenuGrafici and FormMenuNumeri, built from the catalogue.
class FormMenuEsercizi : public SchermoMenu {
    Q_OBJECT
public:
    FormMenuEsercizi(Programma& programma, MenuEsercizi menu);
};

// Asks whether to leave the program and, on Yes, ends it.
void ChiediUscita(Programma& programma);
// The text of the box that tells how a change of display mode went.
QString EsitoCambioRisoluzione(int esito);
