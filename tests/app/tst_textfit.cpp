// Every caption and text of every window shows whole, in the desktop's default font, at the screen
// scale and in the language the test runs with. CTest runs it at QT_SCALE_FACTOR 1, 1.5 and 2; a
// translation adds a run of its own with its language, and the same questions hold for it: the test
// knows no text, it asks each label, button and frame whether its text fits its rectangle.
#include "core/datetexts/stamptext.h"
#include "core/workflow/protectionform.h"
#include "runningprogram.h"
#include "ui/forms/fontform.h"
#include "ui/forms/lockform.h"
#include "ui/forms/noteform.h"
#include "ui/forms/sndform.h"
#include "ui/forms/sndform2.h"
#include "ui/skin/picturebutton.h"
#include "ui/skin/textfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

QString textOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    return {};
}

// The shown controls of the window whose text is cut, or that stick out of their parent; each as
// "name: text".
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->window() != window || !control->isVisibleTo(window) || textOf(control).isEmpty())
            continue;
        const bool inside = control->parentWidget()->rect().contains(control->geometry());
        if (!showsWholeText(control) || !inside)
            cut << u"%1 (%2 pt, %3): %4"_s.arg(control->objectName())
                       .arg(control->font().pointSizeF())
                       .arg(inside ? u"inside"_s : u"sticks out"_s, textOf(control));
    }
    return cut;
}

bool shown(QWidget &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

} // namespace

class TestTextFit final : public QObject
{
    Q_OBJECT

    std::unique_ptr<RunningProgram> m_run;

    Form1 &form() { return m_run->form(); }

private Q_SLOTS:
    void init()
    {
        m_run = std::make_unique<RunningProgram>();
        QVERIFY(m_run->loaded);
    }
    void cleanup() { m_run.reset(); }

    void mainWindowAndOptionsPanel()
    {
        QVERIFY2(cutTexts(&form()).isEmpty(), qPrintable(cutTexts(&form()).join(u'\n')));
        RunningProgram::click(m_run->c().bt_op);
        QTRY_VERIFY(m_run->c().op_date_frame->isVisible());
        // Each date choice shows its own description, the longest ones included.
        for (int i = 0; i < 7; ++i) {
            auto *choice = form().findChild<QRadioButton *>(u"op_date_%1"_s.arg(i));
            RunningProgram::click(choice);
            QVERIFY(choice->isChecked());
            const QStringList cut = cutTexts(&form());
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        }
    }

    void propertiesWindow_data()
    {
        QTest::addColumn<bool>("isProtected");
        QTest::newRow("open note") << false;
        QTest::newRow("protected note") << true;
    }
    void propertiesWindow()
    {
        QFETCH(bool, isProtected);
        NoteForm window(m_run->skin(), form().frameOptions(), &form());
        const QLocale locale = userTimeLocale();
        // A date with long day and month names.
        const QString longest = longDateTimeText(QDate(2026, 9, 30), QTime(23, 58, 59), locale);
        window.showFacts({400, u"Subject of a note that is longer than its line can show whole"_s, longest,
                          longest, m_run->directory() + u"quil0400.nte"_s, isProtected});
        QVERIFY(shown(window));
        QVERIFY2(cutTexts(&window).isEmpty(), qPrintable(cutTexts(&window).join(u'\n')));
    }

    void protectionDialog_data()
    {
        QTest::addColumn<ProtectionForm>("use");
        QTest::newRow("lock") << ProtectionForm::Lock;
        QTest::newRow("unlock") << ProtectionForm::Unlock;
        QTest::newRow("password change") << ProtectionForm::PasswordChange;
        QTest::newRow("search") << ProtectionForm::Search;
    }
    void protectionDialog()
    {
        QFETCH(ProtectionForm, use);
        LockForm window(m_run->skin(), form().frameOptions(), &form());
        window.prepare(protectionFormLook(use, true, u"last search"_s));
        QVERIFY(shown(window));
        QVERIFY2(cutTexts(&window).isEmpty(), qPrintable(cutTexts(&window).join(u'\n')));
    }

    void fontDialog_data()
    {
        QTest::addColumn<FontTarget>("target");
        QTest::newRow("note list") << FontTarget::NoteList;
        QTest::newRow("note content") << FontTarget::NoteContent;
        QTest::newRow("printing") << FontTarget::Printing;
    }
    void fontDialog()
    {
        QFETCH(FontTarget, target);
        FontForm window(m_run->skin(), form().frameOptions(), &form());
        window.prepare(target);
        window.showSample();
        QVERIFY(shown(window));
        QVERIFY2(cutTexts(&window).isEmpty(), qPrintable(cutTexts(&window).join(u'\n')));
    }

    void soundDialogs()
    {
        SndForm sounds(m_run->skin(), form().frameOptions(), &form());
        QVERIFY(shown(sounds));
        QVERIFY2(cutTexts(&sounds).isEmpty(), qPrintable(cutTexts(&sounds).join(u'\n')));
        SndForm2 folders(m_run->skin(), form().frameOptions(), &form());
        QVERIFY(shown(folders));
        QVERIFY2(cutTexts(&folders).isEmpty(), qPrintable(cutTexts(&folders).join(u'\n')));
    }

    void splash()
    {
        StartForm window(m_run->skin());
        QVERIFY(shown(window));
        QVERIFY2(cutTexts(&window).isEmpty(), qPrintable(cutTexts(&window).join(u'\n')));
    }

    // An unticked box shows its square on the black ground, not only its caption.
    void untickedBoxesShowOnBlack()
    {
        LockForm window(m_run->skin(), form().frameOptions(), &form());
        window.prepare(protectionFormLook(ProtectionForm::Search, false, {}));
        QVERIFY(shown(window));
        RunningProgram::click(m_run->c().bt_op);
        QTRY_VERIFY(m_run->c().op_screen_frame->isVisible());
        QList<QAbstractButton *> boxes = window.findChildren<QAbstractButton *>();
        boxes << form().findChildren<QAbstractButton *>();
        int checked = 0;
        for (QAbstractButton *box : std::as_const(boxes)) {
            if (!box->isVisible() || !box->isCheckable() || box->isChecked())
                continue;
            // As the window shows it, on the ground behind the box.
            const QImage picture =
                box->window()->grab(QRect(box->mapTo(box->window(), QPoint()), box->size())).toImage();
            int lit = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.height(); ++x) // the square stands at the left, caption after it
                    lit += qGray(picture.pixel(x, y)) > 60 ? 1 : 0;
            }
            QVERIFY2(lit >= picture.height(), qPrintable(box->objectName()));
            ++checked;
        }
        QVERIFY(checked > 3);
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
