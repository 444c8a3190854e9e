/*
 * Drives the record input form through the main window: menu commands open it, clicks and key
 * strokes fill it, and the tests then compare database rows, message boxes and the state of the
 * window. The fixture stores two records before the program starts, so a test begins with known
 * keys and a known mark. Answers to message boxes are queued in `user.answers` before the action
 * that raises them, and the boxes shown collect in `user.boxes` until a test empties it. Snapshots
 * of the project tables, taken before and after, show whether a refused or cancelled input left
 * the data alone.
 */
#include "grid/grid_control.h"
#include "shell/shell_run.h"
#include "support/neighbour_database.h"

#include <QApplication>
#include <QLineEdit>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A run on the records "WAND" (1) and "PFAHL" (2, marked).
class RecordInputInShell : public ShellRun {
protected:
    void SetUp() override {
        addToProject(exampleCantileverWall());
        addToProject(examplePile());
        begin();
    }
    // Apart from SetUp() so that a test can quit and start again, for instance after switching the
    // locale or once the program has ended.
    void begin() {
        ASSERT_TRUE(start());
        activate();
    }
    // Typed keys need an active window, and a menu command may have opened a dialog in between, so
    // create() and open() call this again after their command.
    void activate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Types into whatever has the focus, and so relies on the new form putting the cursor into the
    // name field.
    void create(const QString& name) {
        choose("mnuNEU");
        activate();
        QTest::keyClicks(QApplication::focusWidget(), name);
    }
    // The pick has to be registered before the command, since the list appears while choose() is
    // still running.
    void open(const QString& name) {
        pickInNextRecordList(name);
        choose("mnuOEFFNEN");
        activate();
    }
    // Precondition: the active form holds a line edit of that name. The result is dereferenced at
    // once, so check with expectInputOpen() first where the form may be absent.
    QLineEdit& field(const char* name) { return *window->workspace.ActiveForm()->findChild<QLineEdit*>(name); }
    // Selecting everything makes the first typed character replace the old text. An empty `text`
    // types nothing and leaves the old content selected, so a caller that wants an empty field
    // must press a delete key afterwards.
    void enter(const char* name, const QString& text) {
        QTest::mouseClick(&field(name), Qt::LeftButton);
        field(name).selectAll();
        QTest::keyClicks(&field(name), text);
    }
    // Goes to the native window and not to one widget, so that shortcuts such as Ctrl+S and the
    // current focus take part as they do for a real key.
    void press(Qt::Key key, Qt::KeyboardModifier modifier) { QTest::keyClick(window->windowHandle(), key, modifier); }
    QString recordsPanel() const { return window->stbMAIN.Panels(InfoPanel::Records).text(); }

    // An open form brings two status bar panels and locks the three menus; the start screen has no
    // panels and the menus enabled. EXPECT_NE states both cases at once: with `open` true a menu
    // must not be enabled, with `open` false it must be.
    void expectInputOpen(bool open) {
        EXPECT_EQ(window->workspace.ActiveForm()->objectName(), open ? "mdiEINGABE" : "mdiAUTOSTART");
        EXPECT_EQ(visiblePanels().size(), open ? 2 : 0);
        for (const char* menu : {"mnuDATEI", "mnuAUSWERTEN", "mnuEXTRAS"})
            EXPECT_NE(window->menuItem(menu).isEnabled(), open) << menu;
    }
    // A text snapshot of all project tables. Comparing two of them also catches changes to records
    // and tables that a test does not name.
    QStringList everything() {
        QStringList tables;
        for (const char* table : projectTables)
            tables << dump(QString("SELECT * FROM ") + table);
        return tables;
    }
    // AKT is the mark. Columns are joined by "|" and rows by ";", so a result such as "2|PFAHL"
    // also proves that no second record is marked.
    QString markedNames() { return dump("SELECT ID, KEN FROM E1 WHERE AKT"); }
};

