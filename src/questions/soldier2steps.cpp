/*
 * Steps the soldier2 tracker: slot 0 counts Command10, slot 1 counts Command13, and slots 2 and 3
 * flag Command6 and Command7. Each step is allowed from one state only; from any other, every slot
 * is cleared.
 */
#include "questions/soldier2steps.h"

void Soldier2Steps::Command10()
{
    // Command10 is valid first, at (0, 0), or third, at (1, 1); a third Command10 at (2, 2)
    // resets.
    if (m_t[0] == 0 || (m_t[0] == 1 && m_t[1] == 1))
        ++m_t[0];
    else
        reset();
}

void Soldier2Steps::Command13()
{
    if ((m_t[0] == 1 && m_t[1] == 0) || (m_t[0] == 2 && m_t[1] == 1))
        ++m_t[1];
    else
        reset();
}

void Soldier2Steps::Command6()
{
    if (m_t[0] == 2 && m_t[1] == 2)
        m_t[2] = 1;
    else
        reset();
}

void Soldier2Steps::Command7()
{
    if (m_t[0] == 2 && m_t[1] == 2 && m_t[2] == 1)
        m_t[3] = 1;
    else
        reset();
}

bool Soldier2Steps::Command8()
{
    if (m_t[0] == 2 && m_t[1] == 2 && m_t[2] == 1 && m_t[3] == 1)
        return true;
    reset();
    return false;
}
