/*
 * Runs failing steps under a guard and checks, with a scripted user, which steps still run and
 * which boxes appear.
 */
#include "platform/guard.h"

#include "support/testing.h"

namespace velmora {
namespace {

void divideByZero() {
    throw Failure(Error::DivisionByZero);
}

TEST(Guard, OkGoesOnAndCancelLeavesButNeitherIsSuccess) {
    // The middle step fails. Ok goes on to the third step, so `done` reaches 2; Cancel stops there
    // and leaves it at 1.
    for (const auto& [answer, expected] : {std::pair{Answer::Ok, 2}, {Answer::Cancel, 1}}) {
        ScriptedUser user;
        user.answers = {answer};
        int done = 0;
        EXPECT_FALSE(Guard(user, "Skalen", prefix::fehler).steps([&] { ++done; }, divideByZero, [&] { ++done; }));
        EXPECT_EQ(done, expected);
        EXPECT_THAT(user.messages(), testing::ElementsAre("Skalen: QX-Fehler: 11\nDivision durch Null"));
    }
}

TEST(Guard, OneCauseCanBeHeldToOneBox) {
    ScriptedUser user;
    Guard guard(user, "Polygon", prefix::error);
    guard.reportEachCauseOnce();
    // The second division has the same cause and shows no box. `at(0)` on an empty vector throws a
    // standard exception, which is reported too.
    guard.steps(divideByZero, divideByZero, [] { (void)std::vector<int>().at(0); });
    EXPECT_THAT(user.messages(), testing::ElementsAre("Polygon: QX-Error: 11\nDivision durch Null",
                                                      "Polygon: QX-Error: 9\nIndex außerhalb des Bereichs"));
}

} // namespace
} // namespace velmora
