#include "annuncio.h"

#include "accessibile.h"
#include "schermata.h"

#include <QAccessible>
#include <QPointer>
#include <QTimer>

namespace {
// A line only assistive technology reads: it draws nothing and takes no input.
// Qt 6.4 sends no announcement of its own to AT-SPI, and its name-change events
// carry no text that Orca can speak; a notification coming into view is what
// Orca speaks wherever the focus is, and a status bar what it reads on demand.
class RigaLettore final : public QWidget {
    Q_OBJECT
public:
    RigaLettore(QWidget* schermo, const char* nome, QAccessible::Role ruolo)
        : QWidget(schermo)
        , ruolo_(ruolo)
    {
        DichiaraAccessibile<RigaLettore>({
            .ruolo = [](const QWidget* riga) { return static_cast<const RigaLettore*>(riga)->ruolo(); },
            .nome = [](const QWidget* riga) { return static_cast<const RigaLettore*>(riga)->testo(); },
        });
        setObjectName(QLatin1String(nome));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // No size: coming into view and going paints nothing.
        setGeometry(0, 0, 0, 0);
        // A notification comes into view only to be heard; a status bar is always there.
        setVisible(ruolo != QAccessible::Notification);
    }

    QAccessible::Role ruolo() const { return ruolo_; }
    const QString& testo() const { return testo_; }

    void scrivi(const QString& testo)
    {
        if (testo == testo_)
            return;
        testo_ = testo;
        QAccessibleEvent evento(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&evento);
    }

    void aggiungi(const QString& testo)
    {
        inAttesa_ << testo;
        if (inAttesa_.size() == 1)
            QTimer::singleShot(0, this, &RigaLettore::pubblica);
    }

private:
    void pubblica()
    {
        const QStringList testi = std::exchange(inAttesa_, {});
        if (testi.isEmpty())
            return;
        // Out of view and back: Qt tells the coming into view, which is what is spoken.
        hide();
        scrivi(testi.join(QStringLiteral(". ")));
        show();
    }

    QAccessible::Role ruolo_;
    QString testo_;
    QStringList inAttesa_;
};

constexpr const char* NomeAnnuncio = "virgolandiaAnnuncio";
constexpr const char* NomeStato = "virgolandiaStato";

QWidget* SchermoDi(const QWidget* dove)
{
    for (QWidget* w = const_cast<QWidget*>(dove); w; w = w->parentWidget()) {
        if (qobject_cast<Schermata*>(w) || w->isWindow())
            return w;
    }
    return nullptr;
}

RigaLettore* TrovaRiga(const QWidget* dove, const char* nome)
{
    const QWidget* schermo = dove ? SchermoDi(dove) : nullptr;
    return schermo ? schermo->findChild<RigaLettore*>(QLatin1String(nome), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

RigaLettore* Riga(QWidget* dove, const char* nome, QAccessible::Role ruolo)
{
    if (RigaLettore* riga = TrovaRiga(dove, nome))
        return riga;
    QWidget* schermo = dove ? SchermoDi(dove) : nullptr;
    if (!schermo)
        return nullptr;
    auto* riga = new RigaLettore(schermo, nome, ruolo);
    RinnovaAccessibile(riga);
    return riga;
}
} // namespace

void Annuncia(QWidget* dove, const QString& testo)
{
    if (testo.isEmpty())
        return;
    if (RigaLettore* riga = Riga(dove, NomeAnnuncio, QAccessible::Notification))
        riga->aggiungi(testo);
}

void ScriviStato(QWidget* dove, const QString& testo)
{
    if (RigaLettore* riga = Riga(dove, NomeStato, QAccessible::StatusBar))
        riga->scrivi(testo);
}

void DescriviCompito(QWidget* controllo, const QString& compito)
{
    if (!controllo || controllo->accessibleDescription() == compito)
        return;
    controllo->setAccessibleDescription(compito);
    // Orca speaks no description change that Qt 6.4 sends: the text travels apart.
    if (controllo->hasFocus())
        Annuncia(controllo, compito);
}

QString TastiPezzo(const QString& pezzo)
{
    const bool femminile = pezzo.startsWith(QStringLiteral("la "));
    return QStringLiteral("Spazio o Invio prende %1, Tab porta alle caselle, Spazio o Invio %2 posa.")
        .arg(pezzo, femminile ? QStringLiteral("la") : QStringLiteral("lo"));
}

QString UltimoAnnuncio(const QWidget* dove)
{
    const RigaLettore* riga = TrovaRiga(dove, NomeAnnuncio);
    return riga ? riga->testo() : QString();
}

QString TestoStato(const QWidget* dove)
{
    const RigaLettore* riga = TrovaRiga(dove, NomeStato);
    return riga ? riga->testo() : QString();
}

#include "annuncio.moc"
