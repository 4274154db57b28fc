// Parameter files handed to the running program (dropped, or named on the
// command line), the command line itself, and the results shown at start-up.
#include "scripted_dialogs.h"
#include "window_harness.h"

#include "core/recalculate.h"
#include "params/parameter_file.h"
#include "ui/command_line.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// True only when every byte was written; a short write counts as a failure. The file is closed on
// return, so a window may read it at once.
bool writeFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
           && file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// Drags one file over the window and drops it; true when the window took it.
bool drop(WindowHarness& h, const QUrl& url)
{
    // Both events hold only a pointer to this data, so it has to live until the drop has been
    // handled.
    QMimeData data;
    data.setUrls({url});
    const QPoint at(600, 300);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(h.main.window.get(), &enter);
    // Qt sends no drop to a widget that refused the drag when it entered, so the helper stops here
    // as well.
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(h.main.window.get(), &dropped);
    // Dispatches what the drop raised, so callers can read the loaded fields and messages as soon
    // as drop returns.
    h.run();
    return dropped.isAccepted();
}
bool drop(WindowHarness& h, const QString& path) { return drop(h, QUrl::fromLocalFile(path)); }

// Leaves out the spaces that pad some displays, so "80" matches a knife speed field holding seven
// spaces and 80.
std::string shown(const WindowHarness& h, ControlId id) { return h.text(id).trimmed().toStdString(); }

TEST(FileOpeningTest, StartUpShowsTheResultsOfTheStartUpInputs)
{
    WindowHarness h;
    h.run();
    // No control has been touched: both results come from the inputs the program starts with.
    EXPECT_EQ(shown(h, ControlId::beltSpeedDisplay), "34");
    EXPECT_EQ(shown(h, ControlId::capacityDisplay), "1418");
}

TEST(FileOpeningTest, ADroppedFileLoadsAsTheLoadButtonDoes)
{
    WorkingFolder folder;
    // This state plays two parts: its inputs are written to the file, and once recalculated
    // further down it gives the results the window must show.
    CalculatorState saved;
    initCalculatorState(saved);
    saved.knifeSpeed = 80;
    saved.sliceThickness = 6.5;
    saved.bladeCount = 3;
    // The ending is in small letters here and in capitals in the next file, and both must be
    // taken.
    const QString good = QDir(folder.path()).filePath("Produkt.rz10");
    ASSERT_TRUE(writeFile(good, parameterFileBytes(saved)));
    const QString foreign = QDir(folder.path()).filePath("Fremd.RZ10");
    ASSERT_TRUE(writeFile(foreign, "ProgrammName=Anderes\r\n"));
    const QString text = QDir(folder.path()).filePath("Notiz.txt");
    // The line inside would set the knife speed to 80, so a field still at 75 shows that the file
    // was not read.
    ASSERT_TRUE(writeFile(text, "Messer=80\r\n"));

    WindowHarness h;
    EXPECT_FALSE(drop(h, text)) << "a file of another type was taken";
    EXPECT_EQ(shown(h, ControlId::knifeSpeedField), "75");

    // The drop is accepted although the load then refuses the file: the window judges whether it
    // may be a parameter file, and the load's own checks judge what is in it.
    EXPECT_TRUE(drop(h, foreign));
    const std::vector<ScriptedDialogs::Box> refused = {
        {"Tranchex RZ10 V1.1b", "Programmname nicht korrekt! / Programname not correct!\r\rLaden der "
                                "Einstellungsdatei abgebrochen! / Loading of the Parameterfile aborted!"}};
    EXPECT_EQ(h.operatorAnswers.messages, refused);
    EXPECT_EQ(shown(h, ControlId::knifeSpeedField), "75");

    EXPECT_TRUE(drop(h, good));
    // Messages add up over the life of the window, so a list equal to the earlier one means that
    // this drop added none.
    EXPECT_EQ(h.operatorAnswers.messages, refused) << "a good file showed a message";
    EXPECT_EQ(shown(h, ControlId::knifeSpeedField), "80");
    EXPECT_EQ(shown(h, ControlId::sliceThicknessField), "6.5");
    // 6.5 mm leaves 5 for the tenths slider.
    EXPECT_EQ(h.widget<QSlider>(ControlId::sliceTenthsSlider)->value(), 5);
    EXPECT_EQ(shown(h, ControlId::bladeCountField), "3");
    EXPECT_TRUE(h.operatorAnswers.openRequests.empty()) << "a dropped file asked for a file";
    // The results follow the loaded inputs, as after the load button.
    EXPECT_EQ(h.state.sliceThickness, 6.5);
    // Works out the expected results from the same inputs, apart from the window's own state, so
    // the displays are compared with a separate calculation.
    recalculate(saved);
    // Without a belt speed the texts compared below would not be results, so the test stops here.
    ASSERT_EQ(saved.noBeltSpeed, 0);
    EXPECT_EQ(shown(h, ControlId::beltSpeedDisplay),
              QString::fromStdString(saved.beltSpeedText).trimmed().toStdString());
    EXPECT_EQ(shown(h, ControlId::capacityDisplay), QString::fromStdString(saved.capacityText).trimmed().toStdString());
}

