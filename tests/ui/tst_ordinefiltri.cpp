#include "controlli.h"
#include "trascina.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>

// Which of the program's parts a run happens to use first must not change what
// a key does. Here the keyboard's side of the hand comes to life before the key
// judge (a label made draggable before any button exists), the opposite of the
// screens, in a process of its own so that nothing was set up before.
class TestOrdineFiltri : public QObject {
    Q_OBJECT
private slots:
    void invioPrendeIlPezzo();
};

void TestOrdineFiltri::invioPrendeIlPezzo()
{
    QWidget finestra;
    auto* cifra = new Etichetta(QStringLiteral(" 7"), &finestra);
    RendiTrascinabile(cifra, QStringLiteral("decimi"));
    Bottone* pezzo = CreaBottone(&finestra, QStringLiteral("pezzo"), QStringLiteral(" 3"));
    RendiTrascinabile(pezzo, QStringLiteral("unità"));
    auto* casella = new Etichetta(QString(), &finestra);
    casella->accettaRilasci(true);
    auto* righe = new QHBoxLayout(&finestra);
    for (QWidget* w :
        { static_cast<QWidget*>(cifra), static_cast<QWidget*>(pezzo), static_cast<QWidget*>(casella) })
        righe->addWidget(w);
    int clic = 0;
    connect(pezzo, &QPushButton::clicked, this, [&clic] { ++clic; });
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
    pezzo->setFocus();

    // Enter on a piece takes it into the hand: the button is not clicked.
    QTest::keyClick(pezzo, Qt::Key_Return);
    QCOMPARE(clic, 0);
    QVERIFY(Mano::unica().pezzo());
    QCOMPARE(Mano::unica().pezzo()->sorgente.data(), pezzo);
    QCOMPARE(QApplication::focusWidget(), casella);
    // And Enter on the box puts it down there.
    QTest::keyClick(casella, Qt::Key_Return);
    QVERIFY(!Mano::unica().pezzo());
    QCOMPARE(clic, 0);
}

QTEST_MAIN(TestOrdineFiltri)
#include "tst_ordinefiltri.moc"
