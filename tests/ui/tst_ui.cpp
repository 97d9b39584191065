#include "ambiente.h"
#include "carattere.h"
#include "compiti.h"
#include "controlli.h"
#include "lettoresistema.h"
#include "messaggiqt.h"
#include "principale.h"
#include "suoniqt.h"
#include "tela.h"
#include "trascina.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <atomic>
#include <functional>
#include <optional>

class TestUi : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void scala_data();
    void scala();
    void telaSegueLaFinestra();
    void schermoGrande();
    void rigaIntera_data();
    void rigaIntera();
    void trascinaERilascia();
    void trascinaSenzaMouse();
    void trascinaColDito_data();
    void trascinaColDito();
    void trascinamentoAnnullato_data();
    void trascinamentoAnnullato();
    void rilascioDoveSiVede_data();
    void rilascioDoveSiVede();
    void ridisegnaSoloLaCopia();
    void cliccaSenzaMouse();
    void invioSulRilascio();
    void virgolaDelTastierino_data();
    void virgolaDelTastierino();
    void suoniVeri();
    void figureDisegnate_data();
    void figureDisegnate();
    void cartelleInstallate();
    void invioChiudeIlBoxUnaVolta();
    void unCambioAllaVolta();
    void messaggiVeri_data();
    void messaggiVeri();
    void messaggioInScala_data();
    void messaggioInScala();
    void barraInScala_data();
    void barraInScala();
    void pressioneBreve_data();
    void pressioneBreve();
    void unFrameDalMenu_data();
    void unFrameDalMenu();
    void attivaSenzaGestoreFinestre();
    void avvioSenzaGestoreFinestre();
    void frameSenzaAltriFili();
    void barraComeLaDisegnaQt();
};

void TestUi::scala_data()
{
    QTest::addColumn<QSize>("finestra");
    QTest::addColumn<double>("scala");
    QTest::newRow("design") << QSize(800, 600) << 1.0;
    QTest::newRow("whiteboard") << QSize(1920, 1080) << 1.8;
    QTest::newRow("4:3") << QSize(1024, 768) << 1.28;
    QTest::newRow("netbook") << QSize(1024, 600) << 1.0;
    QTest::newRow("small") << QSize(640, 480) << 0.8;
}

void TestUi::scala()
{
    QFETCH(QSize, finestra);
    QFETCH(double, scala);
    QCOMPARE(Tela::scalaPer(finestra), scala);
}

void TestUi::telaSegueLaFinestra()
{
    QWidget genitore;
    genitore.resize(1920, 1080);
    auto* tela = new Tela(&genitore);
    genitore.show();
    tela->impostaScala(Tela::scalaPer(genitore.size()));
    tela->resize(genitore.size());
    auto* etichetta = new QLabel("12,5", tela);
    tela->piazza(etichetta, { 720, 3360, 1500, 840 }, Caratteri::Arial36);
    // The 1440-pixel-wide design is centred across the 1920 pixels.
    QCOMPARE(etichetta->geometry(), QRect(240 + 86, 403, 180, 101));
    QCOMPARE(etichetta->font().pixelSize(), 86);

    tela->sposta(etichetta, { 0, 0 });
    QCOMPARE(etichetta->geometry().topLeft(), QPoint(240, 0));
    QCOMPARE(tela->rettangolo(etichetta), QRect(0, 0, 1500, 840));

    // Back to the design size: every control at its twips / 15.
    tela->resize(800, 600);
    tela->impostaScala(1.0);
    QCOMPARE(etichetta->geometry(), QRect(0, 0, 100, 56));
    QCOMPARE(etichetta->font().pixelSize(), 48);

    // On a 5:4 screen the slack is above and below.
    tela->resize(1280, 1024);
    tela->impostaScala(Tela::scalaPer({ 1280, 1024 }));
    QCOMPARE(etichetta->geometry(), QRect(0, 32, 160, 90));

    // A control deleted by its screen leaves the canvas working.
    delete etichetta;
    tela->resize(1024, 768);
    QCOMPARE(tela->rettangolo(etichetta), QRect());
}

void TestUi::schermoGrande()
{
    Ambiente a;
    a.casuale.intero(0, 18);
    a.casuale.intero(5, 13);
    a.casuale.intero(6, 9); // 7 + 1 =
    QVERIFY(a.apri("Form1"));
    Schermata* schermo = a.corrente();
    auto* text1 = a.trova<QLineEdit>("Text1");
    auto* label3 = a.trova<QLabel>("Label3");
    const QRect piccola = text1->geometry();
    const int distanza = text1->geometry().left() - label3->geometry().right();

    a.navigatore.finestra()->resize(1920, 1080);
    QCOMPARE(schermo->size(), QSize(1920, 1080));
    QCOMPARE(schermo->tela()->scala(), 1.8);
    QCOMPARE(text1->font().pixelSize(), 86);
    // Edges are rounded one by one, so a size may be one pixel off its exact product.
    QVERIFY(std::abs(text1->width() - piccola.width() * 1.8) <= 1.0);
    QCOMPARE(text1->y(), qRound(3480 * 1.8 / 15));
    // The answer box still starts where the task line ends.
    QVERIFY(std::abs((text1->geometry().left() - label3->geometry().right()) - distanza) <= 1);
    QCOMPARE(a.trova<QWidget>("ComandoIconaSi")->size(),
        QSize(qRound(2595 * 1.8 / 15) - qRound(1500 * 1.8 / 15),
            qRound(1455 * 1.8 / 15) - qRound(480 * 1.8 / 15)));
    // The background is the whole window's, margins included.
    QCOMPARE(schermo->tela()->width(), 1920);
    const QImage immagine = schermo->grab().toImage();
    QCOMPARE(immagine.pixelColor(5, 1075), schermo->sfondo());
    QCOMPARE(immagine.pixelColor(1915, 500), schermo->sfondo());
}

void TestUi::rigaIntera_data()
{
    QTest::addColumn<QSize>("finestra");
    QTest::newRow("640x480") << QSize(640, 480);
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1280x960") << QSize(1280, 960);
    QTest::newRow("1600x1200") << QSize(1600, 1200);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("2560x1920") << QSize(2560, 1920);
}

void TestUi::rigaIntera()
{
    QFETCH(QSize, finestra);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    a.casuale.intero(5, 13);
    a.casuale.intero(6, 9); // 7 + 1 =
    QVERIFY(a.apri("Form1"));
    a.navigatore.finestra()->resize(finestra);
    auto* label3 = a.trova<QLabel>("Label3");
    auto* text1 = a.trova<QLineEdit>("Text1");
    // Whatever the scale, the task line is never cut and the box never covers it.
    for (const QString& riga : { QStringLiteral("7 + 1 ="), QStringLiteral("99,999 + 1 =") }) {
        QCOMPARE(label3->text(), riga);
        const int testo = label3->fontMetrics().horizontalAdvance(riga);
        QVERIFY2(testo <= label3->width(), qPrintable(QString("%1 > %2").arg(testo).arg(label3->width())));
        QVERIFY(label3->geometry().right() < text1->geometry().left());
        DigitaEInvia(text1, "8");
        a.casuale.intero(0, 18);
        a.casuale.intero(0, 13);
        a.casuale.intero(99998, 99999);
        QTest::mouseClick(a.trova<QToolButton>("BottoneAvanti"), Qt::LeftButton);
    }
}

