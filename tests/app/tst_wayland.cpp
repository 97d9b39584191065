#include "ambiente.h"
#include "principale.h"
#include "risoluzionesistema.h"
#include "trascina.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

// The program on Qt's Wayland platform, under a compositor with no screen: the
// start screen, one drag and one typed answer, driven from inside the program.
class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }
    void avvioTrascinamentoERisposta();
};

void TestWayland::avvioTrascinamentoERisposta()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        QSKIP("needs a Wayland compositor (the tst_wayland test runs this under a headless weston)");

    QTemporaryDir cartella;
    IstanzaUnica istanza(cartella.filePath("v.lock"));
    Ambiente a;
    RisoluzioneSistema sistema;
    Programma programma { StatoProgramma {}, a.casuale, a.messaggi, a.suoni, a.navigatore, sistema };
    CollegaSchermi(programma);
    a.casuale.intero(0, 18);
    QVERIFY(Main(programma, istanza));
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "FormAvvio");
    QVERIFY(QTest::qWaitForWindowExposed(a.navigatore.finestra()));
    QVERIFY(a.messaggi.boxes.isEmpty()); // the compositor's screen is wide enough
    // The display mode belongs to the compositor: the check refuses, as it says.
    QCOMPARE(sistema.CambiaRisoluzione(800, 600), Risoluzione::Rifiutata);
    programma.stato.SuoniAttivi = false;

    // A digit dragged onto its box: 7 for the units.
    a.casuale.intero(0, 18);
    for (int cifra : { 7, 3, 1 })
        a.casuale.intero(cifra - 1, 9);
    a.casuale.intero(0, 6);
    QVERIFY(a.apri("FormInsL1"));
    auto* sette = a.trova<QPushButton>("ComandoNumero(0)");
    QCOMPARE(sette->text(), " 7");
    QVERIFY(Trascina(sette, a.trova<QWidget>("EtNumero(3)")));
    QCOMPARE(a.trova<QLabel>("EtNumero(3)")->text(), " 7");
    QCOMPARE(programma.stato.ContaEsatti.valore(), 1);
    QVERIFY(NienteSollevato(a.navigatore.finestra()));

    // A typed answer: 2,001 - 0,001 = 2.
    a.casuale.intero(0, 18);
    a.casuale.intero(5, 13);
    a.casuale.intero(1, 9);
    a.casuale.intero(3, 4);
    QVERIFY(a.apri("Form9"));
    QCOMPARE(a.trova<QLabel>("Label3")->text(), "2,001 - 0,001 =");
    DigitaEInvia(a.trova<QLineEdit>("Text1"), "2");
    QCOMPARE(programma.stato.ContaEsatti.valore(), 2); // the counters go on across screens
    QCOMPARE(a.trova<QLabel>("EtichettaEsatti")->text(), " 2");
    QVERIFY(a.casuale.vuota());
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
