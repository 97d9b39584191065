#pragma once

#include "carattere.h"
#include "schermoesercizio.h"

#include <QString>

#include <array>

class BottoneFigurato;
class Casuale;
class Griglia;
class QLabel;

// The two screens where the pupil colours a number, one hundredth, tenth or
// unit at a time.
enum class AzioneColore { Unita, Decimo, Centesimo };

struct BottoneColore {
    const char* nome;
    const char* didascalia; // UTF-8; blanks are part of it
    quint32 colore;
    QRect posto;
    AzioneColore azione;
};

struct RigaColora {
    const char* nome;
    // Nine unit squares beside a small grid of hundredths, and a unit button.
    bool unita;
    // A tenth is added only while fewer cells than this are coloured.
    int limiteDecimo;
    const char* istruzione; // nullptr: no instruction label
    QRect postoNumero;
    Carattere carattereBottoni;
    int quantiBottoni;
    std::array<BottoneColore, 3> bottoni;
    QRect postoRicomincia;
    QRect postoConferma;
    PostiCornice posti;
};

const RigaColora* TrovaColora(QStringView nome);

// Where the screens with ten unit squares put the standard controls.
inline constexpr PostiCornice PostiQuadratiDieci {
    { 9780, 120, 1095, 975 },
    { 9720, 150, 1095, 975 },
    { 9480, 1275, 735, 375 },
    { 10320, 1170, 975, 615 },
    { 9480, 1800, 735, 495 },
    { 10320, 1695, 855, 615 },
    { 8760, 6480, 1935, 975 },
};

// Hundredths to colour within one unit: 0 to 100.
int DisegnaCentesimiUnita(Casuale& casuale);
// Hundredths to colour or read within ten units: 1 to 1000, or to 999 when
// ten whole units are not among the kinds.
int DisegnaCentesimiDieci(Casuale& casuale, bool conDieci);

struct CompitoColora {
    int centesimi;
    QString numero;
};
CompitoColora DisegnaCompito(const RigaColora& riga, Casuale& casuale);

class FormColora : public SchermoEsercizio {
    Q_OBJECT
public:
    FormColora(Programma& programma, const RigaColora& riga, const QString& menuRitorno);

    // The amount coloured, in whole hundredths.
    int Rappresentati() const { return UnitaColorate * 100 + CelleColorate; }

protected:
    void NuovoEsercizio() override;

private:
    void Colora(AzioneColore azione);
    void coloraPasso(AzioneColore azione);
    void Ricomincia();
    void Conferma();
    void Descrivi();
    void annunciaColorati();
    // Index in the grid of the hundredth cell Picture1(i).
    int cella(int i) const { return primaCella_ + i; }

    const RigaColora& riga_;
    Griglia* griglia_ = nullptr;
    int primaCella_ = 0;
    QLabel* EtichettaNumero = nullptr;
    QList<QWidget*> coloranti_;
    BottoneFigurato* BottoneRicomincia = nullptr;
    BottoneFigurato* BottoneConferma = nullptr;
    int atteso_ = 0;
    qint16 CelleColorate = 0;
    qint16 UnitaColorate = 0;
};
