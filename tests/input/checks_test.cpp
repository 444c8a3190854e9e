/*
 * Tries out when the input form accepts what was typed and when it holds the user back. A value is
 * checked on leaving its field or cell. A refused one gives a single message, keeps its text and
 * keeps the focus until it is corrected or undone. The tests collect the messages after each step,
 * so a repeated or missing box shows up at the step that caused it.
 */
#include "input/form_run.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Takes the limits as texts, not numbers, so that their notation is compared too, such as 0,1 or
// 1E+07.
QString outOfRange(const QString& title, const QString& lowest, const QString& highest) {
    return title + ": Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: " + lowest + ", Maximum: " + highest;
}

TEST_F(NamedForm, EachFieldTakesItsLimitsAndRefusesWhatLiesBeyond) {
    struct Case {
        QString field, title, lowest, highest;
        bool mayBeEmptied; ///< as 0 lies within the limits
    };
    // The order matters for txtH2: its maximum is nine tenths of the depth, and the case before it
    // leaves 1000 in txtH0, which gives 900.
    const std::vector<Case> cases{
        {"txtB", "Pfahlbreite", "0,1", "15", false},
        {"txtL", "Pfahllänge", "0,1", "15", false},
        {"txtA", "Pfahlquerschnitt", "0,1", "200", false},
        {"txtGA", "Wichte des Bodens", "5", "30", false},
        {"txtZ1", "Z1", "-1000", "1000", true},
        {"txtZ2", "Z2", "-1000", "1000", true},
        {"txtV", "Vertikallast", "0", "1E+07", true},
        {"txtH", "Horizontallast", "-1E+07", "1E+07", true},
        {"txtM", "Moment", "-1E+07", "1E+07", true},
        {"txtH0", "H0", "0", "1000", true},
        {"txtH2", "H2", "0", "900", true},
        {"txtDELH", "Variation bei der Ermittlung der Gründungstiefe", "0", "100", true},
        {"txtDELH2", "Variation bei der Ermittlung des Drehpunktes", "0", "100", true},
        {"txtHD", "HD", "0", "100", true},
        {"txtDEZMAX", "Maximale Streifenhöhe", "0,001", "10", false},
        {"txtDE", "Delta", "0", "100", true},
        {"txtETAG", "Gleitsicherheit", "0", "10000", true},
        {"txtZULEB", "zulässige bezogene Exzentrizität zul e/B", "-1", "1", true},
        {"txtKAA1", "Faktor für räumliche Wirkung KAa1", "0", "100", true},
        {"txtKAA2", "Faktor für räumliche Wirkung KAa2", "0", "100", true},
        {"txtKAP1", "Faktor für räumliche Wirkung KAp1", "0", "100", true},
        {"txtKAP2", "Faktor für räumliche Wirkung KAp2", "0", "100", true},
    };
    pick("cboBVERF", 1);
    click("optKREG(3)");
    for (const auto& [field, title, lowest, highest, mayBeEmptied] : cases) {
        SCOPED_TRACE(field.toStdString());
        const std::vector<QString> refusal{outOfRange(title, lowest, highest)};
        // One beyond 10^7, the widest limit in the table, so both values are out of range for each
        // field.
        for (const char* beyond : {"-10000001", "10000001"}) {
            enter(field, beyond + QString("\t"));
            EXPECT_EQ(takeMessages(), refusal);
        }
        // An emptied field is judged as 0: it passes with limits of 0 to 100 and is refused with 5
        // to 30. Blanks are judged the same but stay in the field as typed.
        for (const QString& emptied : {QString(""), QString("  ")}) {
            enter(field, emptied + '\t');
            EXPECT_EQ(takeMessages(), mayBeEmptied ? std::vector<QString>{} : refusal);
            EXPECT_EQ(focused() == field, !mayBeEmptied);
            EXPECT_EQ(text(field), emptied);
        }
        // Both limits belong to the range, and blanks around a number do no harm. The plain
        // highest value comes last and leaves the field valid for the next case.
        for (const QString& fine : {lowest, ' ' + highest + ' ', highest}) {
            enter(field, fine + '\t');
            EXPECT_THAT(takeMessages(), IsEmpty());
            EXPECT_EQ(text(field), fine);
        }
    }
}

TEST_F(NamedForm, AFieldIsEmptiedByAnyEditButOneThatNobodyTypedInMayBePassed) {
    const std::vector<std::function<void()>> waysToEmpty{
        [&] { press(Qt::Key_Backspace); },
        [&] { press(Qt::Key_X, Qt::ControlModifier); },
        [&] {
            QGuiApplication::clipboard()->setText("   ");
            press(Qt::Key_V, Qt::ControlModifier);
        },
    };
    // Nothing has been typed here yet, so the empty field may be passed although its minimum is 5.
    click("txtGA");
    type("\t");
    EXPECT_THAT(takeMessages(), IsEmpty());
    for (const auto& empty : waysToEmpty) {
        // Each round starts from an accepted 25, which also ends the refusal left by the round
        // before.
        enter("txtGA", "25\t");
        click("txtGA");
        press(Qt::Key_A, Qt::ControlModifier);
        empty();
        type("\t");
        EXPECT_THAT(takeMessages(), ElementsAre(outOfRange("Wichte des Bodens", "5", "30")));
        EXPECT_EQ(focused(), "txtGA");
    }
    // Undoing the edit brings back the accepted value.
    press(Qt::Key_Z, Qt::ControlModifier);
    type("\t");
    EXPECT_THAT(takeMessages(), IsEmpty());
    EXPECT_EQ(text("txtGA"), "25");
}

