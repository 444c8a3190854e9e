// The record list, File/Select, File/Delete and File/Export-Import.

#include "shell/shell_run.h"

#include <QApplication>
#include <QFocusEvent>
#include <QListWidget>
#include <QPushButton>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sorted by name so that the expected text does not depend on the order in which the rows are
// stored.
constexpr const char* marked = "SELECT KEN FROM E1 WHERE AKT ORDER BY KEN";

class RecordCommands : public ShellRun {
protected:
    // The rows go in before the program starts, with the columns key, name, comment and mark. Two
    // records are marked and the names are out of order, so that sorting and the handling of
    // several marks can be seen.
    RecordCommands() {
        Connection(projectDatabase())
            .execute("INSERT INTO E1 VALUES (1,'W3','<b>Nord</b>',1), (2,'w2',NULL,0), (3,'W1','Süd',1)");
    }

    static QListWidget& listIn(QDialog& dialog) { return *dialog.findChild<QListWidget*>("lstKEN"); }
    // Text and tool tip in one string: "W1,...|W1, W3" means that the panel shortens the list and
    // the tool tip gives it in full.
    QString recordsPanel() const {
        return window->stbMAIN.Panels(6).text() + '|' + window->stbMAIN.Panels(6).toolTip();
    }
};

TEST_F(RecordCommands, TheListIsSortedProposesTheLastMarkedRecordAndShowsComments) {
    start();
    // A marked row with key 0, which the list must not offer: it counts three entries below.
    db().insert("E1", {{"ID", 0}, {"KEN", "HIDDEN"}, {"AKT", true}});
    inNextDialog([](QDialog& dialog) {
        QListWidget& list = listIn(dialog);
        EXPECT_EQ(dialog.windowTitle(), "Datei/Auswahl");
        ASSERT_EQ(list.count(), 3);
        EXPECT_EQ(list.item(0)->text() + list.item(1)->text() + list.item(2)->text(), "W1w2W3");
        // W1 and W3 are both marked, and the list proposes the one that comes last in its order.
        EXPECT_THAT(list.selectedItems(), ElementsAre(list.item(2)));
        EXPECT_EQ(list.toolTip(), "");

        QTest::keyClick(&list, Qt::Key_Home);
        EXPECT_EQ(list.toolTip(), "Süd");
        QTest::keyClick(&list, Qt::Key_Down);
        EXPECT_EQ(list.toolTip(), "");
        QTest::keyClick(&list, Qt::Key_Down);
        // The comment contains markup, which a tool tip would otherwise interpret; escaped, it
        // appears as it was typed.
        EXPECT_TRUE(list.toolTip().contains("&lt;b&gt;Nord"));
        QTest::keyClick(&list, Qt::Key_Return);
    });
    choose("mnuAUSWAHL");
    // Choosing W3 takes the mark from W1 but leaves the row that was not in the list untouched.
    EXPECT_EQ(dump(marked), "HIDDEN;W3");
}

TEST_F(RecordCommands, EachRoleShowsItsWholeTitleAboveControlsInTheMiddle) {
    // Beside a centred title a window manager draws the window icon at one side and up to three buttons at the
    // other, each with its gap about a line and a quarter wide: the title needs that room at both of its sides.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    struct Role {
        const char* locale;
        const char* item;
        const char* title;
    };
    for (const auto& [locale, item, title] : {Role{"de_DE", "mnuOEFFNEN", "Datei/Öffnen"},
                                              {"de_DE", "mnuAUSWAHL", "Datei/Auswahl"},
                                              {"de_DE", "mnuLOESCHEN", "Datei/Löschen"},
                                              {"en_US", "mnuOEFFNEN", "File/Open"},
                                              {"en_US", "mnuAUSWAHL", "File/Select"},
                                              {"en_US", "mnuLOESCHEN", "File/Delete"}}) {
        const ScopedLocale language(locale);
        start();
        inNextDialog([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), title);
            // Three buttons of a line and a quarter each, on both sides of the title. With a line
            // height of 16 pixels that makes 2 * 3 * 16 * 5 / 4 = 120 pixels on top of the width
            // of the title.
            EXPECT_GE(dialog.width(), metrics.horizontalAdvance(title) + 2 * 3 * metrics.height() * 5 / 4) << title;
            // One pixel of tolerance, because the centre of an even width falls between two pixels
            // and is rounded.
            for (const char* name : {"lstKEN", "cmdOK", "cmdABBRECHEN"})
                EXPECT_NEAR(dialog.findChild<QWidget*>(name)->geometry().center().x(), dialog.rect().center().x(), 1)
                    << title << ' ' << name;
            // Closes the dialog, so that choose() returns and the next language can start.
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        choose(item);
    }
}

TEST_F(RecordCommands, SelectMarksOneRecordOrNone) {
    start();
    // Two marks at the start; choosing one record below must leave just that one.
    EXPECT_EQ(recordsPanel(), "W1,...|W1, W3");

    pickInNextRecordList("w2");
    choose("mnuAUSWAHL");
    EXPECT_EQ(dump(marked), "w2");
    EXPECT_EQ(recordsPanel(), "w2|");
    EXPECT_TRUE(window->BOGEAENDERT);

    db().execute("UPDATE E1 SET AKT=0");
    // Leaving the list without a choice is a valid answer here, unlike for opening a record, so no
    // box appears and the panel shows "-".
    pickInNextRecordList({});
    choose("mnuAUSWAHL");
    EXPECT_EQ(dump(marked), "");
    EXPECT_EQ(recordsPanel(), "-|");
}

