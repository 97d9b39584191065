#include "comune.h"

#include "tela.h"

#include <QLabel>
#include <QLineEdit>

void ScriviRigaERisposta(Tela* tela, QLabel* etichetta, QLineEdit* risposta, const QString& riga,
    QPoint inizio, int altezzaEtichetta, int altoRisposta, const Carattere& carattere)
{
    etichetta->setText(riga);
    const int larghezza = Tela::larghezzaTesto(riga, carattere);
    tela->ridimensiona(etichetta, { larghezza, altezzaEtichetta });
    tela->sposta(risposta, { inizio.x() + larghezza, altoRisposta });
}

void ColoraEtichetta(QLabel* etichetta, QColor sfondo, QColor testo)
{
    etichetta->setAutoFillBackground(true);
    QPalette colori = etichetta->palette();
    colori.setColor(QPalette::Window, sfondo);
    colori.setColor(QPalette::WindowText, testo);
    etichetta->setPalette(colori);
}

void ColoraEtichettaFinestra(QLabel* etichetta)
{
    const QPalette& colori = etichetta->palette();
    ColoraEtichetta(etichetta, colori.color(QPalette::Base), colori.color(QPalette::Text));
}
