#pragma once

#include "carattere.h"
#include "schermoesercizio.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringView>

#include <array>

class Casuale;
class QLabel;
class Bottone;

// The two drills from the name of a place to its symbol and back. The place asked
// for is taken from NomiPosizioni, which the screen fills when it loads; the
// other column lives only in the captions of the seven answer buttons.
struct RigaParoleSimboli {
    const char* nome;
    std::array<const char*, 7> chieste; // UTF-8
    std::array<const char*, 7> didascalie; // UTF-8
    QRect etNumero;
    Carattere carattereEtNumero;
    std::array<QPoint, 7> bottoni;
    QSize dimensioneBottone;
    Carattere carattereBottone;
    PostiCornice posti;
};

inline constexpr std::array<const char*, 7> NomiPosti { "migliaio", "centinaio", "decina", "unità", "decimo",
    "centesimo", "millesimo" };
inline constexpr std::array<const char*, 7> SimboliPosti { "uk", "h", "da", "u", "d", "c", "m" };

inline constexpr PostiCornice PostiParoleSimboli {
    { 7860, 360, 1095, 975 },
    { 7800, 390, 1095, 975 },
    { 9480, 435, 735, 375 },
    { 10320, 330, 975, 615 },
    { 9480, 960, 735, 495 },
    { 10320, 855, 855, 615 },
    { 9360, 6360, 1935, 975 },
};

inline constexpr std::array<RigaParoleSimboli, 2> FamigliaParoleSimboli { {
    { "FormSimL", NomiPosti, SimboliPosti, { 3120, 1920, 5250, 1095 }, { "Arial", 24 },
        { { { 360, 4080 }, { 1920, 4080 }, { 3480, 4080 }, { 5040, 4080 }, { 6600, 4080 }, { 8160, 4080 },
            { 9720, 4080 } } },
        { 1300, 1000 }, Caratteri::Arial36, PostiParoleSimboli },
    { "FormSimL1", SimboliPosti, NomiPosti, { 4320, 1920, 2970, 1095 }, Caratteri::Arial48,
        { { { 360, 3600 }, { 3120, 3600 }, { 5880, 3600 }, { 8640, 3600 }, { 1680, 4920 }, { 4440, 4920 },
            { 7200, 4920 } } },
        { 2500, 1000 }, Caratteri::Arial18,
        { PostiParoleSimboli.si, PostiParoleSimboli.no, PostiParoleSimboli.label1, PostiParoleSimboli.esatti,
            PostiParoleSimboli.label2, PostiParoleSimboli.errati, { 9360, 6840, 1935, 975 } } },
} };

const RigaParoleSimboli* TrovaParoleSimboli(QStringView nome);

// One task: the place asked for, and the background colour drawn with it.
struct CompitoPosto {
    int indice;
    quint32 colore;
};

// A colour and a place, drawn again together until the place differs from the
// one asked before.
CompitoPosto DisegnaPosto(int precedente, Casuale& casuale);

class FormParoleSimboli : public SchermoEsercizio {
    Q_OBJECT
public:
    FormParoleSimboli(Programma& programma, const RigaParoleSimboli& riga, const QString& menuRitorno);

protected:
    void NuovoEsercizio() override;

private:
    void ComandoNumeroClick(int indice);

    QLabel* EtNumero = nullptr;
    std::array<Bottone*, 7> ComandoNumero {};
    // The place asked for; 0 when the screen opens, so the first task is never 0.
    int corrente_ = 0;
};
