/*
 * Searches for a depth and pivot height that leave little shear at the toe and meet the chosen
 * criteria. Each turn of the loop in `run()` either computes one position with `makePass()` and
 * lets `decide()` choose what follows, or skips the position and goes deeper. The counters and the
 * values kept from the pass before tell `decide()` whether the pivot is still rising or has had
 * its secant step. `solution_` lists every pass but holds the pressures, strips and sections of
 * the latest one only.
 */
#include "kernel/iteration.h"

#include "kernel/arithmetic.h"
#include "kernel/messages.h"
#include "platform/guard.h"
#include "platform/numbers.h"

#include <cmath>

namespace velmora {
namespace {

/// Passes and depths are numbered with 16 bits.
constexpr int mostPasses = 32767;
constexpr double highestSafety = 999;

// The cap limits large positive values only: `NS` 100, `DE` 30 and `QS` 50 give 100 * 0.577 / 50 =
// 1.15, while `QS` 0.01 gives 999. Zero shear takes the cap without dividing.
float slidingSafety(const Section& toe, float DE) {
    if (toe.QS == 0)
        return highestSafety;
    return toSingle(std::min(toe.NS * std::tan(DE * radiansPerDegree) / toe.QS, highestSafety));
}

/// For each depth the pivot rises from the toe until the shear at the toe is no longer negative, and one secant step
/// fixes its height. The depth grows while a design criterion fails.
class Search {
public:
    Search(const RecordInput& input, User& user) : input_(input), settings_(input.settings), user_(user) {}

    std::optional<Solution> run() {
        trial_ = {.HH = settings_.H0, .H2 = iterates() ? 0 : settings_.H2};
        Verdict verdict = Verdict::GoOn;
        while (verdict == Verdict::GoOn) {
            // A pivot within the top tenth of the depth is not computed any more. With `HH` 5 and
            // `H2` 4.6 it lies at 0.4, which is less than 0.5, so the next depth is tried.
            if (variesDepth() && toSingle(0.1 * trial_.HH) > trial_.H1())
                verdict = goDeeper();
            else
                verdict = makePass() ? decide(solution_.passes.back()) : Verdict::Abandon;
            user_.keepAlive();
        }
        // The solution is moved out, so a `Search` serves for one run.
        return verdict == Verdict::Output ? std::optional(std::move(solution_)) : std::nullopt;
    }

private:
    enum class Verdict { GoOn, Output, Abandon };

    bool iterates() const { return settings_.KRIT > Iteration::None; }
    bool variesDepth() const { return settings_.KRIT == Iteration::DepthAndPivot; }
    bool checks(Criterion criterion) const { return settings_.KREG == criterion || settings_.KREG == Criterion::Both; }

    bool makePass() {
        if (trial_.H1() < 0)
            refuse("Der Drehpunkt liegt über dem Pfahlkopf.");
        if (trial_.H2 < 0)
            refuse("Der Drehpunkt liegt unter der Pfahlsohle.");
        // A pivot step is taken only after a pass, so this limit also keeps `IH2` within 16 bits.
        requireRoomToCount(std::ssize(solution_.passes));

        const auto routine = [&](const char* title, auto&& work) {
            return Guard(user_, title, prefix::fehlerTight).step(work);
        };
        ResultingPressures pressures;
        const bool BOEW = routine("EW", [&] { pressures = EW(input_, trial_); });
        // Each step reads what the one before has written, so the chain stops at the first that
        // fails.
        if (!BOEW ||
            !routine("EWST", [&] { solution_.grid = EWST(pressures, input_.anchors, trial_.HH, settings_.DEZMAX); }) ||
            !routine("PMQ", [&] { solution_.sections = PMQ(solution_.grid, input_.body, input_.loads); }))
            return false;

        const Section& toe = solution_.sections.back();
        solution_.wedge = pressures.wedge;
        solution_.passes.push_back(
            {IH, IH2, trial_, toe, toSingle(divide(toe.ES, input_.body.B)), slidingSafety(toe, settings_.DE)});
        return true;
    }

