#include "testonumero.h"

#include "messaggi.h"
#include "stato.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Only the ASCII space counts as a blank; tabs and other spaces are faulty characters.
bool spazio(QChar c)
{
    return c.unicode() == u' ';
}

// Only ASCII digits: QChar::isDigit would also accept other scripts.
bool cifra(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

QStringView togliSpazi(QStringView testo)
{
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && spazio(testo[inizio]))
        ++inizio;
    while (fine > inizio && spazio(testo[fine - 1]))
        --fine;
    return testo.sliced(inizio, fine - inizio);
}

// An exact decimal: the magnitude is the digit string times ten to the esponente.
struct Decimale {
    bool negativo = false;
    std::string cifre;
    int esponente = 0;
};

Decimale daNumeroFisso(NumeroFisso valore)
{
    const qint64 conteggio = valore.decimillesimi();
    // The magnitude in unsigned arithmetic, so that the smallest qint64 has one too.
    const quint64 modulo = conteggio < 0 ? 0 - quint64(conteggio) : quint64(conteggio);
    return { conteggio < 0, std::to_string(modulo), -4 };
}

// Fifteen significant digits hide the binary noise of a double: 0.1 + 0.2 reads as 0.3.
Decimale daDouble(double valore)
{
    char testo[64];
    const auto esito = std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::scientific, 14);
    Decimale decimale;
    int scritto = 0; // the exponent after the 'e'
    int esponente = 0;
    bool virgola = false;
    for (const char* p = testo; p < esito.ptr; ++p) {
        if (*p == '-') {
            decimale.negativo = true;
        } else if (*p == '.') {
            virgola = true;
        } else if (*p == 'e') {
            std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, esito.ptr, scritto);
            break;
        } else {
            decimale.cifre += *p;
            if (virgola)
                --esponente;
        }
    }
    // The digits after the point were counted down; add the written exponent.
    decimale.esponente = esponente + scritto;
    return decimale;
}

struct Modello {
    int zeriInteri = 0; // '0' placeholders before the point
    bool raggruppa = false;
    bool puntoDecimale = false;
    QVarLengthArray<char16_t, 8> postiDecimali; // '0' or '#' for each place after the point
};

Modello leggiModello(QStringView formato)
{
    Modello modello;
    for (QChar c : formato) {
        const char16_t u = c.unicode();
        if (!modello.puntoDecimale) {
            if (u == u'0')
                ++modello.zeriInteri;
            else if (u == u',')
                modello.raggruppa = true;
            else if (u == u'.')
                modello.puntoDecimale = true;
        } else if (u == u'0' || u == u'#') {
            modello.postiDecimali.append(u);
        }
    }
    return modello;
}

QString formatta(Decimale valore, QStringView formato)
{
    const Modello modello = leggiModello(formato);
    const int posti = int(modello.postiDecimali.size());

    // The magnitude times ten to the posti, as a digit string, rounded half away from zero.
    std::string cifre = valore.cifre;
    const int spostamento = valore.esponente + posti;
    if (spostamento >= 0) {
        cifre.append(std::size_t(spostamento), '0');
    } else {
        const std::size_t tolte = std::size_t(-spostamento);
        bool suPerUno = false;
        if (tolte <= cifre.size()) {
            suPerUno = cifre[cifre.size() - tolte] >= '5';
            cifre.resize(cifre.size() - tolte);
        } else {
            cifre.clear();
        }
        if (suPerUno) {
            std::size_t i = cifre.size();
            while (i > 0 && cifre[i - 1] == '9')
                cifre[--i] = '0';
            if (i > 0)
                ++cifre[i - 1];
            else
                cifre.insert(cifre.begin(), '1');
        }
    }
    // At least one whole digit and all the decimal places.
    if (cifre.size() < std::size_t(posti) + 1)
        cifre.insert(0, std::size_t(posti) + 1 - cifre.size(), '0');

    const std::size_t finePrimaDellaVirgola = cifre.size() - std::size_t(posti);
    std::string intere = cifre.substr(0, finePrimaDellaVirgola);
    std::string decimali = cifre.substr(finePrimaDellaVirgola);
    // A value that rounds to zero carries no sign.
    const bool zero = cifre.find_first_not_of('0') == std::string::npos;

    intere.erase(0, std::min(intere.find_first_not_of('0'), intere.size()));
    if (intere.size() < std::size_t(modello.zeriInteri))
        intere.insert(0, std::size_t(modello.zeriInteri) - intere.size(), '0');

    // Trailing zeros go only on '#' places.
    while (!decimali.empty() && decimali.back() == '0'
        && modello.postiDecimali[qsizetype(decimali.size()) - 1] == u'#')
        decimali.pop_back();

    QString risultato;
    risultato.reserve(qsizetype(intere.size() + intere.size() / 3 + decimali.size() + 2));
    if (valore.negativo && !zero)
        risultato += u'-';
    for (std::size_t i = 0; i < intere.size(); ++i) {
        if (modello.raggruppa && i > 0 && (intere.size() - i) % 3 == 0)
            risultato += u'.';
        risultato += QLatin1Char(intere[i]);
    }
    if (modello.puntoDecimale) {
        risultato += u',';
        risultato += QLatin1StringView(decimali.data(), qsizetype(decimali.size()));
    }
    return risultato;
}

} // namespace

