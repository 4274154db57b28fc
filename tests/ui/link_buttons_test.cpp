// The three link buttons, pressed in the real window; what reaches the
// desktop is caught by Qt's URL handler hook.
#include "scripted_dialogs.h"
#include "url_catcher.h"
#include "window_harness.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(LinkButtonsTest, WebsiteAndEmailReachTheDesktop)
{
    WorkingFolder work; // no information folder here
    UrlCatcher catcher;
    WindowHarness h;
    const ScriptedDialogs& open = h.operatorAnswers;

    EXPECT_FALSE(h.widget(ControlId::documentsLink)->isEnabled());
    QTest::mouseClick(h.widget(ControlId::websiteLink), Qt::LeftButton);
    h.run();
    QTest::mouseClick(h.widget(ControlId::emailLink), Qt::LeftButton);
    h.run();
    // A disabled button raises nothing.
    QTest::mouseClick(h.widget(ControlId::documentsLink), Qt::LeftButton);
    h.run();

    // Three clicks leave two URLs. Had the disabled button acted, the third click would have asked
    // for a file and shown up in openRequests below.
    ASSERT_EQ(catcher.urls.size(), 2u);
    EXPECT_EQ(catcher.urls[0].toEncoded().toStdString(), "https://www.veltar.example");
    EXPECT_EQ(catcher.urls[1].toEncoded().toStdString(),
              "mailto:info@veltar.example?Subject=Mail%20via%20VELTAR%20Tranchex");
    // The encoded form has to carry %20 for each blank of the subject; decoding it again gives the
    // wording a mail program would show.
    EXPECT_EQ(catcher.urls[1].query(QUrl::FullyDecoded).toStdString(), "Subject=Mail via VELTAR Tranchex");
    EXPECT_TRUE(open.openRequests.empty());
    EXPECT_EQ(h.widget<QPushButton>(ControlId::websiteLink)->text(), "www.veltar.example");
}

TEST(LinkButtonsTest, DocumentDialogAndTheChosenFile)
{
    WorkingFolder work;
    // The folder has to exist before the window is built, as no event runs before the link is
    // found enabled.
    ASSERT_TRUE(QDir(work.path()).mkdir("RZ10-TX-Info-PDFs"));
    const QString document = work.path() + "/RZ10-TX-Info-PDFs/Blades guide.pdf";
    UrlCatcher catcher;
    WindowHarness h;
    ScriptedDialogs& open = h.operatorAnswers;
    open.chosenPath = document;

    ASSERT_TRUE(h.widget(ControlId::documentsLink)->isEnabled());
    QTest::mouseClick(h.widget(ControlId::documentsLink), Qt::LeftButton);
    h.run();

    ASSERT_EQ(open.openRequests.size(), 1u);
    EXPECT_EQ(open.openRequests[0].title, "Tranchex RZ10 V1.1b: Lade PDF-Datei / Load PDF-File");
    EXPECT_EQ(open.openRequests[0].initialFolder, "RZ10-TX-Info-PDFs");
    EXPECT_EQ(open.openRequests[0].filterLabel, "Acrobat Reader PDF-File (*.pdf)");
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(document));
    // The dialog's folder is given relative to the current one, so opening a document must not
    // move the program elsewhere. canonicalPath keeps the comparison valid when the folder is
    // reached through a symbolic link.
    EXPECT_EQ(QDir::currentPath(), QDir(work.path()).canonicalPath());

    // Cancelling hands nothing over.
    open.chosenPath.clear();
    QTest::mouseClick(h.widget(ControlId::documentsLink), Qt::LeftButton);
    h.run();
    // Both lists keep growing through the test: the second request proves that the dialog opened
    // again, the unchanged URL count that its empty answer was dropped.
    EXPECT_EQ(open.openRequests.size(), 2u);
    EXPECT_EQ(catcher.urls.size(), 1u);
}

} // namespace
