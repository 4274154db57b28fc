// The real message boxes and file dialogs: what they show, what they hand on.
#include "ui/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Readable failures: gtest finds this by argument-dependent lookup, so it lives beside QString.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Filled by answerNextBox through a reference, so it has to outlive the call that opens the box.
// Button texts are appended, not replaced, which is why each box gets a fresh one.
struct SeenBox {
    QString title;
    QString text;
    QStringList buttons;
};

// Answers the next modal message box by clicking the button with the given
// text, noting what the box showed.
void answerNextBox(const QString& buttonText, SeenBox& seen)
{
    // Call this before opening the box: the opening call blocks, and the timer ticks inside the
    // box's own event loop. The timer has to outlive this function, hence the heap.
    auto* timer = new QTimer;
    // The button text is captured by value because the caller's argument may be a temporary that
    // is gone by the first tick; only `seen` stays a reference.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, buttonText, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box is not up yet, or something else is modal; the next tick looks again.
        if (box == nullptr)
            return;
        // Everything is noted before the click, since the click ends the box.
        seen.title = box->windowTitle();
        seen.text = box->text();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text().remove(QLatin1Char('&'));
        // The ampersand marking a keyboard shortcut is removed before comparing, so "&Yes" matches
        // "Yes". text() returns a copy, so the button itself keeps its shortcut.
        for (QAbstractButton* button : box->buttons()) {
            if (button->text().remove(QLatin1Char('&')) == buttonText)
                button->click();
        }
        // Stopped so that it cannot answer a later box. Deletion is deferred because this lambda
        // belongs to the timer and is still running.
        timer->stop();
        timer->deleteLater();
    });
    timer->start(10);
}

TEST(QtDialogsTest, MessageShowsLineBreaksAndAnOkButton)
{
    QWidget parent;
    parent.show();
    const Dialogs dialogs = qtDialogs(&parent);
    SeenBox seen;
    answerNextBox("OK", seen);
    dialogs.showMessage("Tranchex RZ10 V1.1b", u8"Datei / File\r\rüberschreiben? / overwrite?");
    EXPECT_EQ(seen.title, "Tranchex RZ10 V1.1b");
    // Each carriage return becomes one line feed, so the blank line between the two parts
    // survives, and the UTF-8 umlaut arrives intact.
    EXPECT_EQ(seen.text, QString::fromUtf8("Datei / File\n\nüberschreiben? / overwrite?"));
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
}

TEST(QtDialogsTest, QuestionAnswersYesOrNo)
{
    QWidget parent;
    parent.show();
    const Dialogs dialogs = qtDialogs(&parent);
    const struct {
        QString click;
        bool result;
    } cases[] = {{"Yes", true}, {"No", false}};
    for (const auto& c : cases) {
        SeenBox seen;
        answerNextBox(c.click, seen);
        EXPECT_EQ(dialogs.askYesNo("Tranchex RZ10 V1.1b", "Frage / Question"), c.result) << c.click.toStdString();
        EXPECT_EQ(seen.buttons.size(), 2);
        EXPECT_TRUE(seen.buttons.contains("Yes"));
        EXPECT_TRUE(seen.buttons.contains("No"));
    }
}

// Plays the operator in the next file dialog: types each entry into the file name field and presses Enter,
// noting and dismissing any warning an entry brings up. Whatever else shows, or a dialog still open after
// the last entry, is closed, so a test never hangs.
class FileDialogOperator {
public:
    // Construct it just before the blocking dialog call: ticks run in the dialog's event loop, and
    // the results are read once that call has returned.
    explicit FileDialogOperator(QStringList entries) : entries_(std::move(entries))
    {
        // One slot per entry from the start, so an entry without a warning leaves an empty string
        // that compares equal to "".
        warnings.resize(entries_.size());
        QObject::connect(&timer_, &QTimer::timeout, [this] { step(); });
        timer_.start(10);
    }

