/*
 * Drives the dialogs that a right click on a diagram opens, from the click to the stored row in G0
 * and the redrawn pictures. The user picks a minimum and a range for each axis, while G0 keeps
 * minimum and maximum, so the tests convert between the two: -25 with a range of 40 is stored as
 * -25|15. Check boxes go to A1 instead. The fixture's click sets the dialog that press, list and
 * shown then work on, so a test must click first and make sure that a dialog came up.
 */
#include "test_document.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class AxisDialogs : public testing::Test, protected TestDocument {
protected:
    AxisDialogs() { open(examplePile()); }

    // For example 111 is on page 1, 11 on page 3 and 21 on page 4.
    Page& pageOf(int picture) { return page(picture > 100 ? 1 : picture < 20 ? 3 : 4); }

    /// The dialog that a click on the picture opens, or null.
    QDialog* click(int picture, Qt::MouseButton button = Qt::RightButton) {
        // The picture's page is brought up before the click is sent to the picture.
        workspace.showWindow(pageOf(picture));
        QTest::mouseClick(&pageOf(picture).picture(picture), button);
        // The click returns while the dialog is still open, so a test can go on to use it. Without
        // a modal dialog this sets the member to null, which also clears the one from an earlier
        // click.
        return dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    }
    // The button is looked up by its object name; an unknown name would give null.
    void press(const char* button) { QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton); }
    QComboBox& list(const char* name) { return *dialog->findChild<QComboBox*>(name); }
    QStringList shown() {
        return {list("cboXMIN").currentText(), list("cboXDIFF").currentText(), list("cboYMIN").currentText(),
                list("cboYDIFF").currentText()};
    }

    void store(int picture, float XMIN, float XMAX, float YMIN, float YMAX) {
        // Takes the maximum, not the range that the dialog shows.
        db.update("G0", {{"XMIN", XMIN}, {"XMAX", XMAX}, {"YMIN", YMIN}, {"YMAX", YMAX}}, {{"IDOBJEKT", picture}});
    }
    QString stored(int picture, const QString& columns = "XMIN,XMAX,YMIN,YMAX") {
        return dump(QString("SELECT %1 FROM G0 WHERE IDOBJEKT=%2").arg(columns).arg(picture));
    }

    /// Wipes the page's pictures, so that `redrawn` can tell which are drawn afterwards.
    static void wipe(const Page& page) {
        // Clears what is drawn but not the stored settings, so any marks found later come from a
        // new drawing.
        for (const PicturePlan& picture : page.plan().pictures)
            page.picture(picture.number).picture().clear();
    }
    static std::vector<int> redrawn(const Page& page) {
        std::vector<int> numbers;
        for (const PicturePlan& picture : page.plan().pictures)
            if (!page.picture(picture.number).picture().marks().empty())
                numbers.push_back(picture.number);
        // Sorted, so that the expected lists don't depend on the order of the page's plan.
        std::ranges::sort(numbers);
        return numbers;
    }

    // Set by click and not owned here; it must not be used once the dialog has been closed.
    QDialog* dialog = nullptr;
};

TEST_F(AxisDialogs, EachStoresItsWindowAndRedrawsWhatDependsOnIt) {
    struct Case {
        int picture;
        const char* caption;
        std::vector<int> entries; ///< of the four lists
        // Whether the dialog lets the user change the depth axis.
        bool depthEnabled;
        int switches;
        const char *minimum, *range, *window;
        std::vector<int> redrawn;
    };
    // Of the four diagrams on page 4 only 21 has its depth lists enabled, and its OK redraws all
    // four. The other three redraw themselves alone.
    const std::vector<Case> cases{
        {111, "Kontextmenü Diagramm", {13, 9, 18, 19}, true, 0, "-25", "40", "-25|15", {111, 116}},
        {11, "Kontextmenü Diagramm", {13, 9, 18, 19}, true, 3, "-15", "30", "-15|15", {11, 16}},
        {21, "Kontextmenü Normalkraft", {27, 17, 31, 28}, true, 2, "-100", "2000", "-100|1900", {21, 22, 23, 24}},
        {22, "Kontextmenü Querkraft", {27, 17, 31, 28}, false, 0, "-1000000", "2000000", "-1000000|1000000", {22}},
        {23, "Kontextmenü Neigungswinkel", {13, 9, 31, 28}, false, 0, "-400", "800", "-400|400", {23}},
        {24, "Kontextmenü Biegemoment", {27, 17, 31, 28}, false, 0, "-500", "3000", "-500|2500", {24}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.picture);
        // Read before the dialog opens, to show later that OK kept the depths but changed the
        // scale.
        const QString depths = stored(each.picture, "YMIN,YMAX"), scale = stored(each.picture, "MX");
        ASSERT_TRUE(click(each.picture));
        EXPECT_EQ(dialog->objectName(), QString("frmKONTEXT%1").arg(each.picture));
        EXPECT_EQ(dialog->windowTitle(), each.caption);
        EXPECT_THAT(each.entries, ElementsAre(list("cboXMIN").count(), list("cboXDIFF").count(),
                                              list("cboYMIN").count(), list("cboYDIFF").count()));
        EXPECT_EQ(list("cboYMIN").isEnabled(), each.depthEnabled);
        EXPECT_EQ(list("cboYDIFF").isEnabled(), each.depthEnabled);
        EXPECT_EQ(dialog->findChildren<QCheckBox*>().size(), each.switches);

        list("cboXMIN").setCurrentText(each.minimum);
        list("cboXDIFF").setCurrentText(each.range);
        // Wiped just before OK, so that only drawing caused by OK is counted.
        wipe(pageOf(each.picture));
        press("cmdOK");
        EXPECT_EQ(stored(each.picture, "XMIN,XMAX"), each.window);
        EXPECT_EQ(stored(each.picture, "YMIN,YMAX"), depths);
        EXPECT_NE(stored(each.picture, "MX"), scale) << "derived from the new window";
        EXPECT_THAT(redrawn(pageOf(each.picture)), ElementsAreArray(each.redrawn));

        // Closing first makes the next click read the window from the database, not from a page
        // still in memory.
        close();
        ASSERT_TRUE(click(each.picture));
        EXPECT_THAT(shown().first(2), ElementsAre(each.minimum, each.range)) << "kept when the page is loaded again";
        press("cmdABBRECHEN");
    }
    EXPECT_THAT(user.boxes, IsEmpty());
}

