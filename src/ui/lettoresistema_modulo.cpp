/*
 * Gets the sound player from a library loaded at run time, calling one exported function and
 * handing ownership to the caller.
 */
#include "lettoresistema.h"

#include <QLibrary>

namespace {
using Costruttore = LettoreSuoni* (*)(const QString& cartella);
} // namespace

std::unique_ptr<LettoreSuoni> CreaLettoreSistema(const QString& cartellaSuoni, const QString& cartellaModulo)
{
    // The module stays loaded for the rest of the run.
    QLibrary modulo(cartellaModulo + QStringLiteral("/virgolandia-suoni"));
    // resolve() loads the library itself, and gives null when the load or the symbol fails.
    if (auto crea = reinterpret_cast<Costruttore>(modulo.resolve("VirgolandiaNuovoLettore")))
        return std::unique_ptr<LettoreSuoni>(crea(cartellaSuoni));
    return nullptr;
}

QString NomeModuloSuoni()
{
    return QStringLiteral("virgolandia-suoni.so");
}
