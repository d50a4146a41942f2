#pragma once

#include <array>
#include <cstdint>

// The hidden click order that leads to the page "soldier1": PW_check, then
// Command3 three times, then Command1 twice, then Command2, with no other
// click of these four buttons in between.
class Soldier1Steps
{
public:
    using Counters = std::array<std::int16_t, 4>;

    // PW_check, before its check: the order starts (again) here.
    void PW_check();
    // Command3, before its check.
    void Command3();
    // Command1, before its check.
    void Command1();
    // Command2, after its own result: true when the order is complete. The
    // tracker is cleared either way.
    bool Command2();

    const Counters &counters() const { return m_s; }

private:
    void reset() { m_s = {}; }

    Counters m_s = {};
};
