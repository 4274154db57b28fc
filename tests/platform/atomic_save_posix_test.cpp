// The checked save's writing where the file system makes it hard: a full
// disk, a read-only mount, long names, what a killed save left, failures on
// the way to disk, folders shared by several operators, the owner of a
// replaced file. Seen as the operator meets it, through the save command,
// whose messages say what the save did.
#include "core/calculator_state.h"
#include "params/parameter_commands.h"
#include "params/parameter_file.h"
#include "platform/atomic_save.h"
#include "private_tmpfs.h"
#include "saving_operator.h"
#include "scripted_dialogs.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace savingOperator;

TEST(SaveParametersTest, FullDiskKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrivateTmpfs disk(dir.path());
    if (!disk.mounted)
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";

    const std::string oldBytes = "ProgrammName=Tranchex\r\nMesser=60\r\n";
    ASSERT_TRUE(writeBytes(dir.filePath("Test.RZ10"), oldBytes));
    fillDisk(dir.filePath("filler"));
    const ScriptedDialogs operatorAnswers = saveAnsweringYes(dir.filePath("Test"));

    EXPECT_EQ(operatorAnswers.questions, (Boxes{{caption, fileExists}}));
    EXPECT_EQ(operatorAnswers.messages, (Boxes{{caption, notSaved}}));
    EXPECT_EQ(readBytes(dir.filePath("Test.RZ10")), oldBytes);
    EXPECT_EQ(filesUnder(dir.path()), (std::vector<std::string>{"Test.RZ10", "filler"}));
}

// A read-only mount refuses root too: neither a new file nor a replacement.
TEST(SaveParametersTest, ReadOnlyMountChangesNothing)
{
    const std::string oldBytes = "ProgrammName=Tranchex\r\nMesser=60\r\n";
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "replacement" : "new file");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        PrivateTmpfs disk(dir.path());
        if (!disk.mounted) {
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        }
        if (existing) {
            ASSERT_TRUE(writeBytes(dir.filePath("Test.RZ10"), oldBytes));
        }
        ASSERT_EQ(::mount(nullptr, QFile::encodeName(dir.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
                  0);

        const ScriptedDialogs operatorAnswers = saveAnsweringYes(dir.filePath("Test"));

        EXPECT_EQ(operatorAnswers.messages, (Boxes{{caption, notSaved}}));
        EXPECT_EQ(filesUnder(dir.path()),
                  existing ? std::vector<std::string>{"Test.RZ10"} : std::vector<std::string>{});
        if (existing) {
            EXPECT_EQ(readBytes(dir.filePath("Test.RZ10")), oldBytes);
        }
    }
}

// Names up to the folder's limit of 255 bytes can be created, so they must
// be replaceable too, with nothing left beside them.
TEST(SaveParametersTest, LongNamesAreReplacedToo)
{
    const struct {
        const char* name;
        std::string typed;
    } cases[] = {
        {"255 bytes", std::string(250, 'n')},
        {"249 bytes", std::string(244, 'n')},
        {"83 euro signs",
         [] {
             std::string euros;
             for (int i = 0; i < 83; ++i)
                 euros += "\u20AC";
             return euros;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString chosen = dir.path() + "/" + QString::fromStdString(c.typed);
        const ScriptedDialogs first = saveAnsweringYes(chosen);
        ASSERT_EQ(first.messages, Boxes{});
        ASSERT_TRUE(writeBytes(chosen + ".RZ10", "OLD\r\n"));

        const ScriptedDialogs second = saveAnsweringYes(chosen);

        EXPECT_EQ(second.questions, (Boxes{{caption, fileExists}}));
        EXPECT_EQ(second.messages, Boxes{});
        EXPECT_EQ(readBytes(chosen + ".RZ10"), parameterFileBytes(startState()));
        EXPECT_EQ(filesUnder(dir.path()), std::vector<std::string>{c.typed + ".RZ10"});
    }
}

// A save killed between naming its new file and putting it in place leaves
// that file; the next save of the same file takes it away, and nothing else.
TEST(SaveParametersTest, TheNextSaveRemovesWhatAnInterruptedSaveLeft)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("T.RZ10");
    ASSERT_TRUE(writeBytes(target, "OLD\r\n"));
    const std::vector<std::string> kept = {".T.RZ10.tranchex-abc", ".U.RZ10.tranchex-a1B2c3", "T.RZ10.a1B2c3"};
    for (const std::string& name : kept)
        ASSERT_TRUE(writeBytes(dir.filePath(QString::fromStdString(name)), "NOT OURS\r\n"));
    ASSERT_TRUE(writeBytes(dir.filePath(".T.RZ10.tranchex-Xy12Ab"), parameterFileBytes(startState())));

    const ScriptedDialogs operatorAnswers = saveAnsweringYes(dir.filePath("T"));

    EXPECT_EQ(operatorAnswers.messages, Boxes{});
    EXPECT_EQ(readBytes(target), parameterFileBytes(startState()));
    std::vector<std::string> expected = kept;
    expected.push_back("T.RZ10");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesUnder(dir.path()), expected);
}

