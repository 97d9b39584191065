/*
 * Brings mouse, key and assistive presses on a label together in one signal, premuta, and turns a
 * drop asked for through accessibility into rilasciata. The accessible role and actions are worked
 * out from the label's present state, so they follow later calls to impostaCliccabile and
 * accettaRilasci. CaselleAperte gathers the labels that CasellaAperta accepts.
 */
#include "etichetta.h"

#include "accessibile.h"
#include "tastiera.h"

#include <QKeyEvent>
#include <QMouseEvent>

Etichetta::Etichetta(const QString& testo, QWidget* parent)
    : QLabel(testo, parent)
{
    DichiaraAccessibile<Etichetta>({
        [](const QWidget* w) {
            return static_cast<const Etichetta*>(w)->cliccabile() ? QAccessible::Button
                                                                  : QAccessible::StaticText;
        },
        [](const QWidget* w) {
            QStringList azioni;
            if (static_cast<const Etichetta*>(w)->cliccabile())
                azioni << QAccessibleActionInterface::pressAction();
            if (w->acceptDrops())
                azioni << AzionePosa;
            return azioni;
        },
        [](QWidget* w, const QString& azione) {
            auto* etichetta = static_cast<Etichetta*>(w);
            // Whatever is not AzionePosa counts as a press, so a further action added to the list
            // above needs its own branch here.
            if (azione == AzionePosa)
                etichetta->posa();
            else
                emit etichetta->premuta();
        },
    });
}

bool Etichetta::posa()
{
    const std::optional<Trascinato> pezzo = Mano::unica().posa(this);
    if (!pezzo)
        return false;
    emit rilasciata(*pezzo);
    return true;
}

void Etichetta::impostaCliccabile(bool cliccabile)
{
    cliccabile_ = cliccabile;
    setFocusPolicy(cliccabile ? Qt::StrongFocus : Qt::NoFocus);
}

void Etichetta::mousePressEvent(QMouseEvent* evento)
{
    QLabel::mousePressEvent(evento);
    // cliccabile_ is not asked here: it governs focus, keys and the accessible role, while a left
    // press is signalled from a label that is not clickable too.
    if (evento->button() == Qt::LeftButton)
        emit premuta();
}

void Etichetta::keyPressEvent(QKeyEvent* evento)
{
    if (!cliccabile_ || !TastoPremente(evento->key())) {
        QLabel::keyPressEvent(evento);
        return;
    }
    // The left button's road, once a press however long the key is held.
    evento->accept();
    if (PressioneDiPremuta(evento))
        emit premuta();
}

QList<QWidget*> CaselleAperte(const QWidget* finestra)
{
    QList<QWidget*> caselle;
    for (Etichetta* casella : finestra->findChildren<Etichetta*>()) {
        if (CasellaAperta(casella))
            caselle << casella;
    }
    return caselle;
}
