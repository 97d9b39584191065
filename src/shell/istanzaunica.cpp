#include "istanzaunica.h"

#include <QDir>
#include <QStandardPaths>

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
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (cartella.isEmpty())
        cartella = QDir::tempPath();
    return cartella + QStringLiteral("/virgolandia.lock");
}
