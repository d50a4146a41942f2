#pragma once

#include <QString>

// A small tmpfs mounted over a test's folder, for faults that permissions
// cannot make when the tests run as root: a read-only folder and a disk that
// fills up. Mounting needs root (CAP_SYS_ADMIN); where it is refused,
// mounted() is false and reason() says why, for a clear QSKIP. The mount is
// made in a mount namespace of the test process's own where the system
// allows it, so that not even a crashed test leaves it behind; the
// destructor unmounts it in any case.
class TmpfsMount
{
public:
    TmpfsMount(const QString &folder, qint64 bytes);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool mounted() const { return m_mounted; }
    QString reason() const { return m_reason; }

    // Remounts read-only or writable again; false (with reason()) on failure.
    bool setReadOnly(bool readOnly);
    // Bytes still free for a normal file.
    qint64 freeBytes() const;
    // Fills the free space with a file of that name; then frees `leave`
    // bytes of it again. Returns false (with reason()) on failure.
    bool fill(const QString &fileName, qint64 leave = 0);

private:
    QString m_folder;
    QString m_reason;
    bool m_mounted = false;
};
