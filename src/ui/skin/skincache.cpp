/*
 * Keeps the skin's drawn pictures for one device pixel ratio in a binary file and reads them back.
 * write converts each picture to premultiplied ARGB, then writes a file head (magic bytes, a
 * 20-byte key, the picture count), one header per picture, every picture's rows back to back, and
 * a 64-bit checksum of those pixels, all through a QSaveFile. Once the file is committed, it
 * deletes the other files of the same ratio. read gives back nothing unless the magic, key, count,
 * each header, the exact file size and the checksum all agree, so a caller never gets part of a
 * file. The file's name and its key both come from the sources key and the ratio in hundredths.
 */
#include "ui/skin/skincache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

namespace {

// The first eight bytes of every file; a file that begins otherwise is never read.
constexpr char Magic[8] = {'Q', 'B', 'X', 'S', 'K', 'I', 'N', '1'};
constexpr QImage::Format PixelFormat = QImage::Format_ARGB32_Premultiplied;
// Bounds the count read from a file, so a damaged count cannot make read allocate a huge header
// table.
constexpr quint32 MostPictures = 1000;
// Caps each side, so one picture holds at most 8192 × 8192 × 4 = 268,435,456 bytes of pixels.
constexpr qint32 LargestSide = 8192;

// What the file says of one picture; its pixels follow all the headers, rows without padding.
struct PictureHeader
{
    // Four qint32 fields, so each header takes 16 bytes in the file and headerBytes is 16 × count.
    qint32 place;
    qint32 ratioHundredths;
    qint32 width;
    qint32 height;
};

// Written and read as raw bytes: 8 magic + 20 key + 4 count gives 32 bytes, with no padding
// between the fields.
struct FileHead
{
    char magic[sizeof Magic];
    char key[20];
    quint32 count;
};

// A fast checksum of the pixels, so that a damaged file is told from a good one: a multiply-xor
// hash over 64-bit words (the pixels of every picture are a whole number of 32-bit words).
class PixelChecksum
{
public:
    // Takes whole 8-byte words first and then the leftover bytes one at a time; memcpy avoids
    // unaligned loads. The value depends on byte order, so read must add the pictures in the same
    // order that write added them, which is header order.
    void add(const uchar *bytes, qsizetype size)
    {
        qsizetype i = 0;
        for (; i + 8 <= size; i += 8) {
            quint64 word;
            std::memcpy(&word, bytes + i, 8);
            m_value = (m_value ^ word) * 0x100000001b3ULL;
        }
        for (; i < size; ++i)
            m_value = (m_value ^ bytes[i]) * 0x100000001b3ULL;
    }
    quint64 value() const { return m_value; }

private:
    quint64 m_value = 0xcbf29ce484222325ULL;
};

// For example, 1.5 becomes 150 and 1.25 becomes 125; ratios that round to the same hundredth share
// one file.
int hundredths(qreal ratio)
{
    return qRound(ratio * 100);
}

bool plausible(const PictureHeader &header)
{
    return header.width > 0 && header.height > 0 && header.width <= LargestSide &&
           header.height <= LargestSide && header.ratioHundredths > 0;
}

} // namespace

SkinCache::SkinCache(QString directory, QByteArray sourcesKey)
    : m_directory(std::move(directory)), m_sourcesKey(std::move(sourcesKey))
{
}

// SHA-1 of the sources key followed by the decimal hundredths (ratio 2 appends "200"); its 20
// bytes exactly fill FileHead::key.
QByteArray SkinCache::fileKey(qreal ratio) const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(m_sourcesKey);
    hash.addData(QByteArray::number(hundredths(ratio)));
    return hash.result();
}

// For example, ratio 2 gives "skin-200-" followed by the key's 40 hex digits and ".raster".
QString SkinCache::filePath(qreal ratio) const
{
    return QDir(m_directory)
        .filePath(QStringLiteral("skin-%1-%2.raster")
                      .arg(hundredths(ratio))
                      .arg(QString::fromLatin1(fileKey(ratio).toHex())));
}

