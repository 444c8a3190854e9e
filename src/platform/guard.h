#pragma once

#include "platform/failure.h"
#include "platform/user.h"

#include <functional>
#include <vector>

namespace velmora {

/// What stands before the error number in a failure box. The spelling differs from routine to routine.
namespace prefix {
inline constexpr const char* fehler = "QX-Fehler: ";
inline constexpr const char* fehlerTight = "QX-Fehler:";
inline constexpr const char* error = "QX-Error: ";
inline constexpr const char* errorTight = "QX-Error:";
inline constexpr const char* errorBare = "QX-Error ";
} // namespace prefix

/// The usual text of a failure box: `lead`, error number, line break, description.
QString failureText(const QString& lead, const Failure& failure);

/// Runs the steps of one routine. A step that throws shows the routine's failure box: after OK the next step runs,
/// after Cancel all further steps are skipped.
///
///     Guard guard(user, "Bild 21", prefix::fehler);
///     guard.step([&] { drawAxes(); });
///     guard.step([&] { drawCurve(); });
///     return guard.succeeded();
class Guard {
public:
    using Wording = std::function<QString(const Failure&)>;

    /// The box reads the `failureText`.
    Guard(User& user, QString title, QString lead);
    /// The box reads what `wording` makes of the failure.
    Guard(User& user, QString title, Wording wording);

    /// From now on, a failure that repeats an earlier one of this routine shows no second box.
    void reportEachCauseOnce() { once_ = true; }
    /// The same across all routines that share the list `causes`, whatever their boxes' wording.
    void reportEachCauseOnce(std::vector<QString>& causes) { causes_ = &causes; }
    /// From now on, this error ends the routine as Cancel does, without a box.
    void leaveSilentlyOn(Error error) { silent_.push_back(error); }
    /// From now on, the box has this icon in place of the warning sign.
    void showIcon(Icon icon) { icon_ = icon; }

    /// True when the step ran to its end.
    template <typename Step>
    bool step(Step&& step) {
        if (cancelled_)
            return false;
        try {
            step();
            return true;
        } catch (const std::exception& exception) {
            report(exception);
            return false;
        }
    }

    /// Runs several steps in turn. True when no step of the routine has failed so far.
    template <typename... Steps>
    bool steps(Steps&&... each) {
        (step(each), ...);
        return succeeded();
    }

    bool succeeded() const { return !failed_; }
    bool cancelled() const { return cancelled_; }

private:
    void report(const std::exception& exception);

    User& user_;
    QString title_;
    QString lead_;
    Wording wording_;
    std::vector<Error> silent_;
    std::vector<QString> reported_;
    std::vector<QString>* causes_ = nullptr;
    Icon icon_ = Icon::Warning;
    bool once_ = false;
    bool failed_ = false;
    bool cancelled_ = false;
};

} // namespace velmora
