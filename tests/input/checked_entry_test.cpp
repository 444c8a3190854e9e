#include "input/form_run.h"

namespace velmora {
namespace {

using testing::IsEmpty;

constexpr const char* locales[]{"de_DE", "en_US"};

TEST(CheckedEntry, AFieldOfBlanksIsAnEmptyField) {
    for (const char* locale : locales) {
        SCOPED_TRACE(locale);
        FormRun f(locale);
        f.type("W1");
        f.enter("txtKOM", "   ");
        f.enter("txtGA", "   ");
        f.click("optKREG(2)");
        f.enter("txtZULEB", "  ");
        f.enter("txtB", "2");
        f.click(Tab::Settings);
        EXPECT_EQ(f.text("txtZULEB"), "0.167");
        EXPECT_TRUE(f.form->OK(1));
        EXPECT_THAT(f.takeMessages(), IsEmpty());
        EXPECT_EQ(f.dump("SELECT KOM, GA, ZULEB FROM E1, E2, E7"), "null|null|0.167");
    }
}

} // namespace
} // namespace velmora
