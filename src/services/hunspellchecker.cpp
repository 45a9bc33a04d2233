#include "services/hunspellchecker.h"

#include "core/spelling/dictionarychoice.h"
#include "core/startup/datadirectory.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtConcurrent/QtConcurrentRun>

#include <hunspell.hxx>

#include <algorithm>
#include <utility>

// A loaded dictionary with the conversions to and from its own encoding. Used on the UI thread
// only, once the worker has handed it over.
struct HunspellChecker::Dictionary
{
    std::unique_ptr<Hunspell> hunspell;
    QStringEncoder encoder;
    QStringDecoder decoder;

    std::string encoded(const QString &word) { return QByteArray(encoder.encode(word)).toStdString(); }
    QString decoded(const std::string &word) { return decoder.decode(QByteArray::fromStdString(word)); }
};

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

// Runs on a worker thread: the dictionary with the personal words added, or nothing.
std::shared_ptr<HunspellChecker::Dictionary> loadDictionary(const QString &base, const QString &personalPath)
{
    const QString affix = base + QStringLiteral(".aff");
    const QString words = base + QStringLiteral(".dic");
    if (base.isEmpty() || !QFileInfo(affix).isReadable() || !QFileInfo(words).isReadable())
        return {};
    auto dictionary = std::make_shared<HunspellChecker::Dictionary>();
    dictionary->hunspell = std::make_unique<Hunspell>(QFile::encodeName(affix).constData(),
                                                      QFile::encodeName(words).constData());
    const QByteArray encoding = QByteArray::fromStdString(dictionary->hunspell->get_dict_encoding());
    dictionary->encoder = QStringEncoder(encoding.constData());
    dictionary->decoder = QStringDecoder(encoding.constData());
    if (!dictionary->encoder.isValid() || !dictionary->decoder.isValid())
        return {};
    // A broken dictionary loads without a word of complaint and then finds every word wrong.
    const QStringList entries = firstEntries(words, dictionary->decoder);
    if (std::none_of(entries.begin(), entries.end(), [&dictionary](const QString &word) {
            return dictionary->hunspell->spell(dictionary->encoded(word));
        }))
        return {};
    QFile personal(personalPath);
    if (personal.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : personal.readAll().split('\n')) {
            if (const QString word = QString::fromUtf8(line).trimmed(); !word.isEmpty())
                dictionary->hunspell->add(dictionary->encoded(word));
        }
    }
    return dictionary;
}

} // namespace

HunspellChecker::HunspellChecker(const QString &dictionaryBase, const QString &personalWordsPath)
    : m_dictionaryBase(dictionaryBase), m_personalWordsPath(personalWordsPath)
{
}

// The worker holds nothing of this object: a dictionary still loading is dropped when it is done.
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

void HunspellChecker::startLoading()
{
    if (m_loadStarted)
        return;
    m_loadStarted = true;
    QObject::connect(&m_loading, &QFutureWatcherBase::finished, &m_loading, [this] { takeLoaded(); });
    m_loading.setFuture(QtConcurrent::run(loadDictionary, m_dictionaryBase, m_personalWordsPath));
}

void HunspellChecker::waitForDictionary()
{
    startLoading();
    m_loading.waitForFinished();
    takeLoaded();
}

void HunspellChecker::takeLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_dictionary = m_loading.result();
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto &[context, loaded] : waiting) {
        if (context)
            loaded();
    }
}

bool HunspellChecker::hasDictionary() const
{
    return m_dictionary != nullptr;
}

void HunspellChecker::whenDictionaryLoaded(QObject *context, std::function<void()> loaded)
{
    if (m_loaded) {
        loaded();
        return;
    }
    m_waiting.append({context, std::move(loaded)});
    startLoading();
}

bool HunspellChecker::isCorrect(const QString &word) const
{
    return !m_dictionary || m_dictionary->hunspell->spell(m_dictionary->encoded(word));
}

QStringList HunspellChecker::suggestions(const QString &word) const
{
    if (!m_dictionary)
        return {};
    QStringList offered;
    for (const std::string &suggestion : m_dictionary->hunspell->suggest(m_dictionary->encoded(word)))
        offered.append(m_dictionary->decoded(suggestion));
    return offered;
}

bool HunspellChecker::addToPersonalWords(const QString &word)
{
    const QString clean = word.trimmed();
    if (!m_dictionary || clean.isEmpty() || clean.contains(QLatin1Char('\n')))
        return false;
    m_dictionary->hunspell->add(m_dictionary->encoded(clean));
    QString error;
    if (!prepareDataDirectory(QFileInfo(m_personalWordsPath).absolutePath(), &error))
        return false;
    // Appended, so that a list another copy of the program wrote meanwhile loses nothing.
    QFile personal(m_personalWordsPath);
    if (!personal.open(QIODevice::WriteOnly | QIODevice::Append,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    const QByteArray line = clean.toUtf8() + '\n';
    return personal.write(line) == line.size() && personal.flush();
}
