#pragma once

#include "numerofisso.h"

#include <QString>
#include <QStringView>

#include <optional>

class Messaggi;
struct StatoProgramma;

// The faults of a typed number, in the order they are looked for.
enum class ErroreNumero { Caratteri, PuntoDopoVirgola, DueVirgole, Periodi };

// The first fault of the text (blanks around it are ignored), or none.
std::optional<ErroreNumero> TrovaErrore(QStringView testo);

// The Italian message of a fault, lines joined by carriage return and line feed.
QString MessaggioErrore(ErroreNumero errore);

// Checks a typed number: on success sets stato.NumeroValido, otherwise shows
// one box (no icon, title "Virgolandia") with the first fault and leaves the flag.
void ControllaNumero(const QString& testo, StatoProgramma& stato, Messaggi& messaggi);

// The value of a checked text, or none when it holds no digit at all or does
// not fit a NumeroFisso.
std::optional<NumeroFisso> LeggiNumero(QStringView testo);

// The display patterns of the program.
namespace Formato {
inline constexpr QStringView Migliaia = u"###,##0";
inline constexpr QStringView MigliaiaDecimali = u"###,##0.###";
inline constexpr QStringView Migliaia2 = u"##,##0";
inline constexpr QStringView Migliaia2Decimali = u"##,##0.###";
inline constexpr QStringView Intero = u"##0";
inline constexpr QStringView Decimale = u"##0.###";
inline constexpr QStringView Centesimi = u"##0.##";
inline constexpr QStringView InteroBreve = u"#0";
inline constexpr QStringView Sequenza = u"#0.##";
inline constexpr QStringView Cifra = u"0";
inline constexpr QStringView CifraDecimali = u"0.###";
inline constexpr QStringView Decimo = u"0.#";
inline constexpr QStringView Centesimo = u"0.#0";
inline constexpr QStringView Riempito = u"00,000.000";
inline constexpr QStringView RiempitoBreve = u"000.000";
} // namespace Formato

QString FormattaNumero(NumeroFisso valore, QStringView formato);
QString FormattaNumero(double valore, QStringView formato);

// The whole pattern when the value is whole, the decimal one otherwise.
QString FormattaNumero(NumeroFisso valore, QStringView formatoIntero, QStringView formatoDecimale);