std::optional<SkinImages> SkinCache::read(qreal ratio) const
{
    if (m_directory.isEmpty())
        return std::nullopt;
    QFile file(filePath(ratio));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    FileHead head{};
    const QByteArray key = fileKey(ratio);
    if (file.read(reinterpret_cast<char *>(&head), sizeof head) != sizeof head ||
        std::memcmp(head.magic, Magic, sizeof Magic) != 0 ||
        QByteArrayView(head.key, sizeof head.key) != key || head.count > MostPictures)
        return std::nullopt;
    std::vector<PictureHeader> headers(head.count);
    // The cast to qint64 matches the type QFile::read returns, so the comparison below is exact.
    const auto headerBytes = qint64(sizeof(PictureHeader) * head.count);
    if (file.read(reinterpret_cast<char *>(headers.data()), headerBytes) != headerBytes)
        return std::nullopt;
    qint64 pixelBytes = 0;
    for (const PictureHeader &header : headers) {
        if (!plausible(header))
            return std::nullopt;
        // Summed in qint64: up to 1000 pictures of up to 268 MB each would overflow an int.
        pixelBytes += qint64(header.width) * header.height * 4;
    }
    // The size must match exactly before any pixel is read. For example, one 10 × 10 picture needs
    // 32 + 16 + 400 + 8 = 456 bytes.
    if (file.size() != qint64(sizeof head) + headerBytes + pixelBytes + qint64(sizeof(quint64)))
        return std::nullopt;

    SkinImages images;
    images.reserve(headers.size());
    PixelChecksum checksum;
    for (const PictureHeader &header : headers) {
        // The file's rows have no padding, so the pixels are read straight into bits() only when
        // Qt's rows are exactly width × 4 bytes.
        QImage image(header.width, header.height, PixelFormat);
        if (image.isNull() || image.bytesPerLine() != header.width * 4 ||
            file.read(reinterpret_cast<char *>(image.bits()), image.sizeInBytes()) != image.sizeInBytes())
            return std::nullopt;
        checksum.add(image.constBits(), image.sizeInBytes());
        // The ratio comes back from hundredths, so 150 reads as 1.5.
        images.push_back({header.place, header.ratioHundredths / 100.0, std::move(image)});
    }
    quint64 stored = 0;
    if (file.read(reinterpret_cast<char *>(&stored), sizeof stored) != sizeof stored ||
        stored != checksum.value())
        return std::nullopt;
    return images;
}

void SkinCache::write(qreal ratio, const SkinImages &images) const
{
    // mkpath creates missing parent directories; if that fails, nothing is written.
    if (m_directory.isEmpty() || !QDir().mkpath(m_directory))
        return;
    FileHead head{};
    std::memcpy(head.magic, Magic, sizeof Magic);
    const QByteArray key = fileKey(ratio);
    std::memcpy(head.key, key.constData(), sizeof head.key);
    head.count = quint32(images.size());
    QByteArray headers;
    PixelChecksum checksum;
    std::vector<QImage> pixels;
    pixels.reserve(images.size());
    for (const SkinImage &picture : images) {
        // Converted so that the written bytes always match PixelFormat, whatever format the
        // picture was drawn in.
        QImage image = picture.image.convertToFormat(PixelFormat);
        // Any picture that cannot be written abandons the whole file before anything is opened, so
        // no partial file is ever produced.
        if (image.bytesPerLine() != image.width() * 4)
            return;
        const PictureHeader header{picture.place, hundredths(picture.ratio), image.width(), image.height()};
        if (!plausible(header))
            return;
        headers.append(reinterpret_cast<const char *>(&header), sizeof header);
        checksum.add(image.constBits(), image.sizeInBytes());
        pixels.push_back(std::move(image));
    }
    // QSaveFile writes to a temporary file; only commit() puts it at the final path, and write
    // errors show up as a failed commit.
    QSaveFile file(filePath(ratio));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(reinterpret_cast<const char *>(&head), sizeof head);
    file.write(headers);
    for (const QImage &image : pixels)
        file.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    const quint64 sum = checksum.value();
    file.write(reinterpret_cast<const char *>(&sum), sizeof sum);
    if (!file.commit())
        return;
    // The pictures of this ratio from an older skin, language or program are never read again.
    const QString kept = QFileInfo(file.fileName()).fileName();
    QDir directory(m_directory);
    // Runs only after a successful commit. It removes the files of this same ratio whose key
    // differs, so a failed write leaves the earlier file in place.
    for (const QString &old :
         directory.entryList({QStringLiteral("skin-%1-*.raster").arg(hundredths(ratio))}, QDir::Files)) {
        if (old != kept)
            directory.remove(old);
    }
}
