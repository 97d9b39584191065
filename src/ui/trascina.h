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

QMimeData* CreaDatiTrascinamento(const QString& didascalia, const QString& etichetta);
// The carried caption and tag, or nothing when the data are not ours.
std::optional<Trascinato> LeggiDatiTrascinamento(const QMimeData* dati, QObject* sorgente);

// Lets a label or a button be dragged with the left button, as it is pressed.
// The caption is read at the moment of the drag, the tag is the control's own.
void RendiTrascinabile(QWidget* controllo, const QString& etichetta);
// The tag of a draggable control, and a way to change it.
QString EtichettaDi(const QWidget* controllo);
void ImpostaEtichetta(QWidget* controllo, const QString& etichetta);

// A label that tells which mouse button went down on it, and takes drops of our
// own controls.
class Etichetta : public QLabel {
    Q_OBJECT
public:
    explicit Etichetta(const QString& testo = QString(), QWidget* parent = nullptr);
    void accettaRilasci(bool accetta) { setAcceptDrops(accetta); }

signals:
    void premuta(Qt::MouseButton bottone);
    void sorvolata(const Trascinato& trascinato);
    void rilasciata(const Trascinato& trascinato);

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;
};
