// virgolandia-galleria: draws every built screen with a fixed task and saves it
// as PNG at 800 x 600 and at 1920 x 1080, and one screen with its "Esci" box open.
// Usage: virgolandia-galleria [output folder]   (default: ./galleria)

#include "casuale.h"
#include "messaggi.h"
#include "messaggiqt.h"
#include "muti.h"
#include "navigatore.h"
#include "principale.h"
#include "programma.h"
#include "schermata.h"
#include "stilescalato.h"
#include "suoni.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace {

constexpr quint64 SemeGalleria = 2002;

// One screen at one size; a fresh seed each time so every picture can be redrawn alike.
bool RitraiSchermo(const QString& nome, QSize dimensioni, const QDir& cartella, QTextStream& uscita)
{
    CasualeOrologio casuale(SemeGalleria);
    MessaggiMuti messaggi;
    SuoniMuti suoni;
    Navigatore navigatore;
    RisoluzioneFissa risoluzione;
    Programma programma { StatoProgramma {}, casuale, messaggi, suoni, navigatore, risoluzione };

    std::unique_ptr<Schermata> schermo(CreaSchermo(nome, programma));
    if (!schermo) {
        uscita << "non costruito: " << nome << Qt::endl;
        return false;
    }
    schermo->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    schermo->resize(dimensioni);
    schermo->show();
    schermo->attiva();
    QApplication::processEvents();
    QElapsedTimer attesa;
    attesa.start();
    while (schermo->inCostruzione() && attesa.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    const QString file = cartella.filePath(
        QStringLiteral("%1-%2x%3.png").arg(nome).arg(dimensioni.width()).arg(dimensioni.height()));
    if (!schermo->grab().save(file, "PNG")) {
        uscita << "non scritto: " << file << Qt::endl;
        return false;
    }
    uscita << file << Qt::endl;
    return true;
}

// A screen with its "Esci" question open, as the pupil sees it: the real box,
// drawn centred over the screen (the offscreen platform gives it no frame, so
// a thin one is drawn), then closed with No.
bool RitraiDomanda(const QString& nome, QSize dimensioni, const QDir& cartella, QTextStream& uscita)
{
    CasualeOrologio casuale(SemeGalleria);
    MessaggiQt messaggi;
    SuoniMuti suoni;
    Navigatore navigatore;
    RisoluzioneFissa risoluzione;
    Programma programma { StatoProgramma {}, casuale, messaggi, suoni, navigatore, risoluzione };

    std::unique_ptr<Schermata> schermo(CreaSchermo(nome, programma));
    auto* esci = schermo ? schermo->findChild<QAction*>(QStringLiteral("mnuEsci")) : nullptr;
    if (!esci) {
        uscita << "senza Esci: " << nome << Qt::endl;
        return false;
    }
    schermo->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    schermo->resize(dimensioni);
    schermo->show();
    schermo->attiva();
    // The box belongs to the active window, and takes its scale from it.
    schermo->activateWindow();
    QElapsedTimer attesa;
    attesa.start();
    while (!schermo->isActiveWindow() && attesa.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    const QString file = cartella.filePath(
        QStringLiteral("%1-Esci-%2x%3.png").arg(nome).arg(dimensioni.width()).arg(dimensioni.height()));
    bool scritto = false;
    QTimer::singleShot(0, schermo.get(), [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        QPixmap immagine = schermo->grab();
        const QPixmap figura = box->grab();
        const QPoint angolo(
            (immagine.width() - figura.width()) / 2, (immagine.height() - figura.height()) / 2);
        QPainter pittore(&immagine);
        pittore.drawPixmap(angolo, figura);
        pittore.setPen(Qt::darkGray);
        pittore.drawRect(QRect(angolo, figura.size()).adjusted(-1, -1, 0, 0));
        pittore.end();
        scritto = immagine.save(file, "PNG");
        box->close();
    });
    esci->trigger();
    if (!scritto) {
        uscita << "non scritto: " << file << Qt::endl;
        return false;
    }
    uscita << file << Qt::endl;
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Works on a machine with no display unless a platform is chosen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);

    const QStringList argomenti = QApplication::arguments();
    const QString destinazione = argomenti.size() > 1 ? argomenti.at(1) : QStringLiteral("galleria");
    QDir cartella(destinazione);
    QTextStream uscita(stdout);
    if (!cartella.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cartella non creata: " << destinazione << Qt::endl;
        return 1;
    }

    PreparaAspetto();
    bool riuscito = true;
    for (const QString& nome : SchermiCostruiti())
        for (const QSize dimensioni : { QSize(800, 600), QSize(1920, 1080) })
            riuscito = RitraiSchermo(nome, dimensioni, cartella, uscita) && riuscito;
    // The message boxes grow with the screen too.
    for (const QSize dimensioni : { QSize(800, 600), QSize(1920, 1080) })
        riuscito = RitraiDomanda(QStringLiteral("Form1"), dimensioni, cartella, uscita) && riuscito;
    return riuscito ? 0 : 1;
}
