/*
 * Exercises the real main window, Form1, shown through showMainWindow with a skin that makes no
 * sound. A single Skin is shared across the case, while init builds a fresh Form1 for every test.
 * That form is handed a busy query that reads m_busy, so a test can make the window think work is
 * in progress. The helpers open the window with a chosen border flag, find border-line widgets and
 * context menus by object name, and pick menu actions by their exact text. The tests check
 * placement, pixel geometry, colours, border toggling, the title menu, dragging, closing and which
 * window gets focus.
 */
#include "skintestsupport.h"
#include "ui/forms/form1.h"
#include "ui/skin/dialogframe.h"
#include "ui/skin/picturebutton.h"
#include "ui/skin/skin.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestMainWindowFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<Skin> m_skin;
    std::unique_ptr<Form1> m_form;
    // Read by the callback given to Form1 in init; titleDoubleClickExitsUnlessBusy flips it
    // between clicks.
    bool m_busy = false;

    // The border flag is set before the window is shown, so the window is first laid out with it.
    // A failed QVERIFY returns from this helper only, and the caller goes on.
    void open(const Form1::LayoutRequest &request = {}, bool border = true)
    {
        m_form->frameOptions().border = border;
        QVERIFY(showMainWindow(*m_form, request));
    }

    QWidget *line(int index) const
    {
        // Returns null when no border line with that index exists.
        return m_form->findChild<QWidget *>(QStringLiteral("Line1_%1").arg(index));
    }

    QMenu *menuAfterRightClick(QWidget *on, QPoint at, const char *menuName)
    {
        QTest::mouseClick(on, Qt::RightButton, {}, at);
        // The menu is looked up right after the click, so it must already exist as a child of the
        // form by then. After that the helper waits for it to become visible, returning null after
        // qWaitFor's default timeout.
        QMenu *menu = m_form->findChild<QMenu *>(QLatin1String(menuName));
        return menu && QTest::qWaitFor([menu] { return menu->isVisible(); }) ? menu : nullptr;
    }

    QAction *actionNamed(QMenu *menu, const QString &text)
    {
        const QList<QAction *> actions = menu->actions();
        // The match is exact and includes any '&' mnemonic, so "&Close" must be written that way.
        const auto found = std::find_if(actions.cbegin(), actions.cend(),
                                        [&](const QAction *a) { return a->text() == text; });
        return found == actions.cend() ? nullptr : *found;
    }

