#include "controlli.h"

#include "accessibile.h"
#include "mano.h"
#include "tastiera.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <optional>

namespace {
// A press waiting for its release before it shows.
const char* const PressioneInAttesa = "virgolandiaPressioneInAttesa";

void MostraPressione(QWidget* bottone)
{
    bottone->setProperty(PressioneInAttesa, QVariant());
    bottone->setUpdatesEnabled(true);
}
} // namespace

void SenzaRidisegnoImmediato(QWidget* bottone, const QMouseEvent* evento, const std::function<void()>& azione)
{
    const bool inAttesa = bottone->property(PressioneInAttesa).toBool();
    if (!bottone->updatesEnabled() && !inAttesa) {
        azione();
        return;
    }
    // The click may take the button's screen away with it.
    const QPointer<QWidget> guardia(bottone);
    bottone->setUpdatesEnabled(false);
    azione();
    if (!guardia)
        return;
    const bool pressione
        = evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick;
    if (pressione && inAttesa)
        return; // the first press's wait goes on
    if (pressione && guardia->isVisible()) {
        guardia->setProperty(PressioneInAttesa, true);
        QTimer::singleShot(IntervalloFrame, guardia, [guardia] {
            if (guardia->property(PressioneInAttesa).toBool())
                MostraPressione(guardia);
        });
        return;
    }
    MostraPressione(guardia);
}

Immagine::Immagine(Figura figura, const QString& significato, QWidget* parent)
    : QLabel(parent)
    , figura_(figura)
{
    setAccessibleName(significato);
    setToolTip(QString());
}

void Immagine::paintEvent(QPaintEvent*)
{
    // Drawn once for each size: every screen shows the same two faces, and
    // drawing a picture takes longer than the rest of a screen's texts.
    const qreal dpr = devicePixelRatioF();
    const QSize pixel = (QSizeF(size()) * dpr).toSize();
    if (pixel.isEmpty())
        return;
    const QString chiave = QStringLiteral("virgolandia-immagine:%1:%2x%3")
                               .arg(int(figura_))
                               .arg(pixel.width())
                               .arg(pixel.height());
    QPixmap figura;
    if (!QPixmapCache::find(chiave, &figura)) {
        figura = PixmapDi(figura_, pixel);
        QPixmapCache::insert(chiave, figura);
    }
    figura.setDevicePixelRatio(dpr);
    QPainter(this).drawPixmap(0, 0, figura);
}

BottoneFigurato::BottoneFigurato(const QString& didascalia, Figura figura, QWidget* parent)
    : SenzaRidisegno(parent)
{
    setText(didascalia);
    setAccessibleName(didascalia);
    setIcon(IconaDi(figura));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::StrongFocus);
    InstallaTastiera();
}

void BottoneFigurato::resizeEvent(QResizeEvent* evento)
{
    QToolButton::resizeEvent(evento);
    adattaFigura();
}

void BottoneFigurato::changeEvent(QEvent* evento)
{
    QToolButton::changeEvent(evento);
    if (evento->type() == QEvent::FontChange)
        adattaFigura();
}

void BottoneFigurato::adattaFigura()
{
    const int lato = std::max(8, std::min(width() - 8, height() - fontMetrics().height() - 10));
    setIconSize({ lato, lato });
}

CasellaRisposta::CasellaRisposta(QWidget* parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setAccessibleName(QStringLiteral("Risposta"));
    InstallaTastiera();
}

