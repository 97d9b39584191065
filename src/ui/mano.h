#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QPointerEvent;
class QWidget;

// What a dragged control carries: its caption and its tag, a free text.
struct Trascinato {
    QString didascalia;
    QString etichetta;
    QPointer<QObject> sorgente;
};

// The accessibility actions of the hand: a piece is taken, a box puts the piece
// in the hand there, through the box's own drop.
inline const QString AzionePrendi = QStringLiteral("Prendi");
inline const QString AzionePosa = QStringLiteral("Posa");
// What a lifted piece tells assistive technology.
inline constexpr const char* DescrizioneInMano = "In mano";

// The one hand of the program, as there is one mouse: the piece taken and not
// put down yet. The pointer drag (mouse, finger, pen), the keyboard and the
// accessibility actions are its drivers; whichever took the piece, the piece
// looks lifted while it is in the hand, and every driver hears of a change.
class Mano final : public QObject {
    Q_OBJECT
public:
    static Mano& unica();

    // The piece in the hand. A piece whose control is gone (its screen closed) or
    // can no longer be dragged falls out of it, as a mouse could not carry it either.
    std::optional<Trascinato> pezzo();
    // No road takes or puts down through a message box of another window.
    // Takes a draggable, enabled control; false when it cannot be taken.
    bool prendi(QWidget* controllo);
    // The piece leaves the hand to be put down on this box, if the box takes drops
    // and is enabled; none when it cannot.
    std::optional<Trascinato> posa(const QWidget* casella);
    // The piece goes back where it was taken, counting nothing.
    void rimetti();

signals:
    // The piece in the hand changed (nullptr: the hand is empty).
    void cambiata(QWidget* pezzo);

private:
    Mano() = default;
    void cambia(const std::optional<Trascinato>& pezzo);
    void solleva(QWidget* pezzo, bool sollevato);

    std::optional<Trascinato> pezzo_;
    QPointer<QWidget> sollevato_;
};

// Whether a control can be taken into the hand now, and the switch for it (a
// piece that stops being one falls out of the hand).
bool Trascinabile(const QWidget* controllo);
void ImpostaTrascinabile(QWidget* controllo, bool trascinabile);
// The tag a draggable control carries, and a way to change it.
QString EtichettaDi(const QWidget* controllo);
void ImpostaEtichetta(QWidget* controllo, const QString& etichetta);
// The caption of a label or a button.
QString DidascaliaDi(const QWidget* controllo);
// A box open for a piece: it takes drops, is enabled and on view.
bool CasellaAperta(const QWidget* casella);

// Whether a message box of another window is on view, blocking this control.
bool BloccataDaModale(const QWidget* controllo);
// The pointer is a finger or a pen, whose mouse events Qt makes from touch and tablet events.
bool DaDitoOPenna(const QPointerEvent* evento);
