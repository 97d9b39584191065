#pragma once

#include "cifregrandi.h"

#include <QPoint>
#include <QStringView>

#include <array>

class Bottone;

// The three screens that ask the pupil to click the digit of one place, or to
// say that the number has no digit there.
struct RigaRiconosci {
    const char* nome;
    const char* consegna; // UTF-8
    int bersaglio; // the place asked about
    const char* bottone; // the "Non ci sono" button; nullptr when there is none
    QPoint picture1;
};

inline constexpr std::array<RigaRiconosci, 3> FamigliaRiconosci { {
    { "Form11", "Clicca sulla cifra che rappresenta le unità.", Unita, nullptr, { 600, 2160 } },
    { "Form21", "Clicca sulla cifra che rappresenta i decimi.", Decimi, "Non ci sono i decimi",
        { 600, 2160 } },
    { "Form22", "Clicca sulla cifra che rappresenta i centesimi.", Centesimi, "Non ci sono i centesimi",
        { 480, 1680 } },
} };

const RigaRiconosci* TrovaRiconosci(QStringView nome);

// A number of one of nine kinds, in thousandths: from 0,001 to 999.
qint64 DisegnaNumeroRiconosci(Casuale& casuale);

class FormRiconosci : public SchermoCifre {
    Q_OBJECT
public:
    FormRiconosci(Programma& programma, const RigaRiconosci& riga, const QString& menuRitorno);

protected:
    void NuovoEsercizio() override;

private:
    void cliccaCifra(int posto);
    void Command1_Click();

    const RigaRiconosci& riga_;
    Bottone* Command1 = nullptr;
};
