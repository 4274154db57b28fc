// Where the checked save decides to write, looked up on handles as the
// kernel resolves the path: folders and missing folders, links to what is no
// regular file, link loops, links that climb, another user's link in a
// shared folder. Seen as the operator meets it, through the save command,
// whose messages say what the save decided.
#include "core/calculator_state.h"
#include "params/parameter_commands.h"
#include "params/parameter_file.h"
#include "platform/atomic_save.h"
#include "saving_operator.h"
#include "scripted_dialogs.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace savingOperator;

TEST(SaveParametersTest, TargetThatCannotBeWrittenShowsTheMessage)
{
    const std::string keep = "keep me\r\n";
    const struct {
        const char* name;
        std::string typed;
        bool asked;
        std::vector<std::string> files;
    } cases[] = {
        {"target is a folder", "Test", true, {"plain.txt"}},
        {"folder does not exist", "missing/Test", false, {"plain.txt"}},
        {"path through a regular file", "plain.txt/Test", false, {"plain.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir("Test.RZ10"));
        ASSERT_TRUE(writeBytes(dir.filePath("plain.txt"), keep));
        const ScriptedDialogs operatorAnswers = saveAnsweringYes(dir.path() + "/" + QString::fromStdString(c.typed));

        EXPECT_EQ(operatorAnswers.questions.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(operatorAnswers.messages, (Boxes{{caption, notSaved}}));
        EXPECT_EQ(filesUnder(dir.path()), c.files);
        EXPECT_EQ(readBytes(dir.filePath("plain.txt")), keep);
        EXPECT_TRUE(QFileInfo(dir.filePath("Test.RZ10")).isDir());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
    }
}

// A link to something other than a regular file is refused before anything
// is written: the node it points to stays what it was.
TEST(SaveParametersTest, LinkToAFifoIsRefusedAndALinkToAFileStaysALink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("somewhere"));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("somewhere/fifo")).constData(), 0600), 0);
    ASSERT_TRUE(writeBytes(dir.filePath("somewhere/file"), "old\r\n"));
    const struct {
        const char* name;
        QString target;
        bool saved;
    } cases[] = {
        {"FIFO", "somewhere/fifo", false},
        {"regular file", "somewhere/file", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString link = dir.filePath("Test.RZ10");
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(c.target, link)); // relative, as a user would make it
        const ScriptedDialogs operatorAnswers = saveAnsweringYes(dir.filePath("Test"));

        EXPECT_EQ(operatorAnswers.questions, (Boxes{{caption, fileExists}}));
        EXPECT_EQ(operatorAnswers.messages, (c.saved ? Boxes{} : Boxes{{caption, notSaved}}));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        struct stat fifo {};
        ASSERT_EQ(::lstat(QFile::encodeName(dir.filePath("somewhere/fifo")).constData(), &fifo), 0);
        EXPECT_TRUE(S_ISFIFO(fifo.st_mode));
        EXPECT_EQ(filesUnder(dir.path()), (std::vector<std::string>{"Test.RZ10", "somewhere/fifo", "somewhere/file"}));
    }
    EXPECT_EQ(readBytes(dir.filePath("somewhere/file")), parameterFileBytes(startState()));
}

