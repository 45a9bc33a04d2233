#include "services/hunspellchecker.h"

#include "core/spelling/dictionarychoice.h"
#include "core/startup/datadirectory.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <hunspell.hxx>

#include <algorithm>

namespace {

// How many of the dictionary's first entries are tried to tell a dictionary that works.
constexpr int ProbedEntries = 50;

// The first entries of a .dic file, without their affix flags; its first line is the count.
QStringList firstEntries(const QString &dictionaryPath, QStringDecoder &decoder)
{
    QFile file(dictionaryPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    file.readLine();
    QStringList entries;
    while (entries.size() < ProbedEntries && !file.atEnd()) {
        const QString line = QString(decoder.decode(file.readLine())).trimmed();
        const QString word = line.section(QLatin1Char('/'), 0, 0).section(QLatin1Char('\t'), 0, 0);
        if (!word.isEmpty())
            entries.append(word);
    }
    return entries;
}

} // namespace

HunspellChecker::HunspellChecker(const QString &dictionaryBase, const QString &personalWordsPath)
    : m_personalWordsPath(personalWordsPath)
{
    if (dictionaryBase.isEmpty() || !load(dictionaryBase)) {
        m_hunspell.reset();
        return;
    }
    QFile personal(m_personalWordsPath);
    if (!personal.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : personal.readAll().split('\n')) {
        if (const QString word = QString::fromUtf8(line).trimmed(); !word.isEmpty())
            m_hunspell->add(encoded(word));
    }
}

HunspellChecker::~HunspellChecker() = default;

std::unique_ptr<HunspellChecker> HunspellChecker::forDesktop()
{
    const QString dictionary = chooseDictionary(
        QLocale::system().uiLanguages(),
        dictionaryDirectories(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)));
    const QString personal = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             QStringLiteral("/quillbox/personal-words.txt");
    return std::make_unique<HunspellChecker>(dictionary, personal);
}

bool HunspellChecker::load(const QString &dictionaryBase)
{
    const QByteArray affix = QFile::encodeName(dictionaryBase + QStringLiteral(".aff"));
    const QByteArray dictionary = QFile::encodeName(dictionaryBase + QStringLiteral(".dic"));
    if (!QFileInfo(QString::fromLocal8Bit(affix)).isReadable() ||
        !QFileInfo(QString::fromLocal8Bit(dictionary)).isReadable())
        return false;
    m_hunspell = std::make_unique<Hunspell>(affix.constData(), dictionary.constData());
    const QByteArray encoding = QByteArray::fromStdString(m_hunspell->get_dict_encoding());
    m_encoder = QStringEncoder(encoding.constData());
    m_decoder = QStringDecoder(encoding.constData());
    if (!m_encoder.isValid() || !m_decoder.isValid())
        return false;
    // A broken dictionary loads without a word of complaint and then finds every word wrong.
    const QStringList entries = firstEntries(QString::fromLocal8Bit(dictionary), m_decoder);
    return std::any_of(entries.begin(), entries.end(),
                       [this](const QString &word) { return m_hunspell->spell(encoded(word)); });
}

std::string HunspellChecker::encoded(const QString &word) const
{
    return QByteArray(m_encoder.encode(word)).toStdString();
}

QString HunspellChecker::decoded(const std::string &word) const
{
    return m_decoder.decode(QByteArray::fromStdString(word));
}

bool HunspellChecker::isCorrect(const QString &word) const
{
    return !m_hunspell || m_hunspell->spell(encoded(word));
}

QStringList HunspellChecker::suggestions(const QString &word) const
{
    if (!m_hunspell)
        return {};
    QStringList offered;
    for (const std::string &suggestion : m_hunspell->suggest(encoded(word)))
        offered.append(decoded(suggestion));
    return offered;
}

bool HunspellChecker::addToPersonalWords(const QString &word)
{
    const QString clean = word.trimmed();
    if (!m_hunspell || clean.isEmpty() || clean.contains(QLatin1Char('\n')))
        return false;
    m_hunspell->add(encoded(clean));
    // Appended, so that a list another copy of the program wrote meanwhile loses nothing.
    QString error;
    if (!prepareDataDirectory(QFileInfo(m_personalWordsPath).absolutePath(), &error))
        return false;
    QFile personal(m_personalWordsPath);
    if (!personal.open(QIODevice::WriteOnly | QIODevice::Append,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    const QByteArray line = clean.toUtf8() + '\n';
    return personal.write(line) == line.size() && personal.flush();
}
