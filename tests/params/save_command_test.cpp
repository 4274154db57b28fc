#include "core/calculator_state.h"
#include "params/parameter_commands.h"
#include "params/parameter_file.h"
#include "scripted_dialogs.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

const std::string caption = "Tranchex RZ10 V1.1b";
const std::string notSaved = "Einstellungsdatei konnte nicht gespeichert werden! / Parameterfile could not be "
                             "saved!\r\rSpeicherung abgebrochen! / Saving aborted!";
const std::string fileExists = "Datei existiert bereits / File still exists\r\r\xFC" "berschreiben? / overwrite?";

using Boxes = std::vector<ScriptedDialogs::Box>;

CalculatorState startState()
{
    CalculatorState state;
    initCalculatorState(state);
    return state;
}

TEST(SaveParametersTest, RefusesWithoutBeltSpeedBeforeAnyDialog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CalculatorState state = startState();
    state.noBeltSpeed = 1;
    ScriptedDialogs operatorAnswers;
    operatorAnswers.chosenPath = localPath(dir.filePath("Test"));

    saveParameters(state, operatorAnswers.dialogs());

    EXPECT_EQ(operatorAnswers.messages,
              (Boxes{{caption, "Keine Bandgeschwindigkeit - Speicherung abgebrochen / No Beltspeed - Saving aborted"}}));
    EXPECT_TRUE(operatorAnswers.saveRequests.empty());
    EXPECT_TRUE(filesUnder(dir.path()).empty());
}

TEST(SaveParametersTest, AsksForTheFileAndEndsSilentlyOnCancel)
{
    ScriptedDialogs operatorAnswers; // answers "" as a cancelled dialog does

    saveParameters(startState(), operatorAnswers.dialogs());

    ASSERT_EQ(operatorAnswers.saveRequests.size(), 1u);
    const FileDialogRequest& request = operatorAnswers.saveRequests[0];
    EXPECT_EQ(request.title, "Tranchex RZ10 V1.1b: Speichere Einstellungen in Datei / Save Parameters to File");
    EXPECT_EQ(request.initialFolder, "");
    EXPECT_EQ(request.filterLabel, "RZ-TX-File (*.RZ10)");
    EXPECT_EQ(request.filterPattern, "*.RZ10");
    EXPECT_TRUE(operatorAnswers.messages.empty());
    EXPECT_TRUE(operatorAnswers.questions.empty());
}

TEST(SaveParametersTest, ChosenNamesBecomeFileNames)
{
    // The dialog alone limits the path's length; the command takes what it hands on.
    const std::string longFolder =
        std::string(100, 'd') + "/" + std::string(100, 'e') + "/" + std::string(100, 'f');
    const struct {
        const char* name;
        std::string typed;
        std::vector<std::string> folders;
        std::vector<std::string> files;
    } cases[] = {
        {"plain name", "Test", {}, {"Test.RZ10"}},
        {"with extension", "Test.RZ10", {}, {"Test.RZ10"}},
        {"extension twice", "Test.RZ10.RZ10", {}, {"Test.RZ10"}},
        {"lower-case extension", "Test.rz10", {}, {"Test.rz10.RZ10"}},
        {"other extension", "Test.txt", {}, {"Test.txt.RZ10"}},
        {"extension inside", "Te.RZ10st", {}, {"Test.RZ10"}},
        {"joined text not searched again", "A.RZ.RZ1010", {}, {"A.RZ10.RZ10"}},
        {"only the extension", ".RZ10", {}, {}},
        {"only extensions", ".RZ10.RZ10", {}, {}},
        {"folder keeps its name", "Data.RZ10x/Test", {"Data.RZ10x"}, {"Data.RZ10x/Test.RZ10"}},
        {"folder named like the file", "Test.RZ10/Test.RZ10", {"Test.RZ10"}, {"Test.RZ10/Test.RZ10"}},
        {"long path from the dialog", longFolder + "/Test", {longFolder}, {longFolder + "/Test.RZ10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const std::string& folder : c.folders)
            ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromStdString(folder)));
        ScriptedDialogs operatorAnswers;
        operatorAnswers.chosenPath = localPath(dir.path()) + "/" + c.typed;

        saveParameters(startState(), operatorAnswers.dialogs());

        EXPECT_EQ(filesUnder(dir.path()), c.files);
        for (const std::string& file : c.files)
            EXPECT_EQ(readBytes(dir.filePath(QString::fromStdString(file))), parameterFileBytes(startState()));
        EXPECT_TRUE(operatorAnswers.messages.empty());
        EXPECT_TRUE(operatorAnswers.questions.empty());
    }
}