void TestUi::trascinaERilascia()
{
    QWidget schermo;
    auto* cifra = new Etichetta(" 7", &schermo);
    RendiTrascinabile(cifra, "decimi");
    auto* casella = new Etichetta(QString(), &schermo);
    casella->setGeometry(100, 0, 50, 50);
    casella->accettaRilasci(true);
    schermo.show();
    QList<Trascinato> rilasci;
    connect(casella, &Etichetta::rilasciata, [&rilasci](const Trascinato& t) { rilasci << t; });

    // Lifted by the mouse and put on the box: taken, with its caption, its tag
    // and its source.
    QVERIFY(Trascina(cifra, casella));
    QCOMPARE(rilasci.size(), 1);
    QCOMPARE(rilasci[0].didascalia, " 7");
    QCOMPARE(rilasci[0].etichetta, "decimi");
    QCOMPARE(rilasci[0].sorgente.data(), cifra);
    QVERIFY(NienteSollevato(&schermo));
    QVERIFY(!Mano::unica().pezzo());

    // Text dragged in from another program is refused.
    QMimeData estranei;
    estranei.setText("7");
    QDragEnterEvent entraEstraneo(QPoint(10, 10), Qt::CopyAction, &estranei, Qt::LeftButton, Qt::NoModifier);
    entraEstraneo.setAccepted(false);
    QApplication::sendEvent(casella, &entraEstraneo);
    QVERIFY(!entraEstraneo.isAccepted());
    QDropEvent rilascioEstraneo(QPointF(10, 10), Qt::CopyAction, &estranei, Qt::LeftButton, Qt::NoModifier);
    rilascioEstraneo.setAccepted(false);
    QApplication::sendEvent(casella, &rilascioEstraneo);
    QCOMPARE(rilasci.size(), 1);

    // A left press on the source belongs to the drag, and lifts nothing until the
    // pointer moves; the right button presses nothing.
    QSignalSpy premute(cifra, &Etichetta::premuta);
    QTest::mousePress(cifra, Qt::RightButton);
    QTest::mouseRelease(cifra, Qt::RightButton);
    QTest::mousePress(cifra, Qt::LeftButton);
    QTest::mouseRelease(cifra, Qt::LeftButton);
    QCOMPARE(premute.size(), 0);
    QVERIFY(!Mano::unica().pezzo());
    ImpostaEtichetta(cifra, "centesimi");
    QCOMPARE(EtichettaDi(cifra), "centesimi");
}

namespace {
// A piece, a box that takes it and a label that does not, on an active window.
struct Banco {
    QWidget schermo;
    Etichetta* cifra = new Etichetta(" 7", &schermo);
    Etichetta* casella = new Etichetta(QString(), &schermo);
    Etichetta* altra = new Etichetta("altra", &schermo);
    QList<Trascinato> rilasci;

    Banco()
    {
        schermo.resize(400, 300);
        cifra->setGeometry(10, 10, 40, 40);
        RendiTrascinabile(cifra, "decimi");
        casella->setGeometry(200, 10, 60, 60);
        casella->accettaRilasci(true);
        altra->setGeometry(100, 200, 60, 30);
        QObject::connect(casella, &Etichetta::rilasciata, [this](const Trascinato& t) { rilasci << t; });
        schermo.show();
        schermo.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&schermo));
    }
    QPoint centro(const QWidget* w) const { return w->geometry().center(); }
};
} // namespace

void TestUi::rilascioDoveSiVede_data()
{
    QTest::addColumn<QSize>("finestra");
    QTest::addColumn<QPoint>("dito"); // where the finger lets go, in design pixels
    QTest::addColumn<QString>("attesa"); // the box that takes the piece, or none
    // Two boxes side by side (A at 200..259, B at 270..329, 10..69 high) and one
    // below A (C at 200..259, 100..159); the copy, 40 x 40, stands 10 pixels
    // above the finger.
    for (const QSize dimensione : { QSize(800, 600), QSize(1920, 1080) }) {
        const QByteArray d = QByteArray::number(dimensione.width());
        QTest::newRow(d + ": copy laid on A, finger below it") << dimensione << QPoint(229, 90) << "A";
        QTest::newRow(d + ": finger on A, copy wholly on it") << dimensione << QPoint(229, 68) << "A";
        QTest::newRow(d + ": finger on C, copy on A") << dimensione << QPoint(229, 105) << "A";
        QTest::newRow(d + ": copy between A and B, more on B") << dimensione << QPoint(267, 60) << "B";
        QTest::newRow(d + ": copy between A and B, more on A") << dimensione << QPoint(262, 60) << "A";
        QTest::newRow(d + ": finger on B's top, copy on nothing") << dimensione << QPoint(299, 12) << "";
    }
}

// A finger lays the lifted copy where it sees it: the box the copy covers most
// takes the piece, whatever is under the finger.
void TestUi::rilascioDoveSiVede()
{
    QFETCH(QSize, finestra);
    QFETCH(QPoint, dito);
    QFETCH(QString, attesa);
    const double scala = finestra.width() / 800.0;
    auto inScala = [scala](QRect r) {
        return QRect(qRound(r.x() * scala), qRound(r.y() * scala), qRound(r.width() * scala),
            qRound(r.height() * scala));
    };
    QWidget schermo;
    schermo.resize(finestra);
    auto* cifra = new Etichetta(" 7", &schermo);
    cifra->setGeometry(inScala({ 10, 300, 40, 40 }));
    RendiTrascinabile(cifra, "decimi");
    QMap<QString, Etichetta*> caselle;
    QStringList rilasci;
    const QList<std::pair<QString, QRect>> posti { { "A", { 200, 10, 60, 60 } }, { "B", { 270, 10, 60, 60 } },
        { "C", { 200, 100, 60, 60 } } };
    for (const auto& [nome, posto] : posti) {
        auto* casella = new Etichetta(QString(), &schermo);
        casella->setGeometry(inScala(posto));
        casella->accettaRilasci(true);
        QObject::connect(casella, &Etichetta::rilasciata, [&rilasci, nome = nome] { rilasci << nome; });
        caselle[nome] = casella;
    }
    schermo.show();
    schermo.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&schermo));

    QWindow* w = schermo.windowHandle();
    const QPoint inizio = cifra->geometry().center();
    const QPoint fine(qRound(dito.x() * scala), qRound(dito.y() * scala));
    auto tocco = QTest::touchEvent(w, SchermoTattile(), false);
    tocco.press(0, inizio).commit();
    tocco.move(0, (inizio + fine) / 2).commit();
    tocco.move(0, fine).commit();
    QVERIFY(PezzoSollevato());
    tocco.release(0, fine).commit();
    QCOMPARE(rilasci, attesa.isEmpty() ? QStringList() : QStringList { attesa });
    QVERIFY(NienteSollevato(&schermo));
    QVERIFY(!Mano::unica().pezzo());
}

