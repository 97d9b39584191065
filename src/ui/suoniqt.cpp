#include "suoniqt.h"

#include <QCoreApplication>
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
