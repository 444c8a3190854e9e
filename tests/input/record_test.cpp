/*
 * Follows whole records through the form: typed or loaded, saved with OK, and read back from the
 * tables or by a fresh form. Dumps of the seven input tables taken before and after a step show
 * that a save stored what was meant, or that a refused one left no trace. Opening a record
 * replaces the form, so what it shows afterwards comes from the database and not from earlier
 * typing. The last tests hold the form's own answer on unsaved changes against what a save really
 * stores.
 */
#include "input/form_run.h"
#include "store/example_records.h"
#include "store/record_io.h"
#include "support/full_disk.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The input tables of all records.
std::vector<QString> storedInput(TestRun& run) {
    // Every query is sorted, because the order of rows is otherwise not guaranteed and two dumps
    // of the same data could differ.
    std::vector<QString> tables;
    for (const char* rows : {"E1 ORDER BY ID", "E2 ORDER BY ID", "E3 ORDER BY ID", "E4 ORDER BY ID, ANKNR",
                             "E5 ORDER BY ID, K, I1, OUE", "E6 ORDER BY ID, K, I1", "E7 ORDER BY ID"})
        tables.push_back(run.dump(QString("SELECT * FROM ") + rows));
    return tables;
}

RecordId add(TestRun& run, const ExampleRecord& record) {
    return addRecord(run.db, record.name, record.comment, record.input);
}

TEST(InputRecord, ATypedRecordIsStoredAndComesBackInBothLanguages) {
    const std::vector<std::pair<QString, QString>> fields{
        {"txtKOM", "Müller's Pfahl"},
        {"txtB", "1,2"},
        {"txtL", "1,3"},
        {"txtA", "1,13"},
        {"txtGA", "24,5"},
        {"txtZ1", "0,5"},
        {"txtZ2", "-0,25"},
        {"txtV", "450"},
        {"txtH", "-120,5"},
        {"txtM", "380"},
        {"txtH0", "5,5"},
        {"txtH2", "4,9"},
        {"txtDELH", "0,25"},
        {"txtDELH2", "0,4"},
        {"txtHD", "0,6"},
        {"txtDEZMAX", "0,2"},
        {"txtDE", "32,5"},
        {"txtETAG", "1,5"},
        {"txtZULEB", "0,33"},
        {"txtKAA1", "1,1"},
        {"txtKAA2", "1,4"},
        {"txtKAP1", "2,1"},
        {"txtKAP2", "2,2"},
    };
    // The position in the array is the number of the grid. Each string is one row, with its cells
    // separated by blanks.
    const std::array<QStringList, 7> typedRows{{
        {"1,5 55 20", "3 60,25 -15"},
        {"0 0 0", "0 -1,5 0,5", "6 -30 10"},
        {"1 -2 -3"},
        {"2 4 5"},
        {"3 6 7", "3 8 9"},
        {"1,5 0 0", "6 -45 1"},
        {"2,5 35 2"},
    }};
    for (const char* locale : {"de_DE", "en_US"}) {
        FormRun f(locale);
        // Takes its text by value, since replace() changes the string in place and the table of
        // fields serves both languages.
        const auto local = [&](QString text) { return text.replace(",", f.run.DEZIMALPUNKT); };
        f.type("P1");
        // The pile and the options come before the fields, because they decide which of them
        // accept input. A wall, for example, keeps txtL disabled.
        f.pick("cboBVERF", 1);
        f.click("optKREG(3)");
        f.click("optKRIT(2)");
        for (const auto& [field, text] : fields)
            f.enter(field, local(text));
        for (int index = 0; index < 7; ++index) {
            std::vector<QStringList> rows;
            for (const QString& row : typedRows.at(index))
                rows.push_back(local(row).split(' '));
            f.enterRows(index, rows);
        }

        // The caller chooses the number. A fresh form saved under 7 creates record 7.
        ASSERT_TRUE(f.form->OK(7));
        // Grids 1 to 4 go to E5 under K 10, 11, 20 and 21, and grids 5 and 6 to E6 under K 1 and
        // 2. In E5 a second row at the same depth shares I1 with the first and gets OUE 1: the
        // rows of grid 4, both at 3, become 21|0|0|3|6|7 and 21|0|1|3|8|9. In grid 1 the rows at
        // 0, 0 and 6 get I1 0, 0 and 1.
        EXPECT_THAT(storedInput(f),
                    ElementsAre("7|P1|Müller's Pfahl|True", "7|1|0|0|null|1.2|1.3|1.13|24.5", "7|450|-120.5|380",
                                "7|0|1.5|55|20;7|1|3|60.25|-15",
                                "7|10|0|0|0|0|0;7|10|0|1|0|-1.5|0.5;7|10|1|0|6|-30|10;7|11|0|0|1|-2|-3;"
                                "7|20|0|0|2|4|5;7|21|0|0|3|6|7;7|21|0|1|3|8|9",
                                "7|1|0|1.5|0|0;7|1|1|6|-45|1;7|2|0|2.5|35|2",
                                "7|3|2|32.5|1.5|0.33|5.5|0.6|0.25|4.9|0.4|1.1|1.4|2.1|2.2|0.2|0.5|-0.25"));

        f.open(7);
        for (const auto& [field, text] : fields)
            EXPECT_EQ(f.text(field), local(text));
        EXPECT_EQ(f.cells(0), local("0|1,50|55,00|20,00;1|3,00|60,25|-15,00"));
        // The two leading columns are I1 and OUE, here 0|0 and 0|1 for the two rows at the same
        // depth.
        EXPECT_EQ(f.cells(4), local("0|0|3,00|6,00|7,00;0|1|3,00|8,00|9,00"));
        EXPECT_EQ(f.cells(6), local("0|2,50|35,00|2,00"));
        EXPECT_EQ(f.control<QComboBox>("cboBVERF").currentText(), "Pfahl");
        // Once a record is loaded, wall or pile can no longer be changed.
        EXPECT_FALSE(f.control("cboBVERF").isEnabled());
        EXPECT_TRUE(f.control<QRadioButton>("optKREG(3)").isChecked());
        EXPECT_TRUE(f.control<QRadioButton>("optKRIT(2)").isChecked());
        EXPECT_THAT(f.takeMessages(), IsEmpty());
    }
}

