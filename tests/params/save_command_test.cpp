#include "core/calculator_state.h"
#include "params/parameter_commands.h"
#include "params/parameter_file.h"
#include "platform/atomic_save.h"
#include "private_tmpfs.h"
#include "scripted_dialogs.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string caption = "Tranchex RZ10 V1.1b";
const std::string notSaved = "Einstellungsdatei konnte nicht gespeichert werden! / Parameterfile could not be "
                             "saved!\r\rSpeicherung abgebrochen! / Saving aborted!";
const std::string savedUnconfirmed =
    u8"Einstellungsdatei gespeichert, aber die Ablage auf dem Datenträger ist nicht bestätigt! / Parameterfile saved, "
    u8"but its storage on disk is not confirmed!\r\rBitte erneut speichern! / Please save again!";
const std::string fileExists = u8"Datei existiert bereits / File still exists\r\rüberschreiben? / overwrite?";

using Boxes = std::vector<ScriptedDialogs::Box>;

CalculatorState startState()
{
    CalculatorState state;
    initCalculatorState(state);
    return state;
}

// The operator chooses chosenPath and answers Yes to every question.
ScriptedDialogs saveAnsweringYes(const QString& chosenPath)
{
    ScriptedDialogs operatorAnswers;
    operatorAnswers.chosenPath = chosenPath;
    operatorAnswers.answerYes = true;
    saveParameters(startState(), operatorAnswers.dialogs());
    return operatorAnswers;
}

TEST(SaveParametersTest, RefusesWithoutBeltSpeedBeforeAnyDialog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CalculatorState state = startState();
    state.noBeltSpeed = 1;
    ScriptedDialogs operatorAnswers;
    operatorAnswers.chosenPath = dir.filePath("Test");

    saveParameters(state, operatorAnswers.dialogs());

    EXPECT_EQ(operatorAnswers.messages,
              (Boxes{
                  {caption, "Keine Bandgeschwindigkeit - Speicherung abgebrochen / No Beltspeed - Saving aborted"}}));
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
    EXPECT_TRUE(request.initialFolder.isEmpty());
    EXPECT_EQ(request.filterLabel, "RZ-TX-File (*.RZ10)");
    EXPECT_TRUE(operatorAnswers.messages.empty());
    EXPECT_TRUE(operatorAnswers.questions.empty());
}

TEST(SaveParametersTest, ChosenNamesBecomeFileNames)
{
    // The dialog alone limits the path's length; the command takes what it hands on.
    const std::string longFolder = std::string(100, 'd') + "/" + std::string(100, 'e') + "/" + std::string(100, 'f');
    const std::string beyondLatin1 = "\u03A9-\u00DF-\u20AC-\U0001F600"; // UTF-8: Omega, sharp s, euro, a face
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
        {"name beyond Latin-1", beyondLatin1 + ".RZ10", {}, {beyondLatin1 + ".RZ10"}},
        {"folder beyond Latin-1", beyondLatin1 + "/Test", {beyondLatin1}, {beyondLatin1 + "/Test.RZ10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const std::string& folder : c.folders)
            ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromStdString(folder)));
        ScriptedDialogs operatorAnswers;
        operatorAnswers.chosenPath = dir.path() + "/" + QString::fromStdString(c.typed);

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
        operatorAnswers.chosenPath = dir.filePath("Test");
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
        const ScriptedDialogs operatorAnswers = saveAnsweringYes(dir.path() + "/" + QString::fromStdString(c.typed));

        EXPECT_EQ(operatorAnswers.questions.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(operatorAnswers.messages, (Boxes{{caption, notSaved}}));
        EXPECT_EQ(filesUnder(dir.path()), c.files);
        EXPECT_EQ(readBytes(dir.filePath("plain.txt")), keep);
        EXPECT_TRUE(QFileInfo(dir.filePath("Test.RZ10")).isDir());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
    }
}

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
