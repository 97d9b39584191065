#pragma once

#include <QPushButton>

// A graphical button with a back colour of its own. It paints itself, so that
// no palette is made for it and no style pixmap is cached under a new key.
class BottoneColorato : public QPushButton {
    Q_OBJECT
public:
    BottoneColorato(const QString& didascalia, QColor colore, QWidget* parent = nullptr);
    QColor colore() const { return colore_; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    QColor colore_;
    QColor testo_;
};

// A coloured button with its name, caption and the hand pointer.
BottoneColorato* CreaBottoneColorato(
    QWidget* parent, const QString& nome, const QString& didascalia, QColor colore);
