#include "lettoresistema.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <array>

namespace {
constexpr std::array<const wchar_t*, 5> NomiFile = { L"si1.wav", L"si2.wav", L"si3.wav", L"si4.wav", L"no.wav" };

// Windows's own player: asynchronous, so the answer never waits for its sound,
// and a new sound cuts the one still playing.
class LettoreWindows final : public LettoreSuoni {
public:
    explicit LettoreWindows(const QString& cartella)
        : cartella_(QDir::toNativeSeparators(cartella).toStdWString())
    {
    }

    bool suona(std::size_t indice) override
    {
        if (indice >= NomiFile.size())
            return false;
        const std::wstring percorso = cartella_ + L'\\' + NomiFile[indice];
        // A missing file is no error: without SND_NODEFAULT Windows would play
        // its own default sound instead.
        if (!QFileInfo(QString::fromStdWString(percorso)).isFile())
            return false;
        // The wide form: a folder such as "C:\Users\Niccolò" has letters the
        // ANSI form would lose.
        return sndPlaySoundW(percorso.c_str(), SND_ASYNC | SND_NODEFAULT) != FALSE;
    }

private:
    std::wstring cartella_;
};
} // namespace

std::unique_ptr<LettoreSuoni> CreaLettoreSistema(const QString& cartellaSuoni, const QString&)
{
    return std::make_unique<LettoreWindows>(cartellaSuoni);
}

QString NomeModuloSuoni()
{
    return {};
}
