#include "istanzaunica.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

struct IstanzaUnica::Blocco {
    explicit Blocco(const QString& percorso)
        : file(percorso)
    {
        // Never stale by age: a copy left running for days still holds its lock.
        file.setStaleLockTime(0);
    }
    QLockFile file;
};

IstanzaUnica::IstanzaUnica(const QString& nome)
    : blocco_(std::make_unique<Blocco>(nome))
{
}

IstanzaUnica::~IstanzaUnica() = default;

bool IstanzaUnica::acquisisci()
{
    return blocco_->file.isLocked() || blocco_->file.tryLock(0);
}

QString IstanzaUnica::NomePredefinito()
{
    // One copy a user: the user's runtime folder, or a name of the user's own in
    // the shared temporary folder where the session has none.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
            + QStringLiteral("/virgolandia.lock");
    return QDir::tempPath() + QStringLiteral("/virgolandia-%1.lock").arg(getuid());
}
