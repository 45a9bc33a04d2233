#pragma once

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

// One message of a Qt translation source (.ts).
struct CatalogMessage
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// Reads the messages of a .ts file; an empty list when it cannot be read.
inline QList<CatalogMessage> readTranslationCatalog(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<CatalogMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    QString *text = nullptr; // the source or translation being read
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                messages.append({context, {}, {}, true});
            } else if (name == QLatin1String("source") && !messages.isEmpty()) {
                text = &messages.last().source;
            } else if (name == QLatin1String("translation") && !messages.isEmpty()) {
                text = &messages.last().translation;
                const auto type = xml.attributes().value(QLatin1String("type"));
                messages.last().finished = type.isEmpty();
            } else if (name == QLatin1String("byte") && text) {
                // lupdate writes control characters such as a carriage return as <byte value="xd"/>.
                *text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
            }
        } else if (xml.isCharacters() && text) {
            *text += xml.text();
        } else if (xml.isEndElement() &&
                   (xml.name() == QLatin1String("source") || xml.name() == QLatin1String("translation"))) {
            text = nullptr;
        }
    }
    return xml.hasError() ? QList<CatalogMessage>() : messages;
}

// The German translation kept with the sources.
inline QString germanCatalogPath()
{
    return qEnvironmentVariable("QUILLBOX_SOURCE_DIR") + QStringLiteral("/translations/quillbox_de.ts");
}

// A caption's mnemonic letter, lower case ("Notiz&liste" gives 'l'), or a null character.
inline QChar mnemonicOf(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toLower();
        ++i;
    }
    return {};
}

// The %1 ... %9 a text fills in, in order of number.
inline QStringList placeholdersOf(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    found.removeDuplicates();
    return found;
}