TEST(InputChecks, MessagesAreEnglishInAnEnglishRunAndKeepTheirGermanTitles) {
    FormRun f("en_US");
    f.type("W1");
    f.enter("txtB", "abc\t");
    f.enter("txtB", "15.01\t");
    // Emptying the field counts as 0, which lies below 0.1, so the range message comes a second
    // time.
    f.enter("txtB", "\t");
    EXPECT_THAT(f.user.messages(),
                ElementsAre("Pfahlbreite: Type of value is not numeric!",
                            "Pfahlbreite: Numeric value out of preset limits:\nMinimum: 0.1, Maximum: 15",
                            "Pfahlbreite: Numeric value out of preset limits:\nMinimum: 0.1, Maximum: 15"));
    EXPECT_EQ(f.user.boxes.at(0).icon, Icon::None);
}

TEST_F(NamedForm, PivotHeightIsLimitedToNineTenthsOfTheDepthInTheUsersLocale) {
    // 5.5 * 0.9 is 4.95. The depth may be typed with a point or a comma, but the message shows a
    // comma either way. An empty depth counts as 0 and leaves 0 as the only value for txtH2.
    for (const auto& [depth, limit, beyond] :
         {std::tuple{"5,5", "4,95", "4,96"}, {"5.5", "4,95", "4,96"}, {"10", "9", "9,01"}, {"", "0", "0,01"}}) {
        enter("txtH0", depth);
        enter("txtH2", beyond + QString("\t"));
        enter("txtH2", limit + QString("\t"));
        EXPECT_THAT(takeMessages(), ElementsAre(outOfRange("H2", "0", limit)));
    }
}

TEST_F(NamedForm, RefusedFieldSpeaksOnceAndKeepsTheFocusHoweverItIsLeft) {
    const std::vector<std::function<void()>> waysOut{
        [&] { type("\t"); },
        [&] { press(Qt::Key_Backtab, Qt::ShiftModifier); },
        [&] { press(Qt::Key_Tab, Qt::ControlModifier); },
        [&] { click("txtH2"); },
        [&] { click("txtKEN"); },
        [&] { click("optKREG(1)"); },
        [&] { click(Tab::Loads); },
    };
    // Entered once only: the refused text stays, so each way out meets the same check.
    enter("txtH0", "x");
    for (const auto& leave : waysOut) {
        leave();
        EXPECT_THAT(takeMessages(), ElementsAre("H0: Eingegeber Wert ist kein gültiges Zahlenformat!"));
        EXPECT_EQ(focused(), "txtH0");
    }
    EXPECT_EQ(text("txtH0"), "x");
    // Both the tab and the option button were clicked above, and neither click may take effect.
    EXPECT_EQ(currentTab(), Tab::Settings);
    EXPECT_TRUE(control<QRadioButton>("optKREG(0)").isChecked());
}

TEST_F(NamedForm, AnotherWindowAndTheBackgroundAreNoLeaving) {
    enter("txtB", "x");
    // Clicks on a label and on the bare frame leave the focus in txtB, so no check is due.
    click("lblB");
    click(control("frae(0)"), {5, 5});

    QWidget other;
    other.show();
    other.activateWindow();
    // Without waiting for the other window to be active, the absence of a message would prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_THAT(takeMessages(), IsEmpty());

    // The click that brings the user back is a leaving again.
    click("txtGA");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_THAT(takeMessages(), SizeIs(1));
    EXPECT_EQ(focused(), "txtB");
}

TEST(InputChecks, BlankNameCannotBeLeft) {
    FormRun f("en_US");
    f.type("  \t");
    EXPECT_THAT(f.takeMessages(), ElementsAre("Datenfehler: Datensatzkennzeichnung fehlt!"));
    // The two refused blanks are still there and typing adds to them. Eight characters fit, so the
    // final 7 is cut off.
    f.type("1234567\t");
    EXPECT_EQ(f.text("txtKEN"), "  123456");
    EXPECT_EQ(f.focused(), "txtKOM");
}

TEST_F(NamedForm, LeavingACellCommitsItUnlessItIsRefused) {
    click("cmdH(0)");
    clickCell(0, {1, 1});
    // One above the maximum of 100. A click on the cell's own grid is refused like one on another
    // control, and the focus stays in the cell's editor.
    type("101");
    for (const char* elsewhere : {"txtKOM", "cmdW(0)", "msgFLX(0)"}) {
        click(elsewhere);
        EXPECT_THAT(takeMessages(), ElementsAre(outOfRange("MSFlexGrid / Spalte z", "0", "100")));
        EXPECT_EQ(focused(), "txtFLX(0)");
    }
    // Turns 101 into 10, which lies within the limits and is committed on leaving as 10,00.
    press(Qt::Key_Backspace);
    click("txtKOM");
    EXPECT_EQ(cells(0), "0|10,00||");
    EXPECT_EQ(focused(), "txtKOM");
}

TEST_F(NamedForm, HorizontalPressureHasTheSignOfItsSide) {
    for (const auto& [index, left] : {std::pair{1, true}, {2, true}, {3, false}, {4, false}, {5, true}, {6, false}}) {
        SCOPED_TRACE(index);
        // The last column but one: in a grid of five columns this is column 3.
        const Cell horizontal{1, grid(index).columns() - 2};
        click(indexed("cmdH", index));
        clickCell(index, horizontal);
        // Grids 1, 2 and 5 refuse 1 and take -1; grids 3, 4 and 6 do the reverse.
        type(left ? "1\n" : "-1\n");
        EXPECT_THAT(takeMessages(), SizeIs(1));
        // The refused text is still being edited, so it is replaced without another click on the
        // cell.
        enter(indexed("txtFLX", index), left ? "-1\n" : "1\n");
        EXPECT_EQ(grid(index).text(horizontal.row, horizontal.column), left ? "-1,00" : "1,00");
    }
}

} // namespace
} // namespace velmora
