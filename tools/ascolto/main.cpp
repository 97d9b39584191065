// virgolandia-ascolto: the program's real window opened on one screen with a
// scripted task, for listening to it with a screen reader (see orca.sh here).
// Usage: virgolandia-ascolto SCREEN [I N]...
// Each pair I N is one draw that makes Int(Rnd * N) equal to I, in order; once
// they run out the draws come from the clock.

#include "casuale.h"
#include "messaggiqt.h"
#include "muti.h"
#include "navigatore.h"
#include "principale.h"
#include "programma.h"
#include "risoluzionesistema.h"
#include "stilescalato.h"
#include "suoni.h"

#include <QApplication>
#include <QQueue>

#include <cstdio>

namespace {
class CasualeCopione final : public Casuale {
public:
    double rnd() override { return copione.isEmpty() ? orologio_.rnd() : copione.dequeue(); }
    QQueue<double> copione;

private:
    CasualeOrologio orologio_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication applicazione(argc, argv);
    if (argc < 2 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: virgolandia-ascolto SCREEN [I N]...\n");
        return 2;
    }
    CasualeCopione casuale;
    for (int k = 2; k + 1 < argc; k += 2)
        casuale.copione.enqueue((std::atof(argv[k]) + 0.5) / std::atof(argv[k + 1]));
    MessaggiQt messaggi;
    SuoniMuti suoni;
    Navigatore navigatore([] { QCoreApplication::quit(); });
    RisoluzioneSistema risoluzione;
    Programma programma { StatoProgramma {}, casuale, messaggi, suoni, navigatore, risoluzione };
    PreparaAspetto();
    CollegaSchermi(programma);
    if (!navigatore.vaiA(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "no screen %s\n", argv[1]);
        return 1;
    }
    return applicazione.exec();
}
