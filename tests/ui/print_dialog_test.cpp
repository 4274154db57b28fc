// Qt's own print dialog as the print command meets it.
#include "pdf_reading.h"

#include "core/calculator_state.h"
#include "print/print_command.h"
#include "sample_panel.h"
#include "ui/print_dialog.h"
#include "ui/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include <string>
#include <vector>

namespace {

// The system's dialog, answered by pressing one of its buttons once it is up.
class SystemPrintDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        initCalculatorState(state);
    }
    void TearDown() override { qputenv("HOME", savedHome); }

    struct Seen {
        bool shown = false;
        int minPage = 0;
        int maxPage = 0;
        int copies = 0;
        QString printer;
        QString fileName;
    };

    // Polls until the dialog is up, notes its settings and presses a button.
    // Anything modal that follows (the dialog's own complaint about the file)
    // fails the test and is closed, so the test never hangs.
    // typedName, when given, is typed into the file field after choosing "Print to File".
    void answerDialog(QDialogButtonBox::StandardButton button, Seen& seen, const QString& typedName = QString())
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this, button, &seen, typedName] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            if (!dialog || seen.shown) {
                QString texts;
                for (const QLabel* label : modal->findChildren<QLabel*>())
                    texts += label->text() + " ";
                ADD_FAILURE() << "unexpected modal window " << modal->metaObject()->className() << ": "
                              << texts.toStdString();
                qobject_cast<QDialog*>(modal)->reject();
                return;
            }
            seen.shown = true;
            seen.minPage = dialog->minPage();
            seen.maxPage = dialog->maxPage();
            seen.copies = dialog->printer()->copyCount();
            auto* printers = dialog->findChild<QComboBox*>("printers");
            auto* fileName = dialog->findChild<QLineEdit*>("filename");
            if (!printers || !fileName) {
                ADD_FAILURE() << "the dialog's printer list or file name field is missing";
                dialog->reject();
                return;
            }
            seen.printer = printers->currentText();
            // Never send a test page to a real printer.
            printers->setCurrentIndex(printers->count() - 1);
            seen.fileName = fileName->text();
            if (!typedName.isNull())
                fileName->setText(typedName);
            // Pressed from the event loop, not from this tick, so that the
            // timer keeps ticking under any window the press opens.
            QMetaObject::invokeMethod(dialog->findChild<QDialogButtonBox*>()->button(button), "click",
                                      Qt::QueuedConnection);
        });
        timer.start();
    }

    QTimer timer;
    QTemporaryDir home;
    QByteArray savedHome;
    CalculatorState state;
    std::vector<std::string> messages;
};

TEST_F(SystemPrintDialogTest, PrintToPdfWorksFromTheDefaultChoice)
{
    Seen seen;
    answerDialog(QDialogButtonBox::Ok, seen);
    Dialogs dialogs = qtDialogs(nullptr);
    dialogs.showMessage = [this](const std::string&, const std::string& text) { messages.push_back(text); };
    printCutSheet(state, samplePanel::picture(), dialogs);

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.minPage, 1);
    EXPECT_EQ(seen.maxPage, 65535);
    EXPECT_EQ(seen.copies, 1);
    const QString defaultPrinter = QPrinterInfo::defaultPrinterName();
    EXPECT_EQ(seen.printer.toStdString(),
              defaultPrinter.isEmpty() ? "Print to File (PDF)" : defaultPrinter.toStdString());
    const QString expectedFile = QDir(home.path()).filePath("Tranchex RZ10 V1.1b.pdf");
    EXPECT_EQ(seen.fileName.toStdString(), expectedFile.toStdString());
    EXPECT_TRUE(messages.empty());

    const ToolRun info = runPoppler("pdfinfo", {expectedFile});
    ASSERT_TRUE(info.ok) << info.error.toStdString();
    EXPECT_TRUE(info.output.contains("Pages:           1\n")) << info.output.toStdString();
}

TEST_F(SystemPrintDialogTest, CancelWritesNothing)
{
    Seen seen;
    answerDialog(QDialogButtonBox::Cancel, seen);
    Dialogs dialogs = qtDialogs(nullptr);
    dialogs.showMessage = [this](const std::string&, const std::string& text) { messages.push_back(text); };
    printCutSheet(state, samplePanel::picture(), dialogs);

    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(QDir(home.path()).isEmpty()) << "the cancelled print left a file";
}

// Print to File onto names Qt's own check of the file mishandles: the command
// neither blocks nor writes or deletes anything but the chosen file, and
// refuses what the checked save refuses with its message.
struct AwkwardName {
    const char* name;
    const char* typed; // typed as an absolute path in the home folder unless relative
    bool relative;
    std::vector<std::pair<const char*, const char*>> links; // link name, target
    const char* fifo;                                       // a FIFO made at this name, or nullptr
    bool refused;
    const char* pdfAt; // where the sheet must end up when not refused
};

void PrintTo(const AwkwardName& c, std::ostream* out) { *out << c.name; }

class AwkwardPrintFileTest : public SystemPrintDialogTest, public ::testing::WithParamInterface<AwkwardName> {};

