#pragma once

#include <QLabel>
#include <QPointer>

#include <optional>

class QMimeData;

// What a dragged control carries: its caption and its tag, a free text. Our own
// MIME type, so that nothing dropped from outside the program is taken.
struct Trascinato {
    QString didascalia;
    QString etichetta;
    QPointer<QObject> sorgente;
};

inline const QString TipoTrascinamento = QStringLiteral("application/x-virgolandia-controllo");

// Accessibility actions that drag without a mouse: a source is taken into the
// hand, a drop box puts the piece in the hand there, through the box's own drop.
inline const QString AzionePrendi = QStringLiteral("Prendi");
inline const QString AzionePosa = QStringLiteral("Posa");

// Gives the program's labels and buttons the interface above; their constructors call it.
void InstallaFabbrica();

// The piece taken with "Prendi" and not put down yet, if its source still exists.
std::optional<Trascinato> PezzoInMano();
void SvuotaMano();

QMimeData* CreaDatiTrascinamento(const QString& didascalia, const QString& etichetta);
// The carried caption and tag, or nothing when the data are not ours.
std::optional<Trascinato> LeggiDatiTrascinamento(const QMimeData* dati, QObject* sorgente);

// Lets a label or a button be dragged with the left button, as it is pressed,
// or taken with the accessibility action "Prendi". The caption is read at the
// moment of the drag, the tag is the control's own. The control must be one of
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
// "Press" for the left button once it is clickable, a named action for the right
// button where a screen uses it, and "Posa" where it takes drops.
class Etichetta : public QLabel {
    Q_OBJECT
public:
    explicit Etichetta(const QString& testo = QString(), QWidget* parent = nullptr);
    void accettaRilasci(bool accetta) { setAcceptDrops(accetta); }
    // A clickable label takes the keyboard focus, and Space or Enter press it.
    void impostaCliccabile(bool cliccabile);
    bool cliccabile() const { return cliccabile_; }
    void impostaAzioneDestra(const QString& nome) { azioneDestra_ = nome; }
    const QString& azioneDestra() const { return azioneDestra_; }

    // The piece in the hand dropped here, as a mouse drop: false when the label
    // takes no drops, is disabled or the hand is empty.
    bool posa();

signals:
    void premuta(Qt::MouseButton bottone);
    void sorvolata(const Trascinato& trascinato);
    void rilasciata(const Trascinato& trascinato);

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    bool cliccabile_ = false;
    QString azioneDestra_;
};
