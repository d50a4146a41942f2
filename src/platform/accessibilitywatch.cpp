#include "platform/accessibilitywatch.h"

#include <QAccessible>

namespace {

class ActivationRecorder final : public QAccessible::ActivationObserver
{
public:
    ActivationRecorder() { QAccessible::installActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override { m_active = active; }
    bool active() const { return m_active; }

private:
    bool m_active = false;
};

// Never deleted: Qt's list of observers may outlive any object destroyed
// at exit.
ActivationRecorder &recorder()
{
    static auto *const instance = new ActivationRecorder;
    return *instance;
}

// Listening starts when the library is loaded, long before the engine.
const bool listening = (recorder(), true);

} // namespace

bool AccessibilityWatch::isActive()
{
    return QAccessible::isActive() || (listening && recorder().active());
}
