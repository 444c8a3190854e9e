#include "input/form_run.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr const char* locales[]{"de_DE", "en_US"};

bool isGerman(const QString& locale) {
    return locale == "de_DE";
}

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
                    EXPECT_EQ(f.dump(stored), QString::number(*number));
                } else {
                    const QString said = complaint.in(isGerman(locale) ? Language::German : Language::English);
                    EXPECT_THAT(f.user.boxes, ElementsAre(Field(&Box::text, said)));
                    EXPECT_FALSE(f.form->OK(1));
                    EXPECT_EQ(f.dump("SELECT count(*) FROM E1"), "0");
                }
            }
        }
    }
}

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
