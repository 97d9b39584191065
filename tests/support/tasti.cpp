/*
 * Plays a scripted task on a screen with simulated key presses and returns the first failure as
 * text, or std::nullopt when the step went through. A step is split at its "=" or ">", each
 * control it names is waited for and reached with Tab, and only then gets its key. The focus is
 * read again from QApplication before each key, because the key before may have moved it.
 */
#include "tasti.h"

#include "schermata.h"
#include "trascina.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

QWidget* Fuoco()
{
    return QApplication::focusWidget();
}

QString NomeDelFuoco()
{
    const QWidget* fuoco = Fuoco();
    return fuoco ? fuoco->objectName() : QStringLiteral("(none)");
}

QWidget* Destinatario()
{
    return Fuoco() ? Fuoco() : QApplication::activeWindow();
}

bool Premi(int tasto, Qt::KeyboardModifiers modificatori)
{
    QWidget* bersaglio = Destinatario();
    if (!bersaglio) {
        qWarning("no window has the keyboard");
        return false;
    }
    if (tasto == Qt::Key_Backtab)
        modificatori |= Qt::ShiftModifier;
    QTest::keyClick(bersaglio, Qt::Key(tasto), modificatori);
    return true;
}

bool TabFino(const QWidget* controllo, int massimo)
{
    // The focus is tested before each Tab, so a control that already has it costs no key.
    for (int i = 0; i < massimo && Fuoco() != controllo; ++i) {
        if (!Premi(Qt::Key_Tab))
            return false;
    }
    if (Fuoco() != controllo)
        qWarning() << "focus on" << Fuoco() << "not on" << controllo;
    return Fuoco() == controllo;
}

namespace {
// The wait comes before the Tabs because Tab skips a disabled control.
std::optional<QString> Raggiungi(const QWidget* schermo, const QString& nome)
{
    auto* controllo = schermo->findChild<QWidget*>(nome);
    if (!controllo)
        return QStringLiteral("no control %1").arg(nome);
    // Some screens take an answer only once their picture is complete.
    const auto* schermata = qobject_cast<const Schermata*>(schermo);
    if (!QTest::qWaitFor(
            [controllo, schermata] {
                return controllo->isEnabled() && !(schermata && schermata->inCostruzione());
            },
            10000))
        return QStringLiteral("%1 never opens").arg(nome);
    if (!TabFino(controllo))
        return QStringLiteral("Tab never reaches %1").arg(nome);
    return std::nullopt;
}

std::optional<QString> PremiSu(const QWidget* schermo, const QString& nome, Qt::Key tasto = Qt::Key_Space)
{
    if (auto e = Raggiungi(schermo, nome))
        return e;
    Premi(tasto);
    return std::nullopt;
}
} // namespace

std::optional<QString> EseguiPasso(const QWidget* schermo, const QString& passo)
{
    // Only the first "=" splits: "Nome=a=b" types "a=b" into Nome. A step that starts with "=" is
    // taken as a plain name.
    if (const qsizetype uguale = passo.indexOf(QLatin1Char('=')); uguale > 0) {
        if (auto e = Raggiungi(schermo, passo.left(uguale)))
            return e;
        QTest::keyClicks(Fuoco(), passo.mid(uguale + 1));
        Premi(Qt::Key_Return);
        return std::nullopt;
    }
    if (const qsizetype freccia = passo.indexOf(QLatin1Char('>')); freccia > 0) {
        if (auto e = PremiSu(schermo, passo.left(freccia)))
            return e;
        // The hand must hold a piece after Space and be empty after Enter; otherwise a key that
        // did nothing would pass for a move.
        if (!Mano::unica().pezzo())
            return QStringLiteral("Space does not take %1").arg(passo.left(freccia));
        if (auto e = PremiSu(schermo, passo.mid(freccia + 1), Qt::Key_Return))
            return e;
        if (Mano::unica().pezzo())
            return QStringLiteral("Enter does not put down on %1").arg(passo.mid(freccia + 1));
        return std::nullopt;
    }
    return PremiSu(schermo, passo);
}
