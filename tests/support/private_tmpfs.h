#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// A small tmpfs (64 KiB unless told) on the folder, in a mount namespace of this thread's own, so
// nothing outside this process ever sees it. Needs the right to mount.
class PrivateTmpfs {
public:
    explicit PrivateTmpfs(const QString& folder, const char* size = "size=64k") : target(QFile::encodeName(folder))
    {
        originalNamespace = ::open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
        if (originalNamespace < 0 || unshare(CLONE_NEWNS) != 0)
            return;
        unshared = true;
        mounted = ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                  && ::mount("tmpfs", target.constData(), "tmpfs", 0, size) == 0;
    }
    ~PrivateTmpfs()
    {
        if (mounted)
            umount2(target.constData(), MNT_DETACH);
        if (unshared)
            setns(originalNamespace, CLONE_NEWNS);
        if (originalNamespace >= 0)
            ::close(originalNamespace);
    }
    PrivateTmpfs(const PrivateTmpfs&) = delete;
    PrivateTmpfs& operator=(const PrivateTmpfs&) = delete;

    bool mounted = false;

private:
    QByteArray target;
    int originalNamespace = -1;
    bool unshared = false;
};

// Writes the file until the disk under it is full.
inline void fillDisk(const QString& path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}
