/*
 * Drives the layout dialog the way a user does, with clicks and keys, and reads the result from
 * the page's layout, its pixels and its texts. LayoutDialogRun opens the dialog on page 1 while it
 * is constructed, so a test starts with the dialog active. After OK or Escape has hidden it,
 * clickOn() brings it back. The order of window activations matters throughout, because coming
 * back to the dialog from another window resets its switches.
 */
#include "test_document.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QPushButton>
#include <QTest>

namespace velmora {
namespace {

using testing::Contains;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Not;

/// A document of the input pages, with the layout dialog opened by a click on page 1.
struct LayoutDialogRun : TestDocument {
    explicit LayoutDialogRun(const QString& localeName = "de_DE") : TestDocument(localeName) {
        add(examplePile());
        clickOn(1);
    }

    void clickOn(int number) {
        // The page has to be the active one before the click, since the dialog works on the active
        // page.
        workspace.showWindow(page(number));
        QTest::mouseClick(&page(number).sheet(), Qt::LeftButton, {}, {5, 5});
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "frmKONTEXT")
                dialog = window;
        ASSERT_TRUE(dialog && QTest::qWaitForWindowActive(dialog));
    }
    QAbstractButton& control(const QString& name) const { return *dialog->findChild<QAbstractButton*>(name); }
    // Index 0 is the colour of the sheet and 1 that of the pictures. Return takes the colour over
    // and Escape drops it. The final wait lets the dialog become active again before the next key
    // is sent to it.
    void chooseColour(int index, const QColor& colour, Qt::Key answer) const {
        control(QString("cmdFARBEN(%1)").arg(index)).click();
        auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(chooser && QTest::qWaitForWindowActive(chooser));
        chooser->setCurrentColor(colour);
        QTest::keyClick(chooser, answer);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    }
    static void activate(QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    /// Header checked, page number checked, page number enabled.
    std::tuple<bool, bool, bool> switches() const {
        return {control("chkBOKF").isChecked(), control("chkBOKFS").isChecked(), control("chkBOKFS").isEnabled()};
    }

    QWidget* dialog = nullptr;
};

TEST(LayoutDialog, ChangesTheActivePageAlone) {
    LayoutDialogRun test;
    const PageLayout fresh = test.page(2).pageLayout();
    EXPECT_FALSE(test.dialog->isModal());
    // Clicked before the colour choosers open: the page number is still off at the end, so
    // returning from a chooser does not reset the switches.
    test.control("chkBOKFS").click();
    test.chooseColour(0, Qt::yellow, Qt::Key_Return);
    test.chooseColour(1, Qt::white, Qt::Key_Return);
    test.chooseColour(1, Qt::red, Qt::Key_Escape);
    QTest::keyClick(test.dialog, Qt::Key_Return);

    EXPECT_TRUE(test.dialog->isHidden());
    const QImage shown = test.page(1).grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::yellow));
    // The corner of picture 111 is still white, because the red chosen last was cancelled.
    EXPECT_EQ(shown.pixelColor(test.page(1).picture(111).pos()), QColor(Qt::white));
    EXPECT_THAT(test.page(1).sheet().picture().texts(),
                testing::AllOf(Contains("Projekt P1"), Not(Contains("Seite 1/5"))));
    EXPECT_EQ(test.page(2).pageLayout(), fresh);

    test.clickOn(1);
    // OK goes to the page that is active at that moment, not to the one that was clicked. Page 2
    // takes the switches shown for page 1, header without number, but not the yellow chosen for
    // page 1.
    test.workspace.showWindow(test.page(2));
    test.control("cmdOK").click();
    EXPECT_THAT(test.page(2).pageLayout(), FieldsAre(true, false, colour::lightYellow, colour::white));
}

TEST(LayoutDialog, ThereIsNoPageNumberWithoutAHeader) {
    LayoutDialogRun test;
    EXPECT_THAT(test.switches(), FieldsAre(true, true, true));
    test.control("chkBOKF").click();
    EXPECT_THAT(test.switches(), FieldsAre(false, false, false));
    test.control("cmdOK").click();
    // Without the header the sheet has no marks left at all, so the footer is gone too.
    EXPECT_THAT(test.page(1).sheet().picture().marks(), IsEmpty());

    test.clickOn(1);
    EXPECT_THAT(test.switches(), FieldsAre(false, false, false));
    // Switching the header on again also checks the page number, whatever it was before.
    test.control("chkBOKF").click();
    EXPECT_THAT(test.switches(), FieldsAre(true, true, true));
}

TEST(LayoutDialog, ComingBackFromAnotherWindowResetsTheSwitchesButNotTheColours) {
    LayoutDialogRun test;
    test.chooseColour(0, Qt::white, Qt::Key_Return);
    test.control("chkBOKF").click();
    // Leaving and returning reads the switches from the page again, which undoes the click on the
    // header; the white that was already chosen stays.
    test.activate(test.workspace);
    test.activate(*test.dialog);
    test.control("cmdOK").click();
    EXPECT_THAT(test.page(1).pageLayout(), FieldsAre(true, true, colour::white, testing::_));
}

TEST(LayoutDialog, CancellingOrConfirmingWithoutAPageChangesNothing) {
    LayoutDialogRun test;
    const PageLayout fresh = test.page(1).pageLayout();
    test.control("chkBOKF").click();
    QTest::keyClick(test.dialog, Qt::Key_Escape);
    EXPECT_TRUE(test.dialog->isHidden());
    EXPECT_EQ(test.page(1).pageLayout(), fresh);

    test.clickOn(1);
    // The dialog outlives the pages it was opened for. OK then has no page to change, and must
    // hide the dialog without a message.
    test.close();
    test.control("cmdOK").click();
    EXPECT_TRUE(test.dialog->isHidden());
    EXPECT_THAT(test.workspace.windows(), IsEmpty());
    EXPECT_THAT(test.user.boxes, IsEmpty());
}

TEST(LayoutDialog, SpeaksEnglishInAnEnglishRun) {
    const LayoutDialogRun test("en_US");
    EXPECT_EQ(test.dialog->windowTitle(), "context menue of page");
    EXPECT_EQ(test.control("chkBOKF").text(), "draw head and foot line ");
    EXPECT_EQ(test.control("cmdABBRECHEN").text(), "Cancel");
}

} // namespace
} // namespace velmora
