#include "istanzaunica.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// An advisory lock on the file, held while its descriptor is open: the system
// lets it go with the process, however the process ends. Unlike QLockFile it
// never waits for the disk (QLockFile syncs the file it writes, 2 to 25 ms
// before the first frame when the folder is not in memory).
struct IstanzaUnica::Blocco {
    explicit Blocco(const QString& percorso)
        : percorso(percorso)
    {
    }
    ~Blocco()
    {
        if (fd < 0)
            return;
        // Removed while still held, so that no other copy takes the file being removed.
        QFile::remove(percorso);
        ::close(fd);
    }

    bool prendi()
    {
        const QByteArray nome = QFile::encodeName(percorso);
        // A copy ending now may remove the file between our open and our lock:
        // the lock counts only on the file still at the path.
        for (int tentativo = 0; tentativo < 3; ++tentativo) {
            const int aperto = ::open(nome.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (aperto < 0)
                return false;
            if (::flock(aperto, LOCK_EX | LOCK_NB) != 0) {
                ::close(aperto);
                return false;
            }
            struct stat delFile {};
            struct stat delPercorso {};
            if (::fstat(aperto, &delFile) == 0 && ::stat(nome.constData(), &delPercorso) == 0
                && delFile.st_dev == delPercorso.st_dev && delFile.st_ino == delPercorso.st_ino) {
                fd = aperto;
                // Who holds it, for a person looking; nothing reads it back.
                const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
                if (::ftruncate(fd, 0) == 0) {
                    [[maybe_unused]] const ssize_t scritti = ::write(fd, pid.constData(), size_t(pid.size()));
                }
                return true;
            }
            ::close(aperto);
        }
        return false;
    }

    QString percorso;
    int fd = -1;
};

IstanzaUnica::IstanzaUnica(const QString& nome)
    : blocco_(std::make_unique<Blocco>(nome))
{
}

IstanzaUnica::~IstanzaUnica() = default;

bool IstanzaUnica::acquisisci()
{
    return blocco_->fd >= 0 || blocco_->prendi();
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