void TestUi::trascinaColDito_data()
{
    QTest::addColumn<Puntatore>("via");
    QTest::newRow("mouse") << Puntatore::Mouse;
    QTest::newRow("dito") << Puntatore::Dito;
}

void TestUi::trascinaColDito()
{
    QFETCH(Puntatore, via);
    Banco b;
    QWindow* w = b.schermo.windowHandle();
    const QPoint inizio = b.centro(b.cifra);
    const QPoint sopra = b.centro(b.casella);
    auto dito = QTest::touchEvent(w, SchermoTattile(), false);
    auto premi = [&](QPoint p) {
        if (via == Puntatore::Mouse)
            QTest::mousePress(w, Qt::LeftButton, {}, p);
        else
            dito.press(0, p).commit();
    };
    auto muovi = [&](QPoint p) {
        if (via == Puntatore::Mouse)
            QTest::mouseMove(w, p);
        else
            dito.move(0, p).commit();
    };
    auto lascia = [&](QPoint p) {
        if (via == Puntatore::Mouse)
            QTest::mouseRelease(w, Qt::LeftButton, {}, p);
        else
            dito.release(0, p).commit();
    };

    // A few pixels of wobble are a tap, not a drag.
    const int poco = QApplication::startDragDistance() - 2;
    premi(inizio);
    muovi(inizio + QPoint(poco / 2, poco / 2));
    QVERIFY(!PezzoSollevato());
    QVERIFY(!Mano::unica().pezzo());
    lascia(inizio + QPoint(poco / 2, poco / 2));
    QVERIFY(NienteSollevato(&b.schermo));

    // Past the drag distance the piece is lifted: a copy of it, its size, follows
    // the pointer above every control; under a finger it sits above the point.
    premi(inizio);
    muovi(inizio + QPoint(QApplication::startDragDistance() + 1, 0));
    QVERIFY(PezzoSollevato());
    QCOMPARE(Mano::unica().pezzo()->sorgente.data(), b.cifra);
    muovi(sopra);
    auto* copia = b.schermo.findChild<QWidget*>("CopiaSollevata");
    QVERIFY(copia);
    QVERIFY(copia->isVisible());
    QCOMPARE(copia->size(), b.cifra->size());
    QCOMPARE(b.schermo.childAt(sopra), b.casella); // the copy does not hide the box from the pointer
    if (via == Puntatore::Dito) {
        QVERIFY(copia->geometry().bottom() < sopra.y());
        QVERIFY(std::abs(copia->geometry().center().x() - sopra.x()) <= 1);
    } else {
        QVERIFY(copia->geometry().contains(sopra));
    }
    QVERIFY(b.rilasci.isEmpty());
    lascia(sopra);
    QCOMPARE(b.rilasci.size(), 1);
    QCOMPARE(b.rilasci[0].sorgente.data(), b.cifra);
    QVERIFY(NienteSollevato(&b.schermo));
    QVERIFY(!Mano::unica().pezzo());
}

enum class Annullamento {
    Esc,
    NelVuoto,
    Fuori,
    SuAltro,
    SecondoDito,
    Modale,
    Nascosto,
    Disattivato,
    AltroPulsante
};

void TestUi::trascinamentoAnnullato_data()
{
    QTest::addColumn<Annullamento>("come");
    QTest::addColumn<Puntatore>("via");
    QTest::newRow("Escape, mouse") << Annullamento::Esc << Puntatore::Mouse;
    QTest::newRow("Escape, dito") << Annullamento::Esc << Puntatore::Dito;
    QTest::newRow("nel vuoto, mouse") << Annullamento::NelVuoto << Puntatore::Mouse;
    QTest::newRow("nel vuoto, dito") << Annullamento::NelVuoto << Puntatore::Dito;
    QTest::newRow("fuori dalla finestra") << Annullamento::Fuori << Puntatore::Mouse;
    QTest::newRow("su un'etichetta") << Annullamento::SuAltro << Puntatore::Dito;
    QTest::newRow("secondo dito") << Annullamento::SecondoDito << Puntatore::Dito;
    QTest::newRow("finestra di messaggio") << Annullamento::Modale << Puntatore::Mouse;
    QTest::newRow("schermo cambiato") << Annullamento::Nascosto << Puntatore::Dito;
    QTest::newRow("finestra lasciata") << Annullamento::Disattivato << Puntatore::Mouse;
    QTest::newRow("altro pulsante") << Annullamento::AltroPulsante << Puntatore::Mouse;
}

void TestUi::trascinamentoAnnullato()
{
    QFETCH(Annullamento, come);
    QFETCH(Puntatore, via);
    Banco b;
    QWindow* w = b.schermo.windowHandle();
    const QPoint inizio = b.centro(b.cifra);
    QPoint arrivo = b.centro(b.casella);
    if (come == Annullamento::NelVuoto)
        arrivo = QPoint(350, 250);
    else if (come == Annullamento::Fuori)
        arrivo = QPoint(500, 400);
    else if (come == Annullamento::SuAltro)
        arrivo = b.centro(b.altra);
    auto dito = QTest::touchEvent(w, SchermoTattile(), false);
    if (via == Puntatore::Mouse) {
        QTest::mousePress(w, Qt::LeftButton, {}, inizio);
        QTest::mouseMove(w, (inizio + arrivo) / 2);
        QTest::mouseMove(w, arrivo);
    } else {
        dito.press(0, inizio).commit();
        dito.move(0, (inizio + arrivo) / 2).commit();
        dito.move(0, arrivo).commit();
    }
    QVERIFY(PezzoSollevato());

    QDialog messaggio;
    switch (come) {
    case Annullamento::Esc:
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : &b.schermo, Qt::Key_Escape);
        break;
    case Annullamento::SecondoDito:
        // A palm resting on the board.
        dito.stationary(0).press(1, QPoint(380, 280)).commit();
        break;
    case Annullamento::Modale:
        messaggio.setModal(true);
        messaggio.show();
        break;
    case Annullamento::Nascosto:
        b.cifra->hide();
        break;
    case Annullamento::Disattivato:
        messaggio.show();
        messaggio.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&messaggio));
        break;
    case Annullamento::AltroPulsante:
        QTest::mousePress(w, Qt::RightButton, {}, arrivo);
        break;
    default:
        break;
    }
    if (come != Annullamento::NelVuoto && come != Annullamento::Fuori && come != Annullamento::SuAltro) {
        // Put back at once, with the pointer still down.
        QVERIFY(NienteSollevato(&b.schermo));
        QVERIFY(!Mano::unica().pezzo());
    }
    if (come == Annullamento::Modale || come == Annullamento::Disattivato)
        messaggio.hide();
    if (via == Puntatore::Mouse) {
        QTest::mouseMove(w, arrivo + QPoint(1, 1));
        QTest::mouseRelease(w, Qt::LeftButton, {}, arrivo);
    } else {
        if (come == Annullamento::SecondoDito)
            dito.move(0, arrivo + QPoint(1, 1)).release(1, QPoint(380, 280)).commit();
        dito.release(0, arrivo).commit();
    }
    QVERIFY(b.rilasci.isEmpty());
    QVERIFY(NienteSollevato(&b.schermo));
    QVERIFY(!Mano::unica().pezzo());

    // The next drag goes as usual.
    b.cifra->show();
    QVERIFY(Trascina(b.cifra, b.casella, via));
    QCOMPARE(b.rilasci.size(), 1);
}

