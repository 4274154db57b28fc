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
        openWithDesktop(script.toStdString());
        ASSERT_EQ(catcher.urls.size(), 1u);
        EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(script));
    }
    // Without a handler the request goes nowhere on this platform, silently.
    openWithDesktop(script.toStdString());
    QTest::qWait(300);
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(LinksTest, TargetsKeepTheirKind)
{
    UrlCatcher catcher;
    openWithDesktop("https://www.veltar.example");
    openWithDesktop("mailto:info@veltar.example?Subject=Mail%20via%20VELTAR%20Tranchex");
    openWithDesktop("/tmp/a folder/#1 file.pdf");
    ASSERT_EQ(catcher.urls.size(), 3u);
    EXPECT_EQ(catcher.urls[0].scheme(), "https");
    EXPECT_EQ(catcher.urls[1].scheme(), "mailto");
    EXPECT_EQ(catcher.urls[2].toLocalFile(), "/tmp/a folder/#1 file.pdf");
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
