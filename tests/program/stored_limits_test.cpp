// The installed program calculates no record that holds a number the input form would refuse.

#include "program/faulty_run.h"

#include "platform/database/connection.h"

namespace velmora {
namespace {

using StoredLimits = FaultyRun;

TEST_F(StoredLimits, ANumberThatAnotherToolStoredOutsideItsLimitsIsRefusedInTheUsersLanguage) {
    // Without a WHERE clause this sets B in every row of E2. It runs before either start, and -1
    // lies below the minimum of 0.1 that both messages name.
    Connection(projectDatabase()).execute("UPDATE E2 SET B=-1");

    QProcess& german = startWith({});
    press("alt+a n", showing("Pfahlbreite"));
    EXPECT_EQ(boxText().trimmed(), "Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: 0,1, Maximum: 15");
    press("Return", leaving());
    ASSERT_TRUE(awaitIdleUnlessEnded(german));
    // Quitting may bring the question or end the program at once, so the wait accepts either.
    press("alt+d b", either(showing("Beenden"), ending(german)));
    answerUnlessEnded(german, "Beenden");
    ASSERT_EQ(awaitEnd(german), EXIT_SUCCESS);

    // A process takes its environment when it starts, so LANG must be set before the launch.
    environment.insert("LANG", "en_US.UTF-8");
    QProcess& english = launchWith({}, false);
    awaitWindowOf(english, mainWindow);
    knock("alt+question i", "Info of VELMORA", "Return");
    press("alt+e f", showing("Pfahlbreite"));
    EXPECT_EQ(boxText().trimmed(), "Numeric value out of preset limits:\nMinimum: 0.1, Maximum: 15");
    press("Return", leaving());
    // The info box opening again shows that the program still takes commands after the refusal.
    knock("alt+question i", "Info of VELMORA", "Return");
    killNow(english);
}

} // namespace
} // namespace velmora
