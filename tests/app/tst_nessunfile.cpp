#include "ambiente.h"
#include "principale.h"
#include "testonumero.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {
// Empty home, configuration, cache and data folders, set before Qt reads them.
QTemporaryDir* Radice()
{
    static QTemporaryDir radice;
    return &radice;
}

const char* const Cartelle[] = { "home", "config", "cache", "data", "state", "tmp" };

QStringList FileScritti()
{
    QStringList scritti;
    for (const char* cartella : Cartelle) {
        QDirIterator voci(Radice()->filePath(QLatin1String(cartella)),
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (voci.hasNext())
            scritti << voci.next();
    }
    return scritti;
}

void Clicca(Contesto& c, const char* nome)
{
    auto* bottone = c.navigatore.corrente()->findChild<QAbstractButton*>(QLatin1String(nome));
    QVERIFY2(bottone, nome);
    bottone->click();
    EliminaRinviati();
}
} // namespace

// The real program, with its real services and sounds, reads and writes nothing
// but its sounds and its lock.
class TestNessunFile : public QObject {
    Q_OBJECT
private slots:
    void soloIlBlocco();
};

void TestNessunFile::soloIlBlocco()
{
    {
        Contesto c;
        QVERIFY(c.avvia());
        Clicca(c, "BottoneAvvio");
        Clicca(c, "Command3");
        Clicca(c, "Command10");
        QCOMPARE(c.navigatore.corrente()->objectName(), "Form1");

        // A right answer loads the sound module and plays a sound through the multimedia stack.
        auto* risposta = c.navigatore.corrente()->findChild<QLineEdit*>("Text1");
        const NumeroFisso atteso = c.programma.stato.NumeroCorrente + NumeroFisso::daDecimillesimi(10000);
        DigitaEInvia(risposta, FormattaNumero(atteso, Formato::MigliaiaDecimali));
        QCOMPARE(c.navigatore.corrente()->findChild<QLabel*>("EtichettaEsatti")->text(), " 1");
        // The module and the files were found, so the multimedia stack really ran.
        QVERIFY(c.suoni.suona(4));
        QTest::qWait(1500);
#ifdef Q_OS_WIN
        // Windows keeps the one copy with a mutex: not even a lock is written.
        QVERIFY(!QFileInfo::exists(Radice()->filePath("runtime/virgolandia.lock")));
#else
        QVERIFY(QFileInfo::exists(Radice()->filePath("runtime/virgolandia.lock")));
#endif
        c.navigatore.termina();
        EliminaRinviati();
    }
    QCOMPARE(FileScritti(), QStringList());
}

int main(int argc, char* argv[])
{
    for (const char* cartella : Cartelle)
        QDir().mkpath(Radice()->filePath(QLatin1String(cartella)));
    QDir().mkpath(Radice()->filePath("runtime"));
    QFile::setPermissions(
        Radice()->filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", Radice()->filePath("home").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", Radice()->filePath("config").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", Radice()->filePath("cache").toLocal8Bit());
    qputenv("XDG_DATA_HOME", Radice()->filePath("data").toLocal8Bit());
    qputenv("XDG_STATE_HOME", Radice()->filePath("state").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", Radice()->filePath("runtime").toLocal8Bit());
    qputenv("TMPDIR", Radice()->filePath("tmp").toLocal8Bit());
    QApplication applicazione(argc, argv);
    TestNessunFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nessunfile.moc"
