#include "core/calculator_state.h"
#include "params/parameter_commands.h"
#include "params/parameter_file.h"
#include "saving_operator.h"
#include "scripted_dialogs.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using namespace savingOperator;

TEST(SaveParametersTest, RefusesWithoutBeltSpeedBeforeAnyDialog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CalculatorState state = startState();
    // The only difference from a state that can be saved. The path chosen below is writable, so
    // the missing file at the end is due to this flag alone.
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
    // The rows show how the name is made: each .RZ10 is taken out of the last path part, in this
    // spelling only, and one is added at the end. "Te.RZ10st" gives Test.RZ10, while "Test.rz10"
    // keeps its ending. The removal is a single pass: "A.RZ.RZ1010" loses its middle and becomes
    // "A.RZ10", which is not searched again, so the file is A.RZ10.RZ10. If nothing remains, no
    // file is written and nothing is shown.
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
        // The folders have to exist beforehand, as saving does not create them. Their names may
        // contain .RZ10 and are kept.
        for (const std::string& folder : c.folders)
            ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromStdString(folder)));
        ScriptedDialogs operatorAnswers;
        operatorAnswers.chosenPath = dir.path() + "/" + QString::fromStdString(c.typed);

        saveParameters(startState(), operatorAnswers.dialogs());

        EXPECT_EQ(filesUnder(dir.path()), c.files);
        for (const std::string& file : c.files)
            EXPECT_EQ(readBytes(dir.filePath(QString::fromStdString(file))), parameterFileBytes(startState()));
        EXPECT_TRUE(operatorAnswers.messages.empty());
        // Each target is new, so not even the folder called Test.RZ10 may lead to a question about
        // overwriting.
        EXPECT_TRUE(operatorAnswers.questions.empty());
    }
}

TEST(SaveParametersTest, AsksBeforeReplacingAnExistingFileEvenAnEmptyOne)
{
    const struct {
        const char* name;
        bool yes;
        // What the file holds afterwards. It starts out empty, so after No it has to be empty
        // still.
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

        // The same single question in both rows: existing is what counts, not having content.
        EXPECT_EQ(operatorAnswers.questions, (Boxes{{caption, fileExists}}));
        EXPECT_TRUE(operatorAnswers.messages.empty());
        EXPECT_EQ(readBytes(dir.filePath("Test.RZ10")), c.content);
    }
}

} // namespace
