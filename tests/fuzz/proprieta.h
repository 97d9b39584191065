#pragma once

#include <QByteArray>
#include <QString>

// Checks the number text on one input, as the fuzzer and the corpus replay see
// it: no crash, at most one message a check, and every text that passes and
// reads a value reads that value again once written with each display pattern
// that keeps all its digits. The first broken property, or an empty text.
QString VerificaTestoNumero(const QByteArray& ingresso);
