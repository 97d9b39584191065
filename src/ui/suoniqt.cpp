#include "suoniqt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace {
constexpr std::array<const char*, 5> NomiFile = {"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"};
constexpr std::size_t IndiceErrato = 4;
} // namespace

SuoniQt::SuoniQt(QString cartella) : cartella_(std::move(cartella)) {}

SuoniQt::~SuoniQt() = default;

QString SuoniQt::CartellaPredefinita()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/suoni");
}

void SuoniQt::esatto(int quale)
{
    if (quale >= 1 && quale <= 4)
        suona(std::size_t(quale - 1));
}

void SuoniQt::errato()
{
    suona(IndiceErrato);
}

bool SuoniQt::suona(std::size_t indice)
{
    if (indice >= NomiFile.size())
        return false;
    const QString percorso = cartella_ + QLatin1Char('/') + QLatin1String(NomiFile[indice]);
    // A missing file is no error: the exercise simply goes on in silence.
    if (!QFileInfo(percorso).isFile())
        return false;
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