void CasellaRisposta::keyPressEvent(QKeyEvent* evento)
{
    // Not read-only instead: Qt 6.4 never tells a screen reader that the box
    // turned editable again, and Orca would call it read-only for good.
    const bool scrive
        = !evento->text().isEmpty() && evento->key() != Qt::Key_Tab && evento->key() != Qt::Key_Backtab;
    if (trattenuta_
        && (scrive || evento->matches(QKeySequence::Paste) || evento->matches(QKeySequence::Undo)
            || evento->matches(QKeySequence::Redo))) {
        evento->accept();
        return;
    }
    // The keypad's decimal key types the decimal comma whatever the layout says:
    // a point would be read as a group separator.
    if ((evento->modifiers() & Qt::KeypadModifier)
        && (evento->text() == QLatin1String(".") || evento->text() == QLatin1String(","))) {
        QKeyEvent virgola(evento->type(), Qt::Key_Comma, evento->modifiers(), QStringLiteral(","),
            evento->isAutoRepeat(), ushort(evento->count()));
        QLineEdit::keyPressEvent(&virgola);
        evento->setAccepted(virgola.isAccepted());
        return;
    }
    if (!TastoInvio(evento->key())) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    evento->accept();
    if (evento->isAutoRepeat())
        return;
    if (evento_ == Evento::Pressione)
        emit invio();
    else
        premutoQui_ = true;
}

void CasellaRisposta::keyReleaseEvent(QKeyEvent* evento)
{
    if (!TastoInvio(evento->key())) {
        QLineEdit::keyReleaseEvent(evento);
        return;
    }
    evento->accept();
    if (evento->isAutoRepeat() || evento_ != Evento::Rilascio || !premutoQui_)
        return;
    premutoQui_ = false;
    emit invio();
}

void CasellaRisposta::inputMethodEvent(QInputMethodEvent* evento)
{
    if (trattenuta_)
        evento->accept();
    else
        QLineEdit::inputMethodEvent(evento);
}

void CasellaRisposta::changeEvent(QEvent* evento)
{
    QLineEdit::changeEvent(evento);
    // A box closed on its answer waits for the next task with its caret at the
    // start, where emptying it leaves it: a box that reported its caret before its
    // focus would take the focus quietly in Orca, and the new task go unheard.
    if (evento->type() == QEvent::EnabledChange && !isEnabled())
        setCursorPosition(0);
}

void CasellaRisposta::focusOutEvent(QFocusEvent* evento)
{
    // A press whose release lands elsewhere (a message box) must not count later.
    premutoQui_ = false;
    QLineEdit::focusOutEvent(evento);
}

Bottone::Bottone(const QString& didascalia, QWidget* parent)
    : SenzaRidisegno(didascalia, parent)
{
    DichiaraAccessibile<Bottone>({
        [](const QWidget*) { return QAccessible::Button; },
        [](const QWidget*) { return QStringList { QAccessibleActionInterface::pressAction() }; },
        [](QWidget* w, const QString&) { static_cast<Bottone*>(w)->click(); },
    });
    InstallaTastiera();
    setAccessibleName(didascalia);
}

namespace {
// A caption whose every gap is a run of blanks ("k    h   da") is a row of symbols
// that wrapping would break: it stays on one line, each gap narrowed as far as
// needed, by one blank at most. Nothing changes for any other caption.
std::optional<QFont> CarattereSuUnaRiga(const QFont& carattere, const QString& testo, int larghezza)
{
    static const QRegularExpression spaziata(QStringLiteral("\\S {2,}\\S"));
    static const QRegularExpression parole(QStringLiteral("\\S \\S"));
    const QFontMetricsF metrica(carattere);
    const qreal eccesso = metrica.horizontalAdvance(testo) - larghezza;
    if (eccesso <= 0 || !testo.contains(spaziata) || testo.contains(parole))
        return std::nullopt;
    // Word spacing applies once a gap, however many blanks it holds: measure how many gaps take it.
    QFont stretto = carattere;
    stretto.setWordSpacing(-1);
    const qreal spaziature
        = metrica.horizontalAdvance(testo) - QFontMetricsF(stretto).horizontalAdvance(testo);
    if (spaziature <= 0)
        return std::nullopt;
    const qreal riduzione = eccesso / spaziature + 0.05;
    if (riduzione > metrica.horizontalAdvance(QLatin1Char(' ')))
        return std::nullopt;
    stretto.setWordSpacing(-riduzione);
    if (QFontMetricsF(stretto).horizontalAdvance(testo) > larghezza)
        return std::nullopt;
    return stretto;
}
} // namespace

