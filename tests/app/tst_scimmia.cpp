#include "ambiente.h"
#include "principale.h"
#include "trascina.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include <memory>
#include <random>

namespace {
// Answers every question at random and notices a box asked while another is open.
class MessaggiScimmia final : public Messaggi {
public:
    explicit MessaggiScimmia(std::mt19937_64& motore)
        : motore_(motore)
    {
    }
    void informa(const QString&, const QString&, Icona) override { apri(); }
    bool chiedi(const QString&, const QString&) override
    {
        apri();
        return motore_() % 2 == 0;
    }
    int volte = 0;
    int annidate = 0;

private:
    void apri()
    {
        ++volte;
        // A recorded box closes at once: being here twice at a time means a box opened from a box.
        if (aperte_ > 0)
            ++annidate;
        ++aperte_;
        QCoreApplication::sendPostedEvents();
        --aperte_;
    }
    std::mt19937_64& motore_;
    int aperte_ = 0;
};

// Characters a pupil may type: digits, the separators, and anything else a keyboard sends.
const QString Caratteri = QString::fromUtf8("0123456789,,,..   -+aZè€١٢߃\t/;");

// Top-level windows, leaving out popups (the answer box's context menu).
int Finestre()
{
    int finestre = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowType() != Qt::Popup)
            ++finestre;
    }
    return finestre;
}

struct Scimmia {
    explicit Scimmia(quint64 seme)
        : motore(seme)
        , casuale(seme ^ 0x5eed)
        , messaggi(motore)
        , navigatore([this] { terminato = true; })
        , programma { StatoProgramma {}, casuale, messaggi, suoni, navigatore, risoluzione }
    {
        CollegaSchermi(programma);
    }

    int a(int n) { return int(motore() % quint64(n)); }

    template <typename T> QList<T*> controlli() const
    {
        QList<T*> trovati;
        if (Schermata* schermo = navigatore.corrente()) {
            for (T* c : schermo->findChildren<T*>()) {
                if (c->isVisible())
                    trovati << c;
            }
        }
        return trovati;
    }

    template <typename T> T* uno(const QList<T*>& lista)
    {
        return lista.isEmpty() ? nullptr : lista[a(lista.size())];
    }

    // One event a pupil could make.
    void evento()
    {
        Schermata* schermo = navigatore.corrente();
        switch (a(10)) {
        case 0:
        case 1:
        case 2: { // a click with either button anywhere on a control
            QWidget* w = uno(controlli<QWidget>());
            if (!w)
                break;
            const QPoint punto(a(std::max(1, w->width())), a(std::max(1, w->height())));
            QTest::mouseClick(w, a(4) == 0 ? Qt::RightButton : Qt::LeftButton, {}, punto);
            break;
        }
        case 3:
        case 4: { // keys into the answer box or whatever has the focus
            QWidget* w = uno(controlli<QLineEdit>());
            if (!w)
                w = QApplication::focusWidget() ? QApplication::focusWidget() : schermo;
            const int quanti = 1 + a(12);
            for (int i = 0; i < quanti; ++i)
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(Caratteri[a(Caratteri.size())]),
                    Qt::NoModifier);
            if (a(3) != 0)
                QTest::keyClick(w, a(5) == 0 ? Qt::Key_Enter : Qt::Key_Return);
            break;
        }
        case 5: { // special keys
            static constexpr Qt::Key Tasti[] = { Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete,
                Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Left, Qt::Key_Home, Qt::Key_End };
            QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : schermo;
            QTest::keyClick(
                w, Tasti[a(int(std::size(Tasti)))], a(6) == 0 ? Qt::KeypadModifier : Qt::NoModifier);
            break;
        }
        case 6: { // a drag of one of the screen's pieces to a point of a label, by mouse or finger
            QList<QWidget*> pezzi = controlli<QWidget>();
            pezzi.removeIf([](const QWidget* w) { return !Trascinabile(w); });
            QLabel* bersaglio = uno(controlli<QLabel>());
            QWidget* sorgente = uno(pezzi);
            if (!bersaglio || !sorgente || !bersaglio->isVisible())
                break;
            const QPoint punto = bersaglio->mapTo(bersaglio->window(),
                QPoint(a(std::max(1, bersaglio->width())), a(std::max(1, bersaglio->height()))));
            TrascinaIn(sorgente, punto, a(2) == 0 ? Puntatore::Mouse : Puntatore::Dito);
            break;
        }
        case 7: { // an action through the accessibility interface
            QWidget* w = uno(controlli<QWidget>());
            QAccessibleInterface* interfaccia = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
            QAccessibleActionInterface* azioni = interfaccia ? interfaccia->actionInterface() : nullptr;
            if (!azioni)
                break;
            const QStringList nomi = azioni->actionNames();
            if (!nomi.isEmpty())
                azioni->doAction(nomi[a(nomi.size())]);
            break;
        }
        case 8: { // a menu-bar entry
            QMenuBar* barra = schermo->findChild<QMenuBar*>();
            QList<QAction*> voci = barra ? barra->actions() : QList<QAction*>();
            if (QAction* voce = uno(voci))
                voce->trigger();
            break;
        }
        case 9: // a text pasted whole, then Enter
            if (QLineEdit* casella = uno(controlli<QLineEdit>())) {
                QString testo;
                const int quanti = a(16);
                for (int i = 0; i < quanti; ++i)
                    testo += Caratteri[a(Caratteri.size())];
                casella->setText(testo);
                QTest::keyClick(casella, Qt::Key_Return);
            }
            break;
        }
        EliminaRinviati();
    }

    std::mt19937_64 motore;
    CasualeOrologio casuale;
    MessaggiScimmia messaggi;
    SuoniRegistrati suoni;
    RisoluzioneFissa risoluzione;
    bool terminato = false;
    Navigatore navigatore;
    Programma programma;
};
} // namespace

