/*
 * Tests how typed numbers are checked, read and written back, with a comma before the decimals and
 * a dot or space between groups of three digits. TrovaErrore classifies a text, ControllaNumero
 * turns that kind of verdict into a message box and a flag, LeggiNumero converts a text to a
 * NumeroFisso, and FormattaNumero writes a fixed-point or double value through a pattern. A
 * NumeroFisso counts ten-thousandths in a qint64, so 12,5 is held as 125000. Reading rounds halves
 * to the even neighbour, while formatting rounds them away from zero, and the rows keep the two
 * rules apart.
 */
#include "doppi.h"
#include "messaggi.h"
#include "numerofisso.h"
#include "stato.h"
#include "testonumero.h"

#include <QList>
#include <QTest>

#include <limits>

namespace {

// Names make a failing comparison readable.
QString nomeErrore(std::optional<ErroreNumero> errore)
{
    if (!errore)
        return QStringLiteral("nessuno");
    switch (*errore) {
    case ErroreNumero::Caratteri:
        return QStringLiteral("Caratteri");
    case ErroreNumero::PuntoDopoVirgola:
        return QStringLiteral("PuntoDopoVirgola");
    case ErroreNumero::DueVirgole:
        return QStringLiteral("DueVirgole");
    case ErroreNumero::Periodi:
        return QStringLiteral("Periodi");
    }
    // Reached only by a value outside the cases above. No row expects this text, so a new kind of
    // error fails its comparison until it is named here.
    return QStringLiteral("?");
}

// As ten-thousandths these limits are 922.337.203.685.477,5807 and -922.337.203.685.477,5808.
constexpr qint64 Massimo = std::numeric_limits<qint64>::max();
constexpr qint64 Minimo = std::numeric_limits<qint64>::min();

} // namespace

class TestNumeri : public QObject {
    Q_OBJECT

private slots:
    void trovaErrore_data();
    void trovaErrore();
    void controllaNumero_data();
    void controllaNumero();
    void leggiNumero_data();
    void leggiNumero();
    void formattaFisso_data();
    void formattaFisso();
    void formattaDouble_data();
    void formattaDouble();
    void formattaDueModelli_data();
    void formattaDueModelli();
    void daDouble_data();
    void daDouble();
    void parteIntera_data();
    void parteIntera();
    void intero();
    void aritmetica();
};

