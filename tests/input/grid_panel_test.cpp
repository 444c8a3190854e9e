#include "input/form_run.h"

namespace velmora {
namespace {

struct GridOnTab {
    int index;
    Tab tab;
};

constexpr std::array gridsOnTabs{GridOnTab{0, Tab::Anchors},    GridOnTab{1, Tab::LeftEarth},
                                 GridOnTab{2, Tab::LeftEarth},  GridOnTab{3, Tab::RightEarth},
                                 GridOnTab{4, Tab::RightEarth}, GridOnTab{5, Tab::Water},
                                 GridOnTab{6, Tab::Water}};

// Where a grid has no rows yet, what is typed after a click on it would go to the field that the user left. The
// fields are filled by mouse alone, as a focus frame shows on a button only once the keyboard has moved the focus.
TEST(InputEmptyGrid, AClickOnItLeadsToItsInsertButtonAndTypingReachesNoField) {
    for (const auto& [locale, value] : {std::pair{"de_DE", "0,5"}, {"en_US", "0.5"}}) {
        for (const auto& [index, tab] : gridsOnTabs) {
            SCOPED_TRACE(testing::Message() << locale << " grid " << index);
            FormRun f(locale);
            f.enter("txtKEN", "TEST");
            f.enter("txtKOM", "Wand");
            f.click("txtKEN");
            f.click(tab);
            const GridControl& grid = f.grid(index);
            QWidget& insert = f.control(indexed("cmdH", index));
            // A cell of the grey row, and the blank below it.
            for (const QPoint point : {grid.cellRect({1, 1}).center(), QPoint(grid.width() / 2, grid.height() - 8)}) {
                const QImage unfocused = insert.grab().toImage();
                f.click(grid, point);
                EXPECT_EQ(f.focused(), insert.objectName());
                EXPECT_NE(insert.grab().toImage(), unfocused) << "no focus frame";
                f.type(value + QString("\t\n"));
                f.click("txtKEN");
                f.click(tab);
            }
            EXPECT_EQ(f.text("txtKEN"), "TEST");
            EXPECT_EQ(f.text("txtKOM"), "Wand");
            EXPECT_EQ(f.cells(index), "empty");
            EXPECT_TRUE(f.takeMessages().empty());

            f.click(grid, grid.cellRect({1, 1}).center());
            f.press(Qt::Key_Space);
            EXPECT_NE(f.cells(index), "empty");
        }
    }
}

// A window title shows no markup, so the box names the column as its header shows it.
TEST(InputGridBoxes, NameTheColumnAsItsHeaderShowsIt) {
    struct Case {
        int grid;
        QStringList row;
        QString title;
    };
    const std::vector<Case> cases{
        {0, {"1", "1", "71"}, "MSFlexGrid / Spalte δ"},
        {1, {"1", "55"}, "MSFlexGrid / Spalte eₕ"},
        {3, {"1", "1", "2000000"}, "MSFlexGrid / Spalte eᵥ"},
        {6, {"1", "-1"}, "MSFlexGrid / Spalte wₕ"},
    };
    for (const char* locale : {"de_DE", "en_US"}) {
        FormRun f(locale);
        f.type("W1\t");
        for (const auto& [grid, row, title] : cases) {
            SCOPED_TRACE(title.toStdString());
            f.enterRows(grid, {row});
            ASSERT_FALSE(f.user.boxes.empty());
            EXPECT_EQ(f.user.boxes.front().title, title);
            f.takeMessages();
            f.press(Qt::Key_A, Qt::ControlModifier);
            f.type("0\n");
        }
    }
}

} // namespace
} // namespace velmora