TEST_F(RecordCommands, WithoutAMarkTheKeysChooseFromTheTopOfTheList) {
    start();
    db().execute("UPDATE E1 SET AKT=0");
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Up, Qt::Key_PageUp}) {
        SCOPED_TRACE(testing::Message() << "key " << key);
        inNextDialog([key](QDialog& dialog) {
            QListWidget& list = listIn(dialog);
            // As the dialog opens on a desktop: the list takes the focus, and its first entry becomes current.
            QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(&list, &focus);
            // The first entry is current now but must not look chosen, or Return would pick a
            // record that nobody selected.
            EXPECT_THAT(list.selectedItems(), IsEmpty());
            // Up and PageUp have nowhere to go from the first entry, yet they must select it just
            // as Home does.
            QTest::keyClick(&list, key);
            EXPECT_THAT(list.selectedItems(), ElementsAre(list.item(0)));
            EXPECT_EQ(list.toolTip(), "Süd");
            QTest::keyClick(&list, Qt::Key_Return);
        });
        choose("mnuAUSWAHL");
        EXPECT_EQ(dump(marked), "W1");
        // The choice has marked W1, and the next round needs a list without a mark again.
        db().execute("UPDATE E1 SET AKT=0");
    }
}

TEST_F(RecordCommands, LeavingTheListAnyOtherWayChangesNothing) {
    // Under an English locale the Tag still reads "Abbrechen": it is an internal value and must
    // not be translated with the titles.
    const ScopedLocale english("en_US");
    start();
    // Escape, the button, and a handler that presses nothing. In the third case the Tag is "L" and
    // not "Abbrechen", and nothing may be deleted for that value either.
    const std::pair<std::function<void(QDialog&)>, const char*> waysOut[]{
        {[](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }, "Abbrechen"},
        {[](QDialog& dialog) { QTest::mouseClick(dialog.findChild<QPushButton*>("cmdABBRECHEN"), Qt::LeftButton); },
         "Abbrechen"},
        {[](QDialog& dialog) { EXPECT_EQ(dialog.windowTitle(), "File/Delete"); }, "L"},
    };
    for (const auto& [leave, tag] : waysOut) {
        inNextDialog(leave);
        choose("mnuLOESCHEN");
        EXPECT_EQ(window->Tag, tag);
    }
    EXPECT_EQ(dump(marked), "W1;W3");
    EXPECT_THAT(user.boxes, IsEmpty());
    EXPECT_FALSE(window->BOGEAENDERT);
}

TEST_F(RecordCommands, AChoiceThatCannotBeStoredDeletesNoOtherRecord) {
    start();
    // Refuses to set a mark but allows clearing one. RAISE(FAIL) keeps what was changed before it,
    // so marks already cleared come back only if the choice is undone as a whole.
    db().execute("CREATE TRIGGER refuse BEFORE UPDATE ON E1 WHEN new.AKT BEGIN SELECT RAISE(FAIL, 'no'); END");
    pickInNextRecordList("w2");
    choose("mnuLOESCHEN");
    ASSERT_EQ(user.boxes.size(), 1);
    EXPECT_TRUE(user.messages()[0].startsWith("Datei/Löschen: QX-Error: "));
    // Deleting works on the marked records. Had it gone on after the failed choice, it would have
    // met W1 and W3, which still have their marks, and not the chosen w2.
    EXPECT_EQ(dump(marked), "W1;W3");
}

TEST_F(RecordCommands, DeleteRemovesTheRecordFromAllTablesAndNoOther) {
    start();
    // Leaves out the first table, E1, which already has its rows from the constructor. The others
    // get one row for the record to delete and one for a record that must stay.
    for (const char* table : std::span(projectTables).subspan(1))
        for (const int id : {2, 3})
            db().insert(table, {{"ID", id}});

    pickInNextRecordList("w2");
    choose("mnuLOESCHEN");

    EXPECT_THAT(user.messages(), ElementsAre("&Löschen: Datensatz w2 wird gelöscht!"));
    // Record 1 has no rows in the other tables and is left out by ID>1, so the same result, "3",
    // holds for all tables.
    for (const char* table : projectTables)
        EXPECT_EQ(dump(QString("SELECT ID FROM %1 WHERE ID>1").arg(table)), "3") << table;
    EXPECT_EQ(recordsPanel(), "-|");
}

TEST_F(RecordCommands, DeleteAsksForEveryMarkedRowAndCancelKeepsIt) {
    start();
    // A marked row that the list does not show. It keeps its mark when W1 is chosen, so the
    // deletion meets two rows and asks twice.
    db().insert("E1", {{"ID", -1}, {"KEN", "HIDDEN"}, {"AKT", true}});
    user.answers = {Answer::Cancel, Answer::Ok};
    pickInNextRecordList("W1");
    choose("mnuLOESCHEN");
    // Cancel has kept W1 and Ok has removed the hidden row. W3 lost its mark through the choice
    // and was never up for deletion. The name w2 between W1 and W3 shows that the column sorts
    // without regard to case.
    EXPECT_EQ(dump("SELECT KEN FROM E1 ORDER BY KEN"), "W1;w2;W3");
    EXPECT_TRUE(window->BOGEAENDERT);
}

TEST_F(RecordCommands, ExportImportCountsOnlyItsOwnAnswer) {
    start();
    // A value left over from an earlier dialog. The command must not take it for the answer of its
    // own dialog, which closes here without one.
    window->Tag = "OK";
    inNextDialog([&](QDialog&) { EXPECT_FALSE(window->menuItem("mnuAUSWERTEN").isEnabled()); });
    choose("mnuEXPIMP");
    EXPECT_FALSE(window->BOGEAENDERT);

    // The same value set while the dialog is open does count, and the project is then regarded as
    // changed.
    inNextDialog([&](QDialog&) { window->Tag = "OK"; });
    choose("mnuEXPIMP");
    EXPECT_TRUE(window->BOGEAENDERT);
}

} // namespace
} // namespace velmora
