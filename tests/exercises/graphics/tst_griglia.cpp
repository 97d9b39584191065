#include "ambiente.h"
#include "graphics/griglia.h"
#include "graphics/partecolorata.h"
#include "tela.h"

#include <QAbstractButton>
#include <QImage>

namespace {
// Opens a screen with a task that colours or shows something in every part of its grid.
Schermata* Apri(Ambiente& a, const QString& schermo)
{
    a.programma.stato.SuoniAttivi = false;
    a.casuale.intero(0, 18);
    if (schermo == "Form100g") {
        a.casuale.intero(5, 10); // the whole unit
    } else if (schermo == "Form1000g") {
        a.casuale.intero(0, 12); // ten
    } else if (schermo == "FormCent") {
        a.casuale.intero(5, 10); // the whole unit
    } else if (schermo == "FormCent1") {
        a.casuale.intero(98, 99);
    } else {
        a.casuale.intero(1, 12);
        a.casuale.intero(998, 999); // 9,99
    }
    Schermata* schermata = a.apri(schermo);
    if (auto* form = qobject_cast<FormParte*>(schermata)) {
        if (!QTest::qWaitFor([form] { return form->pronto(); }, 5000))
            return nullptr;
    }
    // The colouring screens colour their grids in full: a few hundredths, then tenths.
    if (schermo == "Form100g" || schermo == "Form1000g") {
        auto premi = [&a](const char* nome, int volte) {
            for (int i = 0; i < volte; ++i)
                QTest::mouseClick(a.trova<QAbstractButton>(nome), Qt::LeftButton);
        };
        if (schermo == "Form1000g")
            premi("Command3", 9);
        premi("Command2", 5);
        premi("Command1", 8);
        premi("Command2", 15);
    }
    return schermata;
}

// Each square of each screen by its own formula, in twips.
QRect Atteso(const QString& schermo, int indice)
{
    if (schermo == "Form100g")
        return { 240 + 600 * (indice / 10), 1440 + 600 * (indice % 10), 600, 600 };
    if (schermo == "Form1000g" || schermo == "Form1000a") {
        static const QList<QPoint> unita { { 120, 120 }, { 1965, 120 }, { 3840, 120 }, { 5640, 120 },
            { 7440, 120 }, { 120, 2160 }, { 1920, 2160 }, { 3840, 2160 }, { 5640, 2160 } };
        if (indice < 9)
            return { unita[indice], QSize(1665, 1665) };
        const int i = indice - 9;
        return { 7485 + 165 * (i / 10), 2130 + 165 * (i % 10), 180, 180 };
    }
    const QPoint cornice = schermo == "FormCent" ? QPoint(360, 240) : QPoint(120, 120);
    if (indice == 0)
        return { cornice, QSize(7215, 7350) };
    const int i = indice - 1;
    return { cornice.x() + 720 * (i / 10), cornice.y() + 120 + 720 * (i % 10), 735, 735 };
}

Griglia* TrovaGriglia(Schermata* schermo)
{
    return schermo->findChild<Griglia*>();
}

// Where the hundredths of a screen are: their first index and the spacing of their columns.
int PrimoCentesimo(const QString& schermo)
{
    return schermo == "Form100g" ? 0 : schermo.startsWith("Form1000") ? 9 : 1;
}
} // namespace

class TestGriglia : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }

    void esattaA800x600_data();
    void esattaA800x600();
    void senzaFessureNeLineeDoppie_data();
    void senzaFessureNeLineeDoppie();
};

void TestGriglia::esattaA800x600_data()
{
    QTest::addColumn<QString>("schermo");
    for (const char* schermo : { "Form100g", "Form1000g", "FormCent", "FormCent1", "Form1000a" })
        QTest::newRow(schermo) << schermo;
}