void TestUi::ridisegnaSoloLaCopia()
{
    // A move repaints where the copy was and where it is, nothing else.
    Banco b;
    QWindow* w = b.schermo.windowHandle();
    struct Pittura final : QObject {
        QRegion ridipinto;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && o->isWidgetType()) {
                auto* widget = static_cast<QWidget*>(o);
                ridipinto += static_cast<QPaintEvent*>(e)->region().translated(
                    widget->mapTo(widget->window(), QPoint()));
            }
            return false;
        }
    } pittura;
    QTest::mousePress(w, Qt::LeftButton, {}, b.centro(b.cifra));
    QTest::mouseMove(w, QPoint(120, 120));
    QVERIFY(PezzoSollevato());
    auto* copia = b.schermo.findChild<QWidget*>("CopiaSollevata");
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
    const QRect prima = copia->geometry();
    qApp->installEventFilter(&pittura);
    QTest::mouseMove(w, QPoint(150, 130));
    const QRect dopo = copia->geometry();
    QCOMPARE(dopo.topLeft() - prima.topLeft(), QPoint(30, 10));
    QTRY_VERIFY(!pittura.ridipinto.isEmpty());
    qApp->removeEventFilter(&pittura);
    QCOMPARE(pittura.ridipinto - (QRegion(prima) + dopo), QRegion());
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(150, 130));
    QVERIFY(NienteSollevato(&b.schermo));
}

void TestUi::trascinaSenzaMouse()
{
    QWidget schermo;
    auto* cifra = new Etichetta(" 7", &schermo);
    RendiTrascinabile(cifra, "decimi");
    QPushButton* bottone = CreaBottone(&schermo, "Bottone", " 3");
    RendiTrascinabile(bottone, "unità");
    QSignalSpy clic(bottone, &QPushButton::clicked);
    auto* casella = new Etichetta(QString(), &schermo);
    casella->accettaRilasci(true);
    auto* altra = new Etichetta(QString(), &schermo);
    schermo.show();
    QList<Trascinato> rilasci;
    connect(casella, &Etichetta::rilasciata, [&rilasci](const Trascinato& t) { rilasci << t; });

    // Nothing in the hand: "Posa" does nothing.
    Mano::unica().rimetti();
    QVERIFY(AzioneAccessibile(casella, AzionePosa));
    QVERIFY(rilasci.isEmpty());
    // A label that takes no drops and a plain label offer no "Posa" and no "Prendi".
    QVERIFY(!AzioneAccessibile(altra, AzionePosa));
    QVERIFY(!AzioneAccessibile(altra, AzionePrendi));
    QVERIFY(!AzioneAccessibile(casella, AzionePrendi));

    // Taken, then put: the same drop a mouse makes, with its source; the hand is empty after.
    QVERIFY(AzioneAccessibile(cifra, AzionePrendi));
    QCOMPARE(Mano::unica().pezzo()->didascalia, " 7");
    QVERIFY(AzioneAccessibile(casella, AzionePosa));
    QCOMPARE(rilasci.size(), 1);
    QCOMPARE(rilasci[0].didascalia, " 7");
    QCOMPARE(rilasci[0].etichetta, "decimi");
    QCOMPARE(rilasci[0].sorgente.data(), cifra);
    QVERIFY(!Mano::unica().pezzo());
    AzioneAccessibile(casella, AzionePosa);
    QCOMPARE(rilasci.size(), 1);

    // A draggable button is taken, not clicked; the second piece taken replaces the first.
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(bottone);
    QCOMPARE(interfaccia->role(), QAccessible::Button);
    QCOMPARE(interfaccia->text(QAccessible::Name), "3");
    QVERIFY(!PremiAccessibile(bottone));
    AzioneAccessibile(cifra, AzionePrendi);
    QVERIFY(AzioneAccessibile(bottone, AzionePrendi));
    QCOMPARE(clic.size(), 0);
    AzioneAccessibile(casella, AzionePosa);
    QCOMPARE(rilasci.last().etichetta, "unità");
    QCOMPARE(rilasci.last().sorgente.data(), bottone);

    // Disabled controls can be neither taken nor filled.
    cifra->setEnabled(false);
    AzioneAccessibile(cifra, AzionePrendi);
    QVERIFY(!Mano::unica().pezzo());
    cifra->setEnabled(true);
    AzioneAccessibile(cifra, AzionePrendi);
    casella->setEnabled(false);
    AzioneAccessibile(casella, AzionePosa);
    QCOMPARE(rilasci.size(), 2);
    casella->setEnabled(true);

    // A piece whose control is gone is dropped from the hand.
    delete cifra;
    QVERIFY(!Mano::unica().pezzo());
    AzioneAccessibile(casella, AzionePosa);
    QCOMPARE(rilasci.size(), 2);
}

void TestUi::cliccaSenzaMouse()
{
    QWidget schermo;
    auto* cifra = new Etichetta(" 4", &schermo);
    schermo.show();
    QSignalSpy premute(cifra, &Etichetta::premuta);

    // A label that only shows offers nothing to press.
    QVERIFY(!PremiAccessibile(cifra));
    cifra->impostaCliccabile(true);
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(cifra);
    QCOMPARE(interfaccia->text(QAccessible::Name), "4");
    QVERIFY(PremiAccessibile(cifra));
    QCOMPARE(premute.size(), 1);
    // A disabled label is not pressed.
    cifra->setEnabled(false);
    PremiAccessibile(cifra);
    QCOMPARE(premute.size(), 1);
}

void TestUi::virgolaDelTastierino_data()
{
    QTest::addColumn<int>("tasto");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("modificatori");
    QTest::addColumn<QString>("scritto");
    QTest::newRow("keypad point") << int(Qt::Key_Period) << "." << int(Qt::KeypadModifier) << "2,5";
    QTest::newRow("keypad comma") << int(Qt::Key_Comma) << "," << int(Qt::KeypadModifier) << "2,5";
    QTest::newRow("keypad delete, num lock off")
        << int(Qt::Key_Delete) << "." << int(Qt::KeypadModifier) << "2,5";
    QTest::newRow("main keyboard point") << int(Qt::Key_Period) << "." << int(Qt::NoModifier) << "2.5";
}

void TestUi::virgolaDelTastierino()
{
    QFETCH(int, tasto);
    QFETCH(QString, testo);
    QFETCH(int, modificatori);
    QFETCH(QString, scritto);
    CasellaRisposta casella;
    casella.setMaxLength(8);
    casella.show();
    QTest::keyClicks(&casella, "2");
    QTest::sendKeyEvent(QTest::Click, &casella, Qt::Key(tasto), testo, Qt::KeyboardModifiers(modificatori));
    QTest::keyClicks(&casella, "5");
    QCOMPARE(casella.text(), scritto);
}

