#include "core/store/scrambling.h"

#include "core/files/textcodec.h"
#include "core/seams/randomsource.h"
#include "core/store/noterecord.h"

#include <algorithm>
#include <array>

namespace {

constexpr int PrintableCount = 95; // codes 32..126
constexpr int PasswordLength = 6;
constexpr int SaltLength = 7;
constexpr qsizetype RunLength = 11; // every run of 11 bytes shares one sum

using PasswordCodes = std::array<uint, PasswordLength>;

// Row s maps each printable byte b to 32 + (b + s) % 95 and every other byte to itself, so a run
// is shifted by looking its bytes up in one row.
using ShiftRow = std::array<uchar, 256>;
constexpr auto ShiftTable = [] {
    std::array<ShiftRow, PrintableCount> table{};
    for (int shift = 0; shift < PrintableCount; ++shift) {
        for (int byte = 0; byte < 256; ++byte) {
            const bool printable = byte >= 32 && byte <= 126;
            table[shift][byte] = uchar(printable ? 32 + (byte + shift) % PrintableCount : byte);
        }
    }
    return table;
}();

// Shifting by 31 - s undoes a shift by s: 32 + (b + s) % 95 + 31 - s is b again modulo 95.
constexpr int UnshiftBase = 126 - PrintableCount;

// Shifts count bytes (at most one run) from in to out by row, and returns the sum of the stored
// (scrambled) bytes of the run, which the next run's shift is made from.
template <bool Scrambling> uint shiftRun(const ShiftRow &row, const uchar *in, uchar *out, qsizetype count)
{
    uint storedSum = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const uchar shifted = row[in[i]];
        out[i] = shifted;
        storedSum += Scrambling ? shifted : in[i];
    }
    return storedSum;
}

// Scrambles or unscrambles in into out (count bytes each); keyBlock holds the 13 bytes stored before
// the first. Each run of 11 is shifted by the sum of the 13 stored bytes before it: the two stored
// before the previous run plus that run itself.
template <bool Scrambling> void shiftAll(const uchar *keyBlock, const uchar *in, uchar *out, qsizetype count)
{
    const uchar *stored = Scrambling ? out : in;
    uint sum = 0;
    for (qsizetype i = 0; i < KeyBlockLength; ++i)
        sum += keyBlock[i];
    for (qsizetype start = 0; start < count; start += RunLength) {
        const uint shift = sum % PrintableCount;
        const ShiftRow &row =
            ShiftTable[Scrambling ? shift : (UnshiftBase + PrintableCount - shift) % PrintableCount];
        const uint runSum = count - start >= RunLength
                                ? shiftRun<Scrambling>(row, in + start, out + start, RunLength)
                                : shiftRun<Scrambling>(row, in + start, out + start, count - start);
        const uchar *before = start == 0 ? keyBlock + KeyBlockLength : stored + start;
        sum = before[-2] + before[-1] + runSum;
    }
}

// Passwords shorter than six characters count as padded with spaces; characters count with their
// Windows-1252 code where they have one, so a password set on the old desktop still opens its note.
PasswordCodes passwordCodes(const QString &password)
{
    PasswordCodes codes;
    codes.fill(' ');
    const QList<uint> characters = password.toUcs4();
    for (qsizetype i = 0; i < qMin<qsizetype>(PasswordLength, characters.size()); ++i)
        codes[std::size_t(i)] = windows1252Code(char32_t(characters[i]));
    return codes;
}

std::array<char, PasswordLength> checkBytes(const uchar *salt, const PasswordCodes &password)
{
    std::array<char, PasswordLength> check{};
    for (std::size_t i = 0; i < PasswordLength; ++i) {
        const uint sum = password[i] + salt[i] + VerifierAddend - salt[SaltLength - 1 - i];
        check[i] = char(32 + sum % PrintableCount);
    }
    return check;
}

} // namespace

QByteArray MakeKeyBlock(const QString &password, RandomSource &random)
{
    QByteArray keyBlock(KeyBlockLength, ' ');
    keyBlock[0] = char(34 + int(93 * random.next()));
    for (int i = 1; i < SaltLength; ++i)
        keyBlock[i] = char(32 + int(PrintableCount * random.next()));
    const auto *salt = reinterpret_cast<const uchar *>(keyBlock.constData());
    const auto check = checkBytes(salt, passwordCodes(password));
    std::copy(check.begin(), check.end(), keyBlock.begin() + SaltLength);
    return keyBlock;
}

namespace {

// Salts tried for one note before the best of them is taken.
constexpr int SaltTries = 16;

// Runs of plain that scrambled keeps unchanged: a run with a printable byte is unchanged only when
// its shift is 0.
int runsInTheClear(const QByteArray &plain, const QByteArray &scrambled)
{
    int runs = 0;
    for (qsizetype start = 0; start < plain.size(); start += RunLength) {
        const QByteArrayView run = QByteArrayView(plain).sliced(start, qMin(RunLength, plain.size() - start));
        const bool printable =
            std::any_of(run.begin(), run.end(), [](char c) { return c >= 32 && c <= 126; });
        if (printable && run == QByteArrayView(scrambled).sliced(start, run.size()))
            ++runs;
    }
    return runs;
}

} // namespace

QByteArray MakeKeyBlockFor(const QString &password, RandomSource &random, const QByteArray &plain)
{
    QByteArray best;
    int bestRuns = 0;
    for (int attempt = 0; attempt < SaltTries; ++attempt) {
        QByteArray keyBlock = MakeKeyBlock(password, random);
        const int runs = runsInTheClear(plain, ScrambleContent(keyBlock, plain));
        if (best.isEmpty() || runs < bestRuns) {
            best = std::move(keyBlock);
            bestRuns = runs;
        }
        if (bestRuns == 0)
            break;
    }
    return best;
}

bool keyBlockMatchesPassword(const QByteArray &keyBlock, const QString &password)
{
    if (keyBlock.size() < KeyBlockLength)
        return false;
    const auto *salt = reinterpret_cast<const uchar *>(keyBlock.constData());
    const auto check = checkBytes(salt, passwordCodes(password));
    return std::equal(check.begin(), check.end(), keyBlock.begin() + SaltLength);
}

QByteArray ScrambleContent(const QByteArray &keyBlock, const QByteArray &plain)
{
    const QByteArray fullKeyBlock = keyBlock.leftJustified(KeyBlockLength, ' ', true);
    QByteArray scrambled(plain.size(), Qt::Uninitialized);
    shiftAll<true>(reinterpret_cast<const uchar *>(fullKeyBlock.constData()),
                   reinterpret_cast<const uchar *>(plain.constData()),
                   reinterpret_cast<uchar *>(scrambled.data()), plain.size());
    return scrambled;
}

QByteArray UnscrambleContent(const QByteArray &stored)
{
    if (stored.size() < KeyBlockLength)
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(stored.constData());
    QByteArray plain(stored.size() - KeyBlockLength, Qt::Uninitialized);
    shiftAll<false>(bytes, bytes + KeyBlockLength, reinterpret_cast<uchar *>(plain.data()), plain.size());
    return plain;
}
