#pragma once

#include "colore.h"
#include "figure.h"

#include <QBasicTimer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <optional>

// Runs a button's own handling of a press or release with its repaints held.
// Qt repaints a button at once on both, each a frame of its own on screen before
// the click acts. A press waits one display frame for its release: a quick click
// shows its release and what it does (a new task, a new screen) in one frame,
// and a press held longer looks pressed from then on.
void SenzaRidisegnoImmediato(
    QWidget* bottone, const QMouseEvent* evento, const std::function<void()>& azione);
// One frame of a 60 Hz display, in milliseconds.
inline constexpr int IntervalloFrame = 16;

// A button of class Base whose mouse press and release go through
// SenzaRidisegnoImmediato.
template <typename Base> class SenzaRidisegno : public Base {
public:
    using Base::Base;

protected:
    void mousePressEvent(QMouseEvent* evento) override
    {
        SenzaRidisegnoImmediato(this, evento, [&] { Base::mousePressEvent(evento); });
    }
    void mouseReleaseEvent(QMouseEvent* evento) override
    {
        SenzaRidisegnoImmediato(this, evento, [&] { Base::mouseReleaseEvent(evento); });
    }
};

// A picture shown stretched to its box, redrawn crisp at any scale.
class Immagine : public QLabel {
    Q_OBJECT
public:
    Immagine(Figura figura, const QString& significato, QWidget* parent = nullptr);
    Figura figura() const { return figura_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Figura figura_;
};

// A button with its picture above its caption; the picture grows with the button.
class BottoneFigurato : public SenzaRidisegno<QToolButton> {
    Q_OBJECT
public:
    BottoneFigurato(const QString& didascalia, Figura figura, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void adattaFigura();
};

// A push button whose caption wraps onto more lines when the button is narrow.
// Given a colour, it is a graphical-style button: its back colour shows whole,
// enabled or not, under a caption in black or white, whichever reads better.
class Bottone : public SenzaRidisegno<QPushButton> {
    Q_OBJECT
public:
    explicit Bottone(const QString& didascalia, QWidget* parent = nullptr);
    // Painted, not set in the palette, so that no style pixmap is cached for it.
    void impostaColore(QColor colore);
    QColor colore() const { return colore_; }
    // The same from a &H00BBGGRR value.
    void impostaSfondo(quint32 bgr);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QColor colore_;
};

// A button with a second action beside its press, as the right mouse button
// gives: the left button, Space, Enter and plus give the press, the right button,
// a finger or pen held in place, Delete, Backspace and minus the second action,
// which assistive technology offers by its name. It answers on the press, as a
// mouse-down does, once however long a key is held; a tap answers when lifted.
class BottoneDoppio final : public QPushButton {
    Q_OBJECT
public:
    BottoneDoppio(const QString& didascalia, const QString& secondaAzione, QWidget* parent = nullptr);
    QString secondaAzione() const { return secondaAzione_; }

signals:
    void premuto(bool seconda);

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void timerEvent(QTimerEvent* evento) override;

private:
    QString secondaAzione_;
    // The program's one press-and-hold: a finger or pen held in place.
    QBasicTimer tenuta_;
};

// A check box whose tick grows with its text.
class CasellaControllo : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void changeEvent(QEvent* evento) override;
};

// The answer box. It reports Enter once per press (the program's key filter
// keeps the repeats of a held key away): on screens that answer on the release,
// a release is taken only after a press that this box itself received (not the
// press that closed a message box), and only once.
class CasellaRisposta : public QLineEdit {
    Q_OBJECT
public:
    enum class Evento { Pressione, Rilascio };
    explicit CasellaRisposta(QWidget* parent = nullptr);
    void impostaEvento(Evento evento) { evento_ = evento; }
    // A held box keeps the focus, and a screen reader reads it as a box to type
    // in, but takes no key that would write, paste or undo (nor Enter).
    void trattieni(bool trattenuta) { trattenuta_ = trattenuta; }

signals:
    void invio();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    Evento evento_ = Evento::Pressione;
    bool premutoQui_ = false;
    bool trattenuta_ = false;
};

// Small builders that give each control its name, text and accessible name.
QLabel* CreaEtichetta(QWidget* parent, const QString& nome, const QString& testo);
Bottone* CreaBottone(QWidget* parent, const QString& nome, const QString& didascalia);
// The same with a back colour (&H00BBGGRR).
Bottone* CreaBottoneColorato(QWidget* parent, const QString& nome, const QString& didascalia, quint32 bgr);
BottoneFigurato* CreaBottoneFigurato(
    QWidget* parent, const QString& nome, const QString& didascalia, Figura figura);
QCheckBox* CreaCasellaControllo(QWidget* parent, const QString& nome, const QString& didascalia);

// A label in a thin black frame on a colour of its own (&H00BBGGRR), text centred.
// A label that paints its own background in these colours.
void ColoraEtichetta(QLabel* etichetta, QColor sfondo, QColor testo);
// The same in the system's window and window-text colours.
void ColoraEtichettaFinestra(QLabel* etichetta);
QLabel* CreaRiquadro(QWidget* parent, const QString& nome, const QString& testo, quint32 bgr = 0x00FFFFFF);
