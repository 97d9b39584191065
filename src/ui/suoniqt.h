#pragma once

#include "suoni.h"

#include <QString>

#include <memory>

// Plays the files of the "suoni" folder beside the program. The player is made
// at the first sound: on Linux it lives in a module of its own, since the
// multimedia libraries cost start-up time and memory that a pupil who never
// answers would never need; Windows plays the files itself.
class SuoniQt final : public LettoreSuoni {
public:
    explicit SuoniQt(QString cartellaSuoni, QString cartellaModulo = CartellaProgramma());
    ~SuoniQt() override;
    bool suona(std::size_t indice) override;

    static QString CartellaProgramma();
    // The "suoni" folder and the module's folder: beside the program (as in the
    // build tree), else where an installation puts them, seen from the program.
    static QString CartellaSuoni(const QString& cartellaProgramma = CartellaProgramma());
    static QString CartellaModulo(const QString& cartellaProgramma = CartellaProgramma());

private:
    QString cartellaSuoni_;
    QString cartellaModulo_;
    bool provato_ = false;
    std::unique_ptr<LettoreSuoni> lettore_;
};
