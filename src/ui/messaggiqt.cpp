#include "messaggiqt.h"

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
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

bool MessaggiQt::chiedi(const QString& testo, const QString& titolo)
{
    QMessageBox box(QMessageBox::Question, titolo, TestoVisibile(testo), QMessageBox::NoButton,
        QApplication::activeWindow());
    QPushButton* si = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    box.setDefaultButton(si);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == si;
}
