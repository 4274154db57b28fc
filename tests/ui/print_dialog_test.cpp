// Qt's own print dialog as the print command meets it.
#include "pdf_reading.h"

#include "core/calculator_state.h"
#include "print/print_command.h"
#include "sample_panel.h"
#include "ui/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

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
    void answerDialog(QDialogButtonBox::StandardButton button, Seen& seen)
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this, button, &seen] {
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

} // namespace
