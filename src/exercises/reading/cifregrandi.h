#pragma once

#include "tipinumero.h"

#include "schermoesercizio.h"

#include <QPoint>
#include <QString>

#include <array>
#include <span>

class Casuale;
class Etichetta;
class QLabel;

// The six places of a number below 1.000 with up to three decimals.
enum Posto : int { Centinaia, Decine, Unita, Decimi, Centesimi, Millesimi };
inline constexpr int NumeroPosti = 6;

// A number split into its digits, with the digits that are written.
struct NumeroInCifre {
    qint64 millesimi = 0;
    std::array<int, NumeroPosti> cifra {};
    // No zero before the first significant integer digit (the units always
    // show) and none after the last significant decimal.
    std::array<bool, NumeroPosti> mostrata {};
    bool intero = true;
};
NumeroInCifre Scomponi(qint64 millesimi);

// The seven labels in writing order: the six digits with the comma after the units.
inline constexpr int NumeroEtichette = 7;
inline constexpr int IndiceVirgola = 3;
constexpr int IndiceDi(int posto)
{
    return posto < IndiceVirgola ? posto : posto + 1;
}

// Captions, widths and lefts of the seven labels, in twips inside their box:
// each label starts 100 twips after the previous one ends, a hidden one
// (empty, width 0) included.
struct RigaCifre {
    std::array<QString, NumeroEtichette> testo;
    std::array<int, NumeroEtichette> larghezza {};
    std::array<int, NumeroEtichette> sinistra {};
};
inline constexpr int SinistraPrimaCifra = 240;
inline constexpr int IntervalloCifre = 100;
RigaCifre DisponiCifre(const NumeroInCifre& numero);

// The red of a right answer and of the digit asked about.
inline constexpr quint32 RossoRisposta = 0x000000FF;

// The frame of the four place-value screens: the prompt, the white box and the
// number in it one digit a label, in very large type.
class SchermoCifre : public SchermoEsercizio {
    Q_OBJECT
public:
    SchermoCifre(Programma& programma, const QString& nome, const QString& menuRitorno,
        const QString& consegna, QPoint postoPicture1);

    // Counts to 0 and the prompt, then the first task.
    void attiva() override;

protected:
    void mostraNumero(const NumeroInCifre& numero);
    Etichetta* cifra(int posto) const { return etichette_[std::size_t(IndiceDi(posto))]; }
    // Red or black text; a disabled label still shows greyed.
    static void coloraTesto(QLabel* etichetta, bool rosso);
    static bool rosso(const QLabel* etichetta);

    QLabel* Label3 = nullptr;
    QWidget* Picture1 = nullptr;

private:
    QString consegna_;
    QPoint postoPicture1_;
    std::array<Etichetta*, NumeroEtichette> etichette_ {};
};
