#pragma once

#include <array>
#include <cstdint>

// The hidden click order that leads to the page "soldier2": Command10,
// Command13, Command10, Command13, Command6, Command7, Command8, with no
// click of another of the nine buttons that touch it in between.
class Soldier2Steps
{
public:
    using Counters = std::array<std::int16_t, 6>;

    // Command10, before its check.
    void Command10();
    // Command13, before its check.
    void Command13();
    // Command6, before its check.
    void Command6();
    // Command7 ("Go" beside "Over the top..."), before its navigation.
    void Command7();
    // Command8, after its own navigation: true when the order is complete;
    // then the tracker stays complete, otherwise it is cleared.
    bool Command8();
    // Command9, Command11, Command12 and Command14 clear it.
    void reset() { m_t = {}; }

    const Counters &counters() const { return m_t; }

private:
    Counters m_t = {};
};
