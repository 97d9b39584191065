#pragma once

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
    QColor sfondo() const;

    // Run by the navigator once the screen is on view, as the window's activation.
    virtual void attiva() {}

protected:
    void resizeEvent(QResizeEvent* evento) override;
    Programma& programma_;

private:
    void disponi();
    QMenuBar* barra_ = nullptr;
    Tela* tela_ = nullptr;
};

// A &H00BBGGRR value as a colour.
QColor ColoreDaBGR(quint32 bgr);
