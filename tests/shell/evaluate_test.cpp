/*
 * Runs the evaluation menu of the main window against a project database and checks what is
 * stored, what the user is told and what state the window is left in. Tests put records and states
 * in by SQL, choose a command by its object name, and then read the tables, the recorded boxes and
 * waits, and the visible panels. Since a command can end in results, in a refusal or in a
 * cancelled box, a shared check for the idle window follows several of these endings.
 */
#include "shell/shell_run.h"

#include "shell/mdiAUTOSTART.h"
#include "support/write_ahead_log.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Evaluate : public ShellRun {
protected:
    /// Opens the menu. The access keys of the items that it offers.
    QString offered() {
        QMenu* menu = window->menuItem("mnuAUSWERTEN").menu();
        // The tests change the database behind the window's back, so the enabled states are read
        // only after a popup, whose aboutToShow signal comes before the items appear.
        menu->popup({});
        menu->close();
        QString keys;
        // Character 1 is the access key only because the texts begin with their ampersand:
        // "&Neuberechnen" gives N. An enabled item therefore needs a text of at least two
        // characters.
        for (const QAction* item : menu->actions())
            if (item->isEnabled())
                keys += item->text()[1];
        return keys;
    }

    QProgressBar& bar() { return *window->findChild<QProgressBar*>("pgbBERECHNEN"); }

    void expectIdle() {
        EXPECT_TRUE(window->isEnabled());
        EXPECT_TRUE(bar().isHidden());
        // Qt keeps override cursors on a stack and returns null only when it is empty, so a wait
        // cursor set twice and restored once would show here.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
};

TEST_F(Evaluate, TheMenuFollowsTheMarksAndTheResultState) {
    start();
    // The rows build on one another. An UPDATE of A1 inserts nothing, so the third row counts on a
    // result row for record 2 that came into being once the record was marked. B is offered for
    // BONEU 0 and NULL but not for 1, and two marked records offer nothing.
    const std::pair<const char*, const char*> changes[]{
        {"INSERT INTO E1 VALUES (1,'A',NULL,0), (2,'B',NULL,0)", ""},
        {"UPDATE E1 SET AKT=1 WHERE ID=2", "EN"},
        {"UPDATE A1 SET BONEU=0", "EBN"},
        {"UPDATE A1 SET BONEU=1", "EN"},
        {"UPDATE A1 SET BONEU=NULL", "EBN"},
        {"UPDATE E1 SET AKT=1", ""},
    };
    for (const auto& [change, items] : changes) {
        db().execute(change);
        EXPECT_EQ(offered(), items) << change;
    }
    EXPECT_EQ(dump("SELECT ID FROM A1"), "2");
}

TEST_F(Evaluate, ACalculationStoresResultsAndEntersThePageDisplay) {
    addToProject(examplePile());
    start();
    // GITX is seeded with 1 so that the null expected below proves that old values are cleared,
    // not just overwritten where there is a new result.
    db().insert("A1", {{"ID", 1}, {"BONEU", false}, {"GITX", 1}});
    choose("mnuNEUBERECHNEN");

    EXPECT_THAT(user.boxes, IsEmpty());
    EXPECT_EQ(dump("SELECT BONEU+0, HH>0, GITX FROM A1"), "0|1|null");
    EXPECT_THAT(user.waits, ElementsAre(1500ms));
    EXPECT_EQ(bar().value(), 0);
    expectIdle();
    EXPECT_TRUE(window->BOGEAENDERT);
    EXPECT_FALSE(window->menuItem("mnuDATEI").isEnabled());
    EXPECT_TRUE(visiblePanels().contains("Schließen"));
    EXPECT_EQ(offered(), "EBN");
}

TEST_F(Evaluate, AResultReachesAProjectThatAnotherToolHasLeftWithAWriteAheadLog) {
    addToProject(examplePile());
    const std::pair<const char*, std::function<void()>> arrivals[]{
        {"in log mode", [&] { Connection(projectDatabase()).execute("PRAGMA journal_mode=WAL"); }},
        {"with a change in its log", [&] { changeInWriteAheadLog(projectDatabase(), "UPDATE E1 SET KOM='logged'"); }},
    };
    for (const auto& [arrival, leave] : arrivals) {
        SCOPED_TRACE(arrival);
        // Emptying A4 first makes the count at the end of the turn prove a new result; on the
        // second turn the rows of the first would otherwise satisfy it.
        Connection(projectDatabase()).execute("DELETE FROM A4");
        leave();
        ASSERT_TRUE(hasWriteAheadLogMode(projectDatabase()));
        start();
        choose("mnuNEUBERECHNEN");
        // The pages must be closed before saving, because the file menu is disabled while they are
        // shown.
        click(Panel::Close);
        choose("mnuSPEICHERN");
        choose("mnuBEENDEN");
        ASSERT_TRUE(ended);

        EXPECT_THAT(user.boxes, IsEmpty());
        EXPECT_FALSE(hasWriteAheadLogMode(projectDatabase()));
        for (const char* companion : {"-wal", "-shm"})
            EXPECT_FALSE(QFile::exists(projectDatabase() + companion)) << companion;
        EXPECT_EQ(dump(projectDatabase(), "SELECT count(*)>0 FROM A4"), "1");
    }
    // This comment text was left in the log by the second arrival, so it survives only if the log
    // is taken over before the mode is changed.
    EXPECT_EQ(dump(projectDatabase(), "SELECT KOM FROM E1"), "logged");
}

