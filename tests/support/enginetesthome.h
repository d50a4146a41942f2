#pragma once

#include <QTemporaryDir>

// A home of its own for a test that runs the real browser engine: whatever
// the engine might keep (XDG data, cache and configuration) goes to folders
// of this test alone, removed at the end.
class EngineTestHome
{
public:
    EngineTestHome();

    bool isValid() const { return m_home.isValid(); }

private:
    QTemporaryDir m_home;
};
