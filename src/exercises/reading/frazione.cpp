/*
 * Draws a fraction over 10, 100 or 1000 and asks for its decimal value. DisegnaFrazione makes both
 * the texts and the exact answer, and NuovoEsercizio shows the texts, stores the answer in the
 * shared state and prepares the answer box. The numerator is padded with blanks that are measured
 * and drawn as wide as digits, so its underline serves as the fraction bar; centra and the label's
 * painting must agree on that width.
 */
#include "frazione.h"

#include "annuncio.h"
#include "casuale.h"
#include "controlli.h"
#include "programma.h"
#include "tela.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

#include <array>
#include <cmath>

namespace {
constexpr std::array<int, 3> Denominatori { 10, 100, 1000 };

constexpr PostiCornice PostiForm17 {
    { 9180, 240, 1095, 975 },
    { 9120, 270, 1095, 975 },
    { 8880, 1875, 735, 375 },
    { 9720, 1770, 975, 615 },
    { 8880, 2400, 735, 495 },
    { 9720, 2295, 855, 615 },
    { 9480, 6600, 1935, 975 },
};

constexpr QRect PostoPicture1 { 2400, 360, 4095, 3615 };
constexpr int AltoNumeratore = 120;
constexpr int AltoDenominatore = 1800;
constexpr QRect PostoText1 { 1680, 5070, 5385, 1620 };

int AltezzaTesto(const Carattere& carattere)
{
    // Rounded up to a whole pixel before the change to twips, so the line of text is not cut at
    // the bottom.
    return int(std::ceil(QFontMetricsF(carattere.aScala(1.0)).height())) * Tela::TwipsPerPixel;
}

// A blank of the numerator is as wide as a digit, so the underline under it, the
// fraction bar, spans three or four digits whatever the font gives a blank.
QString ComeCifre(QString testo)
{
    return testo.replace(QLatin1Char(' '), QLatin1Char('0'));
}

class EtichettaNumeratore : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces QLabel's painting altogether, so the label's alignment has no effect here. Each
    // character stands at its index times the digit width: in " 7 " the 7 starts one digit in, and
    // the bar runs under all three places.
    void paintEvent(QPaintEvent*) override
    {
        QPainter pittore(this);
        const QColor colore = palette().color(QPalette::WindowText);
        pittore.setFont(font());
        pittore.setPen(colore);
        const QFontMetricsF misure(font());
        // Digits of the same font are all as wide as one another.
        const qreal cifra = misure.horizontalAdvance(QLatin1Char('0'));
        const QString testo = text();
        for (qsizetype i = 0; i < testo.size(); ++i) {
            if (testo[i] != QLatin1Char(' '))
                pittore.drawText(QPointF(qreal(i) * cifra, misure.ascent()), QString(testo[i]));
        }
        // At small scales the font's line can be thinner than a pixel, and the bar must not fade
        // away.
        const qreal spessore = std::max<qreal>(1.0, misure.lineWidth());
        pittore.fillRect(QRectF(0, misure.ascent() + misure.underlinePos() - spessore / 2,
                             qreal(testo.size()) * cifra, spessore),
            colore);
    }
};
} // namespace

CompitoFrazione DisegnaFrazione(Casuale& casuale)
{
    const int tipo = casuale.intero(5);
    // Of the five draws, one allows up to 999, one up to 9 and three up to 99, so two-digit
    // numerators are the most frequent.
    const int limite = tipo == 0 ? 999 : tipo == 1 ? 9 : 99;
    const int a = casuale.daUnoA(limite);
    const int denominatore = Denominatori[std::size_t(casuale.intero(int(Denominatori.size())))];

    // Three characters over 10 and 100, four over 1000: the bar spans the denominator.
    QString numeratore = QString::number(a);
    // 7 becomes " 7 " and 45 becomes " 45", three characters each; over 1000 one more blank
    // follows, so 123 becomes "123 ".
    if (numeratore.size() == 1)
        numeratore = QLatin1Char(' ') + numeratore + QLatin1Char(' ');
    else if (numeratore.size() == 2)
        numeratore.prepend(QLatin1Char(' '));
    if (denominatore == 1000)
        numeratore += QLatin1Char(' ');
    // 1000 divides evenly by each denominator, so the value is exact: 7 over 100 is 7 * 10 = 70
    // thousandths, and 999 over 10 is 99900.
    return { numeratore, QString::number(denominatore),
        NumeroFisso::daMillesimi(qint64(a) * (1000 / denominatore)) };
}

Form17::Form17(Programma& programma, const QString& menuRitorno)
    : SchermoEsercizio(programma, QStringLiteral("Form17"), menuRitorno, PostiForm17)
{
    Tela* t = tela();
    Picture1 = CreaEtichetta(t, QStringLiteral("Picture1"), QString());
    Picture1->setAutoFillBackground(true);
    QPalette bianca = Picture1->palette();
    bianca.setColor(QPalette::Window, Qt::white);
    bianca.setColor(QPalette::WindowText, Qt::black);
    Picture1->setPalette(bianca);
    Picture1->setAccessibleName(QStringLiteral("Frazione"));
    t->piazza(Picture1, PostoPicture1);

    // Above the white box, as if inside it.
    Numeratore = new EtichettaNumeratore(t);
    Numeratore->setObjectName(QStringLiteral("Numeratore"));
    Numeratore->setAccessibleDescription(QStringLiteral("Numeratore"));
    // Placed without a size for now, because centra needs the text of a task to work it out.
    t->piazza(Numeratore, {}, Caratteri::Arial72);
    Denominatore = CreaEtichetta(t, QStringLiteral("Denominatore"), QString());
    Denominatore->setAccessibleDescription(QStringLiteral("Denominatore"));
    t->piazza(Denominatore, {}, Caratteri::Arial72);
    // The black of this palette also colours the fraction bar, which the numerator paints in its
    // text colour.
    for (QLabel* termine : { Numeratore, Denominatore }) {
        termine->setPalette(bianca);
        termine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    creaRisposta(PostoText1, 6, Caratteri::Arial48);
    Text1->impostaEvento(CasellaRisposta::Evento::Rilascio);
}

void Form17::attiva()
{
    programma_.stato.azzeraConteggi();
    SchermoEsercizio::attiva();
}

void Form17::NuovoEsercizio()
{
    apriCompito();
    const CompitoFrazione compito = DisegnaFrazione(programma_.casuale);
    // The texts go in before centra, which measures whatever the labels hold at that moment.
    Numeratore->setText(compito.numeratore);
    Denominatore->setText(compito.denominatore);
    centra(Numeratore, AltoNumeratore);
    centra(Denominatore, AltoDenominatore);
    programma_.stato.NumeroCorrente = compito.valore;
    // Trimmed, since the blanks only serve the bar: the task is read as "7 fratto 100".
    DescriviCompito(Text1,
        QStringLiteral("%1 fratto %2").arg(compito.numeratore.trimmed(), compito.denominatore.trimmed()));
    preparaRisposta();
}

void Form17::centra(QLabel* termine, int alto)
{
    // Blanks are measured as digits to match the painting; with their real width the label could
    // be too narrow and clip the bar. A text 1995 twips wide starts at 2400 + (4095 - 1995) / 2 =
    // 3450.
    const int larghezza = Tela::larghezzaTesto(ComeCifre(termine->text()), Caratteri::Arial72);
    tela()->piazza(termine,
        { PostoPicture1.left() + (PostoPicture1.width() - larghezza) / 2, PostoPicture1.top() + alto,
            larghezza, AltezzaTesto(Caratteri::Arial72) },
        Caratteri::Arial72);
}