TEST_F(AxisDialogs, OnlyTheRightButtonOnADiagramOpensOne) {
    EXPECT_FALSE(click(11, Qt::LeftButton));
    for (const int picture : {12, 15, 16, 25, 26, 112, 116})
        EXPECT_FALSE(click(picture)) << picture;
    // The list includes hidden widgets, so a dialog that was merely hidden would be found too.
    EXPECT_THAT(QApplication::topLevelWidgets(), ElementsAre(&workspace)) << "nor is it a click on the page";
}

TEST_F(AxisDialogs, AListWithoutSelectionKeepsTheStoredRangeOrCountsAsMinimum0) {
    struct Case {
        // In the order XMIN, XMAX, YMIN, YMAX.
        std::array<float, 4> window;
        QStringList shown;
        const char* stored;
    };
    // In the second case the range 12.5 isn't in the list, which stays blank, and OK keeps 2.5 as
    // the maximum. In the third the minimum -7 isn't in the list; the blank counts as 0, and with
    // the range of 20 the window becomes 0|20.
    for (const Case& each : {Case{{-10, 10, -2, 13}, {"-10", "20", "-2", "15"}, "-10|10|-2|13"},
                             Case{{-10, 2.5F, -5, 55}, {"-10", "", "-5", ""}, "-10|2.5|-5|55"},
                             Case{{-7, 13, 1, 11}, {"", "20", "", "10"}, "0|20|0|10"}}) {
        store(11, each.window[0], each.window[1], each.window[2], each.window[3]);
        ASSERT_TRUE(click(11));
        EXPECT_EQ(shown(), each.shown);
        press("cmdOK");
        EXPECT_EQ(stored(11), each.stored);
    }

    // The range of 60 isn't in the list but is still kept: with the new minimum the maximum
    // becomes -25 + 60 = 35.
    store(11, -10, 50, 0, 10);
    ASSERT_TRUE(click(11));
    list("cboXMIN").setCurrentText("-25");
    press("cmdOK");
    EXPECT_EQ(stored(11), "-25|35|0|10") << "the range moves with the minimum";

    // Without a row the minimum falls back to 0 and the range stays blank.
    db.execute("DELETE FROM G0");
    ASSERT_TRUE(click(11));
    EXPECT_THAT(shown(), ElementsAre("0", "", "0", ""));
}

TEST_F(AxisDialogs, SwitchesAreStoredWithTheResults) {
    const auto checked = [&] {
        QStringList names;
        for (const QCheckBox* box : dialog->findChildren<QCheckBox*>())
            if (box->isChecked())
                names << box->objectName();
        return names;
    };
    for (const auto& [picture, name] : {std::pair{11, "chkSTERDD"}, {21, "chkGITZ"}}) {
        ASSERT_TRUE(click(picture));
        EXPECT_THAT(checked(), IsEmpty());
        // The space key toggles the box as a user would at the keyboard.
        QTest::keyClick(dialog->findChild<QCheckBox*>(name), Qt::Key_Space);
        press("cmdOK");
        // Opened again to show that the box takes its state from what was stored.
        ASSERT_TRUE(click(picture));
        EXPECT_THAT(checked(), ElementsAre(name));
        press("cmdABBRECHEN");
    }
    // The switches of both dialogs share one row, and storing the second must leave the first as
    // it was.
    EXPECT_EQ(dump("SELECT STERD,STERDD,STWA,GITX,GITZ FROM A1"), "0|1|0|0|1");
}

TEST_F(AxisDialogs, OnlyOkChangesAnything) {
    const auto everything = [&] { return dump("SELECT * FROM G0") + dump("SELECT * FROM A1"); };
    const QString before = everything();
    wipe(page(4));
    // The lambdas read the dialog when they run, so each acts on the one opened in its own round.
    // The last closes the document under an open dialog, which must vanish with it.
    const std::vector<std::function<void()>> waysOut{[&] { press("cmdABBRECHEN"); }, [&] { dialog->close(); },
                                                     [&] { close(); }};
    for (const auto& leave : waysOut) {
        ASSERT_TRUE(click(21));
        list("cboXDIFF").setCurrentText("2000000");
        dialog->findChild<QCheckBox*>("chkGITX")->click();
        // Neither Return nor Escape may close the dialog or store the changes.
        QTest::keyClick(&list("cboXDIFF"), Qt::Key_Return);
        QTest::keyClick(&list("cboXDIFF"), Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible());
        // The page was wiped once, before the first round, so in later rounds this also shows that
        // leaving the dialog before drew nothing.
        EXPECT_THAT(redrawn(page(4)), IsEmpty());
        leave();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(everything(), before);
    }
    EXPECT_THAT(commands.clicked, IsEmpty()) << "Esc must not reach the page";
}

} // namespace
} // namespace velmora
