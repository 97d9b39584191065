#include "istanzaunica.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

IstanzaUnica::IstanzaUnica(const QString& percorso)
    : blocco_(percorso)
{
    // Never stale by age: a copy left running for days still holds its lock.
    blocco_.setStaleLockTime(0);
}

bool IstanzaUnica::acquisisci()
{
    return blocco_.isLocked() || blocco_.tryLock(0);
}

QString IstanzaUnica::PercorsoPredefinito()
{
    // One copy a user: the user's runtime folder, or a name of the user's own in
    // the shared temporary folder where the session has none.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
            + QStringLiteral("/virgolandia.lock");
    return QDir::tempPath() + QStringLiteral("/virgolandia-%1.lock").arg(getuid());
}
