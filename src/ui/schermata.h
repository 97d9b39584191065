#pragma once

#include "colore.h"

#include <QWidget>

class QMenuBar;
class Tela;
struct Programma;

// One screen of the program: an optional menu bar over the twips canvas, on a
// background colour that fills the whole window.
class Schermata : public QWidget {
    Q_OBJECT
public:
    Schermata(Programma& programma, const QString& nome, QWidget* parent = nullptr);

    Tela* tela() const { return tela_; }
    QMenuBar* barraMenu();
    // Adds an entry to the menu bar that acts when clicked.
    QAction* aggiungiVoce(const QString& nome, const QString& didascalia);

    void impostaSfondo(quint32 bgr);
    QColor sfondo() const { return sfondo_; }

    // Run by the navigator once the screen is on view, as the window's activation.
    virtual void attiva() { }
    // True while the screen is still drawing its task step by step (squares
    // appearing one by one); a picture of it waits for the end.
    virtual bool inCostruzione() const { return false; }

    // The size of the window screens are shown in: a screen is built at it, so
    // that its controls are placed and sized once, at their final scale.
    static void impostaDimensioneFinestra(QSize dimensione);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    // Tab and Shift+Tab follow the screen in reading order.
    bool focusNextPrevChild(bool avanti) override;
    Programma& programma_;

private:
    void disponi();
    void adattaTestiAlloSfondo();
    // Painted, not set in the palette: a palette a task would make every style
    // cache key new, and Qt's pixmap cache never forgets a key.
    QColor sfondo_ = Qt::white;
    QMenuBar* barra_ = nullptr;
    Tela* tela_ = nullptr;
};
