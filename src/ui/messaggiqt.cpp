#include "messaggiqt.h"

#include "controlli.h"
#include "fuoco.h"
#include "stilescalato.h"
#include "tela.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {
QMessageBox::Icon IconaQt(Icona icona)
{
    switch (icona) {
    case Icona::Informazione:
        return QMessageBox::Information;
    case Icona::Domanda:
        return QMessageBox::Question;
    case Icona::Errore:
        return QMessageBox::Critical;
    case Icona::Nessuna:
        break;
    }
    return QMessageBox::NoIcon;
}

// A box's button whose pressed look waits for the frame of what the click does
// (the box closing, a new screen), as the program's own buttons do.
using PulsanteBox = SenzaRidisegno<QPushButton>;

QPushButton* AggiungiPulsante(QMessageBox& box, const QString& testo, QMessageBox::ButtonRole ruolo)
{
    auto* pulsante = new PulsanteBox(testo);
    box.addButton(pulsante, ruolo);
    return pulsante;
}

// Our texts break lines the Windows way; a label wants only the line feed.
QString TestoVisibile(QString testo)
{
    return testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
// The box grows with the screens it stands over, as the canvas does: text,
// icon, buttons and margins. At the design scale it is Qt's own box.
void AdattaAllaScala(QMessageBox& box)
{
    const QWidget* finestra = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    const QScreen* schermo = QGuiApplication::primaryScreen();
    const QSize area = finestra ? finestra->size() : (schermo ? schermo->size() : QSize());
    const double scala = Tela::scalaPer(area);
    if (!StileScalato::per(scala))
        return;
    box.setFont(CarattereInScala(box.font(), scala));
    // The style change makes the box fetch its icon again, at the scaled size.
    ApplicaStileScalato(&box, scala);
    // The gap between the icon and the text is the box's own, not the style's.
    if (QLayout* griglia = box.layout()) {
        for (int i = 0; i < griglia->count(); ++i) {
            if (QSpacerItem* spazio = griglia->itemAt(i)->spacerItem()) {
                const QSize misura = spazio->sizeHint();
                spazio->changeSize(
                    qRound(misura.width() * scala), misura.height(), QSizePolicy::Fixed, QSizePolicy::Fixed);
            }
        }
        griglia->invalidate();
    }
    // Qt wraps a box's text past a width that does not grow with the text, so
    // the lines stay as they are at the design size.
    for (QLabel* etichetta : box.findChildren<QLabel*>()) {
        if (!etichetta->text().isEmpty())
            etichetta->setMinimumWidth(std::min(etichetta->sizeHint().width(), area.width() / 2));
    }
}
// Shows the box until it is answered. The window under it gets the keyboard
// back at once when it closes: with no window manager nothing gives it back,
// and with one it comes a moment later, so the screen the answer leads to
// would show its focus a frame late. The keys go back to the control that had
// them, never to the menu bar the box may have been asked from.
void Mostra(QMessageBox& box)
{
    AdattaAllaScala(box);
    const QPointer<QWidget> sotto(box.parentWidget() ? box.parentWidget()->window() : nullptr);
    box.exec();
    if (!sotto || !sotto->isVisible())
        return;
    if (QApplication::activeWindow() != sotto) {
        QApplication::setActiveWindow(sotto);
        sotto->activateWindow();
    }
    RestituisciFuoco(sotto);
}
} // namespace

void MessaggiQt::informa(const QString& testo, const QString& titolo, Icona icona)
{
    QMessageBox box(
        IconaQt(icona), titolo, TestoVisibile(testo), QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* ok = AggiungiPulsante(box, QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    Mostra(box);
}

bool MessaggiQt::chiedi(const QString& testo, const QString& titolo)
{
    QMessageBox box(QMessageBox::Question, titolo, TestoVisibile(testo), QMessageBox::NoButton,
        QApplication::activeWindow());
    QPushButton* si = AggiungiPulsante(box, QStringLiteral("Sì"), QMessageBox::YesRole);
    QPushButton* no = AggiungiPulsante(box, QStringLiteral("No"), QMessageBox::NoRole);
    box.setDefaultButton(si);
    box.setEscapeButton(no);
    Mostra(box);
    return box.clickedButton() == si;
}