void TestNumeri::trovaErrore_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("errore");

    // Empty and blank texts hold no error for TrovaErrore, although LeggiNumero finds no number in
    // them. A caller that needs a value has to look at both results.
    QTest::newRow("vuoto") << QString() << "nessuno";
    QTest::newRow("solo spazi") << "     "
                                << "nessuno";
    QTest::newRow("una cifra") << "7"
                               << "nessuno";
    QTest::newRow("tre cifre") << "123"
                               << "nessuno";
    QTest::newRow("zeri davanti") << "007"
                                  << "nessuno";
    QTest::newRow("zero finale nei decimali") << "0,50"
                                              << "nessuno";
    QTest::newRow("virgola finale") << "5,"
                                    << "nessuno";
    // A comma with no digit on either side passes the check too, and again LeggiNumero gives no
    // value for it.
    QTest::newRow("virgola sola") << ","
                                  << "nessuno";
    QTest::newRow("virgola tra spazi") << " , "
                                       << "nessuno";
    QTest::newRow("spazi attorno") << "  12,5  "
                                   << "nessuno";
    // Dot and space are equal as group separators and may be mixed in one number, as the rows
    // below show.
    QTest::newRow("periodo col punto") << "1.234"
                                       << "nessuno";
    QTest::newRow("periodo con lo spazio") << "1 234"
                                           << "nessuno";
    QTest::newRow("due periodi") << "1.234.567"
                                 << "nessuno";
    QTest::newRow("separatori misti") << "1 234.567"
                                      << "nessuno";
    // The first group may be empty, so a single leading separator is accepted, but an empty group
    // after it is not: see "..234" further down.
    QTest::newRow("separatore in testa") << ".234"
                                         << "nessuno";
    QTest::newRow("decimali lunghi") << "0,123456789"
                                     << "nessuno";
    // After the comma a space is ignored, while a dot in the same place is an error of its own.
    QTest::newRow("spazio nei decimali") << "1,2 5"
                                         << "nessuno";
    QTest::newRow("undici caratteri buoni") << "1.234.567,8"
                                            << "nessuno";

    QTest::newRow("lettera in testa") << "a1"
                                      << "Caratteri";
    // Two errors in one text: the letter is reported, not the dot after the comma. A wrong
    // character takes precedence wherever it stands.
    QTest::newRow("lettera prima del punto dopo la virgola") << "1a,2.3"
                                                             << "Caratteri";
    QTest::newRow("segno meno") << "-5"
                                << "Caratteri";
    QTest::newRow("lettera accentata") << "1è"
                                       << "Caratteri";
    // These are decimal digits to Unicode, and QChar::isDigit accepts them. The check must compare
    // with 0 to 9 instead, or they would pass as a number.
    QTest::newRow("cifre arabe") << QStringLiteral(u"\u0661\u0662") << "Caratteri";
    QTest::newRow("cifre a larghezza piena") << QStringLiteral(u"\uFF11") << "Caratteri";
    QTest::newRow("greco") << QStringLiteral(u"αβ") << "Caratteri";
    // The last character lies beyond 16 bits, so QString holds it as two surrogate units; neither
    // may be taken for a valid character.
    QTest::newRow("fuori dal piano base") << QStringLiteral(u"1\U0001F600") << "Caratteri";
    QTest::newRow("tabulazione") << "\t1"
                                 << "Caratteri";
    // The no-break space looks like the group separator, but only the plain space counts as one.
    QTest::newRow("spazio non separabile") << QStringLiteral(u"1\u00A0234") << "Caratteri";
    QTest::newRow("undici lettere") << "abcdefghijk"
                                    << "Caratteri";

    QTest::newRow("punto dopo la virgola") << "0,5.1"
                                           << "PuntoDopoVirgola";
    QTest::newRow("punto subito dopo la virgola") << ",."
                                                  << "PuntoDopoVirgola";
    // Both a dot after the comma and a second comma are present, and the dot is the one reported.
    QTest::newRow("punto prima della seconda virgola") << "1,2.3,4"
                                                       << "PuntoDopoVirgola";

    QTest::newRow("tre virgole") << "1,2,3"
                                 << "DueVirgole";
    QTest::newRow("solo virgole") << ",,"
                                  << "DueVirgole";
    QTest::newRow("undici con cinque virgole") << "1,2,3,4,5,6"
                                               << "DueVirgole";

    // More than three digits in a row before the comma need a separator, so 1234 is refused while
    // 123 passes.
    QTest::newRow("quattro cifre") << "1234"
                                   << "Periodi";
    // Every group after the first separator must have exactly three digits: 34 is too short here
    // and 2345 too long in the next row.
    QTest::newRow("periodo corto") << "12.34"
                                   << "Periodi";
    QTest::newRow("periodo lungo") << "1.2345"
                                   << "Periodi";
    QTest::newRow("separatore finale") << "12."
                                       << "Periodi";
    QTest::newRow("punto solo") << "."
                                << "Periodi";
    QTest::newRow("solo punti") << "..."
                                << "Periodi";
    QTest::newRow("due separatori in testa") << "..234"
                                             << "Periodi";
    // Groups are measured up to the comma, so the group here is 23, and the decimal 5 does not
    // complete it.
    QTest::newRow("periodo corto prima della virgola") << "1.23,5"
                                                       << "Periodi";
    QTest::newRow("undici cifre") << "12345678901"
                                  << "Periodi";
}

void TestNumeri::trovaErrore()
{
    QFETCH(QString, testo);
    QFETCH(QString, errore);
    QCOMPARE(nomeErrore(TrovaErrore(testo)), errore);
}

