// The program in German: every window and box it opens shows German text only, each German caption
// fits its control wherever the English one does, mnemonics stay unique in each window, and the
// skin's pictures carry German captions that stay inside their pictures.

#include "app/translations.h"
#include "core/seams/messageboxes.h"
#include "core/workflow/noteareastate.h"
#include "modalanswer.h"
#include "runningprogram.h"
#include "services/dialogmessageboxes.h"
#include "translationcatalog.h"
#include "ui/forms/startform.h"
#include "ui/panels/sidepanels.h"
#include "ui/panels/textpanels.h"
#include "ui/skin/picturebutton.h"
#include "ui/skin/skincaptions.h"
#include "ui/workflow/noteproperties.h"
#include "ui/workflow/protectiondialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QStyle>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace {

QString withoutMnemonic(QString caption)
{
    static const QRegularExpression mnemonic(u"&(.)"_s);
    return caption.replace(mnemonic, u"\\1"_s);
}

// The German translation as the program shows it: which English text a German one stands for, and
// which words only the English texts use.
class GermanCatalog
{
public:
    explicit GermanCatalog(const QList<CatalogMessage> &messages)
    {
        static const QRegularExpression word(u"\\p{L}{3,}"_s);
        QSet<QString> germanWords;
        for (const CatalogMessage &message : messages) {
            QString pattern = QRegularExpression::escape(message.translation);
            pattern.replace(QRegularExpression(u"\\\\%[1-9]"_s), u".*"_s);
            m_patterns.append({QRegularExpression(u"\\A"_s + pattern + u"\\z"_s,
                                                  QRegularExpression::DotMatchesEverythingOption),
                               message.source});
            for (const QRegularExpressionMatch &match : word.globalMatch(message.translation))
                germanWords.insert(match.captured().toLower());
            for (const QRegularExpressionMatch &match : word.globalMatch(message.source))
                m_englishWords.insert(match.captured().toLower());
        }
        m_englishWords.subtract(germanWords);
        m_englishWords.remove(u"quillbox"_s);
    }

    // The English text a shown text translates, with its placeholders as the German one fills them.
    std::optional<QString> sourceOf(const QString &shown) const
    {
        for (const auto &[pattern, source] : m_patterns) {
            if (pattern.match(shown).hasMatch())
                return source;
        }
        return std::nullopt;
    }

    // The first word of the text that only the English texts use, or an empty text.
    QString englishWordIn(const QString &text) const
    {
        static const QRegularExpression word(u"\\p{L}{3,}"_s);
        for (const QRegularExpressionMatch &match : word.globalMatch(text)) {
            if (m_englishWords.contains(match.captured().toLower()))
                return match.captured();
        }
        return {};
    }

private:
    QList<std::pair<QRegularExpression, QString>> m_patterns;
    QSet<QString> m_englishWords;
};

// Whether a caption shows whole in its control, measured in the control's font.
bool fitsIn(const QWidget &control, const QString &caption)
{
    const QFontMetrics metrics(control.font());
    const QStyle &style = *control.style();
    const QString text = withoutMnemonic(caption);
    if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        const QRect room = label->contentsRect();
        const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, label->wordWrap() ? room.width() : 100000, 100000), flags,
                                 label->buddy() ? text : caption);
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
    if (qobject_cast<const QCheckBox *>(&control) || qobject_cast<const QRadioButton *>(&control)) {
        const bool radio = qobject_cast<const QRadioButton *>(&control);
        const int indicator =
            style.pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr,
                              &control) +
            style.pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                              nullptr, &control);
        return indicator + metrics.horizontalAdvance(text) <= control.width() &&
               metrics.height() <= control.height();
    }
    if (qobject_cast<const QPushButton *>(&control)) {
        const int margins = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &control) +
                            2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control);
        return metrics.horizontalAdvance(text) + margins <= control.width();
    }
    if (qobject_cast<const QGroupBox *>(&control))
        return metrics.horizontalAdvance(text + u"  "_s) + 16 <= control.width();
    return true;
}

struct ShownText
{
    const QWidget *control;
    QString text;
    bool caption = false; // drawn in the control, rather than its title or accessible text
};