void Bottone::impostaSfondo(quint32 bgr)
{
    impostaColore(ColoreDaBGR(bgr));
}

void Bottone::impostaColore(QColor colore)
{
    if (colore == colore_)
        return;
    colore_ = colore;
    update();
}

void Bottone::paintEvent(QPaintEvent*)
{
    QStylePainter pittore(this);
    QColor testo;
    QRect area = rect();
    if (colore_.isValid()) {
        const bool giu = isDown();
        pittore.fillRect(area, colore_);
        // A raised bevel, sunken while pressed, as thick as the font is large
        // but never heavy on a small button with a large caption.
        const int spessore = std::max(1, std::min(fontMetrics().height() / 12, height() / 30));
        const QColor chiaro = giu ? QColor(0, 0, 0, 150) : QColor(255, 255, 255, 190);
        const QColor scuro = giu ? QColor(255, 255, 255, 120) : QColor(0, 0, 0, 170);
        pittore.fillRect(QRect(0, 0, area.width(), spessore), chiaro);
        pittore.fillRect(QRect(0, 0, spessore, area.height()), chiaro);
        pittore.fillRect(QRect(0, area.height() - spessore, area.width(), spessore), scuro);
        pittore.fillRect(QRect(area.width() - spessore, 0, spessore, area.height()), scuro);
        pittore.setPen(QColor(Qt::black));
        pittore.drawRect(area.adjusted(0, 0, -1, -1));
        // On a colour the caption keeps its contrast when disabled too: a button
        // answered right stays red and disabled, and its caption is the answer.
        testo = ColoreTestoSu(colore_);
        if (hasFocus()) {
            pittore.setPen(QPen(testo, 1, Qt::DotLine));
            pittore.setBrush(Qt::NoBrush);
            pittore.drawRect(area.adjusted(3 * spessore, 3 * spessore, -3 * spessore - 1, -3 * spessore - 1));
        }
        if (giu)
            area.translate(spessore, spessore);
    } else {
        QStyleOptionButton opzione;
        initStyleOption(&opzione);
        opzione.text.clear();
        pittore.drawControl(QStyle::CE_PushButton, opzione);
        testo = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    }
    // Narrow margins, so that captions wrap only where they must.
    area.adjust(2, 1, -2, -1);
    pittore.setPen(testo);
    if (const std::optional<QFont> stretto = CarattereSuUnaRiga(font(), text(), area.width())) {
        pittore.setFont(*stretto);
        pittore.drawText(area, Qt::AlignCenter, text());
        return;
    }
    pittore.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
}

namespace {
// A control by its name, with the hand pointer where it can be pressed.
template <typename Controllo>
Controllo* Nominato(Controllo* controllo, const QString& nome, bool premibile = true)
{
    controllo->setObjectName(nome);
    if (premibile)
        controllo->setCursor(PuntatoreMano());
    return controllo;
}
} // namespace

QLabel* CreaEtichetta(QWidget* parent, const QString& nome, const QString& testo)
{
    return Nominato(new QLabel(testo, parent), nome, false);
}

Bottone* CreaBottone(QWidget* parent, const QString& nome, const QString& didascalia)
{
    return Nominato(new Bottone(didascalia, parent), nome);
}

Bottone* CreaBottoneColorato(QWidget* parent, const QString& nome, const QString& didascalia, quint32 bgr)
{
    Bottone* bottone = CreaBottone(parent, nome, didascalia);
    bottone->impostaSfondo(bgr);
    return bottone;
}

namespace {
// Which action a key gives on a BottoneDoppio, if any.
std::optional<bool> SecondaDaTasto(int tasto)
{
    if (tasto == Qt::Key_Delete || tasto == Qt::Key_Backspace || tasto == Qt::Key_Minus)
        return true;
    if (TastoPremente(tasto) || tasto == Qt::Key_Plus)
        return false;
    return std::nullopt;
}
} // namespace

