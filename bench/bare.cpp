// The baseline: a bare Qt Widgets program, one maximised window with one label,
// timed exactly as the program's start-up is.

#include "sonda.h"

#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    Banco::TempiAvvio tempi;
    tempi.ingresso = Banco::AdessoNs();
    tempi.origine = Banco::Origine(argc, argv, tempi.ingresso);

    QApplication applicazione(argc, argv);
    tempi.applicazione = Banco::AdessoNs();

    Banco::SondaFrame sonda;
    QWidget finestra;
    finestra.setObjectName(QStringLiteral("Nudo"));
    sonda.arma([&finestra](const QWidget* w) { return w == &finestra; },
        [&] {
            Banco::StampaAvvio("bare", tempi, sonda);
            QCoreApplication::quit();
        });
    sonda.scadeTra(20000, [] {
        std::fprintf(stderr, "bench_bare: no frame within 20 s\n");
        std::exit(2);
    });

    auto* disposizione = new QVBoxLayout(&finestra);
    disposizione->addWidget(new QLabel(QStringLiteral("Virgolandia"), &finestra), 0, Qt::AlignCenter);
    // As the program's window does: with no window manager showMaximized() alone
    // leaves a small window, which would paint fewer pixels than the program.
    if (QScreen* schermo = QGuiApplication::primaryScreen())
        finestra.setGeometry(schermo->geometry());
    finestra.showMaximized();
    tempi.mostrata = Banco::AdessoNs();

    return applicazione.exec();
}
