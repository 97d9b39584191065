#include "ambiente.h"
#include "catalogo.h"
#include "trascina.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include <optional>

// Every exercise screen played with the keyboard alone, as a pupil who cannot use
// a mouse plays it: from its menu button to a right answer, "avanti" and "Esci".
namespace {
// A screen's first task and the keys that answer it. The draws are (i, n) pairs,
// the task's own as the family tests script them, the background colour first.
// A step names a control and what to do there:
//   "Nome"            Tab to it and press Space
//   "Nome=testo"      Tab to it, type the text and press Enter
//   "Pezzo>Casella"   Tab to the piece, Space, Tab to the box, Enter
struct Copione {
    QList<int> compito;
    QStringList passi;
    // The draws of the task after "avanti", where they differ from the first.
    QList<int> prossimo = {};
};

// The terms of a counting sequence, one box after the other.
QStringList Termini(const QStringList& termini)
{
    QStringList passi;
    for (qsizetype i = 0; i < termini.size(); ++i)
        passi << QStringLiteral("Text1(%1)=%2").arg(i).arg(termini[i]);
    return passi;
}

QHash<QString, Copione> Copioni()
{
    // The digits of the abacus-box screens' numbers are 5, 3 and 7.
    const QList<int> simboli { 0, 18, 0, 7, 0, 7, 0, 7, 0, 7, 0, 7, 0, 7, 0, 7 };
    // 12,5 and 3,07 on the column screens.
    const QList<int> colonna { 0, 18, 3, 9, 124, 999, 4, 9, 306, 999 };
    const QStringList incolonna { "Lda1>Eda1", "Lu1>Eu1", "Ld1>Ed1", "Lu2>Eu2", "Ld2>Ed2", "Lc2>Ec2" };
    // 0,99 on the add/take-away drills.
    const QList<int> unoPiuMeno { 3, 18, 7, 13, 98, 99 };
    return {
        { "FormOrdl",
            { simboli,
                { "ComandoNumero(0)>EtNumero(0)", "ComandoNumero(1)>EtNumero(6)",
                    "ComandoNumero(2)>EtNumero(5)", "ComandoNumero(3)>EtNumero(4)",
                    "ComandoNumero(4)>EtNumero(3)", "ComandoNumero(5)>EtNumero(2)",
                    "ComandoNumero(6)>EtNumero(1)" } } },
        { "FormInsL1", // 53,7
            { { 0, 18, 4, 9, 2, 9, 6, 9, 3, 6 },
                { "ComandoNumero(0)>EtNumero(2)", "ComandoNumero(1)>EtNumero(3)",
                    "ComandoNumero(2)>EtNumero(4)" } } },
        { "FormInsL", // 5,3 hundreds
            { { 0, 18, 1, 7, 4, 9, 2, 9, 6, 9, 1, 5 },
                { "ComandoNumero(0)>EtNumero(1)", "ComandoNumero(1)>EtNumero(2)" } } },
        { "FormCola",
            { colonna, incolonna + QStringList { "Emr=0", "Ecr=7", "Edr=5", "Eur=5", "Edar=1", "Ehr=0" } } },
        { "FormColb",
            { colonna, incolonna + QStringList { "Emr=0", "Ecr=3", "Edr=4", "Eur=9", "Edar=0", "Ehr=0" } } },
        { "Form1", { unoPiuMeno, { "Text1=1,99" } } },
        { "Form3", { unoPiuMeno, { "Text1=1,09" } } },
        { "Form4", { unoPiuMeno, { "Text1=1" } } },
        { "Form5", { { 3, 18, 1, 13, 2499, 9999, 3, 4 }, { "Text1=2,501" } } },
        { "Form6", { unoPiuMeno, { "Text1=0,99" } } },
        { "Form7", { unoPiuMeno, { "Text1=0,99" } } },
        { "Form8", { unoPiuMeno, { "Text1=0,99" } } },
        { "Form9", { { 3, 18, 5, 13, 1, 9, 3, 4 }, { "Text1=2" } } },
        { "FormSimb", { { 0, 18, 12, 30, 2, 9, 3, 9 }, { "Text1=30,4" } } },
        { "FormeqL", { { 0, 18, 2, 7, 3, 10, 44, 99, 2, 3 }, { "Text1=45" } } },
        { "Form10", { { 0, 18, 0, 6, 6, 9, 3, 4 }, { "Text1=0,007" } } },
        { "Form2", { { 0, 18, 98, 99 }, { "Text1=0,01" } } },
        { "Form20",
            { { 0, 18, 1, 2, 1, 2, 1, 2, 0, 2, 1, 9, 0, 2, 2, 9, 0, 2, 5, 9, 1, 2, 1, 2, 0, 2 },
                { "Text1=12,5" } } },
        // The coloured part appears square by square before the box opens.
        { "FormCent", { { 0, 18, 0, 10, 39, 100 }, { "Text1=0,4" } } },
        { "FormCent1", { { 0, 18, 36, 99 }, { "Text1=0,63" } } },
        { "Form1000a", { { 0, 18, 1, 12, 304, 999 }, { "Text1=3,05" } } },
        // The counting sequences keep their colour: the step is their only draw.
        { "Form12",
            { { 8, 9 },
                Termini(
                    { "0", "0,9", "1,8", "2,7", "3,6", "4,5", "5,4", "6,3", "7,2", "8,1", "9", "9,9" }) } },
        { "Form13",
            { { 4, 14 },
                Termini({ "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                    "15", "16", "17", "18" }) } },
        { "Form14",
            { { 2, 3, 0, 3 },
                Termini({ "0", "0,25", "0,50", "0,75", "1", "1,25", "1,5", "1,75", "2,00", "2,25", "2,5",
                    "2,75", "3" }) } },
        { "Form15", { { 2, 4, 6, 7 }, Termini({ "0", "1,75", "3,5", "5,25", "7", "8,75", "10,5" }) } },
        { "Form18", { { 9, 12 }, Termini({ "9,6", "8,4", "7,2", "6", "4,8", "3,6", "2,4", "1,2", "0" }) } },
        { "Form19",
            { { 0, 3, 8, 9 },
                Termini({ "1,62", "1,53", "1,44", "1,35", "1,26", "1,17", "1,08", "0,99", "0,90", "0,81",
                    "0,72", "0,63", "0,54", "0,45", "0,36", "0,27", "0,18", "0,09", "0" }) } },
        { "Form17", { { 0, 18, 2, 5, 44, 99, 0, 3 }, { "Text1=4,5" } } },
        { "Form16", { { 0, 18, 4, 10, 374, 999, 3, 6 }, { "Text1=0,7" } } },
        { "For9999b", { { 0, 18, 6, 8, 2, 9 }, { "TestoNumero=30" } } },
        // A line, its first tick, then the background; "avanti" asks another tick of the same line.
        { "FormGradi1", { { 0, 3, 36, 99, 4, 19, 2, 18 }, { "Text1=4,2" }, { 0, 18, 12, 19 } } },
        { "FormGradi2", { { 1, 3, 4, 9, 6, 19, 0, 18 }, { "Text1=0,12" }, { 0, 18, 12, 19 } } },
        { "FormGradi", { { 2, 3, 8, 9, 1, 2, 10, 19, 0, 18 }, { "Text1=1,01" }, { 0, 18, 12, 19 } } },
        // The digit of the asked place: the units 0 of 10, the tenths 0 of 0,05, the 5 of 3,05.
        { "Form11", { { 0, 18, 2, 9 }, { "Lu1" } } },
        { "Form21", { { 0, 18, 4, 9, 4, 999 }, { "Ld1" } } }, // the tenths 0 of 0,05
        { "Form22", { { 0, 18, 4, 9, 304, 999 }, { "Lc1" } } }, // the 5 of 3,05
        { "Formmag", { { 0, 18, 6, 10, 8, 9, 6, 10, 1, 9 }, { "comando(0)" } } }, // 4 > 2
        // 0,3  0,25  0,001  9,999  7
        { "Formord",
            { { 0, 18, 2, 10, 2, 99, 1, 10, 24, 999, 0, 10, 0, 9999, 0, 10, 9998, 9999, 3, 10, 6, 9 },
                { "ComandoNumero(2)", "ComandoNumero(1)", "ComandoNumero(0)", "ComandoNumero(4)",
                    "ComandoNumero(3)", "BottoneConferma" } } },
        // The thousands drawn first are drawn again; the units are asked.
        { "FormSimL", { { 3, 18, 0, 7, 8, 18, 3, 7 }, { "ComandoNumero(3)" }, { 0, 18, 5, 7 } } },
        { "FormSimL1", { { 3, 18, 0, 7, 8, 18, 3, 7 }, { "ComandoNumero(3)" }, { 0, 18, 5, 7 } } },
        { "Form100g", { { 0, 18, 0, 10, 1, 101 }, { "Command2", "BottoneConferma" } } },
        { "Form1000g", { { 0, 18, 1, 12, 0, 999 }, { "Command2", "BottoneConferma" } } },
        { "For9999a",
            { { 0, 18, 5, 10, 39, 99 }, { "Bot_da", "Bot_da", "Bot_da", "Bot_da", "BottoneConferma" } } },
        { "Formx10", { { 3, 18, 2, 9, 10, 99, 1, 3 }, { "Text1=110" } } },
        { "Formd10", { { 3, 18, 8, 9, 0, 9, 0, 3 }, { "Text1=0,001" } } },
    };
}

QWidget* Fuoco()
{
    return QApplication::focusWidget();
}

// What the keyboard types into: the focused control, or the window while none has the focus.
QWidget* Destinatario()
{
    return Fuoco() ? Fuoco() : QApplication::activeWindow();
}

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
        if (auto e = premi(QLatin1String(voce.controllo)))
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
        if (auto e = premi(QStringLiteral("BottoneAvanti")))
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
        for (qsizetype k = 0; k + 1 < estrazioni.size(); k += 2)
            a_.casuale.intero(estrazioni[k], estrazioni[k + 1]);
        for (int i = 0; i < Scorta; ++i)
            a_.casuale.valore(0.0);
    }

    std::optional<QString> tabFino(const QString& nome)
    {
        auto* controllo = a_.corrente()->findChild<QWidget*>(nome);
        if (!controllo)
            return errore(QStringLiteral("no control %1").arg(nome));
        // Some screens open their answer only once their picture is complete.
        if (!QTest::qWaitFor([controllo] { return controllo->isEnabled(); }, 10000))
            return errore(QStringLiteral("%1 never opens").arg(nome));
        for (int i = 0; i < 200 && Fuoco() != controllo; ++i) {
            if (!Destinatario())
                return errore(QStringLiteral("the focus is lost on the way to %1").arg(nome));
            QTest::keyClick(Destinatario(), Qt::Key_Tab);
        }
        if (Fuoco() != controllo)
            return errore(QStringLiteral("Tab never reaches %1").arg(nome));
        return std::nullopt;
    }

    std::optional<QString> premi(const QString& nome, Qt::Key tasto = Qt::Key_Space)
    {
        if (auto e = tabFino(nome))
            return e;
        QTest::keyClick(Fuoco(), tasto);
        return std::nullopt;
    }

    std::optional<QString> esegui(const QString& passo)
    {
        if (const qsizetype uguale = passo.indexOf(QLatin1Char('=')); uguale > 0) {
            if (auto e = tabFino(passo.left(uguale)))
                return e;
            QTest::keyClicks(Fuoco(), passo.mid(uguale + 1));
            QTest::keyClick(Fuoco(), Qt::Key_Return);
            return std::nullopt;
        }
        if (const qsizetype freccia = passo.indexOf(QLatin1Char('>')); freccia > 0) {
            if (auto e = premi(passo.left(freccia)))
                return e;
            if (!PezzoInMano())
                return errore(QStringLiteral("Space does not take %1").arg(passo.left(freccia)));
            if (auto e = premi(passo.mid(freccia + 1), Qt::Key_Return))
                return e;
            if (PezzoInMano())
                return errore(QStringLiteral("Enter does not put down on %1").arg(passo.mid(freccia + 1)));
            return std::nullopt;
        }
        return premi(passo);
    }

    // Alt takes the keyboard to the menu bar, the arrows to "Esci", Enter chooses it.
    std::optional<QString> esci()
    {
        auto* barra = a_.corrente()->findChild<QMenuBar*>();
        if (!barra || !Destinatario())
            return errore("no menu bar");
        QTest::keyClick(Destinatario(), Qt::Key_Alt);
        for (int i = 0; i < 6 && !(barra->activeAction() && barra->activeAction()->objectName() == "mnuEsci");
             ++i)
            QTest::keyClick(Destinatario(), Qt::Key_Right);
        if (!barra->activeAction() || barra->activeAction()->objectName() != "mnuEsci")
            return errore("the keyboard does not reach \"Esci\" in the menu bar");
        QTest::keyClick(Destinatario(), Qt::Key_Return);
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
        SvuotaMano();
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
    static const QHash<QString, Copione> copioni = Copioni();
    const auto copione = copioni.find(schermo);
    // A new screen joins the walk with its keys.
    QVERIFY2(copione != copioni.end(), "no keyboard answer scripted for this screen");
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