TEST(InputRecord, TheExamplesPassEveryCheckAndSurviveASave) {
    for (const ExampleRecord& example : {examplePile(), exampleCantileverWall(), exampleAnchoredWall()}) {
        SCOPED_TRACE(example.name);
        FormRun f;
        const RecordId id = add(f, example);
        const std::vector<QString> before = storedInput(f);
        f.open(id);

        // Also the fields that the user cannot reach are left once.
        for (QLineEdit* field : f.form->findChildren<QLineEdit*>()) {
            // Sent straight to the field, as press() reaches nothing but the widget with the
            // focus.
            QKeyEvent leave(QEvent::KeyPress, Qt::Key_Tab, {});
            QCoreApplication::sendEvent(field, &leave);
        }
        for (int index = 0; index < 7; ++index) {
            GridControl& grid = f.grid(index);
            if (grid.isEmptyTable())
                continue;
            // Brings the grid's tab to the front and the focus into the grid, so that the typing
            // below arrives there.
            f.clickCell(index, {1, grid.fixedColumns()});
            for (int row = 1; row < grid.rows(); ++row)
                for (int column = grid.fixedColumns(); column < grid.columns(); ++column) {
                    // Retypes each value cell with the text it shows. Typing opens the cell
                    // editor, so the focus has to return to the grid before the next cell.
                    grid.setCurrent({row, column});
                    f.type(grid.text(row, column) + '\t');
                    grid.setFocus();
                }
        }
        EXPECT_TRUE(f.form->OK(id));
        EXPECT_THAT(f.takeMessages(), IsEmpty());
        EXPECT_EQ(storedInput(f), before);
    }
}

TEST_F(NamedForm, PresetsMeanTheirNumbersUnderAComma) {
    // Without a Tab at the end, the width is still in hand. The click on the settings tab is what
    // leaves the field, and the values for A and ZULEB follow from it.
    enter("txtB", "0,5");
    click(Tab::Settings);
    ASSERT_TRUE(form->OK(1));
    // The presets show a point, as in "1.0", even where the user types a comma. Read by the rules
    // of the comma, that point could turn 1.0 into 10. A field left empty, such as GA, is stored
    // as null.
    EXPECT_EQ(dump("SELECT L, A, GA, KAA1, KAP2, ZULEB FROM E2, E7"), "1|0.5|null|1|1|0.167");
    EXPECT_EQ(dump("SELECT ID FROM E4 UNION SELECT ID FROM E5 UNION SELECT ID FROM E6"), "");
}