void TestNumeri::controllaNumero_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("validoPrima");
    QTest::addColumn<QString>("messaggio"); // empty: no box expected

    // Shared ending of three of the four messages. The one for wrong characters has its own
    // wording and so is written out in full.
    const QString cancella = QStringLiteral("\r\nCancella il numero e riprova.");
    QTest::newRow("buono") << "1.234,5" << false << QString();
    QTest::newRow("buono e gia valido") << "3" << true << QString();
    QTest::newRow("caratteri") << "x" << false
                               << "Hai inserito dei caratteri errati nel numero.\r\nCancellalo e riprova.";
    QTest::newRow("punto dopo la virgola")
        << "0,5.1" << false << "Hai inserito un punto dopo la virgola." + cancella;
    QTest::newRow("due virgole") << "1,2,3" << false << "Hai inserito due virgole." + cancella;
    QTest::newRow("periodi") << "1234" << false
                             << "Non hai separato esattamente i periodi.\r\n"
                                "Puoi farlo utilizzando il punto o lo spazio."
            + cancella;
    // A refusal never clears a flag set earlier.
    QTest::newRow("errato ma gia valido") << "1234" << true
                                          << "Non hai separato esattamente i periodi.\r\n"
                                             "Puoi farlo utilizzando il punto o lo spazio."
            + cancella;
}

// An accepted text shows no box and sets NumeroValido; a refused one shows exactly one box and
// leaves the flag as it was. A caller that wants a fresh verdict must therefore clear the flag
// before the call.
void TestNumeri::controllaNumero()
{
    QFETCH(QString, testo);
    QFETCH(bool, validoPrima);
    QFETCH(QString, messaggio);

    StatoProgramma stato;
    stato.NumeroValido = validoPrima;
    MessaggiRegistrati messaggi;
    ControllaNumero(testo, stato, messaggi);

    if (messaggio.isEmpty()) {
        QCOMPARE(messaggi.boxes.size(), 0);
        QCOMPARE(stato.NumeroValido, true);
    } else {
        QCOMPARE(messaggi.boxes.size(), 1);
        QCOMPARE(messaggi.boxes[0].testo, messaggio);
        QCOMPARE(messaggi.boxes[0].titolo, QStringLiteral("Virgolandia"));
        QVERIFY(messaggi.boxes[0].icona == Icona::Nessuna);
        // The box only informs: it must not ask for a yes or no.
        QVERIFY(!messaggi.boxes[0].domanda);
        QCOMPARE(stato.NumeroValido, validoPrima);
    }
}

