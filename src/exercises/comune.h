#pragma once

#include "carattere.h"
#include "numerofisso.h"

#include <QString>

class QLabel;
class QLineEdit;
class Tela;

// A task answered by typing: the number drawn, the line shown and the answer expected.
struct CompitoDigitato {
    NumeroFisso numero;
    QString riga;
    NumeroFisso atteso;
};

// Writes the task line in a label that takes the width of its text, and puts the
// answer box right where the line ends, both at the top given in twips.
void ScriviRigaERisposta(Tela* tela, QLabel* etichetta, QLineEdit* risposta, const QString& riga,
    QPoint inizio, int altezzaEtichetta, int altoRisposta, const Carattere& carattere = Caratteri::Arial36);
