/*
 * Lays out a typed task afresh for each new line, so that text and answer box stay side by side
 * whatever the length.
 */
#include "comune.h"

#include "annuncio.h"
#include "tela.h"

#include <QLabel>
#include <QLineEdit>

void ScriviRigaERisposta(Tela* tela, QLabel* etichetta, QLineEdit* risposta, const QString& riga,
    QPoint inizio, int altezzaEtichetta, int altoRisposta, const Carattere& carattere)
{
    etichetta->setText(riga);
    // Measured in carattere, which has to be the font the label is shown in, or the box would
    // cover the text or leave a gap.
    const int larghezza = Tela::larghezzaTesto(riga, carattere);
    tela->ridimensiona(etichetta, { larghezza, altezzaEtichetta });
    tela->sposta(risposta, { inizio.x() + larghezza, altoRisposta });
    DescriviCompito(risposta, riga.trimmed());
}
