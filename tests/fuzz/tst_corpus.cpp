/*
 * Runs VerificaTestoNumero on each file of the corpus folder, one row per file, named after it,
 * with no fuzzer needed.
 */
#include "proprieta.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Replays the fuzzing corpus kept in the repository, and any crash the fuzzer saved there.
class TestCorpus : public QObject {
    Q_OBJECT
private slots:
    void ingresso_data();
    void ingresso();
};

void TestCorpus::ingresso_data()
{
    QTest::addColumn<QByteArray>("dati");
    const QDir cartella(QStringLiteral(VIRGOLANDIA_CORPUS));
    const QStringList nomi = cartella.entryList(QDir::Files, QDir::Name);
    // An empty or wrong folder would give no rows, so it fails here instead of checking nothing.
    QVERIFY(!nomi.isEmpty());
    for (const QString& nome : nomi) {
        QFile file(cartella.filePath(nome));
        // Opened without the Text flag, so the bytes reach the check unchanged.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(nome)) << file.readAll();
    }
}

void TestCorpus::ingresso()
{
    QFETCH(QByteArray, dati);
    const QString guasto = VerificaTestoNumero(dati);
    QVERIFY2(guasto.isEmpty(), qPrintable(guasto));
}

QTEST_GUILESS_MAIN(TestCorpus)
#include "tst_corpus.moc"
