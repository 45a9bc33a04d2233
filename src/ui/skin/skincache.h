#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

// One drawn picture of the skin: its place in the skin, the device pixel ratio it was drawn for and
// its pixels (premultiplied ARGB).
struct SkinImage
{
    int place;
    qreal ratio;
    QImage image;
};
using SkinImages = std::vector<SkinImage>;

// The skin's pictures once drawn, kept in files so that a later start shows them without drawing
// them from their SVG again: one file per device pixel ratio, named by a key of everything the
// pictures are drawn from (the SVG as the language translates it, the drawing code's version, Qt's),
// so that a changed skin or language never finds old pictures. A file that is missing, cut short or
// damaged reads as nothing; writing goes through a temporary file, so a reader never sees half a file.
class SkinCache
{
public:
    // The cache's directory and the key of the pictures' sources; an empty directory keeps nothing.
    SkinCache(QString directory, QByteArray sourcesKey);

    std::optional<SkinImages> read(qreal ratio) const;
    // Fails silently: without a cache the pictures are drawn again next time.
    void write(qreal ratio, const SkinImages &images) const;

    QString filePath(qreal ratio) const;

private:
    QByteArray fileKey(qreal ratio) const;

    QString m_directory;
    QByteArray m_sourcesKey;
};
