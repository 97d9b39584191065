/*
 * Turns a sound's index into playback by handing it to a system player built from two folders
 * fixed at construction, which the static functions can work out from the program's own folder.
 */
#include "suoniqt.h"

#include "lettoresistema.h"
#include "percorsi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

SuoniQt::SuoniQt(QString cartellaSuoni, QString cartellaModulo)
    : cartellaSuoni_(std::move(cartellaSuoni))
    , cartellaModulo_(std::move(cartellaModulo))
{
}

SuoniQt::~SuoniQt() = default;

QString SuoniQt::CartellaProgramma()
{
    return QCoreApplication::applicationDirPath();
}

QString SuoniQt::CartellaSuoni(const QString& cartellaProgramma)
{
    const QString accanto = cartellaProgramma + QStringLiteral("/suoni");
    if (QFileInfo(accanto).isDir())
        return accanto;
    // Returned without checking that it exists; cleanPath resolves any ".." steps textually.
    return QDir::cleanPath(cartellaProgramma + QLatin1Char('/') + QLatin1String(Percorsi::DatiInstallati)
        + QStringLiteral("/suoni"));
}

QString SuoniQt::CartellaModulo(const QString& cartellaProgramma)
{
    const QString modulo = NomeModuloSuoni();
    // An empty name means there is no module to look for, so the program's folder will do.
    if (modulo.isEmpty() || QFileInfo::exists(cartellaProgramma + QLatin1Char('/') + modulo))
        return cartellaProgramma;
    return QDir::cleanPath(cartellaProgramma + QLatin1Char('/') + QLatin1String(Percorsi::ModuliInstallati));
}

bool SuoniQt::suona(std::size_t indice)
{
    // Marked before the attempt, so a failed creation is not repeated at each sound: later calls
    // just return false.
    if (!provato_) {
        provato_ = true;
        // Without a player the program is silent.
        lettore_ = CreaLettoreSistema(cartellaSuoni_, cartellaModulo_);
    }
    return lettore_ && lettore_->suona(indice);
}
