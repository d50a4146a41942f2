/*
 * Makes a folder read-only by one of two means chosen in the constructor: as root, a tmpfs
 * remounted read-only; otherwise, the owner's write permission taken away. lock() and unlock()
 * share setLocked(), which records the new state only on success, so the destructor undoes only a
 * lock that took effect.
 */
#include "support/readonlyfolder.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

ReadOnlyFolder::ReadOnlyFolder(const QString &folder)
    : m_folder(folder)
{
    if (geteuid() == 0)
        m_mount = std::make_unique<TmpfsMount>(folder, 64 * 1024);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_locked)
        setLocked(false);
}

bool ReadOnlyFolder::usable() const
{
    return !m_mount || m_mount->mounted();
}

QString ReadOnlyFolder::reason() const
{
    return m_mount ? m_mount->reason() : QString();
}

QString ReadOnlyFolder::refusal() const
{
    // A read-only mount refuses writes with EROFS, a folder without write permission with EACCES.
    return QString::fromLocal8Bit(std::strerror(m_mount ? EROFS : EACCES));
}

bool ReadOnlyFolder::lock()
{
    return setLocked(true);
}

bool ReadOnlyFolder::unlock()
{
    return setLocked(false);
}

bool ReadOnlyFolder::setLocked(bool locked)
{
    bool done = false;
    if (m_mount) {
        done = m_mount->setReadOnly(locked);
    } else {
        QFile::Permissions permissions = QFile::ReadOwner | QFile::ExeOwner;
        if (!locked)
            permissions |= QFile::WriteOwner;
        done = QFile::setPermissions(m_folder, permissions);
    }
    if (done)
        m_locked = locked;
    return done;
}