// Without a digit there is no value at all, which is different from "0", read as a real zero.
// Where letto is false the last column is a filler that the test does not compare.
void TestNumeri::leggiNumero_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("letto");
    QTest::addColumn<qint64>("decimillesimi");

    QTest::newRow("vuoto") << QString() << false << qint64(0);
    QTest::newRow("virgola") << "," << false << qint64(0);
    QTest::newRow("punto") << "." << false << qint64(0);
    QTest::newRow("virgola tra spazi") << " , " << false << qint64(0);
    QTest::newRow("solo spazi") << "   " << false << qint64(0);

    QTest::newRow("zero") << "0" << true << qint64(0);
    QTest::newRow("zeri davanti") << "007" << true << qint64(70000);
    QTest::newRow("zero finale") << "0,50" << true << qint64(5000);
    QTest::newRow("virgola finale") << "5," << true << qint64(50000);
    QTest::newRow("solo decimali") << ",25" << true << qint64(2500);
    QTest::newRow("spazi attorno") << "  12,5  " << true << qint64(125000);
    QTest::newRow("periodi col punto") << "1.234,5" << true << qint64(12345000);
    QTest::newRow("periodi con lo spazio") << "1 234 567,891" << true << qint64(12345678910);
    QTest::newRow("spazio nei decimali") << "1,2 5" << true << qint64(12500);
    // The leading separator adds nothing: .234 is read as 234, that is 2340000 ten-thousandths,
    // not as a fraction.
    QTest::newRow("separatore in testa") << ".234" << true << qint64(2340000);
    QTest::newRow("quattro decimali") << "3,1416" << true << qint64(31416);
    // The length of the text must not decide overflow: 27 leading zeros before a 1 still give 1.
    QTest::newRow("molti zeri davanti") << "0000000000000000000000000001" << true << qint64(10000);
    // Reading stops at the second comma and keeps 1,2. It is more lenient than TrovaErrore, which
    // refuses this same text, so a value read here does not prove the text was well written.
    QTest::newRow("seconda virgola") << "1,2,3" << true << qint64(12000);

    // A fifth decimal of 5 is an exact half and goes to the even neighbour: 10000,5 becomes 10000,
    // 10001,5 becomes 10002 and 10002,5 becomes 10002.
    QTest::newRow("meta verso il pari in basso") << "1,00005" << true << qint64(10000);
    QTest::newRow("meta verso il pari in alto") << "1,00015" << true << qint64(10002);
    QTest::newRow("meta con pari due") << "1,00025" << true << qint64(10002);
    QTest::newRow("oltre la meta") << "1,000150001" << true << qint64(10002);
    QTest::newRow("piu della meta") << "0,00006" << true << qint64(1);
    QTest::newRow("meno della meta") << "0,00004999" << true << qint64(0);
    QTest::newRow("meta di zero") << "0,00005" << true << qint64(0);
    // A digit far beyond the fifth decimal still breaks the tie, so 0,5 and a trace becomes 1.
    // Reading through a double would lose that trace and give 0.
    QTest::newRow("appena oltre la meta di zero") << "0,0000500000000000000001" << true << qint64(1);
    // 9999,5 ten-thousandths round to 10000, so the carry must reach the whole part and give 1.
    QTest::newRow("riporto sugli interi") << "0,99995" << true << qint64(10000);
    QTest::newRow("decimali lunghissimi") << "0,1234999999999999999999999" << true << qint64(1235);

    QTest::newRow("il massimo") << "922.337.203.685.477,5807" << true << Massimo;
    // The half falls between the last digits 5806 and 5807 and goes to the even 5806, one below
    // the maximum.
    QTest::newRow("il massimo per pari") << "922337203685477,58065" << true << Massimo - 1;
    QTest::newRow("oltre il massimo nei decimali") << "922337203685477,5808" << false << qint64(0);
    // Within range before rounding, but 5807,5 goes to the even 5808, which no longer fits. The
    // limit has to be checked after rounding as well.
    QTest::newRow("oltre il massimo arrotondando") << "922337203685477,58075" << false << qint64(0);
    QTest::newRow("oltre il massimo negli interi") << "922337203685478" << false << qint64(0);
    QTest::newRow("molte cifre") << "99999999999999999999999999999999" << false << qint64(0);
}

void TestNumeri::leggiNumero()
{
    QFETCH(QString, testo);
    QFETCH(bool, letto);
    QFETCH(qint64, decimillesimi);

    const std::optional<NumeroFisso> valore = LeggiNumero(testo);
    QCOMPARE(valore.has_value(), letto);
    if (valore)
        QCOMPARE(valore->decimillesimi(), decimillesimi);
}

