// The program as a pupil runs it, for a driver that clicks it from outside
// (bench_misura_fuori). main.cpp's services and screens, with a probe that tells
// the driver, on stdout, where to click and what the program painted:
//
//   entry MENU CONTROL SCREEN RETURN   the catalogue, once at the start
//   place NAME X Y                     the centre of a clickable control on view, in
//                                      screen pixels (a message box's buttons by caption)
//   quiet screen=NAME box=0|1 growing=0|1 frames=F paints=P
//                                      nothing painted for a while since a press: what is
//                                      on view, whether its picture was still growing at a
//                                      frame, and how many frames (event-loop passes that
//                                      painted) and widget paints there were
//
// With VIRGOLANDIA_TRACCIA set, every Paint (widget, rectangle, frame) and every
// press, release, update request and expose of a window, and every focus and
// activation event, goes to stderr too: what paints after the first frame of a
// change, and why.
//
// Only the lock file differs from the program: it is per process, as in bench_avvio.

#include "sonda.h"

#include "catalogo.h"
#include "esercizi.h"
#include "principale.h"
#include "schermata.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>

namespace {

class SondaFuori : public QObject {
public:
    explicit SondaFuori(Navigatore& navigatore)
        : navigatore_(navigatore)
    {
        qApp->installEventFilter(this);
        quiete_.setSingleShot(true);
        quiete_.setInterval(250);
        QObject::connect(&quiete_, &QTimer::timeout, this, [this] { riferisci(); });
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (traccia_ && oggetto->isWindowType()
            && (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonRelease
                || evento->type() == QEvent::UpdateRequest || evento->type() == QEvent::Expose))
            std::fprintf(stderr, "%lld event %d on %s\n", (long long)(Banco::AdessoNs() / 1000),
                int(evento->type()), oggetto->metaObject()->className());
        if (traccia_
            && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut
                || evento->type() == QEvent::WindowActivate || evento->type() == QEvent::WindowDeactivate))
            std::fprintf(stderr, "%lld event %d on %s %s\n", (long long)(Banco::AdessoNs() / 1000),
                int(evento->type()), oggetto->metaObject()->className(), qPrintable(oggetto->objectName()));
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
            // A press reaches the window first, then the widget under it: count it once.
            if (oggetto->isWindowType() && !daRiferire_) {
                daRiferire_ = true;
                frame_ = paint_ = 0;
                crescita_ = false;
            }
            break;
        case QEvent::Paint:
            ++paint_;
            if (traccia_)
                std::fprintf(stderr, "%lld paint frame=%d %s %s %d,%d %dx%d\n",
                    (long long)(Banco::AdessoNs() / 1000), frame_ + (inFrame_ ? 0 : 1),
                    oggetto->metaObject()->className(), qPrintable(oggetto->objectName()),
                    static_cast<QPaintEvent*>(evento)->rect().x(), static_cast<QPaintEvent*>(evento)->rect().y(),
                    static_cast<QPaintEvent*>(evento)->rect().width(),
                    static_cast<QPaintEvent*>(evento)->rect().height());
            if (!inFrame_) {
                inFrame_ = true;
                ++frame_;
                // Back in the event loop: the next Paint belongs to another frame.
                QMetaObject::invokeMethod(this, [this] { inFrame_ = false; }, Qt::QueuedConnection);
            }
            if (const Schermata* schermo = navigatore_.corrente(); schermo && schermo->inCostruzione())
                crescita_ = true;
            quiete_.start();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Once a press (and once at the start): the blinking text cursor paints on and on.
    void riferisci()
    {
        if (!daRiferire_)
            return;
        daRiferire_ = false;
        auto stampa = [](const QString& nome, const QWidget* w, QRect area) {
            const QPoint centro = w->mapToGlobal(area.center());
            std::printf("place %s %d %d\n", qPrintable(nome), centro.x(), centro.y());
        };
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        Schermata* schermo = navigatore_.corrente();
        if (box) {
            for (QAbstractButton* b : box->buttons())
                stampa(b->text(), b, b->rect());
        } else if (schermo) {
            for (QAbstractButton* b : schermo->findChildren<QAbstractButton*>()) {
                if (b->isVisible() && b->isEnabled() && !b->objectName().isEmpty())
                    stampa(b->objectName(), b, b->rect());
            }
            if (QMenuBar* barra = schermo->findChild<QMenuBar*>()) {
                for (QAction* voce : barra->actions())
                    stampa(voce->objectName(), barra, barra->actionGeometry(voce));
            }
        }
        std::printf("quiet screen=%s box=%d growing=%d frames=%d paints=%d\n",
            schermo ? qPrintable(schermo->objectName()) : "none", box ? 1 : 0, crescita_ ? 1 : 0, frame_,
            paint_);
        std::fflush(stdout);
    }

    Navigatore& navigatore_;
    QTimer quiete_;
    bool daRiferire_ = true;
    const bool traccia_ = qEnvironmentVariableIsSet("VIRGOLANDIA_TRACCIA");
    bool inFrame_ = false;
    bool crescita_ = false;
    int frame_ = 0;
    int paint_ = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication applicazione(argc, argv);
    for (const VoceCatalogo& voce : Catalogo) {
        if (EsercizioDisponibile(QString::fromLatin1(voce.schermo)))
            std::printf("entry %s %s %s %s\n",
                voce.menu == MenuEsercizi::Grafici ? NomiSchermi::MenuGrafici : NomiSchermi::MenuNumeri,
                voce.controllo, voce.schermo, voce.ritorno);
    }
    Contesto contesto(QDir::tempPath()
        + QStringLiteral("/virgolandia-bench-%1.lock").arg(QCoreApplication::applicationPid()));
    SondaFuori sonda(contesto.navigatore);
    if (!contesto.avvia())
        return 1;
    return applicazione.exec();
}
