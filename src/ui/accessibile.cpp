/*
 * Answers assistive technology for the widget classes that were declared. Dichiara() stores a set
 * of functions under the class name; Qt later calls Fabbrica() with a name and an object, and the
 * ControlloAccessibile it returns calls those functions at each question. A class that was not
 * declared gets null, which leaves the control to Qt's own interfaces.
 */
#include "accessibile.h"

#include "mano.h"
#include "ordinelettura.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QHash>
#include <QMenu>
#include <QWidget>

namespace {
// Created at first use, so a declaration works however early it is made.
QHash<QString, Accessibilita>& Dichiarazioni()
{
    static QHash<QString, Accessibilita> dichiarazioni;
    return dichiarazioni;
}

// Holds a copy of the declaration: declaring the class again does not alter interfaces already
// made.
class ControlloAccessibile final : public QAccessibleWidget {
public:
    ControlloAccessibile(QWidget* controllo, const Accessibilita& accessibilita)
        : QAccessibleWidget(controllo, accessibilita.ruolo(controllo))
        , a_(accessibilita)
    {
    }

    QAccessible::Role role() const override { return a_.ruolo(widget()); }

    // A declared name is returned as it is. Otherwise Qt's name is used, then the caption if that
    // is empty, trimmed so that " 7" is read as "7".
    QString text(QAccessible::Text tipo) const override
    {
        if (tipo == QAccessible::Name && a_.nome)
            return a_.nome(widget());
        QString testo = QAccessibleWidget::text(tipo);
        // Digits are shown after a blank; the blank is not read.
        if (tipo == QAccessible::Name)
            testo = (testo.isEmpty() ? DidascaliaDi(widget()) : testo).trimmed();
        return testo;
    }

    QStringList actionNames() const override
    {
        // With no actions declared, Qt's own.
        QStringList azioni = a_.azioni ? a_.azioni(widget()) : QAccessibleWidget::actionNames();
        // A piece is taken, not pressed.
        if (Trascinabile(widget())) {
            azioni.removeAll(pressAction());
            azioni << AzionePrendi;
        }
        return azioni;
    }

    // Checking against actionNames() also refuses the press on a draggable control, where it is
    // not offered. "Prendi" is tested before the declared function, which therefore never has to
    // handle it.
    void doAction(const QString& azione) override
    {
        QWidget* controllo = widget();
        // A message box on view blocks the screen behind it, for a screen reader as for the mouse.
        if (!controllo->isEnabled() || !actionNames().contains(azione) || BloccataDaModale(controllo))
            return;
        if (azione == AzionePrendi)
            Mano::unica().prendi(controllo);
        else if (a_.esegui)
            a_.esegui(controllo, azione);
        else
            QAccessibleWidget::doAction(azione);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // childCount(), child() and indexOfChild() must all work from figli(), or an index from one
    // would name another control in the next. The list is rebuilt at each call, so an index holds
    // only while the children stay the same.
    int childCount() const override
    {
        return a_.figliInOrdine ? int(figli().size()) : QAccessibleWidget::childCount();
    }

    QAccessibleInterface* child(int indice) const override
    {
        if (!a_.figliInOrdine)
            return QAccessibleWidget::child(indice);
        const QList<QWidget*> lista = figli();
        return indice >= 0 && indice < lista.size() ? QAccessible::queryAccessibleInterface(lista[indice])
                                                    : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* figlio) const override
    {
        if (!a_.figliInOrdine)
            return QAccessibleWidget::indexOfChild(figlio);
        return figlio ? int(figli().indexOf(qobject_cast<QWidget*>(figlio->object()))) : -1;
    }

private:
    // isHidden() tells whether the child itself is hidden, so children of a screen that is merely
    // out of view still count as visible here.
    QList<QWidget*> figli() const
    {
        QList<QWidget*> visibili;
        QList<QWidget*> nascosti;
        for (QObject* oggetto : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(oggetto);
            // As Qt's own list: no windows, focus frames or menus.
            if (w && !w->isWindow() && !qobject_cast<QFocusFrame*>(w) && !qobject_cast<QMenu*>(w))
                (w->isHidden() ? nascosti : visibili) << w;
        }
        // What is hidden is not read; it keeps its place after the rest.
        return OrdineLettura(visibili, widget()) + nascosti;
    }

    Accessibilita a_;
};

// Qt asks for the object's own class first and then its base classes, so a subclass without a
// declaration uses its parent's.
QAccessibleInterface* Fabbrica(const QString& classe, QObject* oggetto)
{
    const auto dichiarazione = Dichiarazioni().constFind(classe);
    auto* controllo = qobject_cast<QWidget*>(oggetto);
    if (dichiarazione == Dichiarazioni().constEnd() || !controllo)
        return nullptr;
    return new ControlloAccessibile(controllo, *dichiarazione);
}
} // namespace

// The factory is installed while the table is still empty, hence once; the test must stay before
// the insertion. A second declaration of a class replaces the first.
void Dichiara(const QMetaObject& classe, const Accessibilita& accessibilita)
{
    Q_ASSERT(accessibilita.ruolo);
    if (Dichiarazioni().isEmpty())
        QAccessible::installFactory(Fabbrica);
    Dichiarazioni().insert(QString::fromLatin1(classe.className()), accessibilita);
}

// Call it once the control is fully built: during a base constructor Qt sees only the base class
// and would pick the wrong interface again. After the deletion the next question goes through the
// factory.
void RinnovaAccessibile(QWidget* controllo)
{
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(controllo);
    if (interfaccia && !dynamic_cast<ControlloAccessibile*>(interfaccia))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(interfaccia));
}
