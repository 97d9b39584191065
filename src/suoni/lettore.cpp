#include "suoni.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <array>
#include <memory>

namespace {
constexpr std::array<const char*, 5> NomiFile = { "si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav" };

// One effect a file, made at its first use and kept; never waited on, since on a
// machine without a sound card an effect may never stop "playing".
class LettoreQt final : public LettoreSuoni {
public:
    explicit LettoreQt(QString cartella)
        : cartella_(std::move(cartella))
    {
    }

    bool suona(std::size_t indice) override
    {
        if (indice >= NomiFile.size())
            return false;
        const QString percorso = cartella_ + QLatin1Char('/') + QLatin1String(NomiFile[indice]);
        // A missing file is no error: the exercise goes on in silence.
        if (!QFileInfo(percorso).isFile())
            return false;
        // A new sound replaces one still playing.
        for (auto& effetto : effetti_) {
            if (effetto && effetto->isPlaying())
                effetto->stop();
        }
        auto& effetto = effetti_[indice];
        if (!effetto) {
            effetto = std::make_unique<QSoundEffect>();
            effetto->setSource(QUrl::fromLocalFile(percorso));
        }
        effetto->play();
        return true;
    }

private:
    QString cartella_;
    std::array<std::unique_ptr<QSoundEffect>, 5> effetti_;
};
} // namespace

extern "C" Q_DECL_EXPORT LettoreSuoni* VirgolandiaNuovoLettore(const QString& cartella)
{
    return new LettoreQt(cartella);
}
