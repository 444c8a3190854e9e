/*
 * Drives the form through its choosers, buttons and grids to copy pressure rows out of the SQLite
 * databases of two other programs. A test writes such a database where the project expects it, has
 * the form load anew, picks a record and clicks the frame's button, then compares grid texts,
 * stored tables and message boxes. Boxes gather until a test takes them, so a check that none came
 * covers everything since the last take. Grids 1 to 4 hold earth pressures, 5 and 6 the water
 * pressures on the left and right.
 */
#include "input/form_run.h"
#include "support/neighbour_database.h"

#include <QElapsedTimer>
#include <QFile>

namespace velmora {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Rows and names are out of order on purpose.
constexpr const char* earthPressures = R"(
    CREATE TABLE E1 (ID INTEGER, KEN VARCHAR(8), AKT BOOLEAN);
    CREATE TABLE A2 (ID INTEGER, I1 SMALLINT, OUE SMALLINT, ZE FLOAT, EH FLOAT, EV FLOAT);
    INSERT INTO E1 VALUES (1, 'Ton', 1), (2, 'sand', 0), (3, 'Leer', 0);
    INSERT INTO A2 VALUES (2, 1, 0, 4, 12.5, 3), (2, 0, 1, 0, NULL, 1), (2, 0, 0, 0, 0, 0), (1, 0, 0, 9, 9, 9);)";

// Only three of these rows may arrive: I3 puts the two with K = 1 and OU = 0 in the order 2 m, 5
// m, and K = 2 gives 3 m for the right side. The values of 99 mark what must be left out: a row
// with OU = 1 and one of a record 5 that E1 does not list.
constexpr const char* waterPressures = R"(
    CREATE TABLE E1 (ID INTEGER, KEN VARCHAR(8));
    CREATE TABLE A2 (ID INTEGER, K SMALLINT, OU SMALLINT, I3 SMALLINT, Z FLOAT, WH FLOAT, WV FLOAT);
    INSERT INTO E1 VALUES (4, 'Flut');
    INSERT INTO A2 VALUES (4, 1, 0, 2, 5, 30, 1), (4, 1, 0, 1, 2, 0, 0), (4, 1, 1, 1, 2, 99, 99),
                          (4, 2, 0, 1, 3, 20, 2), (5, 2, 0, 2, 99, 99, 99);)";

struct TakingOver : testing::Test, FormRun {
    /// Gives the project a program's database and loads the form anew.
    void provide(const char* program, const QString& content) {
        // The file has to be in place before the form loads, since loading settles which frames
        // are shown.
        Connection::create(run.projectDatabase(program), content);
        reload();
        type("W1\t");
    }
    QString offered() const {
        // Hidden names drop out and the rest keep this order, so expected strings must follow it.
        // isHidden() reports what was hidden explicitly, whereas isVisible() would also depend on
        // the window being on screen.
        QStringList frames{"fraLS(0)", "fraLS(1)", "fraRS(0)", "fraRS(1)", "fraWD"};
        frames.removeIf([&](const QString& frame) { return control(frame).isHidden(); });
        return frames.join(' ');
    }
};

