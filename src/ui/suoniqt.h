#pragma once

#include "suoni.h"

#include <QString>

#include <array>
#include <memory>

class QSoundEffect;

// Plays the five files of the "suoni" folder beside the program. The players are
// made at the first sound, not at start-up, and kept for the whole run.
class SuoniQt final : public Suoni {
public:
    explicit SuoniQt(QString cartella);
    ~SuoniQt() override;
    void esatto(int quale) override;
    void errato() override;

    static QString CartellaPredefinita();

    // Plays file 0 to 4 (si1 to si4, no); false when it is missing and was skipped.
    bool suona(std::size_t indice);

private:
    QString cartella_;
    std::array<std::unique_ptr<QSoundEffect>, 5> effetti_;
};