TEST_F(RecordInputInShell, ANewRecordGetsTheNextKeyTheOnlyMarkAndNoLeftoverRows) {
    // E1 holds the keys 1 and 2, so the new record will get 3. These rows already carry that key
    // without belonging to a record in E1, and the save must not let the new record inherit them.
    for (const char* table : projectTables)
        if (table != QString("E1"))
            db().insert(table, {{"ID", 3}});
    // The apostrophe would end a string literal if the name were pasted into the SQL text.
    create("O'Neil");
    expectInputOpen(true);
    // The panel shows no record while the new one is unsaved, yet the mark in the database stays
    // with PFAHL: nothing is written before the save.
    EXPECT_EQ(recordsPanel(), "-");
    EXPECT_EQ(markedNames(), "2|PFAHL");

    press(Qt::Key_S, Qt::ControlModifier);
    expectInputOpen(false);
    EXPECT_THAT(user.boxes, IsEmpty());
    EXPECT_EQ(markedNames(), "3|O'Neil");
    EXPECT_EQ(recordsPanel(), "O'Neil");
    EXPECT_TRUE(window->BOGEAENDERT);
    // The rows inserted above under key 3 must be gone from these tables.
    for (const char* table : {"E4", "E5", "E6", "A2", "A3", "A4", "A5", "A6", "A7", "G0"})
        EXPECT_EQ(dump(QString("SELECT * FROM %1 WHERE ID=3").arg(table)), "") << table;
}

// "wand" finds the record "WAND", so the comparison of names ignores case. After No the form stays
// open and no table has changed.
TEST_F(RecordInputInShell, ANameInAnyCaseOverwritesItsRecordOnlyAfterYes) {
    const QStringList before = everything();
    create("wand");
    user.answers = {Answer::No, Answer::Yes};
    click(Panel::Ok);
    EXPECT_THAT(user.messages(), ElementsAre("OK: Soll der vorhandene Datensatz wand überschrieben werden?"));
    expectInputOpen(true);
    EXPECT_EQ(everything(), before);

    // This click takes the queued Yes. The record keeps its key 1, takes over the new spelling and
    // gets the mark that PFAHL had.
    click(Panel::Ok);
    expectInputOpen(false);
    EXPECT_EQ(dump("SELECT ID, KEN FROM E1"), "1|wand;2|PFAHL");
    EXPECT_EQ(markedNames(), "1|wand");
}

TEST_F(RecordInputInShell, OverwritingARecordThatWasOnlyPartlyReadSaysWhatIsAtStake) {
    // SQLite turns 9e999 into infinity. Opening the record must then report one problem and still
    // show the form.
    db().execute("UPDATE E6 SET WH=9e999 WHERE ID=2 AND K=1 AND I1=1");
    open("PFAHL");
    // Exchanging with an empty list both checks the boxes so far and resets them, so the later
    // check sees just the questions to overwrite.
    EXPECT_THAT(std::exchange(user.boxes, {}), SizeIs(1));

    // Two refusals keep the form open for both attempts. The warning about lost data belongs to
    // PFAHL, which was read in part; once the name is WAND, another record would be overwritten
    // and the plain question returns.
    user.answers = {Answer::No, Answer::No};
    click(Panel::Ok);
    enter("txtKEN", "WAND");
    click(Panel::Ok);
    EXPECT_THAT(user.messages(),
                ElementsAre("OK: Soll der vorhandene Datensatz PFAHL überschrieben werden?\n"
                            "Er wurde nur zum Teil eingelesen. Was in der Eingabe fehlt, geht dabei verloren.",
                            "OK: Soll der vorhandene Datensatz WAND überschrieben werden?"));
}

TEST_F(RecordInputInShell, AFlawedDatabaseOfAnotherProgramStopsNoRecordFromBeingOpenedOrEntered) {
    int round = 0;
    for (const char* program : {"TAV", "MIRLAN"})
        for (const Flaw flaw : allFlaws) {
            SCOPED_TRACE(testing::Message() << program << " flaw " << static_cast<int>(flaw));
            const FlawedDatabase flawed(window->run.projectDatabase(program), flaw);
            // The counter gives a new width in each round, 0,1 and then 0,2, so a save that did
            // nothing cannot pass on the value of the round before.
            const QString width = QString("0,%1").arg(++round);
            open("PFAHL");
            expectInputOpen(true);
            // Without the form, enter() would dereference a null field, so a failed round ends the
            // test here.
            ASSERT_FALSE(HasFailure());
            EXPECT_THAT(std::exchange(user.boxes, {}), SizeIs(1));
            enter("txtB", width);
            press(Qt::Key_S, Qt::ControlModifier);
            expectInputOpen(false);
            EXPECT_THAT(std::exchange(user.boxes, {}), SizeIs(1)) << "the question to overwrite";
            // The form takes a decimal comma, the database gives a point: "0,1" is stored as 0.1.
            EXPECT_EQ(dump("SELECT B FROM E2 WHERE ID=2"), QString(width).replace(',', '.'));

            create(QString("N%1").arg(round));
            EXPECT_THAT(std::exchange(user.boxes, {}), SizeIs(1));
            press(Qt::Key_S, Qt::ControlModifier);
            expectInputOpen(false);
            // Two records exist at the start and each round adds one, so round 1 creates 3|N1 and
            // round 2 creates 4|N2.
            EXPECT_EQ(markedNames(), QString("%1|N%2").arg(round + 2).arg(round));
            EXPECT_THAT(user.boxes, IsEmpty());
        }
}

