/*
 * Builds the start screen directly, without the main window, and checks its geometry, its wording
 * and its progress bar. Each test makes its own TestRun, whose locale chooses the language, and
 * passes it to the screen together with the inner area of 1200 by 800. Widgets are looked up by
 * object name, so renaming one in the screen breaks these tests.
 */
#include "shell/mdiAUTOSTART.h"

#include "support/testing.h"

namespace velmora {
namespace {

TEST(StartScreen, IsLaidOutOnceForTheInnerArea) {
    TestRun test;
    mdiAUTOSTART screen(test.run, {1200, 800});
    // The area given to the constructor decides the layout: the later resize to 900 by 600 must
    // move nothing. The head frame therefore keeps a width of 1176, which is 1200 less 12 on
    // either side.
    screen.resize(900, 600);
    screen.show();
    const auto place = [&](const char* name) { return screen.findChild<QWidget*>(name)->geometry(); };

    EXPECT_EQ(place("fraKOPF"), QRect(12, 0, 1176, 114));
    EXPECT_EQ(place("imgWEND"), QRect(1071, 11, 100, 97));
    EXPECT_NEAR(place("lblTITEL").center().x(), 600, 2);
    // The title's height depends on the font, so its place is computed from it: a label 30 high
    // would have its top at (800 - 30) / 2.75 = 280.
    EXPECT_NEAR(place("lblTITEL").top(), (800 - place("lblTITEL").height()) / 2.75, 1);
    EXPECT_EQ(place("imgDIA").right() + 1, 1133);
    EXPECT_EQ(place("lblVERSION").topLeft(), QPoint(13, 733));
    EXPECT_EQ(place("pgbBERECHNEN"), QRect(13, 664, 300, 23));
    EXPECT_FALSE(screen.pgbBERECHNEN->isVisible());
    for (const char* picture : {"imgWEND", "imgDIA"})
        EXPECT_FALSE(screen.findChild<QLabel*>(picture)->pixmap().isNull()) << picture;
}

TEST(StartScreen, SpeaksTheRunsLanguage) {
    for (const auto& [locale, maker, head, phone] :
         {std::tuple{"de_DE", "Karvesto Programme für den Grundbau", "Vorsitzender: N. N.", "Telefon: "},
          std::tuple{"en_US", "Karvesto Programs for Geotechnics", "Head of Found.: N. N.", "Phone: "}}) {
        TestRun test(locale);
        const mdiAUTOSTART screen(test.run, {1200, 800});
        const auto text = [&](const char* name) { return screen.findChild<QLabel*>(name)->text(); };
        EXPECT_EQ(text("lblKOPF(0)"), maker);
        EXPECT_EQ(text("lblKOPF(1)"), "00000 Musterstadt, Musterstraße 1");
        EXPECT_EQ(text("lblKOPF(2)"), head);
        EXPECT_EQ(text("lblKOPF(3)"), phone + QString("–, E-Mail: info@example.org, Internet: www.example.org"));
        EXPECT_EQ(text("lblVERSION"), "Version August 2002");
    }
}

TEST(StartScreen, TheBarStaysWithinItsRange) {
    TestRun test;
    const mdiAUTOSTART screen(test.run, {1200, 800});
    Progress& progress = *screen.pgbBERECHNEN;
    // Values are rounded, then held between 0 and 100. NAN has to be caught separately, since it
    // compares false with both limits.
    for (const auto& [percent, shown] : {std::pair{50.6f, 51}, {100.7f, 100}, {-1.0f, 0}, {INFINITY, 100}, {NAN, 0}}) {
        progress.setValue(percent);
        EXPECT_EQ(screen.pgbBERECHNEN->value(), shown) << percent;
    }
}

} // namespace
} // namespace velmora
