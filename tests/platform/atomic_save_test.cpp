#include "platform/atomic_save.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;

// Saves as nobody in a child process, with files limited to limitBytes as on
// a disk that fills up half way; the outcome comes back as the exit status.
SaveOutcome saveAsNobodyWithin(const QString& path, const QByteArray& bytes, rlim_t limitBytes)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{limitBytes, limitBytes};
        if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0
            || ::setresuid(nobody, nobody, nobody) != 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(100);
        std::signal(SIGXFSZ, SIG_IGN);
        ::_exit(static_cast<int>(saveAtomically(path, bytes)));
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 3)
        return static_cast<SaveOutcome>(-1);
    return static_cast<SaveOutcome>(WEXITSTATUS(status));
}

// Written in place (a folder the operator may not write to), a write that
// stops half way: where the old bytes can be read they are put back and the
// save says not saved; where the file may only be written, the save says
// the file is damaged, and it is.
TEST(AtomicSaveTest, AnInPlaceWriteCutShortPutsTheOldBytesBackOrSaysItCouldNot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to save as another user";
    const std::string oldBytes = "OLD\r\n";
    const QByteArray newBytes(135, 'n');
    const struct {
        const char* name;
        mode_t mode;
        SaveOutcome outcome;
        std::string content;
    } cases[] = {
        {"file readable and writable by all", 0666, SaveOutcome::notSaved, oldBytes},
        {"file only writable by others", 0622, SaveOutcome::damaged, std::string(64, 'n')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString file = dir.filePath("T.RZ10");
        ASSERT_TRUE(writeBytes(file, oldBytes));
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.mode), 0);

        EXPECT_EQ(saveAsNobodyWithin(file, newBytes, 64), c.outcome);

        EXPECT_EQ(readBytes(file), c.content);
        EXPECT_EQ(filesUnder(dir.path()), std::vector<std::string>{"T.RZ10"});
    }
}

} // namespace