void TestUi::invioSulRilascio()
{
    CasellaRisposta casella;
    casella.impostaEvento(CasellaRisposta::Evento::Rilascio);
    casella.show();
    QSignalSpy invii(&casella, &CasellaRisposta::invio);

    // The release of the Enter that closed a message box arrives alone: ignored.
    QTest::keyRelease(&casella, Qt::Key_Return);
    QCOMPARE(invii.size(), 0);
    QTest::keyPress(&casella, Qt::Key_Return);
    QCOMPARE(invii.size(), 0);
    QTest::keyRelease(&casella, Qt::Key_Return);
    QCOMPARE(invii.size(), 1);
    QTest::keyRelease(&casella, Qt::Key_Return);
    QCOMPARE(invii.size(), 1);
    // Other keys type as usual.
    QTest::keyClicks(&casella, "1,5");
    QCOMPARE(casella.text(), "1,5");
    QCOMPARE(invii.size(), 1);
}

void TestUi::figureDisegnate_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QPointF>("dove"); // a point inside the picture, as a fraction of its side
    QTest::addColumn<QColor>("colore"); // roughly what is painted there
    QTest::addColumn<int>("lato");
    const struct {
        const char* nome;
        Figura figura;
        QPointF dove;
        QColor colore;
    } figure[] = {
        { "yes face, cheek", Figura::Si, { 0.2, 0.45 }, QColor(0xff, 0xd0, 0x20) },
        { "no face, cheek", Figura::No, { 0.2, 0.45 }, QColor(0xf0, 0x48, 0x3a) },
        { "avanti, shaft", Figura::Avanti, { 0.3, 0.5 }, QColor(0x1c, 0x40, 0x98) },
        { "exit, door", Figura::Esci, { 0.3, 0.8 }, QColor(0xc9, 0x8a, 0x4b) },
        { "confirm, tick", Figura::Conferma, { 0.45, 0.7 }, QColor(0x2e, 0x9e, 0x3a) },
        { "restart, arc", Figura::Ricomincia, { 0.84, 0.5 }, QColor(0x0c, 0x26, 0x68) },
        { "hand pointer, palm", Figura::PuntatoreMano, { 0.6, 0.75 }, QColor(Qt::white) },
        { "avanti pointer, shaft", Figura::PuntatoreAvanti, { 0.3, 0.5 }, QColor(0xb4, 0xb4, 0xb4) },
    };
    for (const auto& f : figure) {
        for (int lato : { 16, 32, 58, 128 })
            QTest::addRow("%s, %d px", f.nome, lato) << int(f.figura) << f.dove << f.colore << lato;
    }
}

// Every picture is drawn in code at the size it is shown: the right colours in
// the right place, the corners left clear, at small and large sizes alike.
void TestUi::figureDisegnate()
{
    QFETCH(int, numero);
    const auto figura = Figura(numero);
    QFETCH(QPointF, dove);
    QFETCH(QColor, colore);
    QFETCH(int, lato);
    const QImage immagine = PixmapDi(figura, { lato, lato }).toImage();
    QCOMPARE(immagine.size(), QSize(lato, lato));
    const QColor visto = immagine.pixelColor(int(dove.x() * lato), int(dove.y() * lato));
    QVERIFY2(visto.alpha() == 255, qPrintable(QString::number(visto.alpha())));
    const int distanza = std::abs(visto.red() - colore.red()) + std::abs(visto.green() - colore.green())
        + std::abs(visto.blue() - colore.blue());
    QVERIFY2(distanza < 120, qPrintable(visto.name() + " for " + colore.name()));
    if (figura != Figura::Ricomincia && figura != Figura::PuntatoreMano && figura != Figura::Esci) {
        for (QPoint angolo :
            { QPoint(0, 0), QPoint(lato - 1, 0), QPoint(0, lato - 1), QPoint(lato - 1, lato - 1) })
            QCOMPARE(immagine.pixelColor(angolo).alpha(), 0);
    }
}

void TestUi::cartelleInstallate()
{
    QTemporaryDir prefisso;
    const QString bin = prefisso.filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    // Installed: the data and the module are found from the program's folder, whatever the prefix.
    const QString suoni = SuoniQt::CartellaSuoni(bin);
    QVERIFY2(suoni.startsWith(prefisso.path() + "/share/"), qPrintable(suoni));
    QVERIFY(suoni.endsWith("/virgolandia/suoni"));
    const bool conModulo = !NomeModuloSuoni().isEmpty();
    if (conModulo) {
        const QString modulo = SuoniQt::CartellaModulo(bin);
        QVERIFY2(modulo.startsWith(prefisso.path() + "/lib"), qPrintable(modulo));
        QVERIFY(modulo.endsWith("/virgolandia"));
    }
    // Beside the program, as in the build tree and in a Windows installation, they win.
    QVERIFY(QDir().mkpath(bin + "/suoni"));
    if (conModulo)
        QFile(bin + "/" + NomeModuloSuoni()).open(QIODevice::WriteOnly);
    QCOMPARE(SuoniQt::CartellaSuoni(bin), bin + "/suoni");
    QCOMPARE(SuoniQt::CartellaModulo(bin), bin);
    // A missing folder is no error: the program is silent.
    SuoniQt senzaNulla(SuoniQt::CartellaSuoni(prefisso.filePath("altrove")),
        SuoniQt::CartellaModulo(prefisso.filePath("altrove")));
    QVERIFY(!senzaNulla.suona(0));
}

void TestUi::suoniVeri()
{
    const QString cartellaProgramma = QCoreApplication::applicationDirPath() + "/..";

    // A folder without the files: every sound is skipped in silence.
    SuoniQt mancanti(QDir::tempPath() + "/virgolandia-nessun-suono", cartellaProgramma);
    for (std::size_t i = 0; i < 5; ++i)
        QVERIFY(!mancanti.suona(i));
    mancanti.esatto(9);

    // The five files stand in "suoni" beside the program; none is waited for.
    SuoniQt veri(cartellaProgramma + "/suoni", cartellaProgramma);
    QVERIFY(!veri.suona(5));
    if (NomeModuloSuoni().isEmpty()) {
        // Windows plays them itself, and only where it has a sound device:
        // playing must not fail the program, whatever it answers.
        for (std::size_t i = 0; i < 5; ++i)
            veri.suona(i);
        return;
    }
    for (std::size_t i = 0; i < 5; ++i)
        QVERIFY(veri.suona(i));

    // Without the sound module the program is silent, and goes on.
    SuoniQt senzaModulo(cartellaProgramma + "/suoni", QDir::tempPath());
    QVERIFY(!senzaModulo.suona(0));
    senzaModulo.errato();
}