TEST_F(NamedForm, RowCommandsAndTheClipboardChangeOnlyTheirOwnGridsRows) {
    add(*this, exampleAnchoredWall());
    // K 11 belongs to grid 2, which is emptied below. The rest of E5 has to stay as it was.
    const QString others = "SELECT * FROM E5 WHERE K<>11 ORDER BY K, I1, OUE";
    const QString before = dump(others);
    open(1);
    click("cmdW(0)");
    click("cmdW(6)");
    while (!grid(2).isEmptyTable())
        click("cmdW(2)");

    clickCell(5, {1, 1});
    click("cmdH(5)");
    // From the insert button back into the grid. Shift and the arrow then extend the selection to
    // two cells, so that the paste fills both and cmdK copies both.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Right, Qt::ShiftModifier);
    QGuiApplication::clipboard()->setText("1,5\t-2\r\n");
    press(Qt::Key_V, Qt::ControlModifier);
    click("cmdK(5)");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1,50\t-2,00");
    // One cell is selected here, so the paste puts in 1,50 and leaves the 35 beside it, although
    // two values were copied.
    clickCell(6, {1, 1});
    click("cmdE(6)");

    ASSERT_TRUE(form->OK(1));
    EXPECT_EQ(dump("SELECT * FROM E4"), "");
    EXPECT_EQ(dump("SELECT * FROM E5 WHERE K=11"), "");
    EXPECT_EQ(dump(others), before);
    // The inserted row received two values by the paste, so its third is null. The rows below it
    // moved up by one in I1.
    EXPECT_EQ(dump("SELECT K, I1, ZW, WH, WV FROM E6 ORDER BY K, I1"),
              "1|0|1.5|-2|null;1|1|5.5|0|0;1|2|8|-25|0;2|0|1.5|35|0");
    open(1);
    EXPECT_EQ(cells(2), "empty");
    EXPECT_EQ(cells(5), "0|1,50|-2,00|;1|5,50|0,00|0,00;2|8,00|-25,00|0,00");
}

TEST(InputRecord, FailedSaveKeepsTheStoredRecordAndTheInput) {
    // The writes fail at different tables, so some strike after other tables have already been
    // written. Those changes have to be undone as well.
    for (const char* write : {"UPDATE OF KOM ON E1", "UPDATE OF EV ON E5", "DELETE ON E4", "UPDATE OF Z2 ON E7"}) {
        for (const Answer answer : {Answer::Ok, Answer::Cancel}) {
            SCOPED_TRACE(write);
            FormRun f;
            add(f, exampleAnchoredWall());
            const std::vector<QString> before = storedInput(f);
            f.open(1);
            f.enter("txtKEN", "NEU");
            f.enter("txtB", "2");
            // Gives the save an anchor row to delete, which the case with the trigger on E4 needs.
            f.click("cmdW(0)");
            f.db.execute(QString("CREATE TRIGGER fault BEFORE %1 BEGIN SELECT raise(ABORT, 'no'); END").arg(write));
            f.user.answers = {answer};

            EXPECT_FALSE(f.form->OK(1));
            EXPECT_THAT(f.takeMessages(), SizeIs(1));
            EXPECT_EQ(storedInput(f), before);

            f.db.execute("DROP TRIGGER fault");
            // The same form saves without any new typing, which shows that the failure cost the
            // user no input.
            EXPECT_TRUE(f.form->OK(1));
            EXPECT_EQ(f.dump("SELECT KEN, B, (SELECT count(*) FROM E4) FROM E1, E2"), "NEU|2|0");
        }
    }
}

TEST(InputRecord, ASaveOnAFullDiskSaysWhyOnALineOfItsOwn) {
    FormRun f;
    add(f, exampleAnchoredWall());
    const std::vector<QString> before = storedInput(f);
    f.open(1);
    f.enter("txtKEN", "PFAHL");
    {
        // The block ends the full disk before the tables are read again.
        const FullDisk full(0);
        EXPECT_FALSE(f.form->OK(1));
    }
    EXPECT_THAT(f.takeMessages(),
                ElementsAre("Datenfehler: Wert PFAHL kann nicht in die Spalte KEN der Tabelle E1 gespeichert werden!\n"
                            "Auf dem Datenträger ist kein Platz mehr frei."));
    EXPECT_EQ(storedInput(f), before);
}

