#pragma once

#include "numerofisso.h"
#include "schermoesercizio.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

class Casuale;
class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class BottoneFigurato;
class QRadioButton;

// One number to order, by one of ten kinds.
NumeroFisso DisegnaNumeroDaOrdinare(Casuale& casuale);
// How a number of this screen is written: no grouping, no trailing zeros.
QString TestoOrdine(NumeroFisso valore);
// The message about the first neighbouring pair out of order, or nothing when the
// numbers stand in the direction asked. Equal numbers are in order either way.
std::optional<QString> MessaggioOrdine(std::span<const NumeroFisso> posti, bool crescente);

inline const QString TitoloCrescente = QStringLiteral("Ordina i numeri dal minore al maggiore ");
inline const QString TitoloDecrescente = QStringLiteral("Ordina i numeri dal maggiore al minore");

// Three to eight numbers on buttons; the pupil clicks them in order into a second
// column and confirms. The direction is chosen in the menu and told by the title.
class Formord : public SchermoEsercizio {
    Q_OBJECT
public:
    static constexpr int MassimoNumeri = 8;

    Formord(Programma& programma, const QString& menuRitorno);

    // The counts start from zero each time the screen is shown.
    void attiva() override;

    int quanti() const { return quanti_; }
    bool crescente() const { return crescente_; }

protected:
    void NuovoEsercizio() override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void creaMenu();
    void creaScelta();
    void disponiScelta();
    void comandoNumeroClick(int indice);
    void BottoneConfermaClick();
    void BottoneRicominciaClick();
    void ControllaOrdine();
    void MenuQuantiNumeriClick();
    void scegliQuanti(int indice);
    void impostaDirezione(bool crescente);
    void mostraNumero(int indice);
    void svuotaPosto(int posto);

    std::array<QPushButton*, MassimoNumeri> ComandoNumero {};
    std::array<QLabel*, MassimoNumeri> EtNumero {};
    BottoneFigurato* BottoneRicomincia = nullptr;
    BottoneFigurato* BottoneConferma = nullptr;
    QLabel* Titolo = nullptr;
    QGroupBox* EtNumeri = nullptr;
    std::array<QRadioButton*, 6> Option3D1 {};
    QAction* MenuSu = nullptr;
    QAction* MenuGiu = nullptr;

    int quanti_ = 5;
    bool crescente_ = true;
    std::array<NumeroFisso, MassimoNumeri> numeri_ {};
    std::array<NumeroFisso, MassimoNumeri> ordine_ {};
    int piazzati_ = 0;
};