TEST_F(TakingOver, OnlyTheDatabasesThatOpenAreOffered) {
    EXPECT_EQ(offered(), "");
    provide("MIRLAN", waterPressures);
    EXPECT_EQ(offered(), "fraWD");
    EXPECT_THAT(takeMessages(), IsEmpty());

    // Plain text instead of an SQLite file, closed before the form loads so that the bytes have
    // left QFile's buffer. It costs one message and must not take away the frame of the other
    // database.
    QFile damaged(run.projectDatabase("TAV"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("no database");
    damaged.close();
    reload();
    EXPECT_EQ(offered(), "fraWD");
    EXPECT_THAT(takeMessages(), SizeIs(1));
}

TEST_F(TakingOver, AFlawedDatabaseOffersTheRecordsThatCanBeReadAndSaysOnceWhatCannot) {
    struct Program {
        const char* name;
        const char* frames;
        const char* chooser;
        const char* button;
        int grid;
        const char* sandRow; ///< the row of record "sand" in that grid
    };
    const Program programs[]{
        {"TAV", "fraLS(0) fraLS(1) fraRS(0) fraRS(1)", "cboKENRS(0)", "cmdRS(0)", 3, "0|0|2,00|22,00|2,00"},
        {"MIRLAN", "fraWD", "cboKENWD", "cmdWD", 5, "0|2,00|-22,00|2,00"}};
    for (const Program& program : programs)
        for (const Flaw flaw : allFlaws) {
            SCOPED_TRACE(testing::Message() << program.name << " flaw " << static_cast<int>(flaw));
            // Lives until the end of the round, so it outlasts the loading and the last click.
            const FlawedDatabase flawed(run.projectDatabase(program.name), flaw);
            QElapsedTimer opening;
            opening.start();
            reload();
            // A program may keep its database locked all day; the form waits only a moment for it.
            EXPECT_LT(opening.elapsed(), 10'000);
            type("W1\t");
            const std::vector<QString> messages = takeMessages();
            ASSERT_THAT(messages, SizeIs(1));
            EXPECT_TRUE(messages[0].startsWith(QString("Datenzugriff - Datenbank ") + program.name))
                << messages[0].toStdString();
            // Only nameless records leave something to offer. With the other flaws no frame is
            // shown, so there is nothing to pick.
            if (flaw != Flaw::NamelessRecords) {
                EXPECT_EQ(offered(), "");
                continue;
            }
            EXPECT_TRUE(messages[0].endsWith(" werden nicht angeboten: 4")) << messages[0].toStdString();
            EXPECT_EQ(offered(), program.frames);
            const auto& chooser = control<QComboBox>(program.chooser);
            ASSERT_EQ(chooser.count(), 2);
            // In a plain comparison capitals come before small letters, which would put Ton first;
            // the chooser sorts without regard to case.
            EXPECT_EQ(chooser.itemText(0) + ' ' + chooser.itemText(1), "sand Ton");
            pick(program.chooser, 0);
            click(program.button);
            EXPECT_EQ(cells(program.grid), program.sandRow);
            // The first take emptied the list, so this shows that the take-over does not repeat
            // the message.
            EXPECT_THAT(takeMessages(), IsEmpty());
        }
}

TEST_F(TakingOver, EarthPressureArrivesNegatedOnTheLeftOnly) {
    provide("TAV", earthPressures);
    for (const auto& [frame, index, pressure] :
         {std::tuple{"LS(0)", 1, "-12,50"}, {"LS(1)", 2, "-12,50"}, {"RS(0)", 3, "12,50"}, {"RS(1)", 4, "12,50"}}) {
        // Without a record picked the button does nothing: the grid stays empty and, by the check
        // after the loop, no box appears.
        click(QString("cmd") + frame);
        EXPECT_EQ(cells(index), "empty");
        // Entry 1 is sand, as the chooser sorts to Leer, sand, Ton. Its rows arrive by I1 and then
        // OUE, the reverse of their order in the table, and the missing EH stays a blank cell
        // instead of 0,00.
        pick(QString("cboKEN") + frame, 1);
        click(QString("cmd") + frame);
        clickCell(index, {1, 2});
        EXPECT_EQ(cells(index), QString("0|0|0,00|0,00|0,00;0|1|0,00||1,00;1|0|4,00|%1|3,00").arg(pressure));
    }
    EXPECT_THAT(takeMessages(), IsEmpty());
}

TEST_F(TakingOver, ARecordReplacesAllRowsAndOneWithoutRowsEmptiesTheGrid) {
    provide("TAV", earthPressures);
    // Pairs of chooser entry and row count: sand 3, Ton 1, Leer 0. The counts fall so that
    // leftovers show: rows added instead of replaced would give 3, 4 and 4.
    for (const auto& [entry, rows] : {std::pair{1, 3}, {2, 1}, {0, 0}}) {
        pick("cboKENRS(0)", entry);
        click("cmdRS(0)");
        ASSERT_TRUE(form->OK(1));
        EXPECT_THAT(db.query("SELECT * FROM E5 WHERE K=20"), SizeIs(rows));
    }
    EXPECT_EQ(cells(3), "empty");
}

TEST_F(TakingOver, WaterFillsBothSidesFromTheValuesAboveEachDepth) {
    provide("MIRLAN", waterPressures);
    pick("cboKENWD", 0);
    click("cmdWD");
    // The first column counts from 0 and does not repeat I3, which starts at 1. On the side K = 1
    // the 30 turns into -30,00, while the 20 of K = 2 keeps its sign.
    EXPECT_EQ(cells(5), "0|2,00|0,00|0,00;1|5,00|-30,00|1,00");
    EXPECT_EQ(cells(6), "0|3,00|20,00|2,00");
}

TEST_F(TakingOver, ATakeOverThatFailsOrIsRefusedLeavesEveryGridAsItWasAndOneBoxSaysWhy) {
    // With EH = -5 the left grid would get 5 and the right one -5, each the sign that it refuses.
    // For water only K = 2 is changed: the left rows are valid and the second grid refuses, yet
    // the first must stay untouched too.
    const struct Way {
        const char* program;
        const char* content;
        const char* chooser;
        const char* button;
        std::vector<int> grids; ///< the grids that it fills
        const char* vertical;   ///< the last column that it reads
        const char* refusing;   ///< makes a value that the grid refuses
        const char* title;      ///< of the box that refuses it
    } ways[]{
        {"TAV",
         earthPressures,
         "cboKENLS(0)",
         "cmdLS(0)",
         {1},
         "EV",
         "UPDATE A2 SET EH=-5",
         "MSFlexGrid / Spalte eₕ (Linke Seite, Aktiv)"},
        {"TAV",
         earthPressures,
         "cboKENRS(1)",
         "cmdRS(1)",
         {4},
         "EV",
         "UPDATE A2 SET EH=-5",
         "MSFlexGrid / Spalte eₕ (Rechte Seite, Passiv)"},
        {"MIRLAN",
         waterPressures,
         "cboKENWD",
         "cmdWD",
         {5, 6},
         "WV",
         "UPDATE A2 SET WH=-20 WHERE K=2",
         "MSFlexGrid / Spalte wₕ (Rechte Seite)"},
    };
    // Hides the Flaw that the test above uses. The values index `cause` further down, so both must
    // keep the same order.
    enum class Flaw { NoPressureTable, NoVerticalPressure, Locked, RefusedValue };
    for (const Way& way : ways)
        for (const Flaw flaw : {Flaw::NoPressureTable, Flaw::NoVerticalPressure, Flaw::Locked, Flaw::RefusedValue}) {
            SCOPED_TRACE(testing::Message() << way.button << " flaw " << static_cast<int>(flaw));
            const QString path = run.projectDatabase(way.program);
            // The rounds of one program share a path, so the altered database of the last round
            // has to go first.
            QFile::remove(path);
            Connection::create(path, way.content);
            Connection other(path);
            if (flaw == Flaw::NoPressureTable)
                other.execute("DROP TABLE A2");
            if (flaw == Flaw::NoVerticalPressure)
                other.execute(QString("ALTER TABLE A2 DROP COLUMN ") + way.vertical);
            if (flaw == Flaw::RefusedValue)
                other.execute(way.refusing);
            // E1 is intact in every round, so the records are offered and the flaw shows only when
            // the button reads A2. The check for no messages before the click relies on this.
            reload();
            type("W1\t");
            // Its program takes the database to itself once the form has offered its records.
            if (flaw == Flaw::Locked)
                keepToItself(other);

            // The grids show rows, but for the right water grid, which stands for a table without rows.
            for (const int index : way.grids) {
                // Each side accepts one sign only: minus in the left grids 1 and 5, none in grid
                // 4.
                const QString sign = index == 4 ? "" : "-";
                if (index != 6)
                    enterRows(index, {{"1", sign + "2", "3"}, {"4", sign + "5", "6"}, {"7", sign + "8", "9"}});
            }
            const int first = way.grids.front();
            // Selects more than one cell, so that shown() can tell whether a failed take-over
            // moved the cursor or dropped the selection.
            clickCell(first, {2, 2});
            press(Qt::Key_Down, Qt::ShiftModifier);
            ASSERT_TRUE(form->OK(1));
            const QString stored = dump("SELECT * FROM E5") + '/' + dump("SELECT * FROM E6");
            const auto shown = [&](int index) {
                const GridControl& table = grid(index);
                return QString("%1 enabled %2 at %3,%4 to %5,%6")
                    .arg(cells(index))
                    .arg(table.isEnabled())
                    .arg(table.current().row)
                    .arg(table.current().column)
                    .arg(table.selectionEnd().row)
                    .arg(table.selectionEnd().column);
            };
            std::vector<QString> before;
            for (const int index : way.grids)
                before.push_back(shown(index));
            ASSERT_THAT(takeMessages(), IsEmpty());

            // TAV has three entries, so 1 % 3 picks sand, which has rows; MIRLAN has one, so 1 % 1
            // picks entry 0.
            pick(way.chooser, 1 % control<QComboBox>(way.chooser).count());
            click(way.button);
            // Takes whole boxes because the title matters here, and leaves the list empty for the
            // check in the next round.
            const std::vector<Box> boxes = std::exchange(user.boxes, {});
            ASSERT_THAT(boxes, SizeIs(1));
            const QString cause[]{"no such table: A2", QString("no such column: ") + way.vertical,
                                  "von einem anderen Programm gesperrt.", "Zahlenwert außerhalb"};
            const auto said = static_cast<std::size_t>(flaw);
            if (flaw == Flaw::RefusedValue) {
                EXPECT_EQ(boxes[0].title, way.title);
                EXPECT_TRUE(boxes[0].text.startsWith(cause[said])) << boxes[0].text.toStdString();
            } else {
                EXPECT_EQ(boxes[0].title, "Datenfehler");
                EXPECT_TRUE(boxes[0].text.contains(cause[said])) << boxes[0].text.toStdString();
                // What SQLite says names the database that it says it of.
                if (flaw != Flaw::Locked) {
                    EXPECT_TRUE(boxes[0].text.endsWith(" (" + path + ')')) << boxes[0].text.toStdString();
                }
            }
            for (std::size_t number = 0; number < way.grids.size(); ++number)
                EXPECT_EQ(shown(way.grids[number]), before[number]) << "grid " << way.grids[number];
            // Storing once more writes out what the grids hold, so a row changed or lost by the
            // failed take-over would differ from the first copy.
            ASSERT_TRUE(form->OK(1));
            EXPECT_EQ(dump("SELECT * FROM E5") + '/' + dump("SELECT * FROM E6"), stored);
            // Ends the lock, if this round took one, before the next round removes the file.
            other.close();
        }
}

} // namespace
} // namespace velmora