TEST_F(NamedForm, SaveFirstFinishesTheFieldOrCellInHand) {
    // Expects that a save is refused with exactly one box, that the focus ends in the field at
    // fault and that nothing is stored. The exchange empties the list of boxes, so the next call
    // counts its own alone.
    const auto expectRefusal = [&](const QString& title, const QString& field) {
        EXPECT_FALSE(form->OK(1));
        ASSERT_THAT(user.boxes, SizeIs(1));
        EXPECT_EQ(std::exchange(user.boxes, {}).front().title, title);
        EXPECT_EQ(focused(), field);
        EXPECT_EQ(dump("SELECT * FROM E1"), "");
    };
    // No Tab follows, so the field has not been checked when the save begins.
    enter("txtGA", "31");
    expectRefusal("Wichte des Bodens", "txtGA");
    enter("txtGA", "25");

    click("cmdH(0)");
    clickCell(0, {1, 3});
    type("71");
    expectRefusal("MSFlexGrid / Spalte δ", "txtFLX(0)");
    // Turns the refused 71 into 7, the value that the last query finds in DEANK.
    press(Qt::Key_Backspace);

    // Set directly, so that no key is involved and the save itself has to notice the blank name.
    form->txtKEN().setText(" ");
    expectRefusal("Datenfehler", "txtKEN");
    type("W");

    clickCell(0, {1, 1});
    // The cell editor is still open when OK is called, and its 2,5 has to be stored all the same.
    type("2,5");
    EXPECT_TRUE(form->OK(1));
    EXPECT_EQ(dump("SELECT ANKZ, ANKL, DEANK FROM E4"), "2.5|null|7");
}

TEST_F(NamedForm, NoShortcutStartsACommandDuringASaveOrLoad) {
    // Runs while a message box is open, that is in the middle of the save or load that raised it.
    // Neither a shortcut nor a second save may start there.
    user.whileOpen = [&](const Box&) {
        press(Qt::Key_S, Qt::ControlModifier);
        press(Qt::Key_Q, Qt::AltModifier);
        EXPECT_FALSE(form->OK(2));
    };
    // Without this table both the save and the load fail, so each opens a box and runs the
    // function above. The two boxes counted below show that it was reached both times.
    db.execute("DROP TABLE E6");
    EXPECT_FALSE(form->OK(1));
    form->OEFFNEN(1);
    EXPECT_THAT(user.boxes, SizeIs(2));
    EXPECT_THAT(commands.panels, IsEmpty());
    EXPECT_EQ(commands.quits, 0);
}

TEST_F(NamedForm, AnOptionGroupWithNoButtonOnKeepsItsStoredCode) {
    add(*this, exampleAnchoredWall());
    const QString before = dump("SELECT KREG, KRIT FROM E7");
    open(1);
    QButtonGroup& iteration = *control<QRadioButton>("optKRIT(0)").group();
    // An exclusive group does not let its checked button be switched off, so the rule is lifted
    // first. The group then reports -1, which must not reach the table.
    iteration.setExclusive(false);
    iteration.checkedButton()->setChecked(false);
    ASSERT_EQ(iteration.checkedId(), -1);
    ASSERT_TRUE(form->OK(1));
    EXPECT_EQ(dump("SELECT KREG, KRIT FROM E7"), before);
}

TEST_F(NamedForm, OddStoredValuesLoadAsFarAsTheyMakeSense) {
    add(*this, examplePile());
    // EBERP 1 is the option that the form declines, so loading gives the same message as choosing
    // it. A null for L stays an empty field and does not bring back the preset 1.0.
    db.execute("UPDATE E2 SET EBERP=1, L=NULL");
    // Codes that match no button end at button 0 of their group.
    db.execute("UPDATE E7 SET KREG=5, KRIT=3");
    // Turns the order round and leaves the numbers far from zero: I1 0 and 1 become 10 and 9. The
    // grid sorts by I1 but numbers its rows afresh from 0, so the row that was last now comes
    // first.
    db.execute("UPDATE E6 SET I1=10-I1 WHERE K=2");
    open(1);
    EXPECT_THAT(takeMessages(), ElementsAre("räumlicher Erdruck: Diese Option ist noch nicht implementiert."));
    EXPECT_EQ(text("txtL"), "");
    EXPECT_TRUE(control<QRadioButton>("optKREG(0)").isChecked() && control<QRadioButton>("optKRIT(0)").isChecked());
    EXPECT_EQ(cells(6), "0|5,00|35,00|0,00;1|1,50|0,00|0,00");

    db.execute("UPDATE E2 SET BVERF=2");
    open(1);
    ASSERT_THAT(user.boxes, SizeIs(1));
    EXPECT_EQ(user.boxes[0].title, "Datei/Öffnen");
    // The load stops after the name: txtKEN is filled and txtB is still empty.
    EXPECT_EQ(text("txtKEN") + text("txtB"), "PFAHL");
    EXPECT_TRUE(control("cboBVERF").isEnabled());
}