void TestNumeri::formattaFisso_data()
{
    QTest::addColumn<qint64>("decimillesimi");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("testo");

    // Takes the pattern as a view and stores it as a QString, the type declared for its column;
    // QFETCH needs the two to agree.
    const auto riga = [](const char* nome, qint64 decimillesimi, QStringView formato, const char* testo) {
        QTest::newRow(nome) << decimillesimi << formato.toString() << QString::fromUtf8(testo);
    };
    using namespace Formato;

    riga("migliaia 12345", 123450000, Migliaia, "12.345");
    riga("migliaia 7", 70000, Migliaia, "7");
    riga("migliaia 1234567", 12345670000, Migliaia, "1.234.567");
    // 999,5 is rounded before the groups are laid out, so the new fourth digit gets its separator.
    riga("migliaia arrotonda", 9995000, Migliaia, "1.000");
    riga("migliaia negativo", -123450000, Migliaia, "-12.345");
    riga("migliaia decimali 1234,5", 12345000, MigliaiaDecimali, "1.234,5");
    riga("migliaia decimali 0,05", 500, MigliaiaDecimali, "0,05");
    // The pattern's comma is written even when no decimals follow it. Whole numbers that should
    // appear without it need another pattern, as the overload with two patterns provides.
    riga("migliaia decimali 12", 120000, MigliaiaDecimali, "12,");
    riga("migliaia decimali negativo", -12345000, MigliaiaDecimali, "-1.234,5");
    riga("migliaia2 12345", 123450000, Migliaia2, "12.345");
    riga("migliaia2 7", 70000, Migliaia2, "7");
    riga("migliaia2 decimali 1234,5", 12345000, Migliaia2Decimali, "1.234,5");
    riga("migliaia2 decimali 0,05", 500, Migliaia2Decimali, "0,05");
    riga("migliaia2 decimali 12", 120000, Migliaia2Decimali, "12,");
    riga("intero 1234", 12340000, Intero, "1234");
    // Halves go away from zero here: 2,5 gives 3 and -2,5 gives -3, where the rule used for
    // reading would give 2 and -2.
    riga("intero meta in su", 25000, Intero, "3");
    riga("intero meta negativa", -25000, Intero, "-3");
    riga("decimale 1234,5", 12345000, Decimale, "1234,5");
    riga("decimale 0,125", 1250, Decimale, "0,125");
    riga("decimale meta", 12345, Decimale, "1,235");
    riga("decimale meta negativa", -12345, Decimale, "-1,235");
    // -0,0001 rounds to zero at three decimals, and the minus sign goes with it. The sign has to
    // be decided from the rounded digits.
    riga("decimale quasi zero negativo", -1, Decimale, "0,");
    riga("centesimi 0,37", 3700, Centesimi, "0,37");
    riga("centesimi 0,4", 4000, Centesimi, "0,4");
    riga("centesimi 0,375", 3750, Centesimi, "0,38");
    // 0,385 tells the two rules apart: away from zero gives 0,39, to the even digit would give
    // 0,38. The row above gives 0,38 under both.
    riga("centesimi 0,385", 3850, Centesimi, "0,39");
    riga("centesimi riporto", 9950, Centesimi, "1,");
    riga("intero breve 0", 0, InteroBreve, "0");
    riga("intero breve 35", 350000, InteroBreve, "35");
    // The half is the border for the sign too: -0,4999 becomes a plain 0, and -0,5 in the next row
    // becomes -1.
    riga("intero breve meno della meta negativa", -4999, InteroBreve, "0");
    riga("intero breve meta negativa", -5000, InteroBreve, "-1");
    riga("sequenza 2,75", 27500, Sequenza, "2,75");
    riga("cifra 3", 30000, Cifra, "3");
    riga("cifra 0", 0, Cifra, "0");
    // A pattern with a single digit place never cuts the whole part; the places are a minimum, not
    // a width.
    riga("cifra piu cifre", 1230000, Cifra, "123");
    riga("cifra decimali 0,5", 5000, CifraDecimali, "0,5");
    riga("cifra decimali 12,125", 121250, CifraDecimali, "12,125");
    riga("decimo 0,3", 3000, Decimo, "0,3");
    riga("decimo 0,25", 2500, Decimo, "0,3");
    riga("decimo 0,24", 2400, Decimo, "0,2");
    riga("decimo -0,25", -2500, Decimo, "-0,3");
    // Centesimo keeps its two decimals, so 0,1 is written 0,10, while Centesimi above drops the
    // trailing zero and writes 0,4.
    riga("centesimo 0,1", 1000, Centesimo, "0,10");
    riga("centesimo 0,25", 2500, Centesimo, "0,25");
    riga("centesimo 0,05", 500, Centesimo, "0,05");
    riga("centesimo 0", 0, Centesimo, "0,00");
    // Filled to five whole digits and three decimals, with the group dot placed among the added
    // zeros. Larger numbers grow to the left, and a minus sign stands before the zeros.
    riga("riempito 12,5", 125000, Riempito, "00.012,500");
    riga("riempito 3456,07", 34560700, Riempito, "03.456,070");
    riga("riempito oltre", 1234567890000, Riempito, "123.456.789,000");
    riga("riempito negativo", -125000, Riempito, "-00.012,500");
    riga("riempito breve 12,5", 125000, RiempitoBreve, "012,500");
    riga("riempito breve 0,7", 7000, RiempitoBreve, "000,700");
    riga("riempito breve meta", 12345, RiempitoBreve, "001,235");
    // The decimals ,5807 become ,581 at three places. Rounding up near the limit must not
    // overflow.
    riga("il massimo", Massimo, MigliaiaDecimali, "922.337.203.685.477,581");
    // The smallest qint64 has no positive counterpart, so taking its digits by negating it as a
    // qint64 would overflow. The decimals ,5808 round the last whole digit from 7 to 8.
    riga("il minimo", Minimo, Migliaia, "-922.337.203.685.478");
}

