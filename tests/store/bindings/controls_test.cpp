/*
 * Checks how clsDATEN carries values between Qt controls and table columns. Members that begin
 * with DFT write a property of a control into a row, and those that begin with DTF fill the
 * control from one. The row is found by ESPIDW as its ID and by the keys of the call. Within a
 * test the controls keep what earlier calls left in them, so the order of the calls is part of the
 * expected values. Values that a control cannot take are thrown to the caller, while failed access
 * to the database shows a box and returns false.
 */
#include "store/clsDATEN.h"
#include "support/testing.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace velmora {
namespace {

using testing::ElementsAre;

// An empty entry shows as nothing between commas, so "a,b,c,b," means five entries, the last one
// empty.
QString entriesOf(const QComboBox& combo) {
    QStringList entries;
    for (int entry = 0; entry < combo.count(); ++entry)
        entries << combo.itemText(entry);
    return entries.join(',');
}

// TestRun is a base so that run and db exist before the member table, which is built from run. The
// constructor's body comes last and creates T.
struct ControlBindings : testing::Test, TestRun {
    ControlBindings() {
        db.execute("CREATE TABLE T (ID INTEGER, K SMALLINT, X TEXT, N SMALLINT, B BOOLEAN)");
        // Becomes the ID of the rows that are written and the condition for those that are read,
        // hence the 7 in the expected dumps.
        table.ESPIDW = 7;
        list.addItems({"a", "b", "c"});
        combo.addItems({"a", "b", "c"});
    }