// A seeded run of random pupil events over every built screen.
class TestScimmia : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QCOMPARE(FinestreAperte(), 0); }
    void eventiACaso_data();
    void eventiACaso();
};

void TestScimmia::eventiACaso_data()
{
    QTest::addColumn<quint64>("seme");
    QTest::addColumn<int>("eventi");
    // VIRGOLANDIA_SEME repeats one run; the fixed seeds are the regression cases.
    if (qEnvironmentVariableIsSet("VIRGOLANDIA_SEME")) {
        QTest::newRow("chosen seed") << qEnvironmentVariable("VIRGOLANDIA_SEME").toULongLong() << 100000;
        return;
    }
    QTest::newRow("seed 20021108") << quint64(20021108) << 100000;
}

void TestScimmia::eventiACaso()
{
    QFETCH(quint64, seme);
    QFETCH(int, eventi);
    qInfo("seed %llu, %d events (repeat with VIRGOLANDIA_SEME=%llu)", seme, eventi, seme);
    const QStringList schermi = SchermiCostruiti();
    int cambiUtente = 0;
    int risposteEsatte = 0, risposteErrate = 0;
    {
        Scimmia s(seme);
        int esattiPrima = 0, erratiPrima = 0;
        for (int i = 0; i < eventi; ++i) {
            // Now and then a screen of its own choice, as the menus would open it.
            if (i % 250 == 0 || s.terminato || !s.navigatore.corrente()) {
                s.terminato = false;
                // Every road to a screen passes a menu, which resets the counts.
                s.programma.stato.azzeraConteggi();
                esattiPrima = erratiPrima = 0;
                QVERIFY(s.navigatore.vaiA(schermi[s.a(int(schermi.size()))]));
                EliminaRinviati();
            }
            const QString prima = s.navigatore.corrente()->objectName();
            s.evento();
            if (s.terminato)
                continue;

            // One screen on view in one window, no stray window or real box.
            QVERIFY2(s.navigatore.corrente(), qPrintable(QStringLiteral("event %1").arg(i)));
            QCOMPARE(Finestre(), 1);
            if (s.navigatore.corrente()->objectName() != prima)
                ++cambiUtente;
            QCOMPARE(s.messaggi.annidate, 0);

            // Counts grow by one at most, or go back to zero by a reset.
            const int esatti = s.programma.stato.ContaEsatti.valore();
            const int errati = s.programma.stato.ContaErrati.valore();
            const QString dove = QStringLiteral("event %1 on %2: %3/%4 after %5/%6")
                                     .arg(i)
                                     .arg(s.navigatore.corrente()->objectName())
                                     .arg(esatti)
                                     .arg(errati)
                                     .arg(esattiPrima)
                                     .arg(erratiPrima);
            const bool azzerati = esatti == 0 && errati == 0;
            QVERIFY2(azzerati || (esatti >= esattiPrima && errati >= erratiPrima), qPrintable(dove));
            QVERIFY2(azzerati || esatti + errati - esattiPrima - erratiPrima <= 1, qPrintable(dove));
            // What the pupil reads is the count.
            if (auto* etichetta
                = s.navigatore.corrente()->findChild<QLabel*>(QStringLiteral("EtichettaEsatti")))
                QVERIFY2(etichetta->text().trimmed() == QString::number(esatti), qPrintable(dove));
            if (auto* etichetta
                = s.navigatore.corrente()->findChild<QLabel*>(QStringLiteral("EtichettaErrati")))
                QVERIFY2(etichetta->text().trimmed() == QString::number(errati), qPrintable(dove));
            if (!azzerati) {
                risposteEsatte += esatti - esattiPrima;
                risposteErrate += errati - erratiPrima;
            }
            esattiPrima = esatti;
            erratiPrima = errati;
        }
        qInfo("%d boxes, %d screen changes made by the events, %d right and %d wrong answers counted",
            s.messaggi.volte, cambiUtente, risposteEsatte, risposteErrate);
        s.navigatore.termina();
        EliminaRinviati();
    }
    Mano::unica().rimetti();
}

QTEST_MAIN(TestScimmia)
#include "tst_scimmia.moc"
