/*
 * Drives DialogFrame through Qt Test: its size and layout at load, the unroll animation, its key
 * and emblem shortcuts, the picture-button faces and the hold shared across dialogs, dragging,
 * message-box ownership and giving input back to the opener. One Skin lives for the whole case.
 * Before each test, init builds and shows a fresh Form1, and cleanup destroys it afterwards. Every
 * frame comes from the dialog helper, which hands the form's frame options to the new frame, so
 * each test sets those options before calling it. Results are read through spies on okRequested
 * and cancelRequested and folded into one Outcome.
 */
#include "modalanswer.h"
#include "services/dialogmessageboxes.h"
#include "skintestsupport.h"
#include "ui/forms/form1.h"
#include "ui/skin/dialogframe.h"
#include "ui/skin/picturebutton.h"
#include "ui/skin/skin.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

// These registrations let the enum and the modifier type be table columns read by QFETCH and
// QTEST.
Q_DECLARE_METATYPE(DialogKind)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {
// Which of the two request signals a step produced; Nothing means neither fired.
enum class Outcome
{
    Nothing,
    Ok,
    Cancel,
};
}
Q_DECLARE_METATYPE(Outcome)

class TestDialogFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<Skin> m_skin;
    std::unique_ptr<Form1> m_form;

    std::unique_ptr<DialogFrame> dialog(DialogKind kind)
    {
        // The frame is parented to the form and given the form's current frame options, so any
        // option change must come before this call.
        auto frame = std::make_unique<DialogFrame>(kind, *m_skin, m_form->frameOptions(), m_form.get());
        frame->setModal(false); // a test drives it without blocking
        return frame;
    }

    // A pointer move with no button held, delivered to the control's own window.
    static void hover(QWidget *control, QPoint at)
    {
        // The move is sent to the top-level window handle, so the point is mapped from control
        // coordinates into that window's coordinates.
        QTest::mouseMove(control->window()->windowHandle(), control->mapTo(control->window(), at));
    }

    static Outcome outcomeOf(const QSignalSpy &ok, const QSignalSpy &cancel)
    {
        // More than one emission in total maps to a value outside the enum, which matches no
        // expected row and so fails the QTEST comparison.
        if (ok.size() + cancel.size() > 1)
            return Outcome(-1);
        return ok.size() ? Outcome::Ok : cancel.size() ? Outcome::Cancel : Outcome::Nothing;
    }