void TestUi::invioChiudeIlBoxUnaVolta()
{
    AmbienteBoxVeri a;
    a.casuale.intero(0, 18);
    a.casuale.intero(5, 13);
    a.casuale.intero(0, 9);
    QVERIFY(a.navigatore.vaiA("Form1"));
    auto* text1 = a.navigatore.corrente()->findChild<QLineEdit*>("Text1");
    QTest::keyClicks(text1, "1234");

    // The pupil closes every box with Enter, as a real box is closed.
    int boxes = 0;
    QTimer pupil;
    connect(&pupil, &QTimer::timeout, [&boxes] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++boxes;
            QTest::keyPress(box, Qt::Key_Return);
        }
    });
    pupil.start(5);
    QTest::keyPress(text1, Qt::Key_Return);
    // The release of the Enter that closed the box lands in the answer box.
    QTest::keyRelease(text1, Qt::Key_Return);
    QTest::qWait(50);
    pupil.stop();

    QCOMPARE(boxes, 1);
    QCOMPARE(text1->text(), "1234");
    QCOMPARE(a.programma.stato.ContaErrati.valore(), 0);
    QCOMPARE(a.programma.stato.ContaEsatti.valore(), 0);
    a.navigatore.termina();
}

namespace {
// A screen that runs a test's code when the navigator activates it.
class SchermataProva : public Schermata {
public:
    SchermataProva(Programma& programma, const QString& nome, std::function<void()> allAttivazione)
        : Schermata(programma, nome)
        , allAttivazione_(std::move(allAttivazione))
    {
    }
    void attiva() override
    {
        if (allAttivazione_)
            allAttivazione_();
    }

private:
    std::function<void()> allAttivazione_;
};
} // namespace

void TestUi::unCambioAllaVolta()
{
    Ambiente a;
    std::optional<bool> secondo;
    a.navigatore.impostaFabbrica([&a, &secondo](const QString& nome) -> Schermata* {
        std::function<void()> allAttivazione;
        // As a box the activation opens would let in another change (a screen reader's action).
        if (nome == "Prima")
            allAttivazione = [&a, &secondo] { secondo = a.navigatore.vaiA("Seconda"); };
        return new SchermataProva(a.programma, nome, allAttivazione);
    });
    QVERIFY(a.navigatore.vaiA("Prima"));
    EliminaRinviati();
    // The change asked for during the first was refused, and nothing of it shows.
    QVERIFY(secondo.has_value());
    QVERIFY(!*secondo);
    QCOMPARE(a.corrente()->objectName(), "Prima");
    QCOMPARE(a.navigatore.finestra()->findChildren<Schermata*>().size(), 1);
    QVERIFY(a.corrente()->isVisible());

    // Once the change is over, the next one goes through.
    QVERIFY(a.navigatore.vaiA("Seconda"));
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), "Seconda");
    QCOMPARE(a.navigatore.finestra()->findChildren<Schermata*>().size(), 1);
}

void TestUi::messaggiVeri_data()
{
    QTest::addColumn<bool>("si");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestUi::messaggiVeri()
{
    QFETCH(bool, si);
    MessaggiQt messaggi;
    QString testoVisto;
    QString titoloVisto;
    QStringList bottoni;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    // Answers the box from inside its own event loop, as a pupil's click would.
    auto rispondi = [&](const QString& scelta) {
        QTimer::singleShot(0, [&, scelta] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            testoVisto = box->text();
            titoloVisto = box->windowTitle();
            icona = box->icon();
            bottoni.clear();
            for (QAbstractButton* bottone : box->buttons())
                bottoni << bottone->text();
            for (QAbstractButton* bottone : box->buttons()) {
                if (bottone->text() == scelta)
                    QTest::mouseClick(bottone, Qt::LeftButton);
            }
        });
    };

    rispondi(si ? QString::fromUtf8("Sì") : "No");
    QCOMPARE(messaggi.chiedi(QString::fromUtf8("Vuoi tornare al menù?"), "Virgolandia"), si);
    QCOMPARE(testoVisto, QString::fromUtf8("Vuoi tornare al menù?"));
    QCOMPARE(titoloVisto, "Virgolandia");
    QCOMPARE(icona, QMessageBox::Question);
    bottoni.sort();
    QCOMPARE(bottoni, (QStringList { "No", QString::fromUtf8("Sì") }));

    rispondi("OK");
    messaggi.informa("Prima riga.\r\nSeconda riga.", "Error", Icona::Errore);
    QCOMPARE(testoVisto, "Prima riga.\nSeconda riga.");
    QCOMPARE(titoloVisto, "Error");
    QCOMPARE(icona, QMessageBox::Critical);
    QCOMPARE(bottoni, QStringList { "OK" });
}

void TestUi::messaggioInScala_data()
{
    QTest::addColumn<QString>("voce");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRect>("testo");
    QTest::addColumn<QSize>("bottone");
    QTest::newRow("Esci") << "mnuEsci" << QRect(0, 0, 206, 82) << QRect(62, 11, 133, 14) << QSize(80, 22);
    // Four lines of the information box's shape, whatever the build's addresses.
    QTest::newRow("four lines") << QString() << QRect(0, 0, 294, 112) << QRect(62, 11, 221, 56)
                                << QSize(80, 22);
}

// The real box over a real screen, on the screen this run has: at 800 x 600
// what Qt has always drawn, on a larger one the same grown with the canvas.
void TestUi::messaggioInScala()
{
    QFETCH(QString, voce);
    QFETCH(QRect, box);
    QFETCH(QRect, testo);
    QFETCH(QSize, bottone);
    const CarattereDiSistemaFisso sistema;
    AmbienteBoxVeri a;
    a.casuale.intero(0, 18);
    a.casuale.intero(5, 13);
    a.casuale.intero(0, 9);
    QVERIFY(a.navigatore.vaiA("Form1"));
    QWidget* finestra = a.navigatore.finestra();
    finestra->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(finestra));
    const double scala = Tela::scalaPer(QGuiApplication::primaryScreen()->size());
    QCOMPARE(a.navigatore.corrente()->tela()->scala(), scala);

    QSize visto;
    QRect testoVisto;
    QList<QSize> bottoni;
    int icona = 0;
    int margine = 0;
    int carattere = 0;
    QTimer::singleShot(0, [&] {
        auto* aperto = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(aperto);
        QCOMPARE(aperto->parentWidget(), finestra);
        visto = aperto->size();
        testoVisto = aperto->findChild<QLabel*>("qt_msgbox_label")->geometry();
        for (QAbstractButton* b : aperto->buttons())
            bottoni << b->size();
        icona = aperto->iconPixmap().width();
        margine = aperto->layout()->contentsMargins().left();
        carattere = QFontInfo(aperto->font()).pixelSize();
        aperto->buttons().constLast()->click();
    });
    if (voce.isEmpty())
        a.messaggi.informa("Ardenzi  \r\n ----------------------- \r\nhttps://www.example.org/virgolandia\r\n"
                           "mail: virgolandia@example.org",
            "Virgolandia", Icona::Informazione);
    else
        ScegliVoce(a.navigatore.corrente(), voce);
    a.navigatore.termina();
    QVERIFY(!visto.isEmpty());

    auto verifica = [scala](const char* cosa, int misura, int allaScalaUno) {
        QVERIFY2(InScala(misura, allaScalaUno, scala),
            qPrintable(QStringLiteral("%1: %2 at scale %3, %4 at 800 x 600")
                           .arg(cosa)
                           .arg(misura)
                           .arg(scala)
                           .arg(allaScalaUno)));
    };
    verifica("box width", visto.width(), box.width());
    verifica("box height", visto.height(), box.height());
    verifica("text left", testoVisto.left(), testo.left());
    verifica("text top", testoVisto.top(), testo.top());
    verifica("text width", testoVisto.width(), testo.width());
    verifica("text height", testoVisto.height(), testo.height());
    for (const QSize b : bottoni) {
        verifica("button width", b.width(), bottone.width());
        verifica("button height", b.height(), bottone.height());
    }
    verifica("icon", icona, 32);
    verifica("margin", margine, 11);
    verifica("font", carattere, 12);
}

