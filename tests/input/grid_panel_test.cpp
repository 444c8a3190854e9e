#include "input/form_run.h"

namespace velmora {
namespace {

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