private Q_SLOTS:
    void initTestCase() { m_skin = makeQuietSkin(); }
    void init()
    {
        // A fresh, shown main window for each test keeps one test's frame options and enabled
        // state out of the next.
        m_form = std::make_unique<Form1>(*m_skin);
        QVERIFY(showMainWindow(*m_form));
    }
    void cleanup() { m_form.reset(); }

    void frameAtLoad()
    {
        m_form->frameOptions().border = false;
        auto lock = dialog(DialogKind::Lock);
        QCOMPARE(lock->windowTitle(), QStringLiteral("Quillbox - Lock"));
        // The Lock dialog is 446 by 218. title_2 starts at x 137 and stops 8 short of the right
        // edge, a width of 446 - 137 - 8 = 301.
        QCOMPARE(lock->size(), QSize(446, 218));
        QCOMPARE(lock->findChild<QWidget *>(QStringLiteral("title_2"))->geometry(),
                 QRect(137, 8, 446 - 137 - 8, 30));
        lock->placeDialogButtons(100);
        // placeDialogButtons(100) puts the 120 by 30 OK button at y 100 and Cancel 40 below it at
        // 140, both at x 318, which is 446 - 120 - 8.
        QCOMPARE(lock->okButton()->geometry(), QRect(318, 100, 120, 30));
        QCOMPARE(lock->cancelButton()->geometry(), QRect(318, 140, 120, 30));
        // With the border off, Line1_3 is hidden. The Note dialog below, with the border on, shows
        // it and has neither a Cancel button nor bt_img_1.
        QVERIFY(!lock->findChild<QWidget *>(QStringLiteral("Line1_3"))->isVisibleTo(lock.get()));

        m_form->frameOptions().border = true;
        auto note = dialog(DialogKind::Note);
        QVERIFY(note->findChild<QWidget *>(QStringLiteral("Line1_3"))->isVisibleTo(note.get()));
        QVERIFY(!note->cancelButton());
        QVERIFY(!note->findChild<QWidget *>(QStringLiteral("bt_img_1")));
    }

    void unrollsWhenAnimated()
    {
        auto sound = dialog(DialogKind::Sound);
        const int fullHeight = sound->height();
        QSignalSpy unrolled(sound.get(), &DialogFrame::unrolled);
        QSignalSpy cancel(sound.get(), &DialogFrame::cancelRequested);
        m_form->openDialog(*sound);
        sound->show();
        // An animated open starts 2 pixels high, centred in an 800-pixel span: x is (800 - width)
        // / 2 and y is (800 - 2) / 2 = 399.
        QCOMPARE(sound->height(), 2);
        QCOMPARE(sound->pos(), QPoint((800 - sound->width()) / 2, 399));

        // Nothing acts before the dialog has unrolled.
        QTest::keyClick(sound.get(), Qt::Key_Escape);
        QTest::mouseClick(sound->cancelButton(), Qt::LeftButton, {}, QPoint(2, 1));
        QCOMPARE(cancel.size(), 0);

        // QTRY runs the event loop until unrolled has fired once. The frame is then at full height
        // and centred again, and Escape now cancels.
        QTRY_COMPARE(unrolled.size(), 1);
        QCOMPARE(sound->height(), fullHeight);
        QCOMPARE(sound->y(), (800 - fullHeight) / 2);
        QTest::keyClick(sound.get(), Qt::Key_Escape);
        QCOMPARE(cancel.size(), 1);
    }

    void withoutAnimationOpensAtFullHeight_data()
    {
        QTest::addColumn<DialogKind>("kind");
        QTest::addColumn<bool>("timerRuns");
        QTest::newRow("lock") << DialogKind::Lock << false;
        // Without animation the frame opens at full height and F9 acts at once, but the Font row
        // still expects one later unrolled emission, which QTRY waits for.
        QTest::newRow("font still fills its lists later") << DialogKind::Font << true;
    }
    void withoutAnimationOpensAtFullHeight()
    {
        QFETCH(DialogKind, kind);
        QFETCH(bool, timerRuns);
        m_form->frameOptions().animation = false;
        auto frame = dialog(kind);
        const int fullHeight = frame->height();
        QSignalSpy unrolled(frame.get(), &DialogFrame::unrolled);
        QSignalSpy ok(frame.get(), &DialogFrame::okRequested);
        m_form->openDialog(*frame);
        frame->show();
        QCOMPARE(frame->height(), fullHeight);
        QCOMPARE(frame->y(), (800 - fullHeight) / 2);
        QTest::keyClick(frame.get(), Qt::Key_F9);
        QCOMPARE(ok.size(), 1);
        if (timerRuns)
            QTRY_COMPARE(unrolled.size(), 1);
    }

    void keys_data()
    {
        QTest::addColumn<DialogKind>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<Outcome>("outcome");
        const Qt::KeyboardModifiers none;
        const Qt::KeyboardModifiers alt(Qt::AltModifier);
        for (const DialogKind kind :
             {DialogKind::Lock, DialogKind::Sound, DialogKind::SoundDirectory, DialogKind::Font}) {
            // Row names start with the kind's integer value, so they stay unique across kinds.
            const QByteArray k = QByteArray::number(int(kind));
            QTest::newRow((k + " Esc").constData()) << kind << int(Qt::Key_Escape) << none << Outcome::Cancel;
            QTest::newRow((k + " F12").constData()) << kind << int(Qt::Key_F12) << none << Outcome::Cancel;
            QTest::newRow((k + " Alt+C").constData()) << kind << int(Qt::Key_C) << alt << Outcome::Cancel;
            QTest::newRow((k + " Alt+F4").constData()) << kind << int(Qt::Key_F4) << alt << Outcome::Cancel;
            QTest::newRow((k + " Alt+K").constData()) << kind << int(Qt::Key_K) << alt << Outcome::Ok;
            QTest::newRow((k + " F9").constData()) << kind << int(Qt::Key_F9) << none << Outcome::Ok;
            // Plain K and Enter must produce neither signal in these four kinds.
            QTest::newRow((k + " K alone types").constData())
                << kind << int(Qt::Key_K) << none << Outcome::Nothing;
            QTest::newRow((k + " Enter").constData())
                << kind << int(Qt::Key_Return) << none << Outcome::Nothing;
        }
        // The Note dialog answers OK to every one of these keys, Escape included, and to Alt+F4,
        // but ignores Alt+C.
        for (const int key : {int(Qt::Key_Escape), int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_K),
                              int(Qt::Key_F9), int(Qt::Key_F12)})
            QTest::newRow(("note " + QKeySequence(key).toString().toLatin1()).constData())
                << DialogKind::Note << key << none << Outcome::Ok;
        QTest::newRow("note Alt+F4") << DialogKind::Note << int(Qt::Key_F4) << alt << Outcome::Ok;
        QTest::newRow("note Alt+C") << DialogKind::Note << int(Qt::Key_C) << alt << Outcome::Nothing;
    }
    void keys()
    {
        QFETCH(DialogKind, kind);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        m_form->frameOptions().animation = false;
        auto frame = dialog(kind);
        // The line edit holds focus so each key is aimed at a child, and waiting for activation
        // makes sure key events reach this window.
        auto *edit = new QLineEdit(frame.get());
        frame->show();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        edit->setFocus();
        QSignalSpy ok(frame.get(), &DialogFrame::okRequested);
        QSignalSpy cancel(frame.get(), &DialogFrame::cancelRequested);
        // The dialog sees the key before the focused text box.
        QTest::keyClick(edit, Qt::Key(key), modifiers);
        QTEST(outcomeOf(ok, cancel), "outcome");
    }

    void emblemDoubleClick_data()
    {
        QTest::addColumn<DialogKind>("kind");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("lock") << DialogKind::Lock << Outcome::Cancel;
        QTest::newRow("sound") << DialogKind::Sound << Outcome::Cancel;
        QTest::newRow("sound dir") << DialogKind::SoundDirectory << Outcome::Cancel;
        QTest::newRow("font") << DialogKind::Font << Outcome::Ok;
        QTest::newRow("note") << DialogKind::Note << Outcome::Ok;
    }
    void emblemDoubleClick()
    {
        QFETCH(DialogKind, kind);
        m_form->frameOptions().animation = false;
        auto frame = dialog(kind);
        frame->show();
        QSignalSpy ok(frame.get(), &DialogFrame::okRequested);
        QSignalSpy cancel(frame.get(), &DialogFrame::cancelRequested);
        // title_0 is the emblem. A double-click on it cancels Lock and both Sound kinds and
        // accepts Font and Note, and QTRY allows the signal to arrive later from the event loop.
        QTest::mouseDClick(frame->findChild<QWidget *>(QStringLiteral("title_0")), Qt::LeftButton, {},
                           QPoint(4, 4));
        QTRY_COMPARE(ok.size() + cancel.size(), 1);
        QTEST(outcomeOf(ok, cancel), "outcome");
    }

    void messageBoxStandsOverTheDialogOnTop()
    {
        // The dialog open on top owns the box even before the window system has made it the
        // active window: the box is centred over it, not put in the screen's corner.
        m_form->frameOptions().animation = false;
        auto frame = dialog(DialogKind::Lock);
        frame->move(300, 200);
        // QPointer becomes null if the widget it holds is destroyed, so the comparison below would
        // then see null.
        QPointer<QWidget> owner;
        QRect box;
        // The zero-delay timer fires only after exec below has started its own event loop.
        // Clearing the active window sets up a box opened before this dialog is active, and reject
        // ends exec once the box is answered.
        QTimer::singleShot(0, frame.get(), [&] {
            QApplication::setActiveWindow(nullptr);
            answerModal<QMessageBox>(
                [] {
                    DialogMessageBoxes().ask({u"Quillbox: Lock"_s, u"text"_s});
                },
                [&](QMessageBox &shown) {
                    owner = shown.parentWidget();
                    box = shown.geometry();
                    shown.done(QMessageBox::Ok);
                });
            frame->reject();
        });
        frame->exec();
        QCOMPARE(owner.data(), frame.get());
        // The box's centre falling inside the frame shows it was placed over the dialog; on
        // failure the message gives the box's corner.
        QVERIFY2(frame->geometry().contains(box.center()),
                 qPrintable(QStringLiteral("%1,%2").arg(box.x()).arg(box.y())));
    }

    void buttonFacesAndTheSharedHold()
    {
        m_form->frameOptions().animation = false;
        auto frame = dialog(DialogKind::Font);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        PictureButton *ok = frame->okButton();
        PictureButton *cancel = frame->cancelButton();
        QSignalSpy okRequested(frame.get(), &DialogFrame::okRequested);

        hover(cancel, QPoint(5, 5));
        // Hovering lights a button, and moving to another one returns the first to Normal.
        // Pressing sinks OK and sets the hold flag that DialogFrame keeps for all dialogs.
        QCOMPARE(cancel->face(), ButtonFace::Lit);
        hover(ok, QPoint(5, 5));
        QCOMPARE(ok->face(), ButtonFace::Lit);
        QCOMPARE(cancel->face(), ButtonFace::Normal);
        QTest::mousePress(ok, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(ok->face(), ButtonFace::Sunk);
        QVERIFY(DialogFrame::dialogButtonHeld());

        // A new dialog loading clears the hold shared by all dialogs.
        auto other = dialog(DialogKind::Lock);
        QVERIFY(!DialogFrame::dialogButtonHeld());
        other.reset();

        // Releasing still yields okRequested even though the other dialog cleared the hold, and
        // hovering away from the button returns its face to Normal.
        QTest::mouseRelease(ok, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!DialogFrame::dialogButtonHeld());
        QTRY_COMPARE(okRequested.size(), 1);
        hover(frame.get(), QPoint(20, 150));
        QCOMPARE(ok->face(), ButtonFace::Normal);
    }

    void dragging_data()
    {
        QTest::addColumn<bool>("dragBackground");
        QTest::addColumn<bool>("byEmblem");
        QTest::addColumn<bool>("moves");
        QTest::newRow("background") << true << false << true;
        QTest::newRow("emblem") << true << true << true;
        QTest::newRow("option off") << false << false << false;
    }
    void dragging()
    {
        QFETCH(bool, dragBackground);
        QFETCH(bool, byEmblem);
        QFETCH(bool, moves);
        m_form->frameOptions().animation = false;
        m_form->frameOptions().dragBackground = dragBackground;
        auto frame = dialog(DialogKind::Lock);
        m_form->openDialog(*frame);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QWidget *grip = byEmblem ? frame->findChild<QWidget *>(QStringLiteral("title_0")) : frame.get();
        // (20, 150) is a point on the frame's background and (4, 4) is on the emblem. A press, a
        // move by (-30, 25) and a release must shift the frame by that offset unless
        // dragBackground is off, which is tested from the background only.
        const QPoint start = byEmblem ? QPoint(4, 4) : QPoint(20, 150);
        const QPoint before = frame->pos();
        QTest::mousePress(grip, Qt::LeftButton, {}, start);
        QTest::mouseMove(grip, start + QPoint(-30, 25));
        QTest::mouseRelease(grip, Qt::LeftButton, {}, start + QPoint(-30, 25));
        QCOMPARE(frame->pos(), moves ? before + QPoint(-30, 25) : before);
    }

    void closingGivesTheOpenerBackItsInput()
    {
        m_form->frameOptions().animation = false;
        auto frame = dialog(DialogKind::Note);
        // The form is disabled, as an opener would be while its dialog is open. Closing the frame
        // from outside must enable the form again.
        m_form->setEnabled(false);
        frame->show();
        QVERIFY(frame->isEnabled()); // disabling the opener leaves its dialog usable
        frame->close();              // from outside, not by OK
        QVERIFY(m_form->isEnabled());
        QVERIFY(!frame->isVisible());

        auto again = dialog(DialogKind::Lock);
        m_form->setEnabled(false);
        again->show();
        // Accepting on okRequested lets F9 close the dialog by the OK path, which must also
        // re-enable the form and leave the result Accepted.
        connect(again.get(), &DialogFrame::okRequested, again.get(), &QDialog::accept);
        QTest::keyClick(again.get(), Qt::Key_F9);
        QVERIFY(m_form->isEnabled());
        QCOMPARE(again->result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestDialogFrame)
#include "tst_dialogframe.moc"
