#include "ambiente.h"
#include "catalogo.h"
#include "compiti.h"
#include "tasti.h"
#include "trascina.h"

#include <QMenuBar>

#include <optional>

// Every exercise screen played with the keyboard alone, as a pupil who cannot use
// a mouse plays it: from its menu button to a right answer, "avanti" and "Esci".
namespace {
class Camminata {
public:
    Camminata(Ambiente& a, const QString& schermo)
        : a_(a)
        , schermo_(schermo)
    {
    }

    // The first step a keyboard cannot do, or nothing when the screen was played through.
    std::optional<QString> gioca(const VoceCatalogo& voce, const Copione& copione)
    {
        const QString menu = QLatin1String(
            voce.menu == MenuEsercizi::Grafici ? NomiSchermi::MenuGrafici : NomiSchermi::MenuNumeri);
        scrivi({ 0, 18 });
        if (!a_.apri(menu))
            return errore("its menu does not open");
        scrivi(copione.compito);
        if (auto e = esegui(QLatin1String(voce.controllo)))
            return e;
        EliminaRinviati();
        if (a_.corrente()->objectName() != schermo_)
            return errore("its menu button does not open it");

        for (const QString& passo : copione.passi) {
            if (auto e = esegui(passo))
                return e;
        }
        // Some screens give their verdict a moment after the press.
        const bool avanti = QTest::qWaitFor(
            [this] { return a_.trova<QWidget>(QStringLiteral("BottoneAvanti"))->isEnabled(); }, 2000);
        // The task done right: counted right (a counting sequence counts each term), nothing wrong.
        const auto& stato = a_.programma.stato;
        if (!avanti || stato.ContaEsatti.valore() < 1 || stato.ContaErrati.valore() != 0)
            return errore(QStringLiteral("the keys gave %1 right and %2 wrong")
                              .arg(stato.ContaEsatti.valore())
                              .arg(stato.ContaErrati.valore()));

        scrivi(copione.prossimo.isEmpty() ? copione.compito : copione.prossimo);
        if (auto e = esegui(QStringLiteral("BottoneAvanti")))
            return e;
        if (a_.trova<QWidget>(QStringLiteral("BottoneAvanti"))->isEnabled())
            return errore("\"avanti\" did not start a new task");

        a_.messaggi.risposte.enqueue(true);
        scrivi({ 0, 18 }); // the menu's background
        if (auto e = esci())
            return e;
        EliminaRinviati();
        if (a_.corrente()->objectName() != QLatin1String(voce.ritorno))
            return errore("\"Esci\" did not go back to the menu");
        if (a_.casuale.rimaste() != Scorta)
            return errore(QStringLiteral("the screen drew %1 more or fewer times than scripted")
                              .arg(Scorta - a_.casuale.rimaste()));
        return std::nullopt;
    }

    // Left after the scripted draws, so that a screen drawing more than scripted
    // fails its row instead of stopping the whole run.
    static constexpr int Scorta = 64;

private:
    QString errore(const QString& cosa) const { return schermo_ + QStringLiteral(": ") + cosa; }

    void scrivi(const QList<int>& estrazioni)
    {
        // Before the reserve already queued: rebuild the queue in order.
        QList<double> resto;
        while (!a_.casuale.vuota())
            resto.append(a_.casuale.rnd());
        resto.erase(resto.end() - std::min<qsizetype>(Scorta, resto.size()), resto.end());
        for (double r : resto)
            a_.casuale.valore(r);
        Scrivi(a_.casuale, estrazioni);
        for (int i = 0; i < Scorta; ++i)
            a_.casuale.valore(0.0);
    }

    std::optional<QString> esegui(const QString& passo)
    {
        if (auto e = EseguiPasso(a_.corrente(), passo))
            return errore(*e);
        return std::nullopt;
    }

    // Alt takes the keyboard to the menu bar, the arrows to "Esci", Enter chooses it.
    std::optional<QString> esci()
    {
        auto* barra = a_.corrente()->findChild<QMenuBar*>();
        if (!barra || !Destinatario())
            return errore("no menu bar");
        Premi(Qt::Key_Alt);
        for (int i = 0; i < 6 && !(barra->activeAction() && barra->activeAction()->objectName() == "mnuEsci");
             ++i)
            Premi(Qt::Key_Right);
        if (!barra->activeAction() || barra->activeAction()->objectName() != "mnuEsci")
            return errore("the keyboard does not reach \"Esci\" in the menu bar");
        Premi(Qt::Key_Return);
        return std::nullopt;
    }

    Ambiente& a_;
    QString schermo_;
};
} // namespace

class TestSenzaMouse : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        Mano::unica().rimetti();
        QCOMPARE(FinestreAperte(), 0);
    }

    void ogniSchermo_data();
    void ogniSchermo();
};

void TestSenzaMouse::ogniSchermo_data()
{
    QTest::addColumn<QString>("schermo");
    for (const VoceCatalogo& voce : Catalogo)
        QTest::newRow(voce.schermo) << QString::fromLatin1(voce.schermo);
}

void TestSenzaMouse::ogniSchermo()
{
    QFETCH(QString, schermo);
    const Copione* copione = CopioneDi(schermo);
    // A new screen joins the walk with its keys.
    QVERIFY2(copione, "no keyboard answer scripted for this screen");
    const VoceCatalogo* voce = VoceDelloSchermo(schermo);
    QVERIFY(voce);

    Ambiente a;
    // The sounds' own draws are not the point here.
    a.programma.stato.SuoniAttivi = false;
    Camminata camminata(a, schermo);
    const std::optional<QString> errore = camminata.gioca(*voce, *copione);
    QVERIFY2(!errore, errore ? qPrintable(*errore) : "");
}

QTEST_MAIN(TestSenzaMouse)
#include "tst_senzamouse.moc"
