/*
 * Holds one table that gives, for each screen name in it, the random draws of a first task and the
 * steps that answer it. Tabella builds it once from Copioni, and the lookups below read from it.
 * ScriviPrimoCompito sends a screen's draws to the scripted generator, while RisposteScritte and
 * RispostaGiusta take the typed texts out of the same entry, so task and answer must be changed
 * together.
 */
#include "compiti.h"

#include "doppi.h"

#include <QHash>

namespace {
// The terms of a counting sequence, one box after the other.
QStringList Termini(const QStringList& termini)
{
    // Boxes are numbered from 0 in list order: the twelve terms of Form12 become "Text1(0)=0",
    // "Text1(1)=0,9" and so on up to "Text1(11)=9,9".
    QStringList passi;
    for (qsizetype i = 0; i < termini.size(); ++i)
        passi << QStringLiteral("Text1(%1)=%2").arg(i).arg(termini[i]);
    return passi;
}

// In each pair the first number must be below the second, since Int(Rnd * n) never reaches n. The
// pairs stand in the order the screen draws them, so one added or moved shifts the meaning of
// those after it.
QHash<QString, Copione> Copioni()
{
    // The digits of the abacus-box screens' numbers are 5, 3 and 7.
    const QList<int> simboli { 0, 18, 0, 7, 0, 7, 0, 7, 0, 7, 0, 7, 0, 7, 0, 7 };
    // 12,5 and 3,07 on the column screens.
    const QList<int> colonna { 0, 18, 3, 9, 124, 999, 4, 9, 306, 999 };
    // The two column screens share these moves and differ in the digits typed afterwards. 12,5 +
    // 3,07 = 15,57 gives Edar=1, Eur=5, Edr=5, Ecr=7 on FormCola; 12,5 - 3,07 = 9,43 gives Edar=0,
    // Eur=9, Edr=4, Ecr=3 on FormColb.
    const QStringList incolonna { "Lda1>Eda1", "Lu1>Eu1", "Ld1>Ed1", "Lu2>Eu2", "Ld2>Ed2", "Lc2>Ec2" };
    // 0,99 on the add/take-away drills.
    const QList<int> unoPiuMeno { 3, 18, 7, 13, 98, 99 };
    // Each name must appear once, because a repeated key would silently replace the earlier entry.
    // A third list is given only where the next task draws differently. The shared unoPiuMeno
    // draws give 0,99, so adding 1, 0,1 or 0,01 makes the 1,99, 1,09 and 1 of Form1, Form3 and
    // Form4.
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

const QHash<QString, Copione>& Tabella()
{
    // Built on first use and never changed afterwards, so the pointers CopioneDi hands out stay
    // valid until the program ends. Callers must not delete them.
    static const QHash<QString, Copione> tabella = Copioni();
    return tabella;
}
} // namespace

const Copione* CopioneDi(const QString& schermo)
{
    const auto trovato = Tabella().find(schermo);
    return trovato == Tabella().end() ? nullptr : &*trovato;
}

QStringList SchermiConCopione()
{
    // A hash keeps no fixed order, so a test must not count on the sequence of these names.
    return Tabella().keys();
}

void Scrivi(CasualeScriptata& casuale, const QList<int>& estrazioni)
{
    // Takes two numbers at a time: 0, 18, 98, 99 queues (0, 18), then (98, 99). An empty list
    // queues nothing, and a last number without a partner is left out.
    for (qsizetype k = 0; k + 1 < estrazioni.size(); k += 2)
        casuale.intero(estrazioni[k], estrazioni[k + 1]);
}

bool ScriviPrimoCompito(CasualeScriptata& casuale, const QString& schermo)
{
    const Copione* copione = CopioneDi(schermo);
    if (!copione) {
        qWarning("no first task scripted for %s", qPrintable(schermo));
        return false;
    }
    // Only the first task is queued; a test that goes on to another one has to queue those draws
    // itself with Scrivi.
    Scrivi(casuale, copione->compito);
    return true;
}

QList<std::pair<QString, QString>> RisposteScritte(const QString& schermo)
{
    QList<std::pair<QString, QString>> risposte;
    if (const Copione* copione = CopioneDi(schermo)) {
        for (const QString& passo : copione->passi) {
            // Splits at the first "=": "Text1=1,99" gives "Text1" and "1,99". Steps without one,
            // such as "Lda1>Eda1" or "BottoneConferma", type nothing and are passed over.
            if (const qsizetype uguale = passo.indexOf(QLatin1Char('=')); uguale > 0)
                risposte.append({ passo.left(uguale), passo.mid(uguale + 1) });
        }
    }
    return risposte;
}

QString RispostaGiusta(const QString& schermo, const QString& casella)
{
    for (const auto& [nome, testo] : RisposteScritte(schermo)) {
        // The name must match in full. On For9999b the default "Text1" finds nothing and the
        // result is empty, while "TestoNumero" gives "30"; a counting screen needs the index too,
        // as in "Text1(0)". An unknown screen also gives an empty text.
        if (nome == casella)
            return testo;
    }
    return QString();
}
