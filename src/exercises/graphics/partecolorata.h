#pragma once

#include "numerofisso.h"
#include "schermoesercizio.h"

#include <QString>

#include <array>

class Casuale;
class Griglia;
class QLabel;
class QTimer;

// The three screens where the pupil types the number a coloured part shows.
enum class LetturaParte {
    Gialla, // the yellow part of one unit
    Mancante, // the part missing to complete the unit
    Mille, // blue units and red hundredths
};

struct RigaParte {
    const char* nome;
    LetturaParte lettura;
    QPoint cornice; // the blue frame of the yellow squares
    QRect postoText1;
    int lunghezzaText1;
    PostiCornice posti;
};

const RigaParte* TrovaParte(QStringView nome);

struct CompitoParte {
    int centesimi; // coloured
    NumeroFisso atteso;
    QString riga; // what stands before the answer box, where there is such a line
};
CompitoParte DisegnaCompito(const RigaParte& riga, Casuale& casuale);

class FormParte : public SchermoEsercizio {
    Q_OBJECT
public:
    // The yellow squares appear one at a time, this far apart.
    static constexpr int PassoComparsa = 10; // ms

    FormParte(Programma& programma, const RigaParte& riga, const QString& menuRitorno);

    // Whether the picture is complete and the answer box open.
    bool pronto() const;
    bool inCostruzione() const override;

protected:
    void NuovoEsercizio() override;
    bool rispostaEsatta(NumeroFisso valore) const override;
    void rispostaDigitata() override;

private:
    void MostraProssimo();
    void FiguraCompleta();
    void descriviCompito();

    const RigaParte& riga_;
    Griglia* griglia_ = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* consegna_ = nullptr; // the instruction, where there is one
    QTimer* comparsa_ = nullptr;
    CompitoParte compito_ {};
    int mostrati_ = 0;
};
