// The program's start-up as src/app/main.cpp does it, up to the first frame of
// the start screen. Only the lock file differs: it lives in the temporary folder,
// per process, so a copy of the program running beside the benchmark is no obstacle.

#include "sonda.h"

#include "catalogo.h"
#include "principale.h"

#include <QDir>

int main(int argc, char* argv[])
{
    Banco::TempiAvvio tempi;
    tempi.ingresso = Banco::AdessoNs();
    tempi.origine = Banco::Origine(argc, argv, tempi.ingresso);

    QApplication applicazione(argc, argv);
    tempi.applicazione = Banco::AdessoNs();

    Banco::SondaFrame sonda;
    sonda.arma([](const QWidget* w) { return w->objectName() == QLatin1String(NomiSchermi::Avvio); },
        [&] {
            Banco::StampaAvvio("program", tempi, sonda);
            QCoreApplication::quit();
        });
    sonda.scadeTra(20000, [] {
        std::fprintf(stderr, "bench_avvio: no frame of FormAvvio within 20 s\n");
        std::exit(2);
    });

    Contesto contesto(QDir::tempPath()
        + QStringLiteral("/virgolandia-bench-%1.lock").arg(QCoreApplication::applicationPid()));
    if (!contesto.avvia())
        return 1;
    tempi.mostrata = Banco::AdessoNs();

    return applicazione.exec();
}
