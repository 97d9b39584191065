#pragma once

#include "mano.h"

#include <QLabel>

// A label that can be pressed and can take the pieces in the hand. What a mouse
// does on it can also be done through accessibility: "Press" once it is
// clickable (a screen reader then takes it for a button), and "Posa" where it
// takes drops.
class Etichetta : public QLabel {
    Q_OBJECT
public:
    explicit Etichetta(const QString& testo = QString(), QWidget* parent = nullptr);
    void accettaRilasci(bool accetta) { setAcceptDrops(accetta); }
    // A clickable label takes the keyboard focus, and Space or Enter press it.
    void impostaCliccabile(bool cliccabile);
    bool cliccabile() const { return cliccabile_; }

    // The piece in the hand dropped here, as a pointer drop: false when the label
    // takes no drops, is disabled or the hand is empty.
    bool posa();

signals:
    // The left button pressed on it, or its press by keys or assistive technology.
    void premuta();
    void rilasciata(const Trascinato& trascinato);

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    bool cliccabile_ = false;
};

// The boxes of a window open for a piece now (CasellaAperta), as they were made.
QList<QWidget*> CaselleAperte(const QWidget* finestra);