    QString title;
    QString folder;
    QStringList filters;
    QStringList warnings; // per entry: the warning's text, "" for none
    QStringList warningTitles;
    // Doubles as the index of the next entry to type.
    int entriesTyped = 0;
    // Set when the dialog is still up after the last entry has been dealt with, meaning that entry
    // did not close it.
    bool openAfterLastEntry = false;
    bool somethingUnexpected = false;

private:
    void step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // Past the limit each tick closes one modal window, so a warning goes first and the dialog
        // beneath it on a later tick; the timer stops once none is left.
        if (++ticks_ > 1000) { // about ten seconds
            somethingUnexpected = true;
            if (modal != nullptr)
                modal->close();
            else
                timer_.stop();
            return;
        }
        // Has to come before the pressPending_ check: a warning appears while the key press that
        // caused it is still running, and waiting for that press would deadlock.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The count has already moved past the entry just typed, so its slot is one lower;
            // before any entry that index would be -1.
            if (entriesTyped > 0 && box->icon() == QMessageBox::Warning) {
                warnings[entriesTyped - 1] = box->text();
                warningTitles << box->windowTitle();
            } else {
                somethingUnexpected = true;
            }
            box->close();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) {
            if (modal != nullptr) {
                somethingUnexpected = true;
                modal->close();
            }
            return;
        }
        // The previous entry is still being judged. Typing now would overwrite it or send the next
        // one too early.
        if (pressPending_)
            return;
        // Noted before anything is typed, so these values are what the request alone produced.
        if (entriesTyped == 0) {
            title = dialog->windowTitle();
            folder = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
        }
        // Finds the field by its object name inside Qt's own widget dialog; without that field
        // nothing can be typed, and the run counts as unexpected.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (entriesTyped == entries_.size() || edit == nullptr) {
            openAfterLastEntry = edit != nullptr;
            somethingUnexpected = edit == nullptr;
            // Ends the dialog's event loop, so the blocked choose call returns.
            dialog->reject();
            return;
        }
        edit->setText(entries_[entriesTyped++]);
        // Queued: a refusing dialog runs its warning in a nested loop, which this timer has to answer.
        pressPending_ = true;
        QMetaObject::invokeMethod(
            edit,
            [this, edit] {
                QTest::keyClick(edit, Qt::Key_Return);
                // Reached only after the press has been fully handled, including any warning it
                // opened.
                pressPending_ = false;
            },
            Qt::QueuedConnection);
    }

    QStringList entries_;
    QTimer timer_;
    int ticks_ = 0;
    bool pressPending_ = false;
};

// Save and open share this one request, so the title reads as loading in both.
FileDialogRequest requestIn(const QTemporaryDir& dir)
{
    return {"Tranchex RZ10 V1.1b: Lade Einstellungen aus Datei / Load Parameters from File", dir.path(),
            "RZ-TX-File (*.RZ10)"};
}

using Choose = std::function<QString(const Dialogs&, const FileDialogRequest&)>;
// These let one table of cases run against either dialog.
const Choose saveDialog = [](const Dialogs& d, const FileDialogRequest& r) { return d.chooseSaveFile(r); };
const Choose openDialog = [](const Dialogs& d, const FileDialogRequest& r) { return d.chooseOpenFile(r); };

TEST(QtDialogsTest, FileDialogsStayOpenWhileTheTypedFolderIsMissing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An ordinary file used as a folder in a typed path, which has to be refused like a missing
    // folder.
    QFile plainFile(dir.filePath("plain.txt"));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    const QString missingFolder = dir.filePath("nofolder");
    const QString throughAFile = dir.filePath("plain.txt");
    const QString chosen = dir.filePath(QString::fromUtf8("Größe.RZ10"));
    // refusedFolder is the folder part of the typed entry made absolute: "nofolder/x" is resolved
    // against the requested folder, so the warning names the full path of "nofolder".
    const struct {
        const char* name;
        Choose choose;
        QString typed;
        QString refusedFolder;
    } cases[] = {
        {"save, folder missing", saveDialog, "nofolder/x", missingFolder},
        {"open, folder missing", openDialog, "nofolder/x", missingFolder},
        {"save, folder is a file", saveDialog, throughAFile + "/x", throughAFile},
        {"open, folder missing deeper", openDialog, missingFolder + "/deeper/x.RZ10", missingFolder + "/deeper"},
    };
    QWidget parent;
    parent.show();
    const Dialogs dialogs = qtDialogs(&parent);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first entry must be refused; the second, in an existing folder, must close the same
        // dialog. That file does not exist, and opening must still hand it on.
        FileDialogOperator op({c.typed, chosen});

        const QString path = c.choose(dialogs, requestIn(dir));

        EXPECT_FALSE(op.somethingUnexpected);
        EXPECT_EQ(op.entriesTyped, 2); // the second entry went into the same, still open dialog
        const QString warning = c.refusedFolder
                                + "\nDirectory not found.\nPlease verify the correct directory name was given.";
        EXPECT_EQ(op.warnings, (QStringList{warning, ""}));
        // The warning carries the title of the dialog that raised it.
        EXPECT_EQ(op.warningTitles, QStringList{op.title});
        EXPECT_EQ(path, chosen);
    }
}

