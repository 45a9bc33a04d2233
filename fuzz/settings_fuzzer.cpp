/*
 * Feeds each libFuzzer input to settingsPropertyViolation as settings-file bytes and aborts on any
 * broken property, printing it, so the fuzzer keeps that input as a crash.
 */
#include "settings_properties.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString violation =
        settingsPropertyViolation(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!violation.isEmpty()) {
        std::fprintf(stderr, "settings property broken: %s\n", qPrintable(violation));
        std::abort();
    }
    return 0;
}
