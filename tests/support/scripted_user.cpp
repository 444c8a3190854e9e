/*
 * Plays the person in tests: each box is noted, then answered from the front of a script, or with
 * a default once the script is empty.
 */
#include "support/scripted_user.h"

namespace velmora {
namespace {

template <typename T>
T nextOr(std::deque<T>& script, const T& fallback) {
    if (script.empty())
        return fallback;
    T next = script.front();
    script.pop_front();
    return next;
}

} // namespace

std::vector<QString> ScriptedUser::messages() const {
    std::vector<QString> messages;
    for (const Box& box : boxes)
        messages.push_back(box.title + ": " + box.text);
    return messages;
}

Answer ScriptedUser::ask(const Box& box) {
    boxes.push_back(box);
    // The box is already in the list, so the callback can find it there.
    if (whileOpen)
        whileOpen(box);
    // A box without a choice uses up no scripted answer.
    if (box.buttons == Buttons::Ok)
        return Answer::Ok;
    return nextOr(answers, box.preferred.value_or(box.buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes));
}

QString ScriptedUser::input(const QString& title, const QString& prompt, const QString& preset) {
    boxes.push_back({.title = title, .text = prompt, .icon = Icon::None, .buttons = Buttons::OkCancel});
    return nextOr(inputs, preset);
}

} // namespace velmora
