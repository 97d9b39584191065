/*
 * Hands each fuzzer input to VerificaTestoNumero and aborts on a broken property, which libFuzzer
 * reports as a crash with its input.
 */
#include "proprieta.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione)
{
    const QString guasto
        = VerificaTestoNumero(QByteArray(reinterpret_cast<const char*>(dati), qsizetype(dimensione)));
    if (!guasto.isEmpty()) {
        std::fprintf(stderr, "property broken: %s\n", qPrintable(guasto));
        std::abort();
    }
    return 0;
}