private Q_SLOTS:
    // The skin is built once for the whole case; every test borrows it.
    void initTestCase() { m_skin = makeQuietSkin(); }
    void init()
    {
        m_busy = false;
        // A fresh form for each test keeps menus, flags and positions from leaking between tests.
        m_form = std::make_unique<Form1>(*m_skin, [this] { return m_busy; });
    }
    void cleanup() { m_form.reset(); }

    // The screen is 12000 twips square and the window 9495 x 6375 twips. Centring gives 1252 / 15
    // = 83 and 2812 / 15 = 187 pixels. A saved place of (300, 450) twips becomes (20, 30) pixels,
    // and x = 12000 lies past the right edge.
    void normalLayoutPlacesTheWindow_data()
    {
        QTest::addColumn<bool>("lastLocation");
        QTest::addColumn<QPoint>("lastTwips");
        QTest::addColumn<QPoint>("expected");
        // The offscreen screen is 800 x 800 pixels at 96 dpi.
        QTest::newRow("centred") << false << QPoint() << QPoint(83, 187);
        QTest::newRow("last place") << true << QPoint(300, 450) << QPoint(20, 30);
        QTest::newRow("last place off screen") << true << QPoint(12000, 450) << QPoint(0, 0);
    }
    void everyControlIsKnownByItsName()
    {
        open({});
        QSet<const QWidget *> widgets;
        for (std::size_t i = 0; i < MainControlCount; ++i) {
            const auto id = MainControl(i);
            const QWidget *control = m_form->control(id);
            QVERIFY2(control, qPrintable(objectNameOf(id)));
            QCOMPARE(control->objectName(), objectNameOf(id));
            widgets.insert(control);
        }
        // The set has as many members as there are ids, so no two ids resolve to the same widget.
        QCOMPARE(std::size_t(widgets.size()), MainControlCount);
    }

    void normalLayoutPlacesTheWindow()
    {
        QFETCH(bool, lastLocation);
        QFETCH(QPoint, lastTwips);
        // The first field is the full-screen switch, here off, so the window gets its normal 633 x
        // 425 size.
        open({false, lastLocation, lastTwips});
        QTEST(m_form->pos(), "expected");
        QCOMPARE(m_form->size(), QSize(633, 425));
        QCOMPARE(m_form->positionTwips(), m_form->pos() * 15);
        // In pixels: 720 / 15 = 48 and 1815 / 15 = 121 reproduce the twip rectangle the layout
        // test expects for this control.
        QCOMPARE(m_form->control(MainControl::tdate_holder)->geometry(), QRect(48, 272, 121, 30));
        QCOMPARE(m_form->control(MainControl::bt_print)->geometry(), QRect(0, 136, 90, 30));
        QCOMPARE(m_form->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(m_form->controls().panel2->palette().color(QPalette::Window), QColor(128, 0, 128));
        QCOMPARE(m_form->controls().List1->palette().color(QPalette::Text), QColor(0, 168, 255));
        // The same okLeft as the "normal" row of the layout marks.
        QCOMPARE(m_form->layoutMarks().okLeft, 4800);
    }

    void fullScreenLayoutFillsTheScreen()
    {
        open({true, true, QPoint(300, 450)});
        // Maximizing is settled by the window system, so the size is polled until it matches.
        QTRY_COMPARE(m_form->size(), QSize(800, 800));
        QVERIFY(m_form->isMaximized());
        const Form1Controls &c = m_form->controls();
        QCOMPARE(c.bt_end->geometry().bottom(), c.panel2->geometry().bottom());
        // The 8-pixel gap is the 120 twips that fullScreenPlaces leaves to the right of Image1.
        QCOMPARE(c.Image1->geometry().right() + 1, 800 - 8);
        QCOMPARE(m_form->layoutMarks().okTop, c.bt_ok->y() * 15);
        // The option frames stay inside the note area.
        QVERIFY(c.op_screen_frame->x() >= c.panel1->x());
        QVERIFY(c.op_screen_frame->y() >= c.panel1->y());
    }

    void borderLines_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("visible");
        QTest::newRow("border on") << false << true << true;
        QTest::newRow("border off") << false << false << false;
        QTest::newRow("full screen hides them") << true << true << false;
    }
    // All four line widgets exist in every row; only their visibility changes. Exact geometry is
    // checked only for the normal 633 x 425 window.
    void borderLines()
    {
        QFETCH(bool, fullScreen);
        QFETCH(bool, border);
        open({fullScreen, false, {}}, border);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(line(i));
            QTEST(line(i)->isVisible(), "visible");
        }
        if (fullScreen)
            return;
        QCOMPARE(line(0)->geometry(), QRect(1, 2, 1, 421));
        QCOMPARE(line(1)->geometry(), QRect(1, 1, 630, 1));
        QCOMPARE(line(2)->geometry(), QRect(631, 1, 1, 422));
        QCOMPARE(line(3)->geometry(), QRect(1, 423, 631, 1));
        QCOMPARE(line(0)->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(line(3)->palette().color(QPalette::Window), QColor(128, 128, 128));
    }

    // Each row lists whether the right-hand line shows after each toggle of the border flag.
    void windowBorderMenuInvertsTheFlag_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QList<bool>>("visibleAfterEachToggle");
        QTest::newRow("normal") << false << QList<bool>{false, true};
        // Full screen starts without lines though the flag is on: the first toggle turns it off.
        QTest::newRow("full screen") << true << QList<bool>{false, true};
    }
    void windowBorderMenuInvertsTheFlag()
    {
        QFETCH(bool, fullScreen);
        QFETCH(QList<bool>, visibleAfterEachToggle);
        open({fullScreen, false, {}});
        QSignalSpy toggled(m_form.get(), &Form1::borderToggled);
        // open() leaves the border flag on, so the first menu shows the item checked.
        bool expectedFlag = true;
        for (const bool visible : visibleAfterEachToggle) {
            // A right click on the bare background, away from any control, opens the window's own
            // menu.
            QMenu *menu = menuAfterRightClick(m_form.get(), QPoint(300, 60), "MnuForm1");
            QVERIFY(menu);
            QAction *border = actionNamed(menu, QStringLiteral("Window Border"));
            QVERIFY(border);
            QCOMPARE(border->isChecked(), expectedFlag);
            border->trigger();
            menu->close();
            // Waits until the closed menu is gone, so the next lookup by name finds the new menu
            // and not this one.
            QTRY_VERIFY(!m_form->findChild<QMenu *>(QStringLiteral("MnuForm1")));
            expectedFlag = !expectedFlag;
            QTRY_COMPARE(m_form->frameOptions().border, expectedFlag);
            // takeLast removes the newest emission, whose argument is the flag just set.
            QCOMPARE(toggled.takeLast().at(0).toBool(), expectedFlag);
            QCOMPARE(line(2)->isVisible(), visible);
        }
    }

    void titleMenu()
    {
        open();
        QSignalSpy minimize(m_form.get(), &Form1::minimizeRequested);
        QSignalSpy exit(m_form.get(), &Form1::exitRequested);
        PictureButton *emblem = m_form->controls().title0;

        // The title emblem has its own menu, separate from the background one.
        QMenu *menu = menuAfterRightClick(emblem, QPoint(5, 5), "MnuForm1t");
        QVERIFY(menu);
        QAction *minimizeItem = actionNamed(menu, QStringLiteral("&Minimize"));
        QAction *closeItem = actionNamed(menu, QStringLiteral("&Close"));
        QVERIFY(minimizeItem && closeItem);
        QVERIFY(minimizeItem->isEnabled());
        QCOMPARE(menu->defaultAction(), closeItem);
        QCOMPARE(menu->actions().size(), 3); // with the separator between
        minimizeItem->trigger();
        QTRY_COMPARE(minimize.size(), 1);
        menu->close();
        QTRY_VERIFY(!m_form->findChild<QMenu *>(QStringLiteral("MnuForm1t")));

        // The Minimize item follows bt_min's visibility at the moment the menu opens.
        m_form->controls().bt_min->hide();
        menu = menuAfterRightClick(emblem, QPoint(5, 5), "MnuForm1t");
        QVERIFY(menu);
        QVERIFY(!actionNamed(menu, QStringLiteral("&Minimize"))->isEnabled());
        actionNamed(menu, QStringLiteral("&Close"))->trigger();
        QTRY_COMPARE(exit.size(), 1);
    }

    void noteAreaLooks_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("normal") << false;
        QTest::newRow("full screen") << true;
    }
    void noteAreaLooks()
    {
        QFETCH(bool, fullScreen);
        open({fullScreen, false, {}});
        const Form1Controls &c = m_form->controls();
        // The list ends above the upper bar, so its last row and its scroll bar's arrow show whole.
        QVERIFY2(c.List1->geometry().bottom() < c.h_bar1->y(),
                 qPrintable(QStringLiteral("%1 >= %2").arg(c.List1->geometry().bottom()).arg(c.h_bar1->y())));
        // The date button's rounded right end stays in front of the date strip's holder.
        const QPoint rightEnd(c.bt_date->geometry().right() - 1, c.bt_date->geometry().center().y());
        // The point one pixel inside the button's right edge must belong to bt_date, so the button
        // stacks above tdate_holder there.
        QCOMPARE(m_form->childAt(rightEnd), c.bt_date);

        // The list's scroll bar wears the window's dark colours, not the toolkit's light grey.
        for (int i = 0; i < 40; ++i)
            c.List1->addItem(QStringLiteral("note %1").arg(i));
        // Forty items are more than the list shows, so the scroll bar appears; it is polled
        // because it shows after a relayout.
        QTRY_VERIFY(c.List1->verticalScrollBar()->isVisible());
        const QImage bar = c.List1->verticalScrollBar()->grab().toImage();
        int light = 0;
        for (int y = 0; y < bar.height(); ++y) {
            for (int x = 0; x < bar.width(); ++x)
                light += qGray(bar.pixel(x, y)) > 160 ? 1 : 0;
        }
        // The check passes when fewer than a tenth of the bar's pixels are brighter than grey
        // level 160.
        QVERIFY2(light * 10 < bar.width() * bar.height(), qPrintable(QString::number(light)));

        // The subject box has a visible edge around its black inside.
        c.Text2->show();
        const QImage subject = c.Text2->grab().toImage();
        const int middle = subject.height() / 2;
        // The left edge pixel differs from the one in the middle, so an edge is drawn.
        QVERIFY(subject.pixel(0, middle) != subject.pixel(subject.width() / 2, middle));
    }

    void titleDoubleClickExitsUnlessBusy()
    {
        open();
        m_busy = true;
        QSignalSpy exit(m_form.get(), &Form1::exitRequested);
        QTest::mouseDClick(m_form->controls().title0, Qt::LeftButton, {}, QPoint(5, 5));
        // Runs pending events, so an exit queued by the double-click would already be counted.
        QCoreApplication::processEvents();
        QCOMPARE(exit.size(), 0);
        m_busy = false;
        QTest::mouseDClick(m_form->controls().title0, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(exit.size(), 1);
    }

    void dragging_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("dragBackground");
        QTest::addColumn<bool>("byEmblem");
        QTest::addColumn<bool>("moves");
        QTest::newRow("background") << false << true << false << true;
        QTest::newRow("emblem") << false << true << true << true;
        QTest::newRow("drag option off") << false << false << false << false;
        // Only the maximized row must stay put, even with background dragging on.
        QTest::newRow("maximized") << true << true << false << false;
    }
    void dragging()
    {
        QFETCH(bool, fullScreen);
        QFETCH(bool, dragBackground);
        QFETCH(bool, byEmblem);
        open({fullScreen, false, {}});
        m_form->frameOptions().dragBackground = dragBackground;
        QWidget *grip = byEmblem ? static_cast<QWidget *>(m_form->controls().title0) : m_form.get();
        const QPoint start = byEmblem ? QPoint(5, 5) : QPoint(300, 60);
        const QPoint before = m_form->pos();

        // Lights the Add button, so the face check below can tell whether the press reset the
        // faces.
        m_form->highlightButton(SkinButton::Add, ButtonFace::Lit);
        QTest::mousePress(grip, Qt::LeftButton, {}, start);
        QTest::mouseMove(grip, start + QPoint(40, 30));
        QFETCH(bool, moves);
        // The window moves by the same 40 x 30 pixels as the mouse.
        QCOMPARE(m_form->pos(), moves ? before + QPoint(40, 30) : before);
        // A move that drags leaves the faces; one that does not resets them.
        QCOMPARE(m_form->controls().bt_add->face(), moves ? ButtonFace::Lit : ButtonFace::Normal);
        QTest::mouseRelease(grip, Qt::LeftButton, {}, start);

        const QPoint afterRelease = m_form->pos();
        QTest::mouseMove(grip, start + QPoint(10, 10));
        // After release, further mouse moves must not drag the window.
        QCOMPARE(m_form->pos(), afterRelease);
    }

    void closeFromOutsideAsksTheProgram()
    {
        open();
        QSignalSpy closeRequested(m_form.get(), &Form1::closeRequested);
        // A close from outside only emits closeRequested; the window stays up.
        m_form->close();
        QCOMPARE(closeRequested.size(), 1);
        QVERIFY(m_form->isVisible());
        // closeForGood hides the window without asking again, so the count stays at 1.
        m_form->closeForGood();
        QVERIFY(!m_form->isVisible());
        QCOMPARE(closeRequested.size(), 1);
    }

    void focusFrontWindow()
    {
        open();
        QSignalSpy sounds(m_form.get(), &Form1::soundEventRequested);
        m_form->highlightButton(SkinButton::Op, ButtonFace::Lit);
        m_form->focusFrontWindow();
        QCOMPARE(m_form->controls().bt_op->face(), ButtonFace::Normal);
        // Each call emits one sound request, so the later call leaves exactly one more in the spy.
        QCOMPARE(sounds.takeFirst().at(0).toInt(), 12);

        // With the main window disabled, the font dialog comes before the lock dialog.
        DialogFrame lock(DialogKind::Lock, *m_skin, m_form->frameOptions(), m_form.get());
        DialogFrame font(DialogKind::Font, *m_skin, m_form->frameOptions(), m_form.get());
        // Non-modal, so both dialogs can show and either can take activation.
        lock.setModal(false);
        font.setModal(false);
        lock.show();
        font.show();
        QVERIFY(QTest::qWaitForWindowExposed(&font));
        lock.activateWindow();
        // Lock is made active first, so the switch to font below comes from focusFrontWindow.
        QTRY_COMPARE(QApplication::activeWindow(), &lock);
        m_form->setEnabled(false);
        m_form->focusFrontWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &font);
        QCOMPARE(sounds.size(), 1);
    }
};

QTEST_MAIN(TestMainWindowFrame)
#include "tst_mainwindowframe.moc"
