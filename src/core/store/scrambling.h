#pragma once

#include <QByteArray>
#include <QString>

class RandomSource;

// Protected notes hide their content from casual reading: printable bytes are shifted by sums of
// the bytes stored before them, starting from a 13-byte key block (7 salt bytes, 6 password check
// bytes). It is not encryption.
//
// Everything works on bytes: 32..126 change, every other byte (line ends, tabs, UTF-8 sequences)
// passes unchanged and still counts in the sums.

// Added inside every check byte; at least 94, so the sum before the modulo is never negative.
inline constexpr int VerifierAddend = 131;

// A fresh key block for password: random salt (its first byte never a space or "!", so it can never
// be taken for the head of plain content), then the six check bytes.
QByteArray MakeKeyBlock(const QString &password, RandomSource &random);

// A fresh key block for password under which no run of plain is stored as it is (a run whose shift
// comes to 0, about one in 95 for a random salt), when one of a few salts gives that, which it nearly
// always does for a note of a few kilobytes; else the one of them that keeps the fewest such runs.
QByteArray MakeKeyBlockFor(const QString &password, RandomSource &random, const QByteArray &plain);

// Whether password gives the check bytes of keyBlock (the first 13 bytes of a stored content).
// Fewer than 13 bytes never match.
bool keyBlockMatchesPassword(const QByteArray &keyBlock, const QString &password);

// The scrambled plain content, as long as plain; keyBlock is the 13 bytes stored before it.
QByteArray ScrambleContent(const QByteArray &keyBlock, const QByteArray &plain);

// The plain content of stored (key block then scrambled bytes): 13 bytes shorter than stored, or
// empty when stored is shorter than a key block.
QByteArray UnscrambleContent(const QByteArray &stored);
