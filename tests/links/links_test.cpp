#include "links/links.h"

#include "core/calculator_state.h"
#include "url_catcher.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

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
    state.infoFolder = ".\\Docs\\Sub";
    EXPECT_EQ(infoFolderPath(state), "Docs/Sub");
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
    ASSERT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser));

    {
        UrlCatcher catcher;
        openWithDesktop(script);
        ASSERT_EQ(catcher.urls.size(), 1u);
        EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(script));
    }
    // Without a handler the request goes nowhere on this platform, silently.
    openWithDesktop(script);
    QTest::qWait(300);
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(LinksTest, TargetsKeepTheirKind)
{
    UrlCatcher catcher;
    openWithDesktop("https://www.veltar.example");
    openWithDesktop("mailto:info@veltar.example?Subject=Mail%20via%20VELTAR%20Tranchex");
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