// Every text a window shows or tells a screen reader: its title, the captions of its visible
// labels, buttons, frames and choice lists, the entries of its list, and the names and
// descriptions of its controls.
QList<ShownText> shownTexts(const QWidget &window)
{
    QList<ShownText> texts{{&window, window.windowTitle(), false}};
    QList<const QWidget *> controls{&window};
    for (const QWidget *child : window.findChildren<QWidget *>())
        controls.append(child);
    for (const QWidget *control : controls) {
        if (!control->isVisible())
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(control))
            texts.append({control, label->text(), true});
        if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            texts.append({control, button->text(), true});
        if (const auto *frame = qobject_cast<const QGroupBox *>(control))
            texts.append({control, frame->title(), true});
        if (const auto *combo = qobject_cast<const QComboBox *>(control)) {
            for (int i = 0; i < combo->count(); ++i)
                texts.append({control, combo->itemText(i), false});
        }
        // The one list of fixed entries, the sound dialog's events; the main window's list holds
        // the subjects the test gave its notes.
        if (const auto *list = qobject_cast<const QListWidget *>(control);
            list && list->objectName() == u"List1"_s) {
            for (int i = 0; i < list->count(); ++i)
                texts.append({control, list->item(i)->text(), false});
        }
        texts.append({control, control->accessibleName(), false});
        texts.append({control, control->accessibleDescription(), false});
    }
    texts.removeIf([](const ShownText &shown) { return shown.text.trimmed().isEmpty(); });
    return texts;
}

} // namespace

class TestGermanWindows final : public QObject
{
    Q_OBJECT

    std::unique_ptr<GermanCatalog> m_catalog;
    std::unique_ptr<RunningProgram> m_running;
    QStringList m_checkedWindows;

    // A text is German when it is one of the German translations, or, for what the user or the
    // system put there (a subject, a date, a path), when none of its words is English only.
    void checkGerman(const QString &where, const QString &text)
    {
        if (m_catalog->sourceOf(text))
            return;
        const QString english = m_catalog->englishWordIn(text);
        QVERIFY2(english.isEmpty(), qPrintable(u"%1: \"%2\" in \"%3\""_s.arg(where, english, text)));
    }

