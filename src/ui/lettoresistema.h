#pragma once

#include "suoni.h"

#include <QString>

#include <memory>

// The platform's player of the five sound files: Windows plays them itself;
// elsewhere Qt Multimedia, in a module of its own loaded at the first sound.
// Null when there is none: the program is then silent.
std::unique_ptr<LettoreSuoni> CreaLettoreSistema(const QString& cartellaSuoni, const QString& cartellaModulo);
// The module's file name in its folder, or empty where there is no module.
QString NomeModuloSuoni();