TEST(SaveParametersTest, AsksBeforeReplacingAnExistingFileEvenAnEmptyOne)
{
    const struct {
        const char* name;
        bool yes;
        std::string content;
    } cases[] = {
        {"No keeps it", false, ""},
        {"Yes replaces it", true, parameterFileBytes(startState())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(writeBytes(dir.filePath("Test.RZ10"), ""));
        ScriptedDialogs operatorAnswers;
        operatorAnswers.chosenPath = localPath(dir.filePath("Test"));
        operatorAnswers.answerYes = c.yes;

        saveParameters(startState(), operatorAnswers.dialogs());

        EXPECT_EQ(operatorAnswers.questions, (Boxes{{caption, fileExists}}));
        EXPECT_TRUE(operatorAnswers.messages.empty());
        EXPECT_EQ(readBytes(dir.filePath("Test.RZ10")), c.content);
    }
}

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
        ScriptedDialogs operatorAnswers;
        operatorAnswers.chosenPath = localPath(dir.path()) + "/" + c.typed;
        operatorAnswers.answerYes = true;

        saveParameters(startState(), operatorAnswers.dialogs());

        EXPECT_EQ(operatorAnswers.questions.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(operatorAnswers.messages, (Boxes{{caption, notSaved}}));
        EXPECT_EQ(filesUnder(dir.path()), c.files);
        EXPECT_EQ(readBytes(dir.filePath("plain.txt")), keep);
        EXPECT_TRUE(QFileInfo(dir.filePath("Test.RZ10")).isDir());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
    }
}

// A 64 KiB tmpfs on the folder, in a mount namespace of this thread's own, so
// nothing outside this process ever sees it. Needs the right to mount.
class PrivateTmpfs {
public:
    explicit PrivateTmpfs(const QString& folder) : target(QFile::encodeName(folder))
    {
        originalNamespace = ::open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
        if (originalNamespace < 0 || unshare(CLONE_NEWNS) != 0)
            return;
        unshared = true;
        mounted = ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                  && ::mount("tmpfs", target.constData(), "tmpfs", 0, "size=64k") == 0;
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

TEST(SaveParametersTest, FullDiskKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrivateTmpfs disk(dir.path());
    if (!disk.mounted)
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";

    const std::string oldBytes = "ProgrammName=Tranchex\r\nMesser=60\r\n";
    ASSERT_TRUE(writeBytes(dir.filePath("Test.RZ10"), oldBytes));
    {
        QFile filler(dir.filePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    ScriptedDialogs operatorAnswers;
    operatorAnswers.chosenPath = localPath(dir.filePath("Test"));
    operatorAnswers.answerYes = true;

    saveParameters(startState(), operatorAnswers.dialogs());

    EXPECT_EQ(operatorAnswers.questions, (Boxes{{caption, fileExists}}));
    EXPECT_EQ(operatorAnswers.messages, (Boxes{{caption, notSaved}}));
    EXPECT_EQ(readBytes(dir.filePath("Test.RZ10")), oldBytes);
    EXPECT_EQ(filesUnder(dir.path()), (std::vector<std::string>{"Test.RZ10", "filler"}));
}

} // namespace
