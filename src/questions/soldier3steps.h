#pragma once

#include <array>

// The hidden click count that leads to the page "soldier3": "Go" of the
// drag-and-drop game (Command18) clicked exactly five times since the last
// click on its password check (Command17), then Command17.
class Soldier3Steps
{
public:
    using Counters = std::array<int, 2>;

    // Command18: one more click, without limit.
    void Command18() { ++m_slots[1]; }
    // Whether Command17 now reveals the page instead of checking the password.
    bool revealsSoldier3() const { return m_slots[1] == 5; }
    // Every Command17 click ends by clearing both slots.
    void reset() { m_slots = {}; }

    const Counters &counters() const { return m_slots; }

private:
    Counters m_slots = {};
};