// QFileInfo calls a link loop missing, and QSaveFile would rename over it
// after its hops ran out: the loop must be refused and stay as it was.
TEST(SaveParametersTest, LinkLoopsAreRefused)
{
    const struct {
        const char* name;
        std::vector<std::pair<QString, QString>> links; // link, target
    } cases[] = {
        {"one link", {{"Test.RZ10", "Test.RZ10"}}},
        {"two links", {{"Test.RZ10", "Other.RZ10"}, {"Other.RZ10", "Test.RZ10"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        std::vector<std::string> names;
        for (const auto& [link, target] : c.links) {
            ASSERT_TRUE(QFile::link(target, dir.filePath(link)));
            names.push_back(link.toStdString());
        }
        std::sort(names.begin(), names.end());
        const ScriptedDialogs operatorAnswers = saveAnsweringYes(dir.filePath("Test"));

        EXPECT_EQ(operatorAnswers.questions, (Boxes{{caption, fileExists}}));
        EXPECT_EQ(operatorAnswers.messages, (Boxes{{caption, notSaved}}));
        for (const auto& [link, target] : c.links)
            EXPECT_EQ(QFileInfo(dir.filePath(link)).symLinkTarget().toStdString(), dir.filePath(target).toStdString());
        EXPECT_EQ(filesUnder(dir.path()), names);
    }
}

// A link is followed as the system follows it: a relative target that climbs
// ("..") climbs from the folder the link really lies in, also when the path
// reaches that folder through a linked folder, where reading the path as
// text would climb elsewhere.
TEST(SaveParametersTest, LinksAreFollowedAsTheSystemFollowsThem)
{
    const struct {
        const char* name;
        const char* chosen;   // below the test's folder
        const char* replaced; // the file that must get the new bytes
        bool asked;
    } cases[] = {
        {"link that climbs, through a linked folder", "d/sub/T", "real/a/target.RZ10", true},
        {"dangling link that climbs, through a linked folder", "d/sub/N", "real/a/new.RZ10", true},
        {"linked folder that climbs", "d/sub/../target", "real/a/target.RZ10", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("real/a/b"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("d"));
        ASSERT_TRUE(writeBytes(dir.filePath("real/a/target.RZ10"), "OLD-TARGET\r\n"));
        ASSERT_TRUE(writeBytes(dir.filePath("d/target.RZ10"), "UNRELATED-FILE\r\n"));
        ASSERT_TRUE(writeBytes(dir.filePath("d/new.RZ10"), "UNRELATED-NEW\r\n"));
        ASSERT_TRUE(QFile::link("../target.RZ10", dir.filePath("real/a/b/T.RZ10")));
        ASSERT_TRUE(QFile::link("../new.RZ10", dir.filePath("real/a/b/N.RZ10")));
        ASSERT_TRUE(QFile::link("../real/a/b", dir.filePath("d/sub")));
        const QString chosen = dir.filePath(c.chosen);
        EXPECT_EQ(resolveSaveTarget(chosen + ".RZ10").path.toStdString(), dir.filePath(c.replaced).toStdString());

        const ScriptedDialogs operatorAnswers = saveAnsweringYes(chosen);

        EXPECT_EQ(operatorAnswers.questions, (c.asked ? Boxes{{caption, fileExists}} : Boxes{}));
        EXPECT_TRUE(operatorAnswers.messages.empty());
        EXPECT_EQ(readBytes(dir.filePath(c.replaced)), parameterFileBytes(startState()));
        EXPECT_EQ(readBytes(dir.filePath("d/target.RZ10")), "UNRELATED-FILE\r\n");
        EXPECT_EQ(readBytes(dir.filePath("d/new.RZ10")), "UNRELATED-NEW\r\n");
        EXPECT_TRUE(QFileInfo(dir.filePath("real/a/b/T.RZ10")).isSymLink());
        EXPECT_TRUE(QFileInfo(dir.filePath("real/a/b/N.RZ10")).isSymLink());
    }
}

// In a folder everybody may write to, another user's link would send the
// operator's save onto a file of that user's choosing: such a link is
// refused, as Linux refuses it in shared folders with the sticky bit. The
// operator's own links and the folder owner's are followed.
TEST(SaveParametersTest, AnotherUsersLinkInASharedFolderIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a link another user's";
    const uid_t stranger = 4242;
    const struct {
        const char* name;
        mode_t folderMode;
        uid_t linkOwner;
        bool followed;
    } cases[] = {
        {"stranger's link, folder writable by all", 0777, stranger, false},
        {"stranger's link, shared folder with the sticky bit", 01777, stranger, false},
        {"the operator's own link, folder writable by all", 0777, 0, true},
        {"stranger's link, folder only its owner writes", 0755, stranger, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir("shared"));
        const QString shared = dir.filePath("shared");
        ASSERT_TRUE(writeBytes(dir.filePath("private.RZ10"), "PRIVATE\r\n"));
        ASSERT_TRUE(QFile::link("../private.RZ10", shared + "/T.RZ10"));
        ASSERT_EQ(::lchown(QFile::encodeName(shared + "/T.RZ10").constData(), c.linkOwner, c.linkOwner), 0);
        ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), 0, 0), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), c.folderMode), 0);

        const ScriptedDialogs operatorAnswers = saveAnsweringYes(shared + "/T");

        EXPECT_EQ(operatorAnswers.questions, (Boxes{{caption, fileExists}}));
        EXPECT_EQ(operatorAnswers.messages, (c.followed ? Boxes{} : Boxes{{caption, notSaved}}));
        EXPECT_EQ(readBytes(dir.filePath("private.RZ10")),
                  c.followed ? parameterFileBytes(startState()) : std::string("PRIVATE\r\n"));
        EXPECT_TRUE(QFileInfo(shared + "/T.RZ10").isSymLink());
    }
}

} // namespace