std::optional<ErroreNumero> TrovaErrore(QStringView testo)
{
    const QStringView numero = togliSpazi(testo);

    for (QChar c : numero) {
        if (!cifra(c) && c != u',' && c != u'.' && !spazio(c))
            return ErroreNumero::Caratteri;
    }

    bool virgola = false;
    for (QChar c : numero) {
        if (c == u',')
            virgola = true;
        else if (virgola && c == u'.')
            return ErroreNumero::PuntoDopoVirgola;
    }

    if (numero.count(u',') > 1)
        return ErroreNumero::DueVirgole;

    const qsizetype primaVirgola = numero.indexOf(u',');
    const QStringView intera = primaVirgola < 0 ? numero : numero.first(primaVirgola);
    for (qsizetype posizione = 1; posizione <= intera.size(); ++posizione) {
        const QChar c = intera[intera.size() - posizione];
        const bool separatore = c == u'.' || spazio(c);
        if (posizione % 4 == 0 ? !separatore : !cifra(c))
            return ErroreNumero::Periodi;
    }
    return std::nullopt;
}

QString MessaggioErrore(ErroreNumero errore)
{
    switch (errore) {
    case ErroreNumero::Caratteri:
        return QStringLiteral("Hai inserito dei caratteri errati nel numero.") + ACapo
            + QStringLiteral("Cancellalo e riprova.");
    case ErroreNumero::PuntoDopoVirgola:
        return QStringLiteral("Hai inserito un punto dopo la virgola.") + ACapo
            + QStringLiteral("Cancella il numero e riprova.");
    case ErroreNumero::DueVirgole:
        return QStringLiteral("Hai inserito due virgole.") + ACapo
            + QStringLiteral("Cancella il numero e riprova.");
    case ErroreNumero::Periodi:
        return QStringLiteral("Non hai separato esattamente i periodi.") + ACapo
            + QStringLiteral("Puoi farlo utilizzando il punto o lo spazio.") + ACapo
            + QStringLiteral("Cancella il numero e riprova.");
    }
    return QString();
}

void ControllaNumero(const QString& testo, StatoProgramma& stato, Messaggi& messaggi)
{
    if (const auto errore = TrovaErrore(testo))
        messaggi.informa(MessaggioErrore(*errore), TitoloProgramma, Icona::Nessuna);
    else
        stato.NumeroValido = true;
}

std::optional<NumeroFisso> LeggiNumero(QStringView testo)
{
    // Blanks become group separators; anything the check would refuse is dropped.
    QString pulito;
    for (QChar c : togliSpazi(testo)) {
        if (cifra(c) || c == u',' || c == u'.')
            pulito += c;
        else if (spazio(c))
            pulito += u'.';
    }

    constexpr qint64 Massimo = std::numeric_limits<qint64>::max();
    qint64 intere = 0;
    qint64 decimi = 0; // the first four decimals, in ten-thousandths
    int contaDecimali = 0;
    char quinta = '0'; // the fifth decimal, which decides the rounding
    bool oltreLaQuinta = false; // a non-zero digit beyond the fifth
    bool qualcheCifra = false;
    bool dopoVirgola = false;
    for (QChar c : pulito) {
        if (c == u',') {
            // A second comma cannot pass the check; the number ends there.
            if (dopoVirgola)
                break;
            dopoVirgola = true;
            continue;
        }
        if (!cifra(c))
            continue;
        qualcheCifra = true;
        const int d = c.unicode() - u'0';
        if (!dopoVirgola) {
            if (intere > (Massimo / NumeroFisso::Scala - d) / 10)
                return std::nullopt;
            intere = intere * 10 + d;
        } else if (contaDecimali < 4) {
            decimi = decimi * 10 + d;
            ++contaDecimali;
        } else if (contaDecimali == 4) {
            quinta = char('0' + d);
            ++contaDecimali;
        } else if (d != 0) {
            oltreLaQuinta = true;
        }
    }
    if (!qualcheCifra)
        return std::nullopt;
    for (; contaDecimali < 4; ++contaDecimali)
        decimi *= 10;

    const qint64 base = intere * NumeroFisso::Scala; // fits: checked digit by digit above
    if (base > Massimo - decimi)
        return std::nullopt;
    qint64 conteggio = base + decimi;
    // Half to even on the last kept decimal, beyond it upwards.
    const bool suPerUno = quinta > '5' || (quinta == '5' && (oltreLaQuinta || conteggio % 2 != 0));
    if (suPerUno) {
        if (conteggio == Massimo)
            return std::nullopt;
        ++conteggio;
    }
    return NumeroFisso::daDecimillesimi(conteggio);
}

QString FormattaNumero(NumeroFisso valore, QStringView formato)
{
    return formatta(daNumeroFisso(valore), formato);
}

QString FormattaNumero(double valore, QStringView formato)
{
    // Infinity and NaN have no digits to show.
    if (!std::isfinite(valore))
        return QString();
    return formatta(daDouble(valore), formato);
}

QString FormattaNumero(NumeroFisso valore, QStringView formatoIntero, QStringView formatoDecimale)
{
    return FormattaNumero(valore, valore.intero() ? formatoIntero : formatoDecimale);
}