// The disk reports that it could not store the data when the file or its
// folder is synced, or the old file's permissions cannot be given to the new
// one: injected into the system calls of a separate saving process, which
// root cannot bypass. After the rename the new content stands: the message
// says it is saved, but not confirmed on disk.
TEST(SaveParametersTest, FailuresOnTheWayToDiskAreReported)
{
    const std::string oldBytes = "ProgrammName=Tranchex\r\nMesser=60\r\n";
    const struct {
        const char* name;
        QStringList straceFaults;
        std::string shown;
        std::string content;
    } cases[] = {
        {"sync succeeds", {}, "", parameterFileBytes(startState())},
        {"sync fails", {"-e", "inject=fdatasync:error=EIO:when=1"}, notSaved, oldBytes},
        {"folder sync fails",
         {"-e", "inject=fsync:error=EIO:when=1"},
         savedUnconfirmed,
         parameterFileBytes(startState())},
        {"permissions fail", {"-e", "inject=fchmod:error=EPERM"}, notSaved, oldBytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(writeBytes(dir.filePath("Test.RZ10"), oldBytes));
        QProcess probe;
        // LeakSanitizer cannot stop a process that strace traces; the saves
        // run in this process are checked for leaks instead.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
        probe.setProcessEnvironment(environment);
        probe.start("strace", QStringList{"-f", "-qq", "-o", "/dev/null", "-e", "trace=fdatasync,fsync,fchmod"}
                                  + c.straceFaults + QStringList{SAVE_PROBE_PATH, dir.filePath("Test")});
        ASSERT_TRUE(probe.waitForFinished(30000)) << "strace is needed for this test";
        ASSERT_EQ(probe.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        EXPECT_EQ(probe.readAllStandardOutput().toStdString(), c.shown);
        EXPECT_EQ(readBytes(dir.filePath("Test.RZ10")), c.content);
        EXPECT_EQ(filesUnder(dir.path()), (std::vector<std::string>{"Test.RZ10"}));
    }
}

// Folders shared by several operators, the file another's: where the folder
// refuses the replacement (sticky, as shared drop folders are, or not
// writable) a file the operator may write is written in place, and one the
// operator may not write stays as it was. Saved by a separate process as
// another user, nobody; needs root to set that up.
TEST(SaveParametersTest, SharedFoldersSaveAsTheSystemAllowsTheOperator)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to save as another user";
    const std::string oldBytes = "ProgrammName=Tranchex\r\nMesser=60\r\n";
    // A copy of the probe where nobody may run it, wherever the build is.
    QTemporaryDir probeFolder;
    ASSERT_TRUE(probeFolder.isValid());
    const QString probePath = probeFolder.filePath("save_probe");
    ASSERT_TRUE(QFile::copy(SAVE_PROBE_PATH, probePath));
    ASSERT_EQ(::chmod(QFile::encodeName(probeFolder.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(probePath).constData(), 0755), 0);
    const struct {
        const char* name;
        mode_t folderMode;
        mode_t fileMode;
        std::string shown;
        std::string content;
        uid_t owner; // written in place the file is still root's; a replacement is the saver's
    } cases[] = {
        {"sticky folder, file writable by all", 01777, 0666, "", parameterFileBytes(startState()), 0},
        {"sticky folder, file read-only to others", 01777, 0644, notSaved, oldBytes, 0},
        {"folder read-only to others, file writable by all", 0755, 0666, "", parameterFileBytes(startState()), 0},
        {"folder writable by all, file writable by all", 0777, 0666, "", parameterFileBytes(startState()), 65534},
        {"folder writable by all, file read-only to others", 0777, 0644, notSaved, oldBytes, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString file = dir.filePath("Test.RZ10");
        ASSERT_TRUE(writeBytes(file, oldBytes));
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), c.folderMode), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.fileMode), 0);
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
        probe.setProcessEnvironment(environment);
        probe.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", probePath, dir.filePath("Test")});
        ASSERT_TRUE(probe.waitForFinished(30000)) << "setpriv is needed for this test";
        ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        EXPECT_EQ(probe.readAllStandardOutput().toStdString(), c.shown);
        EXPECT_EQ(readBytes(file), c.content);
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
        EXPECT_EQ(info.st_uid, c.owner);
        EXPECT_EQ(filesUnder(dir.path()), (std::vector<std::string>{"Test.RZ10"}));
    }
}

// A file replaced by root keeps its owner and group, as one written in place
// would, so that the operator whose file it was may still change it.
TEST(SaveParametersTest, AReplacedFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("Test.RZ10");
    ASSERT_TRUE(writeBytes(file, "ProgrammName=Tranchex\r\n"));
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);

    const ScriptedDialogs operatorAnswers = saveAnsweringYes(dir.filePath("Test"));

    EXPECT_TRUE(operatorAnswers.messages.empty());
    EXPECT_EQ(readBytes(file), parameterFileBytes(startState()));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

} // namespace
