/*
 * Checks what Main does at start-up on a display narrower than 800 pixels: it asks, and on a yes
 * requests 800 x 600 and reports the outcome. One test scripts the answer and the outcome on the
 * offscreen platform; the other uses the real RisoluzioneSistema on an X server. Each skips itself
 * elsewhere, so one run never covers both. Answers and draws are queued before Main, which
 * consumes them as it runs.
 */
#include "ambiente.h"
#include "menu.h"
#include "principale.h"
#include "risoluzionesistema.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

namespace {
const QString Domanda = QString::fromUtf8(
    "Per una corretta visualizzazione dei programmi è necessaria almeno una risoluzione 800 x 600.\r\n"
    "Modifico la risoluzione dello schermo?");

bool Stretto()
{
    return QGuiApplication::primaryScreen()->size().width() < 800;
}
} // namespace

// Runs on a 640 x 480 screen, on an 800 x 480 one, and on a 640 x 480 X server.
class TestRisoluzione : public QObject {
    Q_OBJECT
private slots:
    // Runs after each row, once the row's locals are destroyed, so a window still counted here has
    // outlived its test.
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void domandaSoloSeStretto_data();
    void domandaSoloSeStretto();
    void x11Vero();
};

void TestRisoluzione::domandaSoloSeStretto_data()
{
    // The scripted answer, the code the scripted change returns and the message expected after it.
    // A no requests no change, so its row uses neither of the last two.
    QTest::addColumn<bool>("si");
    QTest::addColumn<int>("esito");
    QTest::addColumn<QString>("testo");
    QTest::newRow("no") << false << 0 << QString();
    QTest::newRow("changed") << true << 0 << "Cambio risoluzione OK. ";
    QTest::newRow("restart") << true << 1
                             << QString::fromUtf8(
                                    "Per cambiare risoluzione è necessario 'Riavviare il sistema'");
    QTest::newRow("refused") << true << -2 << "Risoluzione non supportata";
    QTest::newRow("other failure") << true << -1 << "Risoluzione non supportata";
}

void TestRisoluzione::domandaSoloSeStretto()
{
    QFETCH(bool, si);
    QFETCH(int, esito);
    QFETCH(QString, testo);
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("scripted outcomes run on the offscreen screens");

    QTemporaryDir cartella;
    // Declared after the folder, so it is destroyed before the folder that holds its lock file is
    // removed.
    IstanzaUnica istanza(cartella.filePath("v.lock"));
    Ambiente a;
    a.messaggi.risposte.enqueue(si);
    a.risoluzione.esito = esito;
    a.casuale.intero(4, 18);
    QVERIFY(Main(a.programma, istanza));
    EliminaRinviati();

    // Whatever the outcome, the start screen is shown with its colour.
    QCOMPARE(a.corrente()->objectName(), "FormAvvio");
    // Compared with the live screen, not a constant, because the test runs on displays of
    // different sizes.
    QCOMPARE(a.programma.stato.DimensioniSchermo, QSizeF(QGuiApplication::primaryScreen()->size()));
    QVERIFY(a.casuale.vuota());

    if (!Stretto()) {
        // Only the width counts: 800 x 480 is not questioned.
        QVERIFY(a.messaggi.boxes.isEmpty());
        QVERIFY(a.risoluzione.richieste.isEmpty());
        return;
    }
    QVERIFY(!a.messaggi.boxes.isEmpty());
    const auto& domanda = a.messaggi.boxes[0];
    QCOMPARE(domanda.testo, Domanda);
    QCOMPARE(domanda.titolo, "software didattico - Ardenzi");
    QVERIFY(domanda.domanda);
    if (!si) {
        QCOMPARE(a.messaggi.boxes.size(), 1);
        QVERIFY(a.risoluzione.richieste.isEmpty());
        // The screens then scale down to the display.
        QCOMPARE(a.navigatore.finestra()->size(), QGuiApplication::primaryScreen()->size());
        return;
    }
    // Comparing the whole list also proves a single request: a repeated one would make two
    // entries.
    QCOMPARE(a.risoluzione.richieste, QList<QSize> { QSize(800, 600) });
    QCOMPARE(a.messaggi.boxes.size(), 2);
    QCOMPARE(a.messaggi.boxes[1].testo, testo);
    QCOMPARE(a.messaggi.boxes[1].titolo, "Virgolandia");
    QCOMPARE(a.messaggi.boxes[1].icona, Icona::Informazione);
    QVERIFY(!a.messaggi.boxes[1].domanda);
}

void TestRisoluzione::x11Vero()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run with a 640 x 480 screen)");
    QVERIFY(Stretto());

    // The real mode change of a real X server: the question, then its outcome.
    QTemporaryDir cartella;
    IstanzaUnica istanza(cartella.filePath("v.lock"));
    Ambiente a;
    RisoluzioneSistema sistema;
    // A second Programma with its own state: it shares the doubles of a, but takes the real system
    // in place of the scripted resolution.
    Programma programma { StatoProgramma {}, a.casuale, a.messaggi, a.suoni, a.navigatore, sistema };
    CollegaSchermi(programma);
    a.messaggi.risposte.enqueue(true);
    a.casuale.intero(0, 18);
    QVERIFY(Main(programma, istanza));
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormAvvio");
    QCOMPARE(a.messaggi.boxes.size(), 2);
    QCOMPARE(a.messaggi.boxes[0].testo, Domanda);
    const QString esito = a.messaggi.boxes[1].testo;
    qInfo("the X server answered: %s", qPrintable(esito));
    QScreen* schermo = QGuiApplication::primaryScreen();
    // The server may or may not offer 800 x 600, so either answer passes if the screen size agrees
    // with it.
    if (esito == QLatin1String("Cambio risoluzione OK. ")) {
        // The new size reaches Qt through X events, so these comparisons retry while events are
        // processed.
        QTRY_COMPARE(schermo->size(), QSize(800, 600));
        QTRY_COMPARE(a.navigatore.finestra()->size(), QSize(800, 600));
    } else {
        QCOMPARE(esito, "Risoluzione non supportata");
        QCOMPARE(schermo->size(), QSize(640, 480));
    }
    // A mode the server does not list is refused.
    QCOMPARE(sistema.CambiaRisoluzione(123, 45), Risoluzione::Rifiutata);
}

QTEST_MAIN(TestRisoluzione)
#include "tst_risoluzione.moc"
