#include "messaggiqt.h"

#include "controlli.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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
class PulsanteBox : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void mousePressEvent(QMouseEvent* evento) override
    {
        SenzaRidisegnoImmediato(this, [&] { QPushButton::mousePressEvent(evento); });
    }
    void mouseReleaseEvent(QMouseEvent* evento) override
    {
        SenzaRidisegnoImmediato(this, [&] { QPushButton::mouseReleaseEvent(evento); });
    }
};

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
} // namespace

void MessaggiQt::informa(const QString& testo, const QString& titolo, Icona icona)
{
    QMessageBox box(
        IconaQt(icona), titolo, TestoVisibile(testo), QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* ok = AggiungiPulsante(box, QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

bool MessaggiQt::chiedi(const QString& testo, const QString& titolo)
{
    QMessageBox box(QMessageBox::Question, titolo, TestoVisibile(testo), QMessageBox::NoButton,
        QApplication::activeWindow());
    QPushButton* si = AggiungiPulsante(box, QStringLiteral("Sì"), QMessageBox::YesRole);
    QPushButton* no = AggiungiPulsante(box, QStringLiteral("No"), QMessageBox::NoRole);
    box.setDefaultButton(si);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == si;
}
