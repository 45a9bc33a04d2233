/*
 * Checks what the loaded program exposes through Qt's accessibility interfaces: the roles and
 * names of the main window, picture buttons, list, text boxes, menus and dialogs. It also checks
 * that the press action reaches the same clicked signal a mouse click does. init gives each test a
 * freshly loaded program and cleanup drops it, so settings changed by one test never reach the
 * next. The helpers end the run with qFatal instead of returning null, so tests use their results
 * directly.
 */
#include "app/accessibleinterfaces.h"
#include "core/workflow/protectionform.h"
#include "runningprogram.h"
#include "ui/datestrip/datestrip.h"
#include "ui/forms/fontform.h"
#include "ui/forms/lockform.h"
#include "ui/forms/sndform.h"
#include "ui/forms/sndform2.h"
#include "ui/skin/focusoutline.h"
#include "ui/skin/picturebutton.h"
#include "ui/workflow/listordering.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>

// What a screen reader learns from the program through Qt's accessibility interfaces, and that
// pressing a button through them does what a click does.
class TestAccessibility : public QObject
{
    Q_OBJECT

    std::unique_ptr<RunningProgram> m_run;

    static QAccessibleInterface *accessible(QObject *object)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
        if (!face)
            qFatal("no accessible interface for %s", qPrintable(object->objectName()));
        return face;
    }

    static QStringList actionsOf(QObject *object)
    {
        QAccessibleActionInterface *actions = accessible(object)->actionInterface();
        // A widget without an action interface reports no actions, which lets the graphic checks
        // for plain pictures pass.
        return actions ? actions->actionNames() : QStringList();
    }

    static void press(QObject *object)
    {
        // Sends the press action a screen reader sends. The object must have an action interface,
        // so only clickable controls are passed here.
        accessible(object)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    PictureButton *button(MainControl id)
    {
        // qobject_cast gives null both when the control is missing and when it is not a
        // PictureButton, and either ends the run.
        auto *found = qobject_cast<PictureButton *>(m_run->form().control(id));
        if (!found)
            qFatal("no picture button %s", qPrintable(objectNameOf(id)));
        return found;
    }

private Q_SLOTS:
    // Installed once before any test, so every widget created afterwards answers with the
    // program's own interfaces.
    void initTestCase() { installAccessibleInterfaces(); }
    void init()
    {
        m_run = std::make_unique<RunningProgram>();
        // Every check depends on a loaded program, so each test stops here if loading failed.
        QVERIFY(m_run->loaded);
    }
    void cleanup() { m_run.reset(); }

    void mainWindowIsAFrameNamedByItsTitle()
    {
        QAccessibleInterface *window = accessible(&m_run->form());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Quillbox"));
    }

    void everyClickablePictureIsANamedPushButton()
    {
        QStringList buttons;
        for (PictureButton *picture : m_run->form().findChildren<PictureButton *>()) {
            const QString name = picture->objectName();
            // A picture without a click action must read as a plain graphic and offer no press, so
            // a screen reader does not announce it as a button.
            if (!picture->hasClickAction()) {
                QCOMPARE(accessible(picture)->role(), QAccessible::Graphic);
                QVERIFY2(!actionsOf(picture).contains(QAccessibleActionInterface::pressAction()),
                         qPrintable(name));
                continue;
            }
            buttons << name;
            QAccessibleInterface *face = accessible(picture);
            QVERIFY2(face->role() == QAccessible::Button, qPrintable(name));
            QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(name));
            QVERIFY2(actionsOf(picture).contains(QAccessibleActionInterface::pressAction()),
                     qPrintable(name));
        }
        // Besides the shape checks, each of these controls must be among the clickable ones found
        // above. A control that loses its click action fails under its own name.
        for (const char *name :
             {"bt_end", "bt_date", "bt_add", "bt_edit", "bt_del", "bt_lock", "bt_ok", "bt_cancel", "title1",
              "msg_select", "bt_print", "bt_content", "bt_op", "bt_help", "bt_about", "bt_min"})
            QVERIFY2(buttons.contains(QLatin1String(name)), name);
        QCOMPARE(accessible(button(MainControl::bt_add))->text(QAccessible::Name),
                 QStringLiteral("Add note"));
        // Image1 is a picture without a click action, so it must stay a graphic.
        QCOMPARE(accessible(button(MainControl::Image1))->role(), QAccessible::Graphic);
    }

    void pressingRunsTheClick_data()
    {
        QTest::addColumn<MainControl>("name");
        // The rows cover the date, add and help buttons.
        QTest::newRow("date") << MainControl::bt_date;
        QTest::newRow("add") << MainControl::bt_add;
        QTest::newRow("help") << MainControl::bt_help;
    }
    void pressingRunsTheClick()
    {
        QFETCH(MainControl, name);
        PictureButton *target = button(name);
        QSignalSpy clicks(target, &PictureButton::clicked);
        QSignalSpy secondaryClicks(target, &PictureButton::secondaryClicked);
        press(target);
        // QTRY_ waits because the click may arrive through the event loop and not at once. The
        // secondary signal must stay silent, because a press never counts as a right click.
        QTRY_COMPARE(clicks.size(), 1);
        QCOMPARE(secondaryClicks.size(), 0);
    }

    void pressedButtonsDoWhatAClickDoes()
    {
        const int modeBefore = m_run->program->settings().date_mode;
        press(button(MainControl::bt_date));
        // Each press advances the date mode by one and wraps after 6: from 6 the expected mode is
        // (6 + 1) % 7 = 0.
        QTRY_COMPARE(m_run->program->settings().date_mode, (modeBefore + 1) % 7);

        // Add opens the editor with its OK and Cancel; Cancel presses close it again.
        press(button(MainControl::bt_add));
        // Add must show the editor's Text2 line. Cancel must be visible and enabled before it is
        // pressed, because presses on hidden or disabled buttons are dropped.
        QTRY_VERIFY(m_run->c().Text2->isVisible());
        QTRY_VERIFY(button(MainControl::bt_cancel)->isVisible());
        QTRY_VERIFY(button(MainControl::bt_cancel)->isEnabled());
        press(button(MainControl::bt_cancel));
        QTRY_VERIFY(!m_run->c().Text2->isVisible());
    }

    void disabledOrHiddenButtonIgnoresPresses()
    {
        PictureButton *add = button(MainControl::bt_add);
        QSignalSpy clicks(add, &PictureButton::clicked);
        add->setEnabled(false);
        // The press happens while add is disabled; enabling it again afterwards does not bring the
        // press back.
        press(add);
        add->setEnabled(true);
        PictureButton *view = button(MainControl::bt_view); // hidden while the notes show
        QVERIFY(!view->isVisible());
        QSignalSpy viewClicks(view, &PictureButton::clicked);
        press(view);
        // Lets anything queued in the event loop run before the counts are read, so a late click
        // would still be counted.
        QCoreApplication::processEvents();
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(viewClicks.size(), 0);
    }

    void dateStripIsOneLabelWithItsText()
    {
        auto *strip = m_run->form().findChild<DateStrip *>();
        QVERIFY(strip);
        // Mode 0 is set in both the settings and the strip so the shown text has the form the
        // pattern below expects.
        m_run->program->settings().date_mode = 0;
        strip->changeDateMode(0);
        QAccessibleInterface *face = accessible(strip);
        QCOMPARE(face->role(), QAccessible::StaticText);
        // The strip must be one static label with no children, and its value equals its name.
        QCOMPARE(face->childCount(), 0);
        const QString shown = face->text(QAccessible::Name);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d\\.2024$")).match(shown).hasMatch(),
                 qPrintable(shown));
        QCOMPARE(face->text(QAccessible::Value), shown);
    }

    void textBoxesAreNamed()
    {
        for (QWidget *box :
             {static_cast<QWidget *>(m_run->c().List1), static_cast<QWidget *>(m_run->c().Text1),
              static_cast<QWidget *>(m_run->c().Text2)})
            QVERIFY2(!accessible(box)->text(QAccessible::Name).isEmpty(), qPrintable(box->objectName()));
    }

    void everyFieldOfEveryDialogIsNamed()
    {
        Form1 &form = m_run->form();
        FontForm font(form.skin(), form.frameOptions(), &form);
        SndForm sound(form.skin(), form.frameOptions(), &form);
        SndForm2 soundFolder(form.skin(), form.frameOptions(), &form);
        for (QWidget *window : std::initializer_list<QWidget *>{&form, &font, &sound, &soundFolder}) {
            for (QWidget *field : window->findChildren<QWidget *>()) {
                // A combo box's pop-up list is a child widget that has a window of its own. It is
                // skipped so only fields inside the dialog count.
                if (field->window() != window) // a combo box's own pop-up list
                    continue;
                // Only input fields are checked. The failure message joins window, parent and
                // field names to point at the unnamed one.
                if (qobject_cast<QLineEdit *>(field) || qobject_cast<QAbstractItemView *>(field) ||
                    qobject_cast<QComboBox *>(field) || qobject_cast<QPlainTextEdit *>(field))
                    QVERIFY2(!accessible(field)->text(QAccessible::Name).isEmpty(),
                             qPrintable(window->objectName() + u'/' + field->parent()->objectName() + u'/' +
                                        field->objectName()));
            }
        }
    }

    // A row selected through the list's accessible interface shows its note, as a click does.
    void rowSelectedFromOutsideShowsItsNote()
    {
        // Adds two notes; the test then expects the row named "first" at index 1 of List1.
        m_run->addNotes({QStringLiteral("first"), QStringLiteral("second")});
        QAccessibleInterface *list = accessible(m_run->c().List1);
        QAccessibleInterface *row = nullptr;
        // Rows are found by their accessible name, not by index.
        for (int i = 0; i < list->childCount() && !row; ++i) {
            if (list->child(i)->text(QAccessible::Name) == QStringLiteral("first"))
                row = list->child(i);
        }
        QVERIFY(row && row->actionInterface());
        // The content box is empty before the action, so any content seen afterwards comes from
        // it.
        QVERIFY(m_run->c().Text1->toPlainText().isEmpty());
        // Takes the row's first action, whatever its name, as a screen reader would offer it.
        row->actionInterface()->doAction(row->actionInterface()->actionNames().value(0));
        QTRY_COMPARE(m_run->c().Text1->toPlainText(), RunningProgram::contentOf(QStringLiteral("first")));
        QCOMPARE(m_run->c().List1->currentRow(), 1);
    }

    // The list's menu stands in the tree under the main window while it is open, with its items.
    void listMenuIsInTheTreeWithItsItems()
    {
        m_run->addNotes({QStringLiteral("first")});
        Form1 &form = m_run->form();
        QAccessibleInterface *window = accessible(&form);
        // Counts the window's children before the menu opens; the menu must add exactly one child,
        // at that index.
        const int controls = window->childCount();
        // Opens the menu at a point inside the window, mapped to screen coordinates.
        m_run->program->listOrdering().ShowListMenu(form.mapToGlobal(QPoint(40, 40)));
        QMenu *menu = nullptr;
        // The menu opens through the event loop, so the test waits for it to become the active
        // pop-up.
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QCOMPARE(window->childCount(), controls + 1);
        QAccessibleInterface *shown = window->child(controls);
        QCOMPARE(shown->object(), menu);
        QCOMPARE(shown->role(), QAccessible::PopupMenu);
        QVERIFY(!shown->text(QAccessible::Name).isEmpty());
        QCOMPARE(window->indexOfChild(shown), controls);
        QStringList items;
        for (int i = 0; i < shown->childCount(); ++i)
            items << shown->child(i)->text(QAccessible::Name);
        for (const char *item : {"Edit", "Sort", "Move", "Search Subject", "Properties"})
            QVERIFY2(items.contains(QLatin1String(item)), qPrintable(items.join(u',')));
        // Closing the menu must take it out of the tree again.
        menu->close();
        QTRY_COMPARE(window->childCount(), controls);
    }

    // Each use of the protection dialog is announced by its own name, though all share one title.
    void protectionFormsHaveDistinctNames()
    {
        QSet<QString> names;
        for (const ProtectionForm form : {ProtectionForm::Lock, ProtectionForm::Unlock,
                                          ProtectionForm::PasswordChange, ProtectionForm::Search})
            names.insert(protectionFormLook(form, false, QString()).accessibleName);
        // Four forms give four names only if no two names collide; an empty name is refused as
        // well.
        QCOMPARE(names.size(), 4);
        QVERIFY(!names.contains(QString()));
        QVERIFY(names.contains(QStringLiteral("Quillbox - Search")));
    }

    void keyboardFocusShowsInTheSkinColour()
    {
        Form1 &form = m_run->form();
        form.activateWindow();
        // Focus only moves inside an active window, so the test waits for the window to be active
        // first.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QListWidget *list = m_run->c().List1;
        const auto outline = [](QWidget *box) {
            // Samples the pixel at the left edge, halfway down, where the focus outline is drawn.
            return box->grab().toImage().pixelColor(0, box->height() / 2);
        };
        // The list has the focus at start; the content box takes it away.
        m_run->c().Text1->setFocus();
        QTRY_VERIFY(!list->hasFocus());
        const QColor unfocused = outline(list);
        // Without focus, the list's edge must be another colour, while the focused content box
        // shows the skin colour.
        QVERIFY(unfocused != SkinFocusColour);
        QCOMPARE(outline(m_run->c().Text1), SkinFocusColour);

        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        // Once focus moves back to the list, the outline must follow it.
        QCOMPARE(outline(list), SkinFocusColour);
        QVERIFY(outline(m_run->c().Text1) != SkinFocusColour);
        // Line edits are outlined by the style, in the highlight colour.
        QCOMPARE(m_run->c().Text2->palette().color(QPalette::Highlight), SkinFocusColour);
    }

    void dialogControlsAreNamed_data()
    {
        QTest::addColumn<int>("form");
        // Each row carries the form as an int, which the test casts back to ProtectionForm below.
        QTest::newRow("search") << int(ProtectionForm::Search);
        QTest::newRow("lock") << int(ProtectionForm::Lock);
        QTest::newRow("unlock") << int(ProtectionForm::Unlock);
        QTest::newRow("password change") << int(ProtectionForm::PasswordChange);
    }
    void dialogControlsAreNamed()
    {
        QFETCH(int, form);
        LockForm dialog(m_run->form().skin(), m_run->form().frameOptions(), &m_run->form());
        const ProtectionFormLook look = protectionFormLook(ProtectionForm(form), false, QString());
        // The same look both shapes the dialog and supplies the expected name and captions.
        dialog.prepare(look);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QAccessibleInterface *window = accessible(&dialog);
        // Either role is accepted for the dialog's top window.
        QVERIFY(window->role() == QAccessible::Dialog || window->role() == QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), look.accessibleName);
        // Only the boxes the form shows are checked, each against the caption at the same index.
        for (int k = 0; k < dialog.shownBoxes(); ++k)
            QCOMPARE(accessible(dialog.box(k))->text(QAccessible::Name), look.boxCaptions.at(k));
        for (QCheckBox *check : dialog.findChildren<QCheckBox *>()) {
            // Hidden check boxes are not read out, so only visible ones need a name.
            if (check->isVisible())
                QVERIFY2(!accessible(check)->text(QAccessible::Name).isEmpty(),
                         qPrintable(check->objectName()));
        }

        // Every child widget, not only the input fields, must use the skin's focus colour as its
        // highlight.
        for (QWidget *control : dialog.findChildren<QWidget *>())
            QCOMPARE(control->palette().color(QPalette::Highlight), SkinFocusColour);

        QSignalSpy ok(&dialog, &DialogFrame::okRequested);
        QCOMPARE(accessible(dialog.okButton())->role(), QAccessible::Button);
        QCOMPARE(accessible(dialog.okButton())->text(QAccessible::Name), QStringLiteral("OK"));
        // Pressing OK through the accessibility interface must emit okRequested once, as a click
        // would.
        press(dialog.okButton());
        QTRY_COMPARE(ok.size(), 1);
    }
};

// QTEST_MAIN creates a QApplication, which these widget tests need.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