TEST_F(Evaluate, AFailedCalculationShowsNothingAndNothingElseStartsMeanwhile) {
    addToProject({"LEER", "", {}});
    start();
    db().insert("A1", {{"ID", 1}, {"BONEU", false}});
    // Tries both ways of ending the program while the failure box is open and the calculation has
    // not yet returned; neither may take effect.
    user.whileOpen = [&](const Box&) {
        EXPECT_FALSE(bar().isHidden());
        window->close();
        window->mnuBEENDEN_Click();
    };
    choose("mnuNEUBERECHNEN");

    EXPECT_FALSE(user.boxes.empty());
    EXPECT_FALSE(ended);
    EXPECT_THAT(user.waits, IsEmpty());
    expectIdle();
    EXPECT_FALSE(window->BOGEAENDERT);
    EXPECT_TRUE(window->menuItem("mnuDATEI").isEnabled());
    EXPECT_THAT(visiblePanels(), IsEmpty());
    // The seeded BONEU 0 would offer B, as the menu test shows. Its absence means that the failed
    // run did not leave that state standing.
    EXPECT_EQ(offered(), "EN");
}

TEST_F(Evaluate, ANumberThatAnotherToolStoredOutsideItsLimitsIsRefusedAndNothingIsCalculated) {
    const char* const range = "Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: ";
    const std::tuple<const char*, const char*, QString> cases[]{
        {"UPDATE E2 SET B=-1", "Pfahlbreite", range + QString("0,1, Maximum: 15")},
        {"UPDATE E2 SET B=0", "Pfahlbreite", range + QString("0,1, Maximum: 15")},
        {"UPDATE E2 SET L=0", "Pfahllänge", range + QString("0,1, Maximum: 15")},
        {"UPDATE E2 SET A=0", "Pfahlquerschnitt", range + QString("0,1, Maximum: 200")},
        {"UPDATE E2 SET GA=-20", "Wichte des Bodens", range + QString("5, Maximum: 30")},
        {"UPDATE E7 SET DEZMAX=1e-30, H0=1e-30, DELH=1e-30", "Maximale Streifenhöhe",
         range + QString("0,001, Maximum: 10")},
    };
    for (const auto& [change, title, text] : cases) {
        SCOPED_TRACE(change);
        addToProject(examplePile());
        Connection(projectDatabase()).execute(change);
        start();
        choose("mnuNEUBERECHNEN");

        ASSERT_EQ(user.boxes.size(), 1U) << testing::PrintToString(user.messages());
        EXPECT_EQ(user.boxes[0].title, title);
        EXPECT_EQ(user.boxes[0].text, text);
        // Two counts joined as text: "00" means no rows in A4 and no A1 row with a depth.
        EXPECT_EQ(dump("SELECT count(*) FROM A4") + dump("SELECT count(*) FROM A1 WHERE HH IS NOT NULL"), "00");
        EXPECT_THAT(visiblePanels(), IsEmpty());
        expectIdle();
        // Ending the program lets the next case start afresh, and the boxes are cleared because
        // each case expects exactly one.
        choose("mnuBEENDEN");
        ASSERT_TRUE(ended);
        user.boxes.clear();
    }

    // The project still holds the tiny DEZMAX of the last case, so the same refusal comes again,
    // now with English text and a decimal point.
    const ScopedLocale english("en_US");
    start();
    choose("mnuNEUBERECHNEN");
    EXPECT_THAT(user.messages(), ElementsAre("Maximale Streifenhöhe: Numeric value out of preset limits:\n"
                                             "Minimum: 0.001, Maximum: 10"));
}

TEST_F(Evaluate, CancelInAFailureBoxLeavesTheWindowUsable) {
    addToProject(examplePile());
    start();
    // The calculation deletes the old A1 row before it stores anything, so this trigger stops it
    // at that step and A4 stays empty.
    db().execute("CREATE TRIGGER refuse BEFORE DELETE ON A1 BEGIN SELECT RAISE(FAIL, 'no'); END");
    user.answers = {Answer::Cancel};
    choose("mnuNEUBERECHNEN");

    ASSERT_EQ(user.boxes.size(), 1);
    EXPECT_TRUE(user.messages()[0].startsWith("&Neuberechnen: QX-Error: "));
    EXPECT_EQ(dump("SELECT count(*) FROM A4"), "0");
    expectIdle();
}

TEST_F(Evaluate, AFailedCommandOverShownPagesOpensNoMenuThatWasClosed) {
    addToProject(examplePile());
    start();
    choose("mnuEINGABEGRAFIK");
    // Makes the recalculation fail while input pages are on screen. Clearing up after the failure
    // must not enable the menus that the page display had disabled.
    db().execute("DELETE FROM E5");
    choose("mnuNEUBERECHNEN");

    ASSERT_FALSE(user.boxes.empty());
    EXPECT_EQ(window->workspace.ActiveForm()->objectName(), "mdiESEITE1");
    EXPECT_FALSE(window->menuItem("mnuDATEI").isEnabled());
    EXPECT_FALSE(window->menuItem("mnuWERKZEUGE").isEnabled());
}

TEST_F(Evaluate, PagesThatACancelledCommandLeftHiddenAreNotShownLater) {
    addToProject(examplePile());
    start();
    const QString trap = trapDiagramSettings();
    user.answers = {Answer::Cancel};
    choose("mnuEINGABEGRAFIK");
    const QPointer<QWidget> leftOver = window->workspace.find("mdiESEITE1");
    ASSERT_TRUE(leftOver);
    ASSERT_TRUE(window->menuItem("mnuDATEI").isEnabled());

    db().execute("DROP TRIGGER " + trap);
    choose("mnuEINGABEGRAFIK");
    EXPECT_EQ(window->workspace.ActiveForm()->objectName(), "mdiESEITE1");
    // QPointer turns null when its widget is deleted, so this holds whether the old page was
    // deleted or merely kept hidden, even if the new one got the same address.
    EXPECT_NE(window->workspace.ActiveForm(), leftOver);
}

} // namespace
} // namespace velmora