TEST_F(RecordInputInShell, SavingOutdatesTheResultsAndKeepsTheDrawingSwitches) {
    // Both records start with results that count as current (BONEU false) and a drawing switch
    // that is set, so the save has something to outdate and something to preserve.
    for (const RecordId id : {1, 2}) {
        db().remove("A1", {{"ID", id}});
        db().insert("A1", {{"ID", id}, {"BONEU", false}, {"GITX", 1}});
    }
    open("WAND");
    expectInputOpen(true);
    EXPECT_EQ(recordsPanel(), "WAND");
    EXPECT_EQ(field("txtB").text(), "0,6");
    // Opening a record alone does not count as a change to the project.
    EXPECT_FALSE(window->BOGEAENDERT);

    enter("txtB", "0,7");
    click(Panel::Ok);
    EXPECT_EQ(dump("SELECT B FROM E2 WHERE ID=1"), "0.7");
    // "1|1" is record 1 with GITX still set. Record 2 is missing from the result, so its results
    // were not outdated along with it.
    EXPECT_EQ(dump("SELECT ID, GITX FROM A1 WHERE BONEU"), "1|1");
}

TEST_F(RecordInputInShell, AFailureAnywhereInTheSaveChangesNothing) {
    // A leftover row under the key the new record will get. The save clears such rows, so a failed
    // one has to bring it back, and the snapshot below contains it.
    db().insert("A2", {{"ID", 3}});
    const QStringList before = everything();
    create("NEU");
    // The triggers hit the save at three different writes: a row for the new record, the change to
    // the E1 row of record 2, and the row in A1. ABORT undoes just the failing statement, so the
    // writes before it vanish only if the whole save is one transaction.
    for (const char* write : {"INSERT ON E7", "UPDATE ON E1 WHEN old.ID=2", "INSERT ON A1"}) {
        SCOPED_TRACE(write);
        db().execute(QString("CREATE TRIGGER fault BEFORE %1 BEGIN SELECT raise(ABORT, 'no'); END").arg(write));
        click(Panel::Ok);
        // The trigger has the same name in each round and must be gone before the next is created.
        // The form stays open with its input, so the next click on OK repeats the same save.
        db().execute("DROP TRIGGER fault");
        EXPECT_THAT(std::exchange(user.boxes, {}), SizeIs(1));
        expectInputOpen(true);
        EXPECT_EQ(everything(), before);
        EXPECT_FALSE(window->BOGEAENDERT);
    }
}

TEST_F(RecordInputInShell, ARefusedFieldStopsTheSaveBeforeAnyQuestionButNeverCancel) {
    open("PFAHL");
    const QStringList before = everything();
    // The name belongs to an existing record, so a save would ask whether to overwrite it. The
    // field is checked first, and the only message is the one about the number.
    enter("txtB", "x");
    click(Panel::Ok);
    expectInputOpen(true);
    click(Panel::Cancel);
    expectInputOpen(false);

    // Types no name at all, which the save refuses with a message of its own.
    create("");
    press(Qt::Key_S, Qt::ControlModifier);
    click(Panel::Cancel);
    expectInputOpen(false);
    // Two messages for two refused saves: neither Cancel checked the fields or asked anything.
    EXPECT_THAT(user.messages(), ElementsAre("Pfahlbreite: Eingegeber Wert ist kein gültiges Zahlenformat!",
                                             "Datenfehler: Datensatzkennzeichnung fehlt!"));
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(recordsPanel(), "PFAHL");
}

