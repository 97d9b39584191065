#pragma once

#include "carattere.h"
#include "numerofisso.h"
#include "schermata.h"

#include <QRect>

#include <optional>

class BottoneFigurato;
class CasellaRisposta;
class Immagine;
class QLabel;

// Where a screen puts the standard controls, in twips.
struct PostiCornice {
    QRect si;
    QRect no;
    QRect label1;
    QRect esatti;
    QRect label2;
    QRect errati;
    QRect avanti;
};

// The places of the number-only screens; other screens give their own.
inline constexpr PostiCornice PostiStandard {
    { 1500, 480, 1095, 975 },
    { 1440, 510, 1095, 975 },
    { 2760, 915, 735, 375 },
    { 3600, 810, 975, 615 },
    { 4920, 960, 735, 495 },
    { 5760, 855, 855, 615 },
    { 8400, 6120, 1935, 975 },
};

// The captions of the first two menu entries; their trailing blanks widen them.
struct VociCornice {
    const char* azzera = "Azzera conteggio        ";
    const char* informazioni = "Informazioni          ";
};

// The frame of every exercise screen: faces, counters, "avanti", the menu bar
// and the way back to the menu. A screen writes only its own task and check.
class SchermoEsercizio : public Schermata {
    Q_OBJECT
public:
    SchermoEsercizio(Programma& programma, const QString& nome, const QString& menuRitorno,
        const PostiCornice& posti = PostiStandard, VociCornice voci = {});

    // Counters show "0", then the first task.
    void attiva() override;

    void SegnaEsatto();
    void SegnaErrato();
    void AzzeraConteggio();
    void MostraInformazioni();
    void Esci();

    const QString& menuRitorno() const { return menuRitorno_; }

protected:
    // Builds and shows a new task.
    virtual void NuovoEsercizio() = 0;

    // Screens that answer by typing: the answer box, placed and named Text1.
    CasellaRisposta* creaRisposta(
        QRect twips, int lunghezzaMassima = 8, const Carattere& carattere = Caratteri::Arial36);
    // The opening every task shares: answer box on, new background, "avanti" off.
    void apriCompito();
    // The closing of a typed task: empty answer box, with the focus.
    void preparaRisposta();
    // Whether a checked, read answer is right.
    virtual bool rispostaEsatta(NumeroFisso valore) const;
    // The answer step on Enter: check, read, compare, verdict.
    virtual void rispostaDigitata();
    // For screens that count a task once however many steps it takes: the faces
    // and the sound of one step, and the count of the whole task.
    void mostraVerdetto(bool esatto);
    void contaEsatto();
    // "avanti" on, with the focus, so that Enter or Space goes on from there.
    void abilitaAvanti();
    // The checked value of an enabled answer box, or nothing: empty, refused
    // (its message shown, the focus back in the box) or without a digit.
    std::optional<NumeroFisso> leggiRisposta(CasellaRisposta* casella);
    // Faces, count, sound and counter text of one verdict; screens that count a
    // right step without a sound pass conSuono = false.
    void segna(bool esatto, bool conSuono = true);

    Immagine* ComandoIconaSi = nullptr;
    Immagine* ComandoIconaNo = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* EtichettaEsatti = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* EtichettaErrati = nullptr;
    BottoneFigurato* BottoneAvanti = nullptr;
    CasellaRisposta* Text1 = nullptr;

private:
    // A new task, with the focus on its first control.
    void avanti();
    void fuocoAlCompito();
    void mostraFacce(bool esatto);
    void conta(bool esatto);
    void scriviConteggi();
    void scriviStato();
    void SuonoEsatto();
    void SuonoErrato();

    QString menuRitorno_;
};
