/*
 * Steps the soldier1 tracker through four counters: slot 0 marks the start, slot 1 counts Command3
 * and slot 3 counts Command1, and any click out of order clears them all.
 */
#include "questions/soldier1steps.h"

void Soldier1Steps::PW_check()
{
    m_s = {1, 0, 0, 0};
}

void Soldier1Steps::Command3()
{
    if (m_s[0] == 1 && m_s[1] >= 0 && m_s[1] <= 2 && m_s[2] == 0 && m_s[3] == 0)
        ++m_s[1];
    else
        reset();
}

void Soldier1Steps::Command1()
{
    if (m_s[0] == 1 && m_s[1] == 3 && m_s[2] == 0 && (m_s[3] == 0 || m_s[3] == 1))
        ++m_s[3];
    else
        reset();
}

bool Soldier1Steps::Command2()
{
    // After PW_check, three Command3 and two Command1 the counters are {1, 3, 0, 2}.
    const bool complete = m_s == Counters{1, 3, 0, 2};
    reset();
    return complete;
}