void TestNumeri::formattaFisso()
{
    QFETCH(qint64, decimillesimi);
    QFETCH(QString, formato);
    QFETCH(QString, testo);
    QCOMPARE(FormattaNumero(NumeroFisso::daDecimillesimi(decimillesimi), formato), testo);
}

void TestNumeri::formattaDouble_data()
{
    QTest::addColumn<double>("valore");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("testo");

    const auto riga = [](const char* nome, double valore, QStringView formato, const char* testo) {
        QTest::newRow(nome) << valore << formato.toString() << QString::fromUtf8(testo);
    };
    using namespace Formato;

    // The sum is stored as 0.30000000000000004; at three decimals the excess must disappear.
    riga("somma binaria", 0.1 + 0.2, Decimale, "0,3");
    // 2.675 is stored slightly below its written value, as 2.67499999999999982, yet 2,68 is
    // expected. The rounding has to start from the short decimal form, not from the exact binary
    // value; 1.005 below is the same case.
    riga("2,675 a due posti", 2.675, Centesimi, "2,68");
    riga("1,005 a due posti", 1.005, Centesimi, "1,01");
    riga("0,125 a due posti", 0.125, Centesimi, "0,13");
    riga("meta negativa", -0.125, Centesimi, "-0,13");
    riga("migliaia decimali", 12345.678, MigliaiaDecimali, "12.345,678");
    riga("meno zero", -0.0, InteroBreve, "0");
    riga("negativo piccolo", -0.0004, Decimale, "0,");
    // Far beyond what a NumeroFisso can hold, so the double overload cannot pass its value through
    // that type.
    riga("grande", 1e20, Migliaia, "100.000.000.000.000.000.000");
    riga("piccolissimo", 1e-20, CifraDecimali, "0,");
    riga("intero", 7.0, Riempito, "00.007,000");
    riga("decimo", 0.25, Decimo, "0,3");
    riga("centesimo", 0.1, Centesimo, "0,10");
}

void TestNumeri::formattaDouble()
{
    QFETCH(double, valore);
    QFETCH(QString, formato);
    QFETCH(QString, testo);
    QCOMPARE(FormattaNumero(valore, formato), testo);
}

// The first pattern serves whole values and the second the others, which lets 5 appear without the
// bare comma that the decimal pattern would leave.
void TestNumeri::formattaDueModelli_data()
{
    QTest::addColumn<qint64>("decimillesimi");
    QTest::addColumn<QString>("testo");

    QTest::newRow("intero") << qint64(50000) << "5";
    QTest::newRow("intero negativo") << qint64(-30000) << "-3";
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("decimale") << qint64(55000) << "5,5";
    QTest::newRow("decimale negativo") << qint64(-25000) << "-2,5";
    // Whole is judged before rounding: a tiny fraction still takes the decimal pattern.
    QTest::newRow("quasi intero") << qint64(1) << "0,";
    // 2,9999 is not whole, so it takes the decimal pattern, rounds to 3 and keeps the comma; an
    // exact 30000 would give "3".
    QTest::newRow("molto vicino a un intero") << qint64(29999) << "3,";
}

void TestNumeri::formattaDueModelli()
{
    QFETCH(qint64, decimillesimi);
    QFETCH(QString, testo);
    QCOMPARE(FormattaNumero(NumeroFisso::daDecimillesimi(decimillesimi), Formato::Intero, Formato::Decimale),
        testo);
}

void TestNumeri::daDouble_data()
{
    QTest::addColumn<double>("valore");
    QTest::addColumn<qint64>("decimillesimi");

    // Halves chosen exactly representable, so the product is exact too.
    QTest::newRow("meta verso il pari in basso") << 0.03125 << qint64(312);
    // 937,5 goes up to the even 938, while 312,5 in the row above goes down to 312. Conversion
    // from double follows the same rule as reading text.
    QTest::newRow("meta verso il pari in alto") << 0.09375 << qint64(938);
    QTest::newRow("meta negativa") << -0.03125 << qint64(-312);
    QTest::newRow("meta negativa in alto") << -0.09375 << qint64(-938);
    QTest::newRow("un quarto") << 0.078125 << qint64(781);
    QTest::newRow("un decimo") << 0.1 << qint64(1000);
    QTest::newRow("cinque decimali") << 1.23456 << qint64(12346);
    QTest::newRow("negativo") << -1.5 << qint64(-15000);
    QTest::newRow("zero") << 0.0 << qint64(0);
    // Values out of range stop at the nearest limit, whereas LeggiNumero answers an overflow with
    // no value.
    QTest::newRow("troppo grande") << 1e300 << Massimo;
    QTest::newRow("troppo piccolo") << -1e300 << Minimo;
}