void TestUi::barraInScala_data()
{
    QTest::addColumn<QSize>("finestra");
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

// The menu bar grows with the canvas, and the canvas starts right below it:
// the design keeps the same share of the window at every size.
void TestUi::barraInScala()
{
    QFETCH(QSize, finestra);
    Ambiente a;
    a.casuale.intero(0, 18);
    a.casuale.intero(5, 13);
    a.casuale.intero(0, 9);
    QVERIFY(a.apri("Form1"));
    // Resized with no event in between: the layout of one resize is final.
    a.navigatore.finestra()->resize(finestra);
    Schermata* schermo = a.corrente();
    QCOMPARE(schermo->size(), finestra);
    const double scala = Tela::scalaPer(finestra);
    auto* barra = schermo->findChild<QMenuBar*>();
    QVERIFY(barra);

    auto verifica = [scala](const char* cosa, int misura, int allaScalaUno) {
        QVERIFY2(InScala(misura, allaScalaUno, scala),
            qPrintable(QStringLiteral("%1: %2 at scale %3, %4 at 800 x 600")
                           .arg(cosa)
                           .arg(misura)
                           .arg(scala)
                           .arg(allaScalaUno)));
    };
    QCOMPARE(barra->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(barra->width(), finestra.width());
    verifica("bar height", barra->height(), 18);
    verifica("bar font", QFontInfo(barra->font()).pixelSize(), 11);
    const struct {
        const char* nome;
        int sinistra;
        int larghezza;
    } voci[] = { { "MenuAzzera", 6, 118 }, { "MenuInformazioni", 130, 99 }, { "mnuEsci", 235, 29 } };
    for (const auto& voce : voci) {
        const QRect posto = barra->actionGeometry(schermo->findChild<QAction*>(voce.nome));
        verifica(voce.nome, posto.left(), voce.sinistra);
        verifica(voce.nome, posto.width(), voce.larghezza);
        QCOMPARE(posto.height(), barra->height());
    }
    // The canvas below the bar, to the bottom of the window.
    QCOMPARE(schermo->tela()->geometry(),
        QRect(0, barra->height(), finestra.width(), finestra.height() - barra->height()));
    QCOMPARE(schermo->tela()->scala(), scala);
    // What the bar paints is what it measures: the screen's colour starts right below it.
    const QImage immagine = schermo->grab().toImage();
    QVERIFY(immagine.pixelColor(finestra.width() - 2, barra->height() - 1) != schermo->sfondo());
    QCOMPARE(immagine.pixelColor(finestra.width() - 2, barra->height()), schermo->sfondo());
}

namespace {
// Counts the paints of a window's widgets, and those that drew a button down.
struct Pitture final : QObject {
    int tutte = 0;
    int giu = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            ++tutte;
            if (auto* b = qobject_cast<QAbstractButton*>(o); b && b->isDown())
                ++giu;
        }
        return false;
    }
};
} // namespace

void TestUi::pressioneBreve_data()
{
    QTest::addColumn<bool>("figurato");
    QTest::newRow("coloured button") << false;
    QTest::newRow("picture button") << true;
}

void TestUi::pressioneBreve()
{
    // A click quicker than a frame draws no pressed look of its own; a press
    // held longer looks pressed until its release.
    QFETCH(bool, figurato);
    QWidget finestra;
    finestra.resize(300, 200);
    QAbstractButton* bottone = figurato
        ? static_cast<QAbstractButton*>(new BottoneFigurato("avanti", Figura::Avanti, &finestra))
        : new Bottone("Prova", &finestra);
    bottone->setGeometry(20, 20, 160, 80);
    int clic = 0;
    connect(bottone, &QAbstractButton::clicked, [&clic] { ++clic; });
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    QTest::qWait(20);
    Pitture pitture;
    qApp->installEventFilter(&pitture);

    QElapsedTimer orologio;
    orologio.start();
    QTest::mousePress(bottone, Qt::LeftButton);
    // One pass of the event loop, as when the release is still on its way.
    QCoreApplication::processEvents();
    const bool inTempo = orologio.elapsed() < IntervalloFrame;
    QTest::mouseRelease(bottone, Qt::LeftButton);
    QTRY_VERIFY(pitture.tutte > 0);
    QCOMPARE(clic, 1);
    if (inTempo)
        QCOMPARE(pitture.giu, 0);

    pitture.tutte = pitture.giu = 0;
    QTest::mousePress(bottone, Qt::LeftButton);
    QTRY_VERIFY(pitture.giu > 0);
    QTest::mouseRelease(bottone, Qt::LeftButton);
    QTRY_VERIFY(pitture.tutte > pitture.giu);
    QVERIFY(!bottone->isDown());
    QCOMPARE(clic, 2);
    qApp->removeEventFilter(&pitture);

    // A press whose handling hides its button leaves it able to repaint once shown.
    connect(bottone, &QAbstractButton::pressed, bottone, &QWidget::hide);
    QTest::mousePress(bottone, Qt::LeftButton);
    QVERIFY(!bottone->isVisible());
    bottone->show();
    QVERIFY(bottone->updatesEnabled());
}

void TestUi::unFrameDalMenu_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QString>("verso");
    QTest::newRow("start") << "FormAvvio"
                           << "BottoneAvvio"
                           << "FormMenu";
    QTest::newRow("main menu") << "FormMenu"
                               << "Command3"
                               << "FormMenuNumeri";
    QTest::newRow("picture menu") << "FormMenuGrafici"
                                  << "Command5"
                                  << "Form12";
    QTest::newRow("number menu") << "FormMenuNumeri"
                                 << "Command10"
                                 << "Form1";
    QTest::newRow("back") << "FormMenuNumeri"
                          << "Command1"
                          << "FormMenu";
}

