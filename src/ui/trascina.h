#pragma once

#include <QLabel>
#include <QPointer>

#include <optional>

class QPointerEvent;

// What a dragged control carries: its caption and its tag, a free text.
struct Trascinato {
    QString didascalia;
    QString etichetta;
    QPointer<QObject> sorgente;
};

// Accessibility actions that drag without a mouse: a source is taken into the
// hand, a drop box puts the piece in the hand there, through the box's own drop.
inline const QString AzionePrendi = QStringLiteral("Prendi");
inline const QString AzionePosa = QStringLiteral("Posa");

// Gives the program's labels and buttons the interface above; their constructors call it.
void InstallaFabbrica();

// The piece taken with "Prendi" and not put down yet, if its source still exists.
std::optional<Trascinato> PezzoInMano();
void SvuotaMano();

// A piece carried by a pointer, its copy on view, right now.
bool PezzoSollevato();
// The box that takes a piece let go at this point of the screen inside this
// window, or none (a control that takes no drops, the menu bar, outside).
class Etichetta;
Etichetta* CasellaDiRilascio(const QWidget* finestra, QPointF globale);
// The open box of this window that a lifted copy at `copia` (window coordinates)
// covers most, or none when it covers none.
Etichetta* CasellaSottoCopia(const QWidget* finestra, QRect copia);
// The pointer is a finger or a pen, whose mouse events Qt makes from touch and tablet events.
bool DaDitoOPenna(const QPointerEvent* evento);
// Whether a message box of another window is on view, blocking this control.
bool BloccataDaModale(const QWidget* controllo);

// Lets a label or a button be dragged with the left button (a finger, a pen):
// pressed and moved past the drag distance, a copy of it follows the pointer
// inside the window and is put down on the box under the release point. It can
// also be taken with the accessibility action "Prendi". The caption is read when
// the piece is lifted, the tag is the control's own. The control must be one of
// the program's own classes (an Etichetta, or a Bottone from CreaBottone).
void RendiTrascinabile(QWidget* controllo, const QString& etichetta);
// Stops a control being dragged or taken, until RendiTrascinabile again.
void FermaTrascinamento(QWidget* controllo);
bool Trascinabile(const QWidget* controllo);
// Takes a draggable, enabled control into the hand; false when it cannot be taken.
bool Prendi(QWidget* controllo);
// The tag of a draggable control, and a way to change it.
QString EtichettaDi(const QWidget* controllo);
void ImpostaEtichetta(QWidget* controllo, const QString& etichetta);

// A label that tells which mouse button went down on it, and takes drops of our
// own controls. What a mouse does on it can also be done through accessibility:
// "Press" once it is clickable, and "Posa" where it takes drops.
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
    void premuta(Qt::MouseButton bottone);
    void sorvolata(const Trascinato& trascinato);
    void rilasciata(const Trascinato& trascinato);

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    bool cliccabile_ = false;
};
