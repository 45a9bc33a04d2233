#include "core/store/scrambling.h"

#include "core/files/textcodec.h"
#include "core/seams/randomsource.h"
#include "core/store/noterecord.h"

#include <array>

namespace {

constexpr int PrintableCount = 95; // codes 32..126
constexpr int PasswordLength = 6;
constexpr int SaltLength = 7;
constexpr qsizetype RunLength = 11; // every run of 11 bytes shares one sum

using PasswordCodes = std::array<uint, PasswordLength>;

bool isPrintable(uchar byte)
{
    return byte >= 32 && byte <= 126;
}

// A value below three times 95, reduced modulo 95 without a division.
uint reduce95(uint value)
{
    if (value >= 2 * PrintableCount)
        return value - 2 * PrintableCount;
    if (value >= PrintableCount)
        return value - PrintableCount;
    return value;
}

// The sum of the 13 bytes that end just before bytes, modulo 95.
uint sumOfPreceding(const uchar *bytes)
{
    uint sum = 0;
    for (qsizetype i = 1; i <= KeyBlockLength; ++i)
        sum += bytes[-i];
    return sum % PrintableCount;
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
    // Scrambled in place behind the key block, so the sums always read the bytes stored before.
    QByteArray stored = keyBlock.leftJustified(KeyBlockLength, ' ', true) + plain;
    auto *bytes = reinterpret_cast<uchar *>(stored.data());
    uint sum = 0;
    for (qsizetype i = KeyBlockLength; i < stored.size(); ++i) {
        if ((i - KeyBlockLength) % RunLength == 0)
            sum = sumOfPreceding(bytes + i);
        if (isPrintable(bytes[i]))
            bytes[i] = uchar(32 + reduce95(bytes[i] + sum));
    }
    return stored.sliced(KeyBlockLength);
}

QByteArray UnscrambleContent(const QByteArray &stored)
{
    if (stored.size() < KeyBlockLength)
        return {};
    QByteArray plain = stored.sliced(KeyBlockLength);
    const auto *scrambled = reinterpret_cast<const uchar *>(stored.constData());
    auto *bytes = reinterpret_cast<uchar *>(plain.data());
    uint sum = 0;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (i % RunLength == 0)
            sum = sumOfPreceding(scrambled + KeyBlockLength + i);
        if (isPrintable(bytes[i]))
            bytes[i] = uchar(32 + reduce95(bytes[i] + 2 * PrintableCount - 64 - sum));
    }
    return plain;
}