TEST_P(AwkwardPrintFileTest, DecidesBeforeQtOpensTheFile)
{
    const AwkwardName& c = GetParam();
    const QDir homeDir(home.path());
    if (c.fifo) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(homeDir.filePath(c.fifo)).constData(), 0600), 0);
    }
    for (const auto& [link, target] : c.links)
        ASSERT_TRUE(QFile::link(QString::fromUtf8(target), homeDir.filePath(link)));
    // The working folder holds a file of the relative name, which must not be
    // the one checked or touched.
    QTemporaryDir working;
    ASSERT_TRUE(working.isValid());
    const QString savedWorking = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    QFile decoy(QDir(working.path()).filePath(QString::fromUtf8(c.typed)));
    ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
    decoy.close();

    Seen seen;
    const QString typed = QString::fromUtf8(c.typed);
    answerDialog(QDialogButtonBox::Ok, seen, c.relative ? typed : homeDir.filePath(typed));
    Dialogs dialogs = qtDialogs(nullptr);
    dialogs.showMessage = [this](const std::string&, const std::string& text) { messages.push_back(text); };
    printCutSheet(state, samplePanel::picture(), dialogs);
    QDir::setCurrent(savedWorking);

    ASSERT_TRUE(seen.shown);
    const std::vector<std::string> refusal = {
        "Druckdatei konnte nicht gespeichert werden! / Printfile could not be saved!\r\rDruck abgebrochen! / Print "
        "aborted!"};
    EXPECT_EQ(messages, c.refused ? refusal : std::vector<std::string>{});
    for (const auto& [link, target] : c.links) {
        const QFileInfo info(homeDir.filePath(link));
        EXPECT_TRUE(info.isSymLink()) << link << " is no longer a link";
        EXPECT_EQ(info.symLinkTarget().toStdString(), homeDir.filePath(target).toStdString());
    }
    if (c.fifo) {
        struct stat node {};
        ASSERT_EQ(::lstat(QFile::encodeName(homeDir.filePath(c.fifo)).constData(), &node), 0);
        EXPECT_TRUE(S_ISFIFO(node.st_mode)) << c.fifo << " is no longer a FIFO";
    }
    EXPECT_EQ(QFileInfo(decoy.fileName()).size(), 0) << "the file in the working folder was touched";
    if (!c.refused) {
        const ToolRun info = runPoppler("pdfinfo", {homeDir.filePath(c.pdfAt)});
        ASSERT_TRUE(info.ok) << info.error.toStdString();
    }
    // Nothing else appeared beside the chosen file.
    QStringList expected;
    for (const auto& link : c.links)
        expected << link.first;
    if (c.fifo)
        expected << c.fifo;
    if (!c.refused && !expected.contains(c.pdfAt))
        expected << c.pdfAt;
    QStringList found = homeDir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    expected.sort();
    found.sort();
    EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, AwkwardPrintFileTest,
    ::testing::Values(
        AwkwardName{"fifo", "fifo.pdf", false, {}, "fifo.pdf", true, nullptr},
        AwkwardName{"linkToFifo", "out.pdf", false, {{"out.pdf", "fifo"}}, "fifo", true, nullptr},
        AwkwardName{"danglingLink", "out.pdf", false, {{"out.pdf", "sheet.pdf"}}, nullptr, false, "sheet.pdf"},
        AwkwardName{"loop", "out.pdf", false, {{"out.pdf", "out.pdf"}}, nullptr, true, nullptr},
        AwkwardName{"twoLinkLoop",
                    "out.pdf",
                    false,
                    {{"out.pdf", "back.pdf"}, {"back.pdf", "out.pdf"}},
                    nullptr,
                    true,
                    nullptr},
        AwkwardName{"relativeName", "sheet.pdf", true, {}, nullptr, false, "sheet.pdf"}),
    [](const ::testing::TestParamInfo<AwkwardName>& param) { return std::string(param.param.name); });

// The completer of the dialog's file field types the files it offers; a
// type found by reading a file's content blocks on files such as
// /proc/kmsg, and the dialog with it.
TEST(PrintDialogFileFieldTest, CompletionNeverReadsAFile)
{
    const int probe = ::open("/proc/kmsg", O_RDONLY | O_NONBLOCK);
    if (probe < 0)
        GTEST_SKIP() << "/proc/kmsg cannot be opened here (it can as root)";
    ::close(probe);
    QPrinter printer;
    PrintDialog dialog(&printer, nullptr);
    auto* field = dialog.findChild<QLineEdit*>("filename");
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->completer(), nullptr);
    auto* model = qobject_cast<QFileSystemModel*>(field->completer()->model());
    ASSERT_NE(model, nullptr);
    const QAbstractFileIconProvider* provider = model->iconProvider();
    ASSERT_NE(provider, nullptr);

    // On a thread of its own, so that a blocked read fails the test instead of hanging it.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([provider, done] {
        const QFileInfo kmsg(QStringLiteral("/proc/kmsg"));
        provider->type(kmsg);
        provider->icon(kmsg);
        done->set_value();
    }).detach();
    EXPECT_EQ(finished.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "typing /proc/kmsg reads it";
}

} // namespace