void TestNumeri::daDouble()
{
    QFETCH(double, valore);
    QFETCH(qint64, decimillesimi);
    QCOMPARE(NumeroFisso::daDouble(valore).decimillesimi(), decimillesimi);
}

void TestNumeri::parteIntera_data()
{
    QTest::addColumn<qint64>("decimillesimi");
    QTest::addColumn<qint64>("parte");

    QTest::newRow("positivo") << qint64(15000) << qint64(10000);
    QTest::newRow("quasi uno") << qint64(9999) << qint64(0);
    QTest::newRow("intero") << qint64(30000) << qint64(30000);
    QTest::newRow("zero") << qint64(0) << qint64(0);
    // The whole part is the floor, not a truncation: -1,5 gives -2, and even -0,0001 gives -1.
    QTest::newRow("negativo") << qint64(-15000) << qint64(-20000);
    QTest::newRow("negativo intero") << qint64(-10000) << qint64(-10000);
    QTest::newRow("appena sotto zero") << qint64(-1) << qint64(-10000);
    QTest::newRow("il massimo") << Massimo << qint64(9223372036854770000);
    // The floor of the smallest values does not fit; the nearest whole number does.
    QTest::newRow("il minimo") << Minimo << qint64(-9223372036854770000);
}

void TestNumeri::parteIntera()
{
    QFETCH(qint64, decimillesimi);
    QFETCH(qint64, parte);
    QCOMPARE(NumeroFisso::daDecimillesimi(decimillesimi).parteIntera().decimillesimi(), parte);
}

// A value is whole when its ten-thousandths divide exactly by 10000. A default NumeroFisso is zero
// and counts as whole.
void TestNumeri::intero()
{
    QVERIFY(NumeroFisso::daIntero(3).intero());
    QVERIFY(NumeroFisso::daIntero(-2).intero());
    QVERIFY(NumeroFisso().intero());
    QVERIFY(!NumeroFisso::daDecimillesimi(30001).intero());
    QVERIFY(!NumeroFisso::daDecimillesimi(-25000).intero());
    QVERIFY(!NumeroFisso::daDecimillesimi(-1).intero());
}

void TestNumeri::aritmetica()
{
    // Equal here because 1000 + 2000 is exactly 3000; the same sum in doubles does not equal 0.3.
    QCOMPARE(NumeroFisso::daDouble(0.1) + NumeroFisso::daDouble(0.2), NumeroFisso::daDouble(0.3));
    QCOMPARE((NumeroFisso::daMillesimi(100) + NumeroFisso::daMillesimi(200)).decimillesimi(), qint64(3000));
    // A thousandth is ten units, so 10000 - 10 leaves 9990.
    QCOMPARE((NumeroFisso::daIntero(1) - NumeroFisso::daMillesimi(1)).decimillesimi(), qint64(9990));
    QCOMPARE((NumeroFisso::daDecimillesimi(12345) * qint16(3)).decimillesimi(), qint64(37035));
    QCOMPARE((NumeroFisso::daDecimillesimi(12345) * qint16(-2)).decimillesimi(), qint64(-24690));
    // 20000 times 32767 is far above 16 bits, so the product must be computed in the wider type,
    // not in that of the factor.
    QCOMPARE(
        (NumeroFisso::daIntero(2) * std::numeric_limits<qint16>::max()).decimillesimi(), qint64(655340000));
    QVERIFY(NumeroFisso::daMillesimi(-1) < NumeroFisso());
}

// A core application is enough: no window is opened, and the message boxes go to a recorder that
// the test inspects.
QTEST_GUILESS_MAIN(TestNumeri)
#include "tst_numeri.moc"