TEST(InputRecord, HoldsChangesOnlyWhereWhatItWouldStoreDiffersFromWhatItWasReadWith) {
    FormRun f;
    EXPECT_FALSE(f.form->holdsChanges());
    f.type("W1");
    EXPECT_TRUE(f.form->holdsChanges());

    const RecordId id = add(f, examplePile());
    f.open(id);
    EXPECT_FALSE(f.form->holdsChanges());
    // Looking through the tabs, and a value typed anew as it was, change nothing.
    for (const Tab tab : {Tab::Loads, Tab::Anchors, Tab::LeftEarth, Tab::Settings, Tab::Water})
        f.click(tab);
    // Another text for the same number, so the comparison has to go by value.
    f.enter("txtB", "1,20");
    EXPECT_FALSE(f.form->holdsChanges());

    // A cell counts while it is still being typed, and as soon as a row comes or goes.
    f.clickCell(5, {1, 1});
    f.type("9");
    EXPECT_TRUE(f.form->holdsChanges());
    // Opening again drops the 9 unsaved, so the removed row below is the only difference.
    f.open(id);
    f.click("cmdW(5)");
    EXPECT_TRUE(f.form->holdsChanges());
    ASSERT_TRUE(f.form->OK(id));
    // After a save the form compares with what it has just stored.
    EXPECT_FALSE(f.form->holdsChanges());
}

TEST(InputRecord, HoldsChangesExactlyWhereTheSaveWouldStoreAnotherValueInBothLanguages) {
    // V, γ and a horizontal earth pressure as stored before, in columns of single precision.
    ExampleRecord pile = examplePile();
    // All three are exact starting points in single precision: whatever the column returns later
    // can be compared without tolerance.
    pile.input.loads.V = 500;
    pile.input.body.GA = 25;
    pile.input.earth.leftActive[0].above.horizontal = -12345.67f;
    const struct Place {
        const char* field; ///< none for the first cell of eₕ on the left, active side
        const char* stored;
    } V{"txtV", "SELECT V FROM E3"}, GA{"txtGA", "SELECT GA FROM E2"},
        EH{nullptr, "SELECT EH FROM E5 WHERE K=10 AND I1=0 AND OUE=0"};
    const struct {
        Place place;
        const char* typed; ///< with a decimal comma, which is a point in English
        /// What the column holds after the save: the single nearest to the typed number. Singles near 500 lie 2⁻¹⁵
        /// (0,0000305) apart, so that 500,00001 is stored as 500. None where the save refuses the text.
        std::optional<float> saved;
    } cases[]{
        {V, "500,0001", 500.0001f},
        {V, "500,00003", 500.00003f},
        {V, "500,00001", 500},
        {V, "500,0", 500},
        {V, "500 ", 500},
        {V, "0500", 500},
        {GA, "25,00001", 25.00001f},
        {EH, "-12345,68", -12345.68f},
        {EH, "-12345,670", -12345.67f},
        {EH, "-12345,674", -12345.67f},
        {V, "500,00001 ", 500},
        {V, "500x", std::nullopt},
    };
    for (const char* locale : {"de_DE", "en_US"}) {
        for (const auto& [place, typed, saved] : cases) {
            // A form and database of its own for each case, so that no saved value becomes the
            // start of the next one.
            FormRun f(locale);
            const QString text = QString(typed).replace(",", f.run.DEZIMALPUNKT);
            SCOPED_TRACE(testing::Message()
                         << locale << ' ' << (place.field ? place.field : "eh") << ' ' << text.toStdString());
            const RecordId id = add(f, pile);
            const auto stored = [&] { return f.db.query(place.stored).at(0).at(0).toDouble(); };
            const double before = stored();
            f.open(id);
            ASSERT_FALSE(f.form->holdsChanges());
            if (place.field) {
                f.enter(place.field, text);
            } else {
                // Column 3 is eₕ, after the two numbering columns and the depth. Cells are taken
                // to two decimals: singles near 12345 lie about 0,001 apart, so -12345,674 in full
                // would differ from -12345,67, yet it counts as unchanged.
                f.clickCell(1, {GridControl::fixedRows, 3});
                f.type(text);
            }
            // An empty optional differs from any number, so text that the save refuses counts as a
            // change. For 500,00003 the nearest single lies one step above 500, which is a change
            // too, while 500,00001 falls back to 500 and is none.
            EXPECT_EQ(f.form->holdsChanges(), saved != before);

            ASSERT_EQ(f.form->OK(id), saved.has_value());
            // After a refusal the column still has to hold the old value.
            EXPECT_EQ(stored(), saved.value_or(before));
            // A refused save leaves the typed text waiting as a change, and a successful one
            // leaves none.
            EXPECT_EQ(f.form->holdsChanges(), !saved);
        }
    }
}

} // namespace
} // namespace velmora