TEST(QtDialogsTest, FileDialogsHandOnAMissingFileInAnExistingFolderAsTyped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("Daten"));
    // For the last case: an overwrite question from the dialog would show up as a warning or as
    // something unexpected.
    QFile existing(dir.filePath("Daten/Alt.RZ10"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    const struct {
        const char* name;
        Choose choose;
        QString typed;
    } cases[] = {
        {"save, new file", saveDialog, dir.filePath("Daten/Neu.RZ10")},
        {"open, missing file", openDialog, dir.filePath("Daten/Fehlt.RZ10")},
        {"open, name without extension", openDialog, dir.filePath("Daten/Fehlt")},
        {"save, name beyond Latin-1", saveDialog,
         dir.filePath(QString::fromUtf8("Daten/\u03A9-\u00DF-\u20AC-\U0001F600"))},
        // Replacing is asked by the save command, never by the dialog.
        {"save, existing file", saveDialog, dir.filePath("Daten/Alt.RZ10")},
    };
    QWidget parent;
    parent.show();
    const Dialogs dialogs = qtDialogs(&parent);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileDialogOperator op({c.typed});

        const QString path = c.choose(dialogs, requestIn(dir));

        EXPECT_FALSE(op.somethingUnexpected);
        EXPECT_FALSE(op.openAfterLastEntry);
        EXPECT_EQ(op.warnings, QStringList{""});
        // Exactly as typed: "Fehlt" does not gain the extension of the filter.
        EXPECT_EQ(path, c.typed);
        EXPECT_EQ(op.title, "Tranchex RZ10 V1.1b: Lade Einstellungen aus Datei / Load Parameters from File");
        // The requested folder, although the typed paths lie in its subfolder.
        EXPECT_EQ(op.folder, QDir(dir.path()).absolutePath());
        EXPECT_EQ(op.filters, QStringList{"RZ-TX-File (*.RZ10)"});
    }
}

TEST(QtDialogsTest, FileDialogsHandOnPathsOfAtMost259Characters)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Two bytes each in UTF-8: the path is far longer in bytes than in characters.
    const QString folder = dir.filePath(QString(100, QChar(0xE4)));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Characters left for the file name after the folder and one slash. With a folder of 120
    // characters, room is 138, and 120 + 1 + 138 = 259.
    const qsizetype room = 259 - folder.size() - 1;
    ASSERT_GT(room, 10) << "temporary folder path too long: " << dir.path().toStdString();
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    // The last two cases show that characters count, not UTF-16 units: room - 3 letters plus three
    // faces make room characters but room + 3 units, so 259 and 262. One letter more gives 260 and
    // is not handed on.
    const struct {
        const char* name;
        QString fileName;
        bool handedOn;
    } cases[] = {
        {"259 characters", QString(room, QChar(0xFC)), true},
        {"260 characters", QString(room + 1, QChar(0xFC)), false},
        {"259 characters, 262 UTF-16 units", QString(room - 3, QChar(0xFC)) + face + face + face, true},
        {"260 characters, 263 UTF-16 units", QString(room - 2, QChar(0xFC)) + face + face + face, false},
    };
    QWidget parent;
    parent.show();
    const Dialogs dialogs = qtDialogs(&parent);
    const std::pair<const char*, Choose> kinds[] = {{"save", saveDialog}, {"open", openDialog}};
    for (const auto& c : cases) {
        for (const auto& [kind, choose] : kinds) {
            SCOPED_TRACE(std::string(kind) + ", " + c.name);
            const QString typed = folder + "/" + c.fileName;
            FileDialogOperator op({typed});

            const QString path = choose(dialogs, requestIn(dir));

            EXPECT_FALSE(op.somethingUnexpected);
            EXPECT_FALSE(op.openAfterLastEntry);
            EXPECT_EQ(op.warnings, QStringList{""});
            // A path that is too long closes the dialog without a warning, like an accepted one,
            // but the caller receives an empty string.
            EXPECT_EQ(path, c.handedOn ? typed : QString());
        }
    }
}

} // namespace
