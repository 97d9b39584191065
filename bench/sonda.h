#pragma once

// What the benchmark programs share: one clock for every process, readings of
// /proc/self/status, and a probe that notices the first frame of a screen.

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace Banco {

// steady_clock is CLOCK_MONOTONIC on Linux, the same clock in every process, so
// a child can subtract the reading its driver took just before starting it.
inline qint64 AdessoNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline qint64 Microsecondi(qint64 ns)
{
    return (ns + 500) / 1000;
}

// One "VmXXX:  1234 kB" field of /proc/self/status, in kB; -1 when missing.
inline long CampoStatus(const char* campo)
{
    FILE* file = std::fopen("/proc/self/status", "r");
    if (!file)
        return -1;
    const std::size_t lunghezza = std::strlen(campo);
    char riga[256];
    long valore = -1;
    while (std::fgets(riga, sizeof riga, file)) {
        if (std::strncmp(riga, campo, lunghezza) == 0 && riga[lunghezza] == ':') {
            valore = std::strtol(riga + lunghezza + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(file);
    return valore;
}

// The origin of the times a child prints: the driver's clock reading passed as
// "--origine NS", or the entry to main() when the program is run by hand.
inline qint64 Origine(int argc, char** argv, qint64 ingresso)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--origine") == 0)
            return std::strtoll(argv[i + 1], nullptr, 10);
    }
    return ingresso;
}

// Platform facts every result line carries, so a table can say what it measured.
inline void StampaPiattaforma()
{
    const QScreen* schermo = QGuiApplication::primaryScreen();
    const QSize misura = schermo ? schermo->size() : QSize();
    std::printf(" platform=%s screen=%dx%d qt=%s", qPrintable(QGuiApplication::platformName()),
        misura.width(), misura.height(), qVersion());
}

// Watches every event of the application for the first Paint of a chosen widget.
// It records two instants: that Paint event, and the return to the event loop
// right after it, when the whole window has been painted and handed to the
// platform (the backing store is flushed in the same event that paints).
class SondaFrame : public QObject {
public:
    using Scelta = std::function<bool(const QWidget*)>;

    SondaFrame()
    {
        qApp->installEventFilter(this);
        scadenza_.setSingleShot(true);
        QObject::connect(&scadenza_, &QTimer::timeout, this, [this] {
            scaduta_ = true;
            if (ciclo_)
                ciclo_->quit();
            else if (allaScadenza_)
                allaScadenza_();
        });
    }
    ~SondaFrame() override { qApp->removeEventFilter(this); }

    // Arms the probe; call it before the action that shows the widget.
    void arma(Scelta scelta, std::function<void()> allaFine = {})
    {
        scelta_ = std::move(scelta);
        allaFine_ = std::move(allaFine);
        paint_ = frame_ = 0;
        scaduta_ = false;
    }

    // For a program that then runs QApplication::exec(): gives up after ms.
    void scadeTra(int ms, std::function<void()> allaScadenza)
    {
        allaScadenza_ = std::move(allaScadenza);
        scadenza_.start(ms);
    }

    // Runs the event loop until the armed frame is done; false on time-out.
    bool aspetta(int ms = 20000)
    {
        if (frame_ == 0) {
            QEventLoop ciclo;
            ciclo_ = &ciclo;
            scaduta_ = false;
            scadenza_.start(ms);
            ciclo.exec();
            scadenza_.stop();
            ciclo_ = nullptr;
        }
        return frame_ != 0 && !scaduta_;
    }

    qint64 paint() const { return paint_; }
    qint64 frame() const { return frame_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && paint_ == 0 && scelta_ && oggetto->isWidgetType()
            && scelta_(static_cast<QWidget*>(oggetto))) {
            paint_ = AdessoNs();
            // Posted, so it runs only once the event that paints (and flushes) is
            // over; ahead of what the program queued before (the window's
            // activation after its first expose), which is not part of the frame.
            QCoreApplication::postEvent(this, new QEvent(FineFrame), Qt::HighEventPriority);
        }
        return false;
    }

    bool event(QEvent* evento) override
    {
        if (evento->type() != FineFrame)
            return QObject::event(evento);
        frame_ = AdessoNs();
        scelta_ = {};
        scadenza_.stop();
        if (ciclo_)
            ciclo_->quit();
        if (allaFine_)
            allaFine_();
        return true;
    }

private:
    static constexpr QEvent::Type FineFrame = QEvent::Type(QEvent::User + 1);
    Scelta scelta_;
    std::function<void()> allaFine_;
    std::function<void()> allaScadenza_;
    QTimer scadenza_;
    QEventLoop* ciclo_ = nullptr;
    qint64 paint_ = 0;
    qint64 frame_ = 0;
    bool scaduta_ = false;
};

// The start-up result line both start-up programs print, times from the origin.
struct TempiAvvio {
    qint64 origine = 0;
    qint64 ingresso = 0; // entry to main()
    qint64 applicazione = 0; // QApplication built
    qint64 mostrata = 0; // window built and shown
};

inline void StampaAvvio(const char* chi, const TempiAvvio& t, const SondaFrame& sonda)
{
    auto da = [&t](qint64 ns) { return (long long)Microsecondi(ns - t.origine); };
    std::printf(
        "startup who=%s main_us=%lld app_us=%lld shown_us=%lld paint_us=%lld frame_us=%lld hwm_kb=%ld "
        "rss_kb=%ld",
        chi, da(t.ingresso), da(t.applicazione), da(t.mostrata), da(sonda.paint()), da(sonda.frame()),
        CampoStatus("VmHWM"), CampoStatus("VmRSS"));
    StampaPiattaforma();
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace Banco