void TestGriglia::esattaA800x600()
{
    QFETCH(QString, schermo);
    Ambiente a;
    Schermata* schermata = Apri(a, schermo);
    QVERIFY(schermata);
    Griglia* griglia = TrovaGriglia(schermata);
    QVERIFY(griglia);
    QCOMPARE(schermata->tela()->scala(), 1.0);
    const int quadrati = schermo == "Form100g" ? 100 : schermo.startsWith("Form1000") ? 109 : 101;
    QCOMPARE(griglia->numero(), quadrati);
    // The screen paints its colour under the canvas: grab both, and read in canvas pixels.
    const QImage intera = schermata->grab().toImage();
    const QImage immagine = intera.copy(QRect(schermata->tela()->pos(), schermata->tela()->size()));
    for (int i = 0; i < quadrati; ++i) {
        const QRect twips = Atteso(schermo, i);
        QCOMPARE(griglia->twips(i), twips);
        // Every square at exactly its twips / 15 pixels on the canvas.
        const QRect pixel = griglia->inPixel(i).translated(griglia->pos());
        QCOMPARE(pixel, QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
        // As painted: its colour inside, a one-pixel border at its edges.
        if (!griglia->visibile(i))
            continue;
        const QColor colore = ColoreDaBGR(griglia->colore(i));
        if (i == PrimoCentesimo(schermo) - 1 && schermo.startsWith("FormCent")) {
            // The blue frame, with no border of its own, shows above the squares.
            QCOMPARE(immagine.pixelColor(pixel.topLeft()), colore);
            QCOMPARE(immagine.pixelColor(pixel.topLeft() + QPoint(100, 7)), colore);
            QCOMPARE(immagine.pixelColor(pixel.topLeft() + QPoint(100, 8)), QColor(Qt::black));
            continue;
        }
        QCOMPARE(immagine.pixelColor(pixel.center()), colore);
        QCOMPARE(immagine.pixelColor(pixel.topLeft() + QPoint(0, 3)), QColor(Qt::black));
        QCOMPARE(immagine.pixelColor(pixel.topLeft() + QPoint(1, 3)), colore);
        QCOMPARE(immagine.pixelColor(pixel.bottomRight() - QPoint(0, 3)), QColor(Qt::black));
        QCOMPARE(immagine.pixelColor(pixel.bottomRight() - QPoint(1, 3)), colore);
    }
    // Outside the squares the screen's colour shows.
    const QRect primo = griglia->inPixel(PrimoCentesimo(schermo)).translated(griglia->pos());
    if (!schermo.startsWith("FormCent"))
        QCOMPARE(immagine.pixelColor(primo.topLeft() - QPoint(1, 0)), schermata->sfondo());
}

void TestGriglia::senzaFessureNeLineeDoppie_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QSize>("finestra");
    for (const char* schermo : { "Form100g", "Form1000g", "FormCent", "FormCent1", "Form1000a" }) {
        for (QSize finestra : { QSize(1920, 1080), QSize(1024, 768), QSize(1366, 768) })
            QTest::newRow(
                qPrintable(QString("%1 %2x%3").arg(schermo).arg(finestra.width()).arg(finestra.height())))
                << QString(schermo) << finestra;
    }
}

void TestGriglia::senzaFessureNeLineeDoppie()
{
    QFETCH(QString, schermo);
    QFETCH(QSize, finestra);
    Ambiente a;
    Schermata* schermata = Apri(a, schermo);
    QVERIFY(schermata);
    a.navigatore.finestra()->resize(finestra);
    Tela* tela = schermata->tela();
    QCOMPARE(tela->scala(), Tela::scalaPer(finestra));
    Griglia* griglia = TrovaGriglia(schermata);
    const int primo = PrimoCentesimo(schermo);

    // Each square is rounded edge by edge as the canvas rounds its controls.
    for (int i = 0; i < griglia->numero(); ++i)
        QCOMPARE(griglia->inPixel(i).translated(griglia->pos()), tela->inPixel(griglia->twips(i)));
    // Neighbours meet: abutting squares touch, overlapping ones share their border's pixels.
    const int passo = griglia->twips(primo + 10).left() - griglia->twips(primo).left();
    const int lato = griglia->twips(primo).width();
    for (int colonna = 0; colonna < 9; ++colonna) {
        for (int riga = 0; riga < 10; ++riga) {
            const QRect qui = griglia->inPixel(primo + colonna * 10 + riga);
            const QRect destra = griglia->inPixel(primo + colonna * 10 + riga + 10);
            if (passo == lato)
                QCOMPARE(destra.left(), qui.right() + 1);
            else
                QCOMPARE(destra.left(),
                    tela->inPixel(griglia->twips(primo + colonna * 10 + riga)
                                      .adjusted(lato - Griglia::Bordo, 0, 0, 0))
                            .left()
                        - griglia->pos().x());
        }
    }

    // Along a row through the middle of every cell: no pixel of the background
    // between the squares, and between two squares one line of border only.
    const QImage immagine = griglia->grab().toImage();
    // Two borders where squares abut, one where the design overlaps them.
    const int bordi = 2 * Griglia::Bordo - (lato - passo);
    const int massimoLinea = int(std::ceil(bordi * tela->scala() / 15.0));
    const QColor sfondo = schermata->sfondo();
    for (int riga = 0; riga < 10; ++riga) {
        const QRect prima = griglia->inPixel(primo + riga);
        const QRect ultima = griglia->inPixel(primo + 90 + riga);
        const int y = prima.center().y();
        int nero = 0;
        int linee = 0;
        for (int x = prima.left(); x <= ultima.right(); ++x) {
            const QColor colore = immagine.pixelColor(x, y);
            QVERIFY2(colore != sfondo, qPrintable(QString("x %1 y %2").arg(x).arg(y)));
            if (colore == QColor(Qt::black)) {
                ++nero;
                continue;
            }
            if (nero > 0) {
                QVERIFY2(nero <= massimoLinea, qPrintable(QString("line of %1 at x %2").arg(nero).arg(x)));
                ++linee;
            }
            nero = 0;
        }
        // Each of the nine inner boundaries is one line.
        QCOMPARE(linee, 1 + 9);
    }
}

QTEST_MAIN(TestGriglia)
#include "tst_griglia.moc"
