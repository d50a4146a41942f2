/*
 * Mounts a size-limited tmpfs over a test folder so tests can make it read-only or fill it. The
 * constructor needs root and first moves the process into its own mount namespace, once. Each
 * failure leaves its message in m_reason.
 */
#include "support/tmpfsmount.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QString systemError(const char *doing)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(doing), QString::fromLocal8Bit(std::strerror(errno)));
}

// Once per process: a mount namespace of our own whose mounts vanish with
// the process. Where unsharing is refused the mounts are made as they are.
void privateMounts()
{
    static const bool once = [] {
        // Marking / private, recursively, keeps mounts made here from propagating to other
        // namespaces.
        if (unshare(CLONE_NEWNS) == 0)
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        return true;
    }();
    Q_UNUSED(once);
}

} // namespace

TmpfsMount::TmpfsMount(const QString &folder, qint64 bytes)
    : m_folder(folder)
{
    if (geteuid() != 0) {
        m_reason = QStringLiteral("mounting a tmpfs needs root, and the tests run as uid %1").arg(geteuid());
        return;
    }
    privateMounts();
    // The size option caps the tmpfs, e.g. 65536 bytes when ReadOnlyFolder asks for 64 * 1024.
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        m_reason = systemError("the system refuses to mount a tmpfs");
        return;
    }
    m_mounted = true;
}

TmpfsMount::~TmpfsMount()
{
    // Lazy: nothing the test left open can keep the mount in place.
    if (m_mounted)
        umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool TmpfsMount::setReadOnly(bool readOnly)
{
    // NOSUID and NODEV are passed again alongside the remount; leaving out MS_RDONLY makes the
    // mount writable again.
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    if (mount(nullptr, QFile::encodeName(m_folder).constData(), nullptr, flags, nullptr) != 0) {
        m_reason = systemError("remounting the tmpfs failed");
        return false;
    }
    return true;
}

qint64 TmpfsMount::freeBytes() const
{
    struct statvfs info{};
    if (statvfs(QFile::encodeName(m_folder).constData(), &info) != 0)
        return -1;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

bool TmpfsMount::fill(const QString &fileName, qint64 leave)
{
    QFile filler(QDir(m_folder).filePath(fileName));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_reason = filler.errorString();
        return false;
    }
    const QByteArray block(4096, 'f');
    // Writes 4096-byte blocks until a write returns nothing or fails, which happens once the tmpfs
    // has no room left.
    while (filler.write(block) > 0) {
    }
    // Shrinking the file gives back leave bytes, e.g. a 61440-byte filler with leave 1000 is cut
    // to 60440, and never below zero.
    if (leave > 0 && !filler.resize(qMax<qint64>(0, filler.size() - leave))) {
        m_reason = filler.errorString();
        return false;
    }
    return true;
}