    // The order of the tests matters: the criteria are reached only once the shear is settled,
    // either not negative with the pivot at the toe or after the secant step. `pass` refers into
    // `solution_.passes`, which only `makePass()` extends.
    Verdict decide(const Pass& pass) {
        if (!iterates())
            return Verdict::Output;
        if (pass.toe.NS < 0)
            return offerLastResult("Die Normalkraft in der Pfahlsohle ist negativ.");

        const float Q = pass.toe.QS;
        if (ANZINT == 0 && Q < 0)
            return raisePivot(Q);
        // `IH2` above 0 without a secant step means that the pass before had negative shear, so
        // zero lies between the two passes.
        if (ANZINT == 0 && IH2 > 0)
            return interpolatePivot(Q);

        const bool tooEccentric =
            checks(Criterion::Eccentricity) && pass.toe.ES > toSingle(double{settings_.ZULEB} * input_.body.B);
        // With the pivot still at the toe, a safety equal to the required one is not enough.
        const bool tooLow = IH2 == 0 ? pass.ETA <= settings_.ETAG : pass.ETA < settings_.ETAG;
        const bool slides = variesDepth() && checks(Criterion::Sliding) && tooLow;
        if (!tooEccentric && !slides)
            return Verdict::Output;
        if (IH2 > 0 && nextDepth() > ZMAX(input_))
            return offerLastResult("Die maximale Variationshöhe wurde überschritten.");
        return variesDepth() ? goDeeper() : Verdict::Output;
    }

    Verdict raisePivot(float Q) {
        QALT = Q;
        H2ALT = trial_.H2;
        trial_.H2 = toSingle(double{H2ALT} + settings_.DELH2);
        // In single precision a tiny increment can vanish in the sum, and the loop would then
        // repeat the same position.
        if (trial_.H2 <= H2ALT)
            refuse("Die Variation bei der Ermittlung des Drehpunktes ist zu klein: Der Drehpunkt steigt nicht.");
        ++IH2;
        return Verdict::GoOn;
    }

    Verdict interpolatePivot(float Q) {
        // Takes the height where the line through both passes has zero shear: -20 at 0.3 and 10 at
        // 0.4 give 0.3 + 0.1 * 20 / 30 = 0.367. The two shears differ in sign or the second is
        // zero, so they are never equal.
        trial_.H2 = LININT(QALT, Q, 0, H2ALT, trial_.H2);
        ++ANZINT;
        ++IH2;
        return Verdict::GoOn;
    }

    float nextDepth() const { return toSingle(double{trial_.HH} + settings_.DELH); }

    Verdict goDeeper() {
        if (nextDepth() <= trial_.HH)
            refuse("Die Variation bei der Ermittlung der Gründungstiefe ist zu klein: Die Tiefe nimmt nicht zu.");
        // Depths need their own limit because `run()` can go deeper without a pass, which the
        // number of passes would not show.
        requireRoomToCount(IH);
        // The new depth starts afresh with the pivot at the toe. A secant count left over would
        // let `decide()` skip the search for the pivot.
        trial_ = {.HH = nextDepth(), .H2 = 0};
        ++IH;
        IH2 = 0;
        ANZINT = 0;
        return Verdict::GoOn;
    }

    Verdict offerLastResult(const QString& finding) {
        const Box question{.title = evaluateTitle,
                           .text = finding + " Soll das letzte Rechenergebnis ausgegeben werden?",
                           .buttons = Buttons::OkCancel};
        return user_.ask(question) == Answer::Ok ? Verdict::Output : Verdict::Abandon;
    }

    static void requireRoomToCount(std::ptrdiff_t count) {
        if (count >= mostPasses)
            refuse("Die Iteration ist nach " + QString::number(mostPasses) +
                   " Schritten nicht beendet. Bitte die Variation der Tiefe oder des Drehpunktes vergrößern.");
    }

    const RecordInput& input_;
    const CalculationSettings& settings_;
    User& user_;
    Solution solution_;
    Trial trial_;
    std::int16_t IH = 0;     ///< number of the depth
    std::int16_t IH2 = 0;    ///< number of the pivot height within the depth
    std::int16_t ANZINT = 0; ///< secant steps made for the depth
    float H2ALT = 0;         ///< pivot height of the pass before
    float QALT = 0;          ///< shear at the toe of the pass before
};

} // namespace

std::optional<Solution> iterate(const RecordInput& input, User& user) {
    return Search(input, user).run();
}

} // namespace velmora