    // Checks every text of the window and reports all that fail at once.
    void checkWindow(const QWidget &window)
    {
        m_checkedWindows.append(window.objectName());
        QStringList problems;
        QString mnemonics;
        for (const ShownText &shown : shownTexts(window)) {
            const QString where = window.objectName() + u"/"_s + shown.control->objectName();
            const std::optional<QString> english = m_catalog->sourceOf(shown.text);
            if (!english && !m_catalog->englishWordIn(shown.text).isEmpty())
                problems.append(u"%1 shows English: \"%2\""_s.arg(where, shown.text));
            // Measured against the English caption in the same control, so that a control too
            // small for either language is left to the English layout's own check.
            if (shown.caption && english && !fitsIn(*shown.control, shown.text) &&
                fitsIn(*shown.control, *english))
                problems.append(u"%1 cuts \"%2\""_s.arg(where, shown.text));
            const QChar mnemonic = mnemonicOf(shown.text);
            if (shown.caption && qobject_cast<const QAbstractButton *>(shown.control) && !mnemonic.isNull()) {
                if (mnemonics.contains(mnemonic))
                    problems.append(u"%1 repeats the mnemonic of \"%2\""_s.arg(where, shown.text));
                mnemonics += mnemonic;
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // Opens a modal dialog through `open`, checks it while it is up, then closes it.
    void checkDialog(const std::function<void()> &open, const std::function<void(QDialog &)> &alsoInside = {})
    {
        answerModal<QDialog>(open, [&](QDialog &dialog) {
            checkWindow(dialog);
            if (alsoInside && !QTest::currentTestFailed())
                alsoInside(dialog);
            dialog.reject();
        });
    }

    // A click in the middle of the control, and the command it started.
    static void click(QWidget *control)
    {
        QVERIFY(control);
        QVERIFY2(control->isVisible() && control->isEnabled(), qPrintable(control->objectName()));
        QTest::mouseClick(control, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(installTranslation(*qApp, {u"de_DE"_s}), u"de"_s);
        // Dates follow the time locale.
        qputenv("LC_ALL", "de_DE.UTF-8");
        m_catalog = std::make_unique<GermanCatalog>(readTranslationCatalog(germanCatalogPath()));
        m_running = std::make_unique<RunningProgram>();
        QVERIFY(m_running->loaded);
        m_running->addNotes({u"Einkaufsliste"_s, u"Geburtstage"_s});
        m_running->select(1);
    }

    // A check that failed with a panel open leaves the main window as the next test expects it.
    void cleanup()
    {
        if (m_running->program->noteArea().panelMode() != PanelMode::Notes)
            click(m_running->c().bt_cancel);
    }

    void mainWindowAndItsPanels()
    {
        RunningProgram &running = *m_running;
        checkWindow(running.form());
        click(running.c().bt_op);
        checkWindow(running.form());
        click(running.c().bt_cancel);
        for (PictureButton *panel : {running.c().bt_help, running.c().bt_about}) {
            click(panel);
            const QPlainTextEdit &box = running.program->sidePanels().textPanels().textBox();
            QVERIFY(box.isVisible());
            checkGerman(box.objectName(), box.toPlainText());
            checkWindow(running.form());
            click(running.c().bt_ok);
        }
    }

    void optionDialogs()
    {
        RunningProgram &running = *m_running;
        const qsizetype checkedBefore = m_checkedWindows.size();
        click(running.c().bt_op);
        checkDialog([&] { click(running.form().findChild<QPushButton *>(u"FontCommand_0"_s)); });
        // The sounds can be changed while the sound effect is ticked.
        click(running.form().findChild<QCheckBox *>(u"op_check_5"_s));
        checkDialog([&] { click(running.form().findChild<QPushButton *>(u"Command3"_s)); },
                    [&](QDialog &sounds) {
                        checkDialog([&] { click(sounds.findChild<QPushButton *>(u"Command3"_s)); });
                    });
        click(running.c().bt_cancel);
        // The font dialog, the sound dialog and the sound file browser opened from it.
        QCOMPARE(m_checkedWindows.size(), checkedBefore + 3);
    }

    void noteDialogs()
    {
        RunningProgram &running = *m_running;
        running.select(1);
        checkDialog([&] { running.program->protection().openProtectionDialog(); });
        checkDialog([&] { running.program->protection().openSearch(); });
        checkDialog([&] { running.program->noteProperties().ShowNoteProperties(); });
    }

    void splashWindow()
    {
        StartForm splash(m_running->skin());
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        checkWindow(splash);
    }

    void messageBoxesAndTheirButtons()
    {
        for (const MessageBoxRequest &request : m_running->fakes.messageBoxes.requests) {
            checkGerman(u"message box"_s, request.title);
            checkGerman(u"message box"_s, request.text);
        }
        DialogMessageBoxes boxes;
        QStringList buttons;
        answerModal<QMessageBox>(
            [&boxes] {
                boxes.ask({u"Quillbox"_s, u"?"_s, MessageIcon::Question, MessageButtons::YesNo,
                           MessageAnswer::Yes});
            },
            [&buttons](QMessageBox &box) {
                for (QAbstractButton *button : box.buttons())
                    buttons.append(button->text());
                box.reject();
            });
        buttons.sort();
        QCOMPARE(buttons, (QStringList{u"&Ja"_s, u"&Nein"_s}));
    }

    void pictureCaptionsAreGermanAndInsideTheirPictures()
    {
        // Each picture's drawing, or each caption group of the caption sheet, must keep its text
        // within the picture's own box.
        static const QRegularExpression text(u"<text[^>]*>([^<]*)</text>"_s);
        static const QRegularExpression box(u"viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\""_s);
        static const QRegularExpression group(
            u"<g id=\"(caption_[a-z_]+)\"[^>]*>\\s*<rect width=\"([0-9.]+)\""_s);
        const QDir assets(qEnvironmentVariable("QUILLBOX_SOURCE_DIR") + u"/assets"_s);
        int captions = 0;
        for (const QString &name : assets.entryList({u"*.svg"_s})) {
            QFile file(assets.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString svg = QString::fromUtf8(withTranslatedCaptions(file.readAll()));
            for (const QRegularExpressionMatch &match : text.globalMatch(svg)) {
                ++captions;
                if (match.captured(1) != u"QUILLBOX"_s)
                    QVERIFY2(m_catalog->sourceOf(match.captured(1)),
                             qPrintable(name + u": "_s + match.captured(1)));
            }
            QList<std::pair<QString, double>> boxes;
            QString wrapped = svg;
            if (const QRegularExpressionMatch whole = box.match(svg);
                whole.hasMatch() && svg.contains(u"<text"_s)) {
                // The whole drawing as one group, to measure all of it.
                wrapped.insert(svg.indexOf(u'>', whole.capturedEnd()) + 1, u"<g id=\"everything\">"_s);
                wrapped.insert(wrapped.lastIndexOf(u"</svg>"_s), u"</g>"_s);
                boxes.append({u"everything"_s, whole.captured(1).toDouble()});
            }
            for (const QRegularExpressionMatch &match : group.globalMatch(svg))
                boxes.append({match.captured(1), match.captured(2).toDouble()});
            QSvgRenderer renderer(wrapped.toUtf8());
            for (const auto &[id, width] : boxes) {
                const QRectF bounds = renderer.boundsOnElement(id);
                QVERIFY2(bounds.width() <= width + 1.0,
                         qPrintable(u"%1 %2: %3 wide in %4"_s.arg(name, id).arg(bounds.width()).arg(width)));
            }
        }
        QVERIFY(captions > 20);
    }

    void cleanupTestCase() { m_running.reset(); }
};

QTEST_MAIN(TestGermanWindows)
#include "tst_germanwindows.moc"
