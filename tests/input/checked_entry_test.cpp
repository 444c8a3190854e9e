/*
 * Enters values that a column or field must refuse, in a German and an English run, and checks
 * that they are not stored. The usual path is to enter a value, look at the boxes, call OK and
 * read the tables back. Each combination gets a FormRun of its own, so no text, focus or box
 * carries over to the next.
 */
#include "input/form_run.h"

#include <QApplication>
#include <QClipboard>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// A box of a grid column, whose title is the column's header, that says this.
MATCHER_P(ColumnBox, text, "") {
    // Only the start of the title is compared, since the header behind it depends on the column.
    return arg.title.startsWith("MSFlexGrid / Spalte ") && arg.text == text;
}

constexpr const char* locales[]{"de_DE", "en_US"};

bool isGerman(const QString& locale) {
    return locale == "de_DE";
}

// With a decimal comma, a point before exactly three digits may separate thousands: 1.000 could be
// 1 or 1000, so it is refused. 0.250 passes because a thousands group does not follow a lone zero,
// and 1.0 and 1.0000 pass because their digits make no group of three.
TEST(CheckedEntry, APointBeforeThreeDigitsIsRefusedUnderACommaLocaleInFieldsAndCellsAlike) {
    // What is stored of a typed text, by the locale; none where it is refused as no number.
    const struct {
        const char* text;
        std::optional<double> german, english;
    } readings[]{
        {"1.000", std::nullopt, 1},
        {"12.500", std::nullopt, 12.5},
        {"-2.750", std::nullopt, -2.75},
        {"1,5", 1.5, std::nullopt},
        {"1.5", 1.5, 1.5},
        {"0.250", 0.25, 0.25},
        {"1.0", 1, 1},
        {"1.0000", 1, 1},
    };
    // The horizontal load, and e_v of the left active distribution, which both may be negative.
    const struct {
        const char* name;
        std::function<void(FormRun&, const QString&)> enter;
        const char* stored;
        // The field complains in the language of the run, the cell in German in both runs.
        Bilingual complaint;
    } places[]{
        {"field",
         [](FormRun& f, const QString& text) { f.enter("txtH", text + '\t'); },
         "SELECT H FROM E3",
         {"Eingegeber Wert ist kein gültiges Zahlenformat!", "Type of value is not numeric!"}},
        {"cell",
         [](FormRun& f, const QString& text) {
             f.enterRows(1, {{"1", "0", text}});
         },
         "SELECT EV FROM E5",
         {"Eingegeber Wert ist kein gültiges Zahlenformat!", "Eingegeber Wert ist kein gültiges Zahlenformat!"}},
    };
    for (const QString locale : locales) {
        for (const auto& [place, enter, stored, complaint] : places) {
            for (const auto& [text, german, english] : readings) {
                SCOPED_TRACE((locale + ' ' + place + ' ' + text).toStdString());
                FormRun f(locale);
                f.type("W1");
                enter(f, text);
                const std::optional<double> number = isGerman(locale) ? german : english;
                if (number) {
                    EXPECT_THAT(f.user.boxes, IsEmpty());
                    EXPECT_TRUE(f.form->OK(1));
                    // QString::number writes a point in either locale, so the expected text does
                    // not depend on the run.
                    EXPECT_EQ(f.dump(stored), QString::number(*number));
                } else {
                    const QString said = complaint.in(isGerman(locale) ? Language::German : Language::English);
                    EXPECT_THAT(f.user.boxes, ElementsAre(Field(&Box::text, said)));
                    // The refusal outlasts the box: while the text stands, OK fails too, and not
                    // even a row in E1 is written.
                    EXPECT_FALSE(f.form->OK(1));
                    EXPECT_EQ(f.dump("SELECT count(*) FROM E1"), "0");
                }
            }
        }
    }
}

/// Drags the fill handle of one cell of a grid to another cell.
void dragFillHandle(FormRun& f, int index, Cell from, Cell to) {
    const GridControl& grid = f.grid(index);
    const QRect start = grid.cellRect(from);
    const auto inForm = [&](QPoint point) { return grid.mapTo(f.form.get(), point); };
    QWindow* window = f.form->windowHandle();
    // Grabs the cell a tenth of its width from the right edge, halfway down: for a cell 100 wide
    // whose right edge is 199 that is 199 - 10 = 189. Events go to the form's window, so points in
    // the grid are mapped to the form first.
    QTest::mousePress(window, Qt::LeftButton, {}, inForm({start.right() - start.width() / 10, start.center().y()}));
    QTest::mouseMove(window, inForm(grid.cellRect(to).center()));
    QTest::mouseRelease(window, Qt::LeftButton, {}, inForm(grid.cellRect(to).center()));
}

