/*
 * Turns what the steps of a routine throw into boxes, and decides whether the routine goes on.
 * `step` in the header catches an exception and passes it to `report`, which sorts it into a
 * refusal, a silent error, a repeat or a failure that needs a box. The outcome lands in
 * `cancelled_`, which makes later steps return without running, while `failed_` is set before any
 * sorting, so even a silent or repeated failure makes `succeeded` false.
 */
#include "platform/guard.h"

#include "platform/refusal.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {
namespace {

// A `Failure` keeps its own number and description. An exception of no kind tested here becomes
// `Internal`, with its `what()` as the description.
Failure asFailure(const std::exception& exception) {
    if (const auto* failure = dynamic_cast<const Failure*>(&exception))
        return *failure;
    if (dynamic_cast<const std::out_of_range*>(&exception))
        return Failure(Error::OutOfRange);
    if (dynamic_cast<const std::bad_alloc*>(&exception))
        return Failure(Error::OutOfMemory);
    return Failure(Error::Internal, exception.what());
}

template <typename T>
bool contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Adds the item unless the list has it.
bool isNew(std::vector<QString>& list, const QString& item) {
    if (contains(list, item))
        return false;
    list.push_back(item);
    return true;
}

} // namespace

QString failureText(const QString& lead, const Failure& failure) {
    return lead + QString::number(failure.number()) + '\n' + failure.description();
}

Guard::Guard(User& user, QString title, QString lead) : user_(user), title_(std::move(title)), lead_(std::move(lead)) {}

Guard::Guard(User& user, QString title, Wording wording)
    : user_(user), title_(std::move(title)), wording_(std::move(wording)) {}

void Guard::report(const std::exception& exception) {
    failed_ = true;
    if (const auto* refusal = dynamic_cast<const Refusal*>(&exception)) {
        user_.ask(refusal->box);
        cancelled_ = true;
        return;
    }
    const Failure failure = asFailure(exception);
    if (contains(silent_, failure.error())) {
        cancelled_ = true;
        return;
    }
    const QString text = withReason(wording_ ? wording_(failure) : failureText(lead_, failure), failure);
    // A repeat returns with `cancelled_` still false, so the next step runs as after OK.
    if (once_ && !isNew(reported_, text))
        return;
    if (causes_ && !isNew(*causes_, failure.description()))
        return;
    cancelled_ =
        user_.ask({.title = title_, .text = text, .icon = icon_, .buttons = Buttons::OkCancel}) == Answer::Cancel;
}

} // namespace velmora
