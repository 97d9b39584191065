#include "suoniqt.h"

#include "percorsi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {
using Costruttore = LettoreSuoni* (*)(const QString& cartella);
} // namespace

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
    return QDir::cleanPath(cartellaProgramma + QLatin1Char('/') + QLatin1String(Percorsi::DatiInstallati)
        + QStringLiteral("/suoni"));
}

QString SuoniQt::CartellaModulo(const QString& cartellaProgramma)
{
    if (QFileInfo::exists(cartellaProgramma + QStringLiteral("/virgolandia-suoni.so")))
        return cartellaProgramma;
    return QDir::cleanPath(cartellaProgramma + QLatin1Char('/') + QLatin1String(Percorsi::ModuliInstallati));
}

bool SuoniQt::suona(std::size_t indice)
{
    if (!provato_) {
        provato_ = true;
        // The module stays loaded for the rest of the run; without it the program is silent.
        QLibrary modulo(cartellaModulo_ + QStringLiteral("/virgolandia-suoni"));
        if (auto crea = reinterpret_cast<Costruttore>(modulo.resolve("VirgolandiaNuovoLettore")))
            lettore_.reset(crea(cartellaSuoni_));
    }
    return lettore_ && lettore_->suona(indice);
}