TEST(CheckedEntry, EveryWayIntoAGridRefusesAValueBeyondItsColumnAndStoresNothingOfIt) {
    // Another program gives earth pressure as positive; on the left side it arrives negated, here beyond -10^6.
    constexpr const char* earthPressures = R"(
        CREATE TABLE E1 (ID INTEGER, KEN VARCHAR(8), AKT BOOLEAN);
        CREATE TABLE A2 (ID INTEGER, I1 SMALLINT, OUE SMALLINT, ZE FLOAT, EH FLOAT, EV FLOAT);
        INSERT INTO E1 VALUES (1, 'Fels', 1);
        INSERT INTO A2 VALUES (1, 0, 0, 1, 2000000, 1);)";
    // Each aims at e_h of the left active distribution's first row, which lies from -10^6 to 0.
    const struct {
        const char* way;
        std::function<void(FormRun&)> aim;
        const char* stored; ///< the first row of the distribution after OK
    } ways[]{
        {"typing",
         [](FormRun& f) {
             // The refused 55 is still being edited when OK is called, so nothing at all is
             // stored. In the other ways the old row stands and is saved.
             f.clickCell(1, {1, 3});
             f.type("55\n");
         },
         ""},
        {"paste",
         [](FormRun& f) {
             // The 3 would be fine for the cell on the left, but a paste is taken whole or not at
             // all: that cell keeps its 5.
             QApplication::clipboard()->setText("3\t55");
             f.clickCell(1, {1, 2});
             f.press(Qt::Key_Right, Qt::ShiftModifier);
             f.press(Qt::Key_V, Qt::ControlModifier);
         },
         "5|-4|2"},
        {"fill",
         [](FormRun& f) {
             // Carries the 5 of column 2 over to column 3, whose maximum is 0.
             dragFillHandle(f, 1, {1, 2}, {1, 3});
         },
         "5|-4|2"},
        {"take-over",
         [](FormRun& f) {
             // The 2000000 of the other database arrives as -2000000, below the minimum of
             // -1000000.
             f.pick("cboKENLS(0)", 0);
             f.click("cmdLS(0)");
         },
         "5|-4|2"},
    };
    for (const QString locale : locales) {
        for (const auto& [way, aim, stored] : ways) {
            SCOPED_TRACE((locale + ' ' + way).toStdString());
            FormRun f(locale);
            Connection::create(f.run.projectDatabase("TAV"), earthPressures);
            f.reload();
            f.type("W1");
            f.enterRows(1, {{"5", "-4", "2"}});
            const QString before = f.cells(1);
            ASSERT_EQ(before, isGerman(locale) ? "0|0|5,00|-4,00|2,00" : "0|0|5.00|-4.00|2.00");

            QString whileSaid;
            // Captures the grid while the box is open, as the refused value must not show even for
            // a moment. If no box came, whileSaid would stay empty and differ from before.
            f.user.whileOpen = [&](const Box&) { whileSaid = f.cells(1); };
            aim(f);
            EXPECT_EQ(whileSaid, before);
            EXPECT_THAT(f.user.boxes, ElementsAre(ColumnBox("Zahlenwert außerhalb der vorgegeben Schranken:\n"
                                                            "Minimum: -1000000, Maximum: 0")));
            EXPECT_EQ(f.cells(1), before);
            // The result goes unchecked because it depends on the way; the stored row below shows
            // what OK did.
            f.form->OK(1);
            EXPECT_EQ(f.dump("SELECT ZE, EH, EV FROM E5"), stored);
        }
    }
}

// Blanks in txtKOM and txtV are stored as null. In txtZULEB they do not count as an entry, so the
// field shows 0.167 once the Settings tab is opened.
TEST(CheckedEntry, AFieldOfBlanksIsAnEmptyField) {
    for (const char* locale : locales) {
        SCOPED_TRACE(locale);
        FormRun f(locale);
        f.type("W1");
        f.enter("txtKOM", "   ");
        f.enter("txtV", "   ");
        f.click("optKREG(2)");
        f.enter("txtZULEB", "  ");
        f.enter("txtB", "2");
        f.click(Tab::Settings);
        EXPECT_EQ(f.text("txtZULEB"), "0.167");
        EXPECT_TRUE(f.form->OK(1));
        EXPECT_THAT(f.takeMessages(), IsEmpty());
        // The three tables are joined without a condition, so a single line of output also shows
        // that each holds just one row.
        EXPECT_EQ(f.dump("SELECT KOM, V, ZULEB FROM E1, E3, E7"), "null|null|0.167");
    }
}

} // namespace
} // namespace velmora
