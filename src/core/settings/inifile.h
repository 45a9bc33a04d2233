#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A reader for the settings file's "[section]" and "key=value" lines.
//
// Section and key names match without regard to case; names and values lose the spaces and tabs
// around them. The first section of a name is the one searched, and in it the first line of the
// key counts, even when its value is empty. Lines whose first visible character is ';' are
// comments; lines before the first section, lines without '=' or with an empty key, and a '['
// without its ']' are ignored. Values come back whole, quotes included.
class IniFile final
{
public:
    IniFile() = default;
    explicit IniFile(const QStringList &lines);

    // Decodes a whole file: UTF-8, or Windows-1252 when the bytes are not valid UTF-8; a leading
    // byte-order mark is dropped; CR LF, LF and lone CR all end a line.
    static QStringList decodeLines(const QByteArray &bytes);

    // The value of the key, or nothing when the section or the key is missing.
    std::optional<QString> value(QStringView section, QStringView key) const;

private:
    struct Entry
    {
        QString key;
        QString value;
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
    };

    QList<Section> m_sections;
};

// The text without the spaces and tabs around it.
QStringView trimBlanks(QStringView text);