TEST_F(RecordInputInShell, AnEmptiedUnitWeightIsRefusedByTheFormAndAStoredOneByTheCalculation) {
    const QString refusal =
        "Wichte des Bodens: Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: 5, Maximum: 30";
    open("WAND");
    const QStringList before = everything();
    enter("txtGA", "");
    // enter() with an empty text has only selected the old value; this key removes it.
    QTest::keyClick(&field("txtGA"), Qt::Key_Delete);
    // Leaving the field triggers the check, which puts the focus back. The save below checks again
    // and so brings the same message a second time.
    press(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_THAT(user.messages(), ElementsAre(refusal));
    EXPECT_EQ(QApplication::focusWidget(), &field("txtGA"));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT(user.messages(), ElementsAre(refusal, refusal));
    expectInputOpen(true);
    click(Panel::Cancel);
    EXPECT_EQ(everything(), before);

    // As an older version stored it.
    db().update("E2", {{"GA", Value()}}, {{"ID", 1}});
    // Moves the mark to record 1, because the calculation works on marked records and PFAHL was
    // marked until now.
    db().execute("UPDATE E1 SET AKT=(ID=1)");
    choose("mnuNEUBERECHNEN");
    EXPECT_EQ(user.messages().back(), refusal);
    EXPECT_EQ(dump("SELECT count(*) FROM A4 WHERE ID=1"), "0");

    const ScopedLocale english("en_US");
    // The program is ended and started again so that it comes up under the English locale. The
    // field's name stays German in the message, and only the sentence after it is translated.
    window->mnuBEENDEN_Click();
    begin();
    db().update("E2", {{"GA", Value()}}, {{"ID", 1}});
    db().execute("UPDATE E1 SET AKT=(ID=1)");
    choose("mnuNEUBERECHNEN");
    EXPECT_EQ(user.messages().back(),
              "Wichte des Bodens: Numeric value out of preset limits:\nMinimum: 5, Maximum: 30");
    EXPECT_EQ(dump("SELECT count(*) FROM A4 WHERE ID=1"), "0");
}

TEST_F(RecordInputInShell, NoOtherCommandStartsWhileARecordIsLoadedOrSaved) {
    // Runs while a message box is open and tries the ways a user could start something else from
    // there. None may close the form, end the program or raise a further box.
    user.whileOpen = [&](const Box&) {
        click(Panel::Cancel);
        click(Panel::Ok);
        window->mnuBEENDEN_Click();
        window->close();
        expectInputOpen(true);
    };
    db().execute("UPDATE E2 SET EBERA=1");
    open("PFAHL");
    click(Panel::Ok);
    // One box comes from opening the record and one is the question to overwrite, so the hook
    // above has run in the middle of both loading and saving.
    EXPECT_THAT(user.boxes, SizeIs(2));
    EXPECT_FALSE(ended);
    expectInputOpen(false);
}

TEST_F(RecordInputInShell, OpenAsksAgainUntilOneRecordIsChosenOrTheUserGivesUp) {
    const ScopedLocale english("en_US");
    window->mnuBEENDEN_Click();
    begin();
    // With no mark the list has nothing to propose, so an empty pick really leaves it without a
    // choice.
    db().execute("UPDATE E1 SET AKT=false");
    pickInNextRecordList("");
    user.answers = {Answer::Cancel};
    choose("mnuOEFFNEN");
    expectInputOpen(false);

    // Two picks wait for one command: the empty one brings the message, the list appears again,
    // and the pick registered by open() then succeeds.
    pickInNextRecordList("");
    open("WAND");
    expectInputOpen(true);
    click(Panel::Ok);
    EXPECT_THAT(user.messages(), ElementsAre("&Open: There is no selected file!", "&Open: There is no selected file!",
                                             "OK: Do you want to overwrite the file WAND?"));
}

TEST_F(RecordInputInShell, CtrlSStoresTheCellThatIsStillBeingTyped) {
    create("NEU");
    press(Qt::Key_Tab, Qt::ControlModifier);
    press(Qt::Key_Tab, Qt::ControlModifier);
    QWidget& form = *window->workspace.ActiveForm();
    QTest::mouseClick(form.findChild<QWidget*>("cmdH(0)"), Qt::LeftButton);
    auto& anchors = dynamic_cast<GridControl&>(*form.findChild<QTableView*>("msgFLX(0)"));
    QTest::mouseClick(anchors.viewport(), Qt::LeftButton, {}, anchors.cellRect({1, 1}).center());
    // The first character goes to the grid and opens the cell's editor, which takes the focus; the
    // rest is typed there. Together they make "2,5".
    QTest::keyClicks(&anchors, "2");
    QTest::keyClicks(QApplication::focusWidget(), ",5");
    // The editor must still be open, otherwise the value would already be in the grid and the save
    // would have nothing to collect.
    ASSERT_TRUE(form.findChild<QLineEdit*>("txtFLX(0)")->isVisible());

    press(Qt::Key_S, Qt::ControlModifier);
    expectInputOpen(false);
    EXPECT_EQ(dump("SELECT ANKNR, ANKZ FROM E4 JOIN E1 USING (ID) WHERE KEN='NEU'"), "0|2.5");
}

// Up to three questions follow one another: save the input, overwrite the record, save the
// project. A Cancel, a No to overwriting or a refused field stops the program from ending. The new
// width reaches the project file only after three times Yes; with Cancel at the third question the
// form is closed but the project keeps its old value.
TEST_F(RecordInputInShell, TheWaysOutAskFirstWhetherToSaveTypedInputAndYesSavesItAsCtrlSDoes) {
    const QString width = "SELECT B FROM E2 WHERE ID=2";
    const QString stored = dump(projectDatabase(), width);
    const QString record = "&Beenden: Sollen die Änderungen am Datensatz PFAHL gespeichert werden?";
    const QString overwrite = "OK: Soll der vorhandene Datensatz PFAHL überschrieben werden?";
    const QString project = "&Beenden: Sollen die Änderungen in Projekt P1 gespeichert werden?";
    const struct {
        const char* way;
        const char* typed; ///< into the width of the record "PFAHL"; none for nothing typed
        std::vector<Answer> answers;
        std::vector<QString> asked;
        bool ends;
        const char* saved; ///< the width in the project afterwards; none for the one stored before
    } cases[]{
        {"close box", nullptr, {}, {}, true, nullptr},
        {"close box", "1,2", {}, {}, true, nullptr},
        {"close box", "0,7", {Answer::Cancel}, {record}, false, nullptr},
        {"close box", "0,7", {Answer::No}, {record}, true, nullptr},
        {"Alt+Q", "0,7", {Answer::No}, {record}, true, nullptr},
        {"close box",
         "x",
         {Answer::Yes},
         {record, "Pfahlbreite: Eingegeber Wert ist kein gültiges Zahlenformat!"},
         false,
         nullptr},
        {"close box", "0,7", {Answer::Yes, Answer::No}, {record, overwrite}, false, nullptr},
        {"close box", "0,7", {Answer::Yes, Answer::Yes, Answer::Cancel}, {record, overwrite, project}, false, nullptr},
        {"Alt+Q", "0,7", {Answer::Yes, Answer::Yes, Answer::Yes}, {record, overwrite, project}, true, "0.7"},
    };
    for (const auto& [way, typed, answers, asked, ends, saved] : cases) {
        SCOPED_TRACE(testing::Message() << way << ' ' << (typed ? typed : "nothing") << ", " << answers.size());
        // The case before may have ended the program, and the next one needs a running window.
        if (ended)
            begin();
        open("PFAHL");
        if (typed)
            enter("txtB", typed);
        user.boxes.clear();
        user.answers = {answers.begin(), answers.end()};
        if (way == std::string("Alt+Q"))
            press(Qt::Key_Q, Qt::AltModifier);
        else
            window->close();
        EXPECT_EQ(user.messages(), asked);
        EXPECT_EQ(ended, ends);
        EXPECT_EQ(dump(projectDatabase(), width), saved ? saved : stored);
        if (ended)
            continue;
        // The form is there with what was typed, and it may be saved or dropped.
        expectInputOpen(window->workspace.find("mdiEINGABE") != nullptr);
        if (window->workspace.find("mdiEINGABE")) {
            EXPECT_EQ(field("txtB").text(), typed);
            click(Panel::Cancel);
        }
        // Quits without saving the project, so that the next case starts from the stored width
        // again.
        user.answers = {Answer::No};
        window->mnuBEENDEN_Click();
        ASSERT_TRUE(ended);
    }
}

TEST_F(RecordInputInShell, TheQuestionForTheInputSpeaksEnglishToo) {
    const ScopedLocale english("en_US");
    window->mnuBEENDEN_Click();
    begin();
    create("NEW");
    enter("txtB", "0.7");
    user.answers = {Answer::Cancel, Answer::Cancel};
    window->close();
    // A name that is being typed anew.
    enter("txtKEN", "");
    // Deletes the name that enter() has left selected. Without a name to quote, the question
    // speaks of the input in general.
    QTest::keyClick(&field("txtKEN"), Qt::Key_Backspace);
    window->close();
    EXPECT_THAT(user.messages(), ElementsAre("&Quit: Do you want to save changes to file NEW?",
                                             "&Quit: Do you want to save the changes to the input?"));
}

} // namespace
} // namespace velmora
