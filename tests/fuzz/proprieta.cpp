#include "proprieta.h"

#include "doppi.h"
#include "stato.h"
#include "testonumero.h"

#include <array>

namespace {
struct Schema {
    QStringView formato;
    int decimali; // how many decimals it can write
};

constexpr std::array<Schema, 15> Schemi { {
    { Formato::Migliaia, 0 },
    { Formato::MigliaiaDecimali, 3 },
    { Formato::Migliaia2, 0 },
    { Formato::Migliaia2Decimali, 3 },
    { Formato::Intero, 0 },
    { Formato::Decimale, 3 },
    { Formato::Centesimi, 2 },
    { Formato::InteroBreve, 0 },
    { Formato::Sequenza, 2 },
    { Formato::Cifra, 0 },
    { Formato::CifraDecimali, 3 },
    { Formato::Decimo, 1 },
    { Formato::Centesimo, 2 },
    { Formato::Riempito, 3 },
    { Formato::RiempitoBreve, 3 },
} };

// The decimals a value really has, 0 to 4.
int Decimali(NumeroFisso valore)
{
    qint64 resto = valore.decimillesimi() % NumeroFisso::Scala;
    int decimali = 4;
    while (decimali > 0 && resto % 10 == 0) {
        resto /= 10;
        --decimali;
    }
    return decimali;
}
} // namespace

QString VerificaTestoNumero(const QByteArray& ingresso)
{
    const QString testo = QString::fromUtf8(ingresso);

    // The check: one box exactly when there is a fault, and the flag only without one.
    StatoProgramma stato;
    MessaggiRegistrati messaggi;
    ControllaNumero(testo, stato, messaggi);
    const std::optional<ErroreNumero> errore = TrovaErrore(testo);
    if (messaggi.boxes.size() > 1)
        return QStringLiteral("more than one message for one check");
    if (errore.has_value() != (messaggi.boxes.size() == 1) || errore.has_value() == stato.NumeroValido)
        return QStringLiteral("the check and its message disagree");
    if (errore && messaggi.boxes[0].testo != MessaggioErrore(*errore))
        return QStringLiteral("the message is not the fault's");

    // Reading never stops the program, checked or not.
    const std::optional<NumeroFisso> valore = LeggiNumero(testo);
    if (errore || !valore)
        return {};
    if (*valore < NumeroFisso())
        return QStringLiteral("a typed number read as negative");

    for (const Schema& schema : Schemi) {
        if (Decimali(*valore) > schema.decimali)
            continue;
        const QString scritto = FormattaNumero(*valore, schema.formato);
        // What the program writes a pupil could type back, unless an ungrouped
        // pattern wrote a whole part of four digits or more.
        const bool raggruppato = schema.formato.contains(u',') || *valore < NumeroFisso::daIntero(1000);
        if (raggruppato && TrovaErrore(scritto))
            return QStringLiteral("%1 written with %2 as %3 fails the check")
                .arg(testo, schema.formato.toString(), scritto);
        const std::optional<NumeroFisso> riletto = LeggiNumero(scritto);
        if (!riletto || *riletto != *valore)
            return QStringLiteral("%1 written with %2 as %3 reads back differently")
                .arg(testo, schema.formato.toString(), scritto);
    }
    return {};
}
