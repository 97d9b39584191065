#pragma once

#include <QAccessible>
#include <QStringList>

class QWidget;

// The program's one accessibility factory. A kind of control declares here its
// role and its actions, read each time assistive technology asks; the factory
// adds the hand's "Prendi" to any control that can be dragged (in place of its
// press), and blocks every action while a message box is on view.
struct Accessibilita {
    QAccessible::Role (*ruolo)(const QWidget* controllo) = nullptr;
    QStringList (*azioni)(const QWidget* controllo) = nullptr;
    void (*esegui)(QWidget* controllo, const QString& azione) = nullptr;
    // Its children are read in reading order, whatever order they were made in.
    bool figliInOrdine = false;
    // A name kept by the control itself, in place of its accessible name.
    QString (*nome)(const QWidget* controllo) = nullptr;
};

void Dichiara(const QMetaObject& classe, const Accessibilita& accessibilita);

// Declares a class once, from its constructor: Qt asks for an interface no
// earlier than a control is made.
template <typename Classe> void DichiaraAccessibile(const Accessibilita& accessibilita)
{
    static const bool dichiarata = (Dichiara(Classe::staticMetaObject, accessibilita), true);
    Q_UNUSED(dichiarata);
}

// Qt keeps the first interface it makes for a control, which it may have made
// while the control was still being built as a plain Qt one: that one goes.
void RinnovaAccessibile(QWidget* controllo);