BottoneDoppio::BottoneDoppio(const QString& didascalia, const QString& secondaAzione, QWidget* parent)
    : QPushButton(didascalia, parent)
    , secondaAzione_(secondaAzione)
{
    DichiaraAccessibile<BottoneDoppio>({
        [](const QWidget*) { return QAccessible::Button; },
        [](const QWidget* w) {
            return QStringList { QAccessibleActionInterface::pressAction(),
                static_cast<const BottoneDoppio*>(w)->secondaAzione() };
        },
        [](QWidget* w, const QString& azione) {
            emit static_cast<BottoneDoppio*>(w)->premuto(azione != QAccessibleActionInterface::pressAction());
        },
    });
    RinnovaAccessibile(this);
    InstallaTastiera();
    setAccessibleName(didascalia);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { emit premuto(false); });
}

void BottoneDoppio::mousePressEvent(QMouseEvent* evento)
{
    evento->accept();
    setDown(true);
    if (evento->button() == Qt::LeftButton && DaDitoOPenna(evento)) {
        // A tap presses when it is lifted; held long enough, it is the second action.
        tenuta_.start(QGuiApplication::styleHints()->mousePressAndHoldInterval(), this);
        return;
    }
    // Any button but the left one gives the second action, as the right one does.
    emit premuto(evento->button() != Qt::LeftButton);
}

void BottoneDoppio::mouseReleaseEvent(QMouseEvent* evento)
{
    evento->accept();
    setDown(false);
    if (tenuta_.isActive()) {
        tenuta_.stop();
        if (isEnabled())
            emit premuto(false);
    }
}

void BottoneDoppio::timerEvent(QTimerEvent* evento)
{
    if (evento->timerId() != tenuta_.timerId()) {
        QPushButton::timerEvent(evento);
        return;
    }
    tenuta_.stop();
    if (isEnabled() && isVisible())
        emit premuto(true);
}

void BottoneDoppio::keyPressEvent(QKeyEvent* evento)
{
    const std::optional<bool> seconda = SecondaDaTasto(evento->key());
    if (!seconda)
        return QPushButton::keyPressEvent(evento);
    evento->accept();
    // Once a press, however long the key is held.
    if (!evento->isAutoRepeat()) {
        setDown(true);
        emit premuto(*seconda);
    }
}

void BottoneDoppio::keyReleaseEvent(QKeyEvent* evento)
{
    if (!SecondaDaTasto(evento->key()))
        return QPushButton::keyReleaseEvent(evento);
    evento->accept();
    if (!evento->isAutoRepeat())
        setDown(false);
}

void CasellaControllo::changeEvent(QEvent* evento)
{
    QCheckBox::changeEvent(evento);
    // The tick grows with the text, which the canvas scales with the screen.
    if (evento->type() == QEvent::FontChange) {
        const int lato = std::max(13, fontMetrics().height() * 3 / 4);
        setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(lato));
    }
}

BottoneFigurato* CreaBottoneFigurato(
    QWidget* parent, const QString& nome, const QString& didascalia, Figura figura)
{
    return Nominato(new BottoneFigurato(didascalia, figura, parent), nome);
}

QCheckBox* CreaCasellaControllo(QWidget* parent, const QString& nome, const QString& didascalia)
{
    return Nominato(new CasellaControllo(didascalia, parent), nome);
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

QLabel* CreaRiquadro(QWidget* parent, const QString& nome, const QString& testo, quint32 bgr)
{
    QLabel* riquadro = CreaEtichetta(parent, nome, testo);
    riquadro->setFrameShape(QFrame::Box);
    riquadro->setAlignment(Qt::AlignCenter);
    ColoraEtichetta(riquadro, ColoreDaBGR(bgr), Qt::black);
    return riquadro;
}
