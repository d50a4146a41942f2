#pragma once

#include "support/tmpfsmount.h"

#include <QString>

#include <memory>

// A test's program folder that can be made read-only and writable again.
// Root writes through any permission, so as root the folder becomes a small
// tmpfs that is remounted read-only; as anyone else the folder's write
// permission is taken away. Files meant to be there before must be written
// after construction and before lock(). The folder is made writable again
// on destruction.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // False when the folder cannot be made read-only here; reason() says why.
    bool usable() const;
    QString reason() const;
    // The system's own wording for the refusal that lock() causes.
    QString refusal() const;

    bool lock();
    bool unlock();

private:
    bool setLocked(bool locked);

    QString m_folder;
    std::unique_ptr<TmpfsMount> m_mount;
    bool m_locked = false;
};