    clsDATEN table{run, "T"};
    QCheckBox check{"check"};
    QListWidget list;
    QLabel label{"label"};
    QComboBox combo;
    QRadioButton option{"option"};
    QLineEdit edit{"edit"};
};

TEST_F(ControlBindings, EachMemberSavesItsPropertyUnderTheKeys) {
    check.setChecked(true);
    list.setCurrentRow(2);
    // DFTLI takes the number between the brackets of the object name, here 12.
    label.setObjectName("lblINDEX(12)");
    combo.setCurrentIndex(1);
    option.setChecked(true);

    // T is emptied first, so the dump is exactly the row of this one call: ID 7, K 3 from the key,
    // then the saved property.
    const auto saves = [&](auto member, const auto& control, const char* column, const QString& expected) {
        db.execute("DELETE FROM T");
        EXPECT_TRUE((table.*member)(column, control, {{"K", 3}}));
        EXPECT_EQ(dump(QString("SELECT ID, K, %1 FROM T").arg(column)), "7|3|" + expected);
    };
    using D = clsDATEN;
    for (const auto member : {&D::DFTC, &D::DFTCV})
        saves(member, check, "N", "1");
    saves(&D::DFTCC, check, "X", "check");
    for (const auto member : {&D::DFTI, &D::DFTIS})
        saves(member, list, "X", "c");
    saves(&D::DFTIL, list, "N", "2");
    for (const auto member : {&D::DFTL, &D::DFTLC})
        saves(member, label, "X", "label");
    saves(&D::DFTLI, label, "N", "12");
    for (const auto member : {&D::DFTM, &D::DFTMS, &D::DFTMT})
        saves(member, combo, "X", "b");
    saves(&D::DFTML, combo, "N", "1");
    for (const auto member : {&D::DFTO, &D::DFTOV})
        saves(member, option, "B", "True");
    saves(&D::DFTOC, option, "X", "option");
    for (const auto member : {&D::DFTT, &D::DFTTT})
        saves(member, edit, "X", "edit");

    // From here on come the states without a plain value. A half checked box is stored as 2, Qt's
    // number for that state.
    check.setCheckState(Qt::PartiallyChecked);
    saves(&D::DFTC, check, "N", "2");
    // Empty text is stored as null and not as an empty string.
    edit.clear();
    saves(&D::DFTT, edit, "X", "null");
    list.setCurrentRow(-1);
    saves(&D::DFTI, list, "X", "null");
    // Text typed into the combo box belongs to no entry: DFTM saves what is shown, DFTMS finds no
    // chosen entry and saves null, DFTML saves the index -1.
    combo.setEditable(true);
    combo.setCurrentIndex(-1);
    combo.setEditText("typed");
    saves(&D::DFTM, combo, "X", "typed");
    saves(&D::DFTMS, combo, "X", "null");
    saves(&D::DFTML, combo, "N", "-1");
}

TEST_F(ControlBindings, EachMemberLoadsItsPropertyAndAMissingRowEmptiesIt) {
    db.execute("INSERT INTO T VALUES (7, 3, 'b', 2, 1)");
    // Each call runs twice, first with K 3, which exists, then with K 4, which does not. A missing
    // row is no failure: the member returns true and the control gets its empty state. The
    // property may be a getter or a free function, as std::invoke takes both.
    const auto loads = [&](auto member, auto& control, const char* column, auto property, auto stored, auto missing) {
        EXPECT_TRUE((table.*member)(column, control, {{"K", 3}}));
        EXPECT_EQ(std::invoke(property, control), stored);
        EXPECT_TRUE((table.*member)(column, control, {{"K", 4}}));
        EXPECT_EQ(std::invoke(property, control), missing);
    };
    const QString b = "b", none;
    // DTFI and DTFIS append the value as a new entry instead of choosing one, so the last entry is
    // what they loaded.
    const auto lastEntry = [](const QListWidget& box) { return box.item(box.count() - 1)->text(); };
    using D = clsDATEN;
    for (const auto member : {&D::DTFC, &D::DTFCV})
        loads(member, check, "N", &QCheckBox::checkState, Qt::PartiallyChecked, Qt::Unchecked);
    loads(&D::DTFC, check, "B", &QCheckBox::checkState, Qt::Checked, Qt::Unchecked);
    loads(&D::DTFCC, check, "X", &QCheckBox::text, b, none);
    loads(&D::DTFIL, list, "N", &QListWidget::currentRow, 2, 0);
    for (const auto member : {&D::DTFI, &D::DTFIS})
        loads(member, list, "X", lastEntry, b, none);
    // Three entries from the start, and one for each of the two loads of two members: 3 + 2 * 2 =
    // 7.
    EXPECT_EQ(list.count(), 7);
    for (const auto member : {&D::DTFL, &D::DTFLC})
        loads(member, label, "X", &QLabel::text, b, none);
    loads(&D::DTFML, combo, "N", &QComboBox::currentIndex, 2, 0);
    // For a missing row DTFMT leaves the chosen entry as it is, while DTFM chooses none.
    loads(&D::DTFMT, combo, "X", &QComboBox::currentIndex, 1, 1);
    loads(&D::DTFM, combo, "X", &QComboBox::currentIndex, 1, -1);
    loads(&D::DTFMS, combo, "X", entriesOf, QString("a,b,c,b"), QString("a,b,c,b,"));
    // An editable box can show text that is none of its entries, so the number 2 appears as typed
    // text.
    combo.setEditable(true);
    for (const auto member : {&D::DTFM, &D::DTFMT})
        loads(member, combo, "N", &QComboBox::currentText, QString("2"), none);
    // Any number but zero turns the option on, here 2.
    for (const auto member : {&D::DTFO, &D::DTFOV})
        loads(member, option, "N", &QRadioButton::isChecked, true, false);
    loads(&D::DTFOC, option, "X", &QRadioButton::text, b, none);
    for (const auto member : {&D::DTFT, &D::DTFTT})
        loads(member, edit, "X", &QLineEdit::text, b, none);
}

TEST_F(ControlBindings, NumbersTravelInTheUsersLocale) {
    table.ETABELLE = "E2";
    edit.setText("0,3");
    ASSERT_TRUE(table.DFTT("B", edit));
    // Set after the save, so the comma was read in the first locale and the point is written in
    // the new one. The column holds the number and not its text.
    const ScopedLocale english("en_US");
    ASSERT_TRUE(table.DTFT("B", edit));
    EXPECT_EQ(edit.text(), "0.3");
}

TEST_F(ControlBindings, AnOptionOfAGroupGoesOffAndTheGroupStaysExclusive) {
    QButtonGroup group;
    QRadioButton other;
    group.addButton(&option);
    group.addButton(&other);
    option.setChecked(true);
    // T has no row, so the option has to go off. Qt ignores setChecked(false) on the checked
    // button of an exclusive group, so the group's exclusiveness must be lifted for the moment.
    table.DTFO("B", option);
    EXPECT_FALSE(option.isChecked());
    option.click();
    // Had the group stayed without exclusiveness, this click would leave the first option on.
    other.click();
    EXPECT_FALSE(option.isChecked());
}

TEST_F(ControlBindings, AValueThatTheControlCannotTakeIsTheCallersFailure) {
    // Entries are numbered 0 to 2 and check states end at 2, so N = 3 fits neither. The text x is
    // no entry and no truth value, and the label's name has no number.
    db.execute("INSERT INTO T VALUES (7, 0, 'x', 3, 0)");
    EXPECT_EQ(errorOf([&] { table.DTFML("N", combo); }), Error::InvalidProperty);
    EXPECT_EQ(errorOf([&] { table.DTFIL("N", list); }), Error::InvalidProperty);
    EXPECT_EQ(errorOf([&] { table.DTFC("N", check); }), Error::InvalidProperty);
    EXPECT_EQ(errorOf([&] { table.DTFM("X", combo); }), Error::InvalidProperty);
    EXPECT_EQ(errorOf([&] { table.DTFO("X", option); }), Error::TypeMismatch);
    EXPECT_EQ(errorOf([&] { table.DFTLI("N", label); }), Error::InvalidProperty);
    combo.clear();
    // A combo box without entries takes the stored 3 without complaint.
    EXPECT_TRUE(table.DTFML("N", combo));
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(ControlBindings, AFailedAccessShowsItsBoxAndLeavesTheControl) {
    // The text "edit" is no number, so the column N refuses it. Table Q does not exist, so the two
    // loads after it fail before they touch their controls.
    EXPECT_FALSE(table.DFTT("N", edit));
    table.ETABELLE = "Q";
    EXPECT_FALSE(table.DTFT("X", edit));
    EXPECT_FALSE(table.DTFMM("X", combo));
    EXPECT_EQ(edit.text(), "edit");
    EXPECT_THAT(user.messages(),
                ElementsAre("Datenfehler: Wert edit kann nicht in die Spalte N der Tabelle T gespeichert werden!",
                            "Datenfehler: Wert  kann nicht aus der Spalte X der Tabelle Q eingelesen werden!",
                            "Datenfehler: Werte der Spalte X der Tabelle Q eingelesen werden!"));
}

TEST_F(ControlBindings, AListGainsEveryValueThatIsNotNullInIndexOrder) {
    db.execute("INSERT INTO T (ID, K, X) VALUES (7, 2, 'z'), (7, 1, NULL), (7, 0, 'y'), (8, 0, 'other')");
    // A key without a value filters nothing and only gives the order: K 0 brings y, K 1 is null
    // and left out, K 2 brings z. They follow the entries already there, and record 8 is not asked
    // for.
    EXPECT_TRUE(table.DTFMM("X", combo, {"K"}));
    EXPECT_EQ(entriesOf(combo), "a,b,c,y,z");
}

} // namespace
} // namespace velmora