void TestUi::unFrameDalMenu()
{
    // A menu button pressed with the focus on another: nothing of the menu is
    // drawn again (no focus ring moving, no pressed look) before the screen it
    // leads to, when the release follows within a frame.
    QFETCH(QString, menu);
    QFETCH(QString, bottone);
    QFETCH(QString, verso);
    Ambiente a;
    a.programma.stato.SuoniAttivi = false;
    for (int i = 0; i < 400; ++i)
        a.casuale.valore(0.37);
    QVERIFY(a.apri(menu));
    QWidget* finestra = a.navigatore.finestra();
    QVERIFY(QTest::qWaitForWindowExposed(finestra));
    QTest::keyClick(finestra, Qt::Key_Tab);
    auto* scelto = a.trova<QAbstractButton>(bottone);
    QWidget* fuoco = QApplication::focusWidget();
    QVERIFY(fuoco);
    // Where the button is the screen's only control, the press has no focus to move.
    if (fuoco == scelto) {
        QTest::keyClick(finestra, Qt::Key_Tab);
        fuoco = QApplication::focusWidget();
    }
    QTest::qWait(20);
    Pitture pitture;
    qApp->installEventFilter(&pitture);

    QElapsedTimer orologio;
    orologio.start();
    QTest::mousePress(scelto, Qt::LeftButton);
    QCoreApplication::processEvents();
    const bool inTempo = orologio.elapsed() < IntervalloFrame;
    QCOMPARE(QApplication::focusWidget(), fuoco);
    if (inTempo)
        QCOMPARE(pitture.tutte, 0);
    QTest::mouseRelease(scelto, Qt::LeftButton);
    qApp->removeEventFilter(&pitture);
    EliminaRinviati();
    QCOMPARE(a.corrente()->objectName(), verso);
}

void TestUi::attivaSenzaGestoreFinestre()
{
    // On a bare X server nothing but the program gives its window the keyboard
    // back when a box over it closes.
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X server without a window manager");
    AmbienteBoxVeri a;
    for (int i = 0; i < 100; ++i)
        a.casuale.valore(0.37);
    QVERIFY(a.navigatore.vaiA("Form1"));
    QWidget* finestra = a.navigatore.finestra();
    QVERIFY(QTest::qWaitForWindowExposed(finestra));
    // As the pupil's first click does.
    finestra->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), finestra);
    auto* text1 = a.navigatore.corrente()->findChild<QLineEdit*>("Text1");
    QTRY_VERIFY(text1->hasFocus());

    for (const QString& scelta : { QStringLiteral("No"), QStringLiteral("OK") }) {
        QTimer::singleShot(50, [scelta] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QVERIFY(QTest::qWaitForWindowActive(box));
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == scelta)
                    QTest::mouseClick(b, Qt::LeftButton);
            }
        });
        if (scelta == "No")
            QVERIFY(!a.messaggi.chiedi(QString::fromUtf8("Vuoi tornare al menù?"), "Virgolandia"));
        else
            a.messaggi.informa("Numero non valido", "Virgolandia", Icona::Errore);
        // At once, not with a later event from the server.
        QCOMPARE(QApplication::activeWindow(), finestra);
        QVERIFY(text1->hasFocus());
        // And the server agrees: it stays so.
        QTest::qWait(300);
        QCOMPARE(QApplication::activeWindow(), finestra);
        QVERIFY(text1->hasFocus());
    }
    a.navigatore.termina();
}

// On a bare X server the window takes the keyboard itself once it is on view:
// a pupil who starts with the keyboard sees the ring at the first Tab.
void TestUi::avvioSenzaGestoreFinestre()
{
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X server without a window manager");
    Ambiente a;
    for (int i = 0; i < 10; ++i)
        a.casuale.valore(0.37);
    QVERIFY(a.navigatore.vaiA("FormAvvio"));
    QWidget* finestra = a.navigatore.finestra();
    QVERIFY(QTest::qWaitForWindowExposed(finestra));
    QTRY_COMPARE(QApplication::activeWindow(), finestra);
    auto* avvio = a.navigatore.corrente()->findChild<QWidget*>("BottoneAvvio");
    QTest::keyClick(finestra->windowHandle(), Qt::Key_Tab);
    QVERIFY(avvio->hasFocus());
    auto* anello = finestra->findChild<QFocusFrame*>();
    QVERIFY(anello);
    QVERIFY(anello->isVisible());
    QCOMPARE(anello->widget(), avvio);
    a.navigatore.termina();
}

// Form1 with its first task, in a window of 1920 x 1080 on view; nullptr if it fails.
QWidget* Form1Grande(Ambiente& a)
{
    if (!ScriviPrimoCompito(a.casuale, QStringLiteral("Form1")) || !a.apri(QStringLiteral("Form1")))
        return nullptr;
    QWidget* finestra = a.navigatore.finestra();
    finestra->resize(1920, 1080);
    finestra->show();
    return QTest::qWaitForWindowExposed(finestra) ? finestra : nullptr;
}

// A screen's frame is painted by the program's own thread: Qt's raster engine
// would hand its larger fills (an answer box's frame and cursor, a picture
// button's face) to the thread pool and sleep until it is done.
void TestUi::frameSenzaAltriFili()
{
#ifdef Q_OS_WIN
    QSKIP("Windows gives a program no way to stand in for a function of Qt's DLLs");
#endif
    Ambiente a;
    QWidget* finestra = Form1Grande(a);
    QVERIFY(finestra);
    QVERIFY(a.trova<QLineEdit>("Text1")->hasFocus());

    // Every thread of the pool busy until released, or for ten seconds at most.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int fili = pool->maxThreadCount();
    QSemaphore occupati, via;
    std::atomic<int> lasciati { 0 };
    for (int i = 0; i < fili; ++i) {
        pool->start([&] {
            occupati.release();
            if (!via.tryAcquire(1, 10000))
                ++lasciati;
        });
    }
    QVERIFY(occupati.tryAcquire(fili, 5000));

    // The whole window at once, as after a change of screen.
    finestra->repaint();
    const int lasciatiAlFrame = lasciati;
    via.release(fili);
    pool->waitForDone();
    QCOMPARE(lasciatiAlFrame, 0);
}

// The menu bar is painted from a kept picture: on screen it is what Qt itself
// draws for a bar with the same entries, in the same place.
void TestUi::barraComeLaDisegnaQt()
{
    Ambiente a;
    QWidget* finestra = Form1Grande(a);
    QVERIFY(finestra);
    auto* barra = a.corrente()->findChild<QMenuBar*>();
    QVERIFY(barra);
    Schermata* schermata = a.corrente();
    const QRect posto = barra->geometry();
    auto ritratto = [schermata, posto] { return schermata->grab().toImage().copy(posto); };
    // Drawn by Qt the first time, then from the picture made after that frame.
    QCOMPARE(schermata->grab().size(), QSize(1920, 1080));
    QCoreApplication::processEvents();
    const QImage nostra = ritratto();

    QMenuBar qt(schermata);
    qt.setNativeMenuBar(false);
    qt.setAutoFillBackground(true);
    qt.setStyle(barra->style());
    qt.setFont(barra->font());
    for (const QAction* voce : barra->actions())
        qt.addAction(voce->text());
    qt.setGeometry(posto);
    barra->hide();
    qt.show();
    const QImage diQt = ritratto();
    barra->show();
    QCOMPARE(nostra.size(), QSize(1920, barra->height()));
    QCOMPARE(nostra.convertToFormat(QImage::Format_RGB32), diQt.convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestUi)
#include "tst_ui.moc"
