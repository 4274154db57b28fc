/*
 * Checks the addresses built for the links and what openWithDesktop hands over to the desktop. The
 * first tests compare strings derived from a freshly initialised CalculatorState. The folder test
 * lays out real directories and drops the thread's right to read past their modes, so that it
 * gives the same result under root. The last two tests read the URLs recorded by a UrlCatcher,
 * which has to be alive when the link is opened. main picks the platform first, then keeps the
 * application object alive while the tests run.
 */
#include "links/links.h"

#include "core/calculator_state.h"
#include "url_catcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <dirent.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <vector>

namespace {

TEST(LinksTest, MailUriEncodesTheSubject)
{
    CalculatorState state;
    initCalculatorState(state);
    EXPECT_EQ(mailUri(state), "mailto:info@veltar.example?Subject=Mail%20via%20VELTAR%20Tranchex");
}

TEST(LinksTest, InfoFolderIsInTheWorkingFolder)
{
    CalculatorState state;
    initCalculatorState(state);
    EXPECT_EQ(infoFolderPath(state), "RZ10-TX-Info-PDFs");
    // A folder written the Windows way is expected without its leading ".\" and with slashes:
    // ".\Docs\Sub" becomes "Docs/Sub".
    state.infoFolder = ".\\Docs\\Sub";
    EXPECT_EQ(infoFolderPath(state), "Docs/Sub");
}

TEST(LinksTest, InfoFolderIsLookedForInTheWorkingFolderFirst)
{
    CalculatorState state;
    initCalculatorState(state);
    const auto listed = [](const QStringList& folders) { return folders.join(" | ").toStdString(); };
    EXPECT_EQ(listed(infoFolderCandidates(state, {})), "RZ10-TX-Info-PDFs");
    EXPECT_EQ(listed(infoFolderCandidates(state, {"C:/Program Files/Tranchex", "C:/Users/Public/Documents/Tranchex"})),
              "RZ10-TX-Info-PDFs | C:/Program Files/Tranchex/RZ10-TX-Info-PDFs"
              " | C:/Users/Public/Documents/Tranchex/RZ10-TX-Info-PDFs");
}

// Root lists any folder whatever its mode. Capabilities belong to a thread,
// so this one gives up reading past the mode for the scope's time; they stay
// permitted and come back at its end.
class ModeBindsThisThread {
public:
    ModeBindsThisThread()
    {
        // Version 3 spreads each set over two structs, hence the arrays of two. Both capabilities
        // dropped here have numbers below 32, so their bits are in element 0.
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        // Either capability alone would let the thread list a folder without read permission, so
        // both have to go.
        lowered[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~ModeBindsThisThread()
    {
        // Without a successful capset there is nothing to restore, and saved_ may never have been
        // filled.
        if (lowered_)
            syscall(SYS_capset, &header_, saved_);
    }
    ModeBindsThisThread(const ModeBindsThisThread&) = delete;
    ModeBindsThisThread& operator=(const ModeBindsThisThread&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// Tries a real opendir instead of looking at mode bits, so the answer depends on the capabilities
// the thread has at that moment.
bool listable(const QString& folder)
{
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (listing != nullptr)
        ::closedir(listing);
    return listing != nullptr;
}

enum class Candidate { folder, missing, unreadable, file };

bool make(Candidate kind, const QString& path)
{
    switch (kind) {
    case Candidate::folder:
        return QDir().mkpath(path);
    case Candidate::missing:
        return true;
    case Candidate::unreadable:
        // Write and execute without read: the owner can enter the folder but not list it.
        return QDir().mkpath(path) && QFile::setPermissions(path, QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    case Candidate::file:
        return QDir().mkpath(QFileInfo(path).path()) && QFile(path).open(QIODevice::WriteOnly);
    }
    return false;
}

TEST(LinksTest, TheFirstFolderThatCanBeListedIsTheInfoFolder)
{
    const struct {
        const char* name;
        std::vector<Candidate> candidates;
        int chosen; // -1: none, the documents button stays off
    } cases[] = {
        {"the working folder's", {Candidate::folder, Candidate::folder, Candidate::folder}, 0},
        {"missing: the next", {Candidate::missing, Candidate::folder, Candidate::folder}, 1},
        {"unreadable: the next", {Candidate::unreadable, Candidate::folder}, 1},
        {"a file of that name: the next", {Candidate::file, Candidate::missing, Candidate::folder}, 2},
        {"none", {Candidate::missing, Candidate::unreadable, Candidate::file}, -1},
        {"no candidates", {}, -1},
    };
    for (const auto& c : cases) {
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        QStringList candidates;
        for (const Candidate kind : c.candidates) {
            // The candidates share their last name, so each gets a numbered parent: "0/...",
            // "1/...", "2/...".
            const QString path = scratch.filePath(QString::number(candidates.size()) + "/RZ10-TX-Info-PDFs");
            candidates.append(path);
            ASSERT_TRUE(make(kind, path)) << c.name << ": " << path.toStdString();
        }
        // Declared after scratch and so destroyed before it: the capabilities are back when
        // QTemporaryDir removes the tree.
        ModeBindsThisThread modeBinds;
        // Proves the fixture first. If an unreadable folder could still be listed, the comparison
        // below would blame the wrong code.
        for (int i = 0; i < candidates.size(); ++i)
            ASSERT_EQ(listable(candidates[i]), c.candidates[static_cast<std::size_t>(i)] == Candidate::folder)
                << c.name << ": the fixture's candidate " << i;
        const QString expected = c.chosen < 0 ? QString() : candidates[c.chosen];
        EXPECT_EQ(firstListableFolder(candidates).toStdString(), expected.toStdString()) << c.name;
    }
}

// A "document" that is really a program is handed over as a file, never run.
TEST(LinksTest, AnExecutableIsNeverStarted)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString marker = folder.filePath("ran");
    const QString script = folder.filePath("manual.pdf");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("#!/bin/sh\ntouch '" + marker + "'\n").toUtf8());
    file.close();
    // The script must be truly executable, or a missing marker would prove nothing.
    ASSERT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser));

    {
        UrlCatcher catcher;
        openWithDesktop(script);
        ASSERT_EQ(catcher.urls.size(), 1u);
        EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(script));
    }
    // Without a handler the request goes nowhere on this platform, silently.
    openWithDesktop(script);
    // A started script would run as a process of its own, so it gets 300 ms to leave its marker.
    QTest::qWait(300);
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(LinksTest, TargetsKeepTheirKind)
{
    UrlCatcher catcher;
    openWithDesktop("https://www.veltar.example");
    openWithDesktop("mailto:info@veltar.example?Subject=Mail%20via%20VELTAR%20Tranchex");
    // Parsed as a URL, this path would lose "#1 file.pdf" to the fragment; it has to come back
    // whole from toLocalFile.
    openWithDesktop("/tmp/a folder/#1 file.pdf");
    const QString beyondLatin1 = QString::fromUtf8("/tmp/\u03A9-\u00DF-\u20AC-\U0001F600/Bl\u00E4tter.pdf");
    openWithDesktop(beyondLatin1);
    ASSERT_EQ(catcher.urls.size(), 4u);
    EXPECT_EQ(catcher.urls[0].scheme(), "https");
    EXPECT_EQ(catcher.urls[1].scheme(), "mailto");
    EXPECT_EQ(catcher.urls[2].toLocalFile(), "/tmp/a folder/#1 file.pdf");
    EXPECT_EQ(catcher.urls[3].toLocalFile(), beyondLatin1);
    EXPECT_EQ(catcher.urls[3].toEncoded(),
              "file:///tmp/%CE%A9-%C3%9F-%E2%82%AC-%F0%9F%98%80/Bl%C3%A4tter.pdf"); // UTF-8, percent-encoded
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt chooses its platform plugin while the application object is constructed, so this has to
    // come before it; "offscreen" needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
