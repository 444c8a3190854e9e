#pragma once

#include "platform/user.h"

#include <deque>
#include <vector>

namespace velmora {

/// Stands in for the person: notes every box and wait, and answers from a script.
class ScriptedUser : public User {
public:
    /// The answers to the next boxes that offer a choice. When they run out, the answer is the one that Enter gives.
    std::deque<Answer> answers;
    /// The answers to the next input boxes. When they run out, the preset is confirmed.
    std::deque<QString> inputs;
    /// Called while a box is open, for tests of what may happen meanwhile.
    std::function<void(const Box&)> whileOpen;

    std::vector<Box> boxes;
    std::vector<std::chrono::milliseconds> waits;

    /// Every box so far as "title: text".
    std::vector<QString> messages() const;

    Answer ask(const Box& box) override;
    QString input(const QString& title, const QString& prompt, const QString& preset) override;
    void wait(std::chrono::milliseconds time) override { waits.push_back(time); }
    void repaint() override {}
    void keepAlive() override {}
};

} // namespace velmora