// The file named on the command line is loaded before the operator's first
// event, or refused with the load's own message.
TEST(FileOpeningTest, TheFileNamedOnTheCommandLineLoadsAtStartUp)
{
    WorkingFolder folder;
    CalculatorState saved;
    initCalculatorState(saved);
    saved.knifeSpeed = 80;
    saved.bladeCount = 3;
    ASSERT_TRUE(writeFile(QDir(folder.path()).filePath("Produkt.RZ10"), parameterFileBytes(saved)));
    ASSERT_TRUE(writeFile(QDir(folder.path()).filePath("Fremd.RZ10"), "ProgrammName=Anderes\r\n"));
    recalculate(saved);
    // The arguments are bare names, found only while the working folder is the current one. The
    // refused file has to leave the start-up values, 75 and a belt speed of 34, as they were.
    const struct {
        const char* argument;
        std::size_t messages;
        std::string knifeSpeed;
        std::string beltSpeed;
    } cases[] = {
        {"Produkt.RZ10", 0, "80", QString::fromStdString(saved.beltSpeedText).trimmed().toStdString()},
        {"Fremd.RZ10", 1, "75", "34"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        CalculatorState state;
        initCalculatorState(state);
        const CommandLine read = readCommandLine({"tranchex", c.argument}, state);
        ASSERT_TRUE(read.run);
        // The path goes in when the window is made, and no h.run() follows: the values must
        // already be there.
        WindowHarness h{loadPictures(), read.file};
        EXPECT_EQ(h.operatorAnswers.messages.size(), c.messages);
        EXPECT_EQ(shown(h, ControlId::knifeSpeedField), c.knifeSpeed);
        EXPECT_EQ(shown(h, ControlId::beltSpeedDisplay), c.beltSpeed);
        EXPECT_EQ(h.startUpEvents, 0);
        EXPECT_TRUE(h.operatorAnswers.openRequests.empty()) << "the file named asked for a file";
    }
}

#ifndef Q_OS_WIN
// A name whose bytes are not UTF-8 (an old archive, a Windows share) opens
// from the command line and by a drop, whose URL spells the bytes in
// percent-encoding.
TEST(FileOpeningTest, ANameThatIsNoUtf8OpensByItsBytes)
{
    WorkingFolder folder;
    CalculatorState saved;
    initCalculatorState(saved);
    saved.knifeSpeed = 80;
    // The bytes FF and FE occur in no UTF-8 text, so this name cannot be decoded. The folder's
    // part is encoded first and the raw bytes are joined to it.
    const QByteArray name = QFile::encodeName(folder.path()) + "/bad\xFF\xFE.RZ10";
    const std::string bytes = parameterFileBytes(saved);
    // Made with the system's own call, which takes the name as bytes, where a QFile would need it
    // as a QString. O_EXCL makes the call fail if the name already exists.
    const int handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(handle, 0);
    // QTemporaryDir removes only names it can decode: this one goes by its bytes.
    const struct Unlinked {
        // Declared after the folder and so destroyed before it: the file is gone when the folder
        // is removed. This also holds when an ASSERT leaves the test early.
        QByteArray name;
        ~Unlinked() { ::unlink(name.constData()); }
    } unlinked{name};
    ASSERT_EQ(::write(handle, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(handle);

    {
        // The strings own the characters that argv points to, and they must stay alive and
        // unchanged while the arguments are read.
        std::string program = "tranchex", file = name.toStdString();
        char* argv[] = {program.data(), file.data()};
        CalculatorState state;
        initCalculatorState(state);
        const CommandLine read = readCommandLine(argumentsOf(2, argv), state);
        ASSERT_TRUE(read.run);
        WindowHarness h{loadPictures(), read.file};
        // The text after << is evaluated only when the check fails, which is when there is a
        // message, so front() is not called on an empty list.
        EXPECT_TRUE(h.operatorAnswers.messages.empty()) << h.operatorAnswers.messages.front().text;
        EXPECT_EQ(shown(h, ControlId::knifeSpeedField), "80") << "named on the command line";
    }
    {
        WindowHarness h;
        EXPECT_TRUE(drop(h, QUrl::fromEncoded("file://" + name.toPercentEncoding("/"))));
        EXPECT_TRUE(h.operatorAnswers.messages.empty()) << h.operatorAnswers.messages.front().text;
        EXPECT_EQ(shown(h, ControlId::knifeSpeedField), "80") << "dropped";
    }
}
#endif

// The desktop types a file by how it begins, whatever its name: such a file
// is taken too, and loads or is refused by the load's own checks.
TEST(FileOpeningTest, AFileTypedByItsContentIsTakenWhateverItsName)
{
    WorkingFolder folder;
    CalculatorState saved;
    initCalculatorState(saved);
    saved.knifeSpeed = 80;
    // No ending at all, so only the content can tell what the file is.
    const QString named = QDir(folder.path()).filePath("Produkt-Sicherung");
    ASSERT_TRUE(writeFile(named, parameterFileBytes(saved)));
    const QString marked = QDir(folder.path()).filePath("Fremd.txt");
    // Begins with the UTF-8 byte order mark, which must not keep the file from being recognised by
    // its content, even under the name of a text file.
    ASSERT_TRUE(writeFile(marked, "\xEF\xBB\xBFProgrammName=Anderes\r\n"));

    WindowHarness h;
    EXPECT_TRUE(drop(h, marked));
    ASSERT_EQ(h.operatorAnswers.messages.size(), 1u);
    // rfind from position 0 finds the text only at the very start, so this checks how the message
    // begins.
    EXPECT_EQ(h.operatorAnswers.messages.front().text.rfind("Programmname nicht korrekt!", 0), 0u);
    EXPECT_TRUE(drop(h, named));
    EXPECT_EQ(h.operatorAnswers.messages.size(), 1u) << "a good file showed a message";
    EXPECT_EQ(shown(h, ControlId::knifeSpeedField), "80");
}

TEST(FileOpeningTest, FieldsTakeNoDroppedText)
{
    WindowHarness h;
    // Line edits take drops unless told otherwise, and would then receive a drag over them in the
    // window's place. The search goes down through all children, so line edits inside other
    // widgets are checked too.
    for (QLineEdit* field : h.main.window->findChildren<QLineEdit*>())
        EXPECT_FALSE(field->acceptDrops()) << field->objectName().toStdString();
}

// The desktop's keys for Save, Open and Print reach the commands as their
// buttons do; Enter and Return press the focused button as Space does.
TEST(KeyboardCommandsTest, StandardKeysAndEnterPressButtons)
{
    WindowHarness h;
    QWidget* window = h.main.window.get();
    // A platform may bind several keys to a command, and the first is used. With none, value(0)
    // gives an empty sequence where an index would be out of range.
    const auto first = [](QKeySequence::StandardKey key) { return QKeySequence::keyBindings(key).value(0); };
    QTest::keySequence(window, first(QKeySequence::Save));
    h.run();
    // The save gets as far as asking for a path because the start-up inputs give a belt speed;
    // without one it would be refused first.
    EXPECT_EQ(h.operatorAnswers.saveRequests.size(), 1u);
    QTest::keySequence(window, first(QKeySequence::Open));
    h.run();
    EXPECT_EQ(h.operatorAnswers.openRequests.size(), 1u);
    QTest::keySequence(window, first(QKeySequence::Print));
    h.run();
    EXPECT_EQ(h.operatorAnswers.printDialogs, 1);

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool presses;
    } keys[] = {
        {Qt::Key_Return, Qt::NoModifier, true},
        {Qt::Key_Enter, Qt::KeypadModifier, true},
        {Qt::Key_Space, Qt::NoModifier, true},
        {Qt::Key_Return, Qt::ControlModifier, false},
    };
    auto* save = h.widget<QPushButton>(ControlId::saveButton);
    for (const auto& k : keys) {
        SCOPED_TRACE(QKeySequence(k.key | k.modifiers).toString().toStdString());
        // Focus is set again for each key, so that no row depends on where the key before it left
        // the focus.
        save->setFocus();
        // Counted from here because the Save shortcut and the earlier rows have already added
        // requests. A key that presses adds exactly one, and Ctrl+Return adds none.
        const std::size_t before = h.operatorAnswers.saveRequests.size();
        QTest::keyClick(save, k.key, k.modifiers);
        // animateClick presses for a moment before it clicks.
        QTest::qWait(300);
        h.run();
        EXPECT_EQ(h.operatorAnswers.saveRequests.size(), before + (k.presses ? 1 : 0));
    }
}

TEST(CommandLineTest, AnswersOrStartsAsAsked)
{
    CalculatorState state;
    initCalculatorState(state);
    // A run of false with status 0 means that the question was answered, as for help and version;
    // status 2 marks a refused line, such as an unknown option or a second file. In the row of Qt
    // options, "offscreen" and "fusion" are values and must not be read as files, while -reverse
    // takes none and must leave a.RZ10 alone.
    const struct {
        QStringList arguments;
        bool run;
        int status;
        QString file;
    } cases[] = {
        {{"tranchex"}, true, 0, {}},
        {{"tranchex", "Produkt.RZ10"}, true, 0, "Produkt.RZ10"},
        {{"tranchex", "-platform", "offscreen", "-style", "fusion", "-reverse", "a.RZ10"}, true, 0, "a.RZ10"},
        {{"tranchex", "--help"}, false, 0, {}},
        {{"tranchex", "-h"}, false, 0, {}},
        {{"tranchex", "--version"}, false, 0, {}},
        {{"tranchex", "--bogus"}, false, 2, {}},
        {{"tranchex", "a.RZ10", "b.RZ10"}, false, 2, {}},
        // As launchers that pass URIs hand files.
        {{"tranchex", "file:///tmp/Produkt.RZ10"}, true, 0, "/tmp/Produkt.RZ10"},
        {{"tranchex", "file:///tmp/Caf%C3%A9%20neu.RZ10"}, true, 0, u8"/tmp/Café neu.RZ10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine read = readCommandLine(c.arguments, state);
        EXPECT_EQ(read.run, c.run);
        EXPECT_EQ(read.exitStatus, c.status);
        // Compared as std::string, which prints as readable text when the check fails. For the URI
        // rows the scheme is gone and the escapes are decoded: %C3%A9 becomes é and %20 a space.
        EXPECT_EQ(read.file.toStdString(), c.file.toStdString());
    }
}

} // namespace
