// The command buttons in the real window: what the operator sees after a
// load, the file a save leaves, the refusals without a belt speed.
#include "scripted_dialogs.h"
#include "window_harness.h"

#include <QFile>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty bytes. The comparison after the save still fails in
// that case, because the loaded file is known to have content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CommandButtonsTest, LoadShowsTheFileAndSaveWritesIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString loadPath = folder.filePath("Salami.RZ10");
    {
        // The block closes the file, so its bytes are on disk before the window reads them.
        QFile file(loadPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ProgrammName=Tranchex\r\nProgrammVersion=V1.1b\r\nRZTyp=RZ10\r\nGetriebe=28\r\nMesser=80\r\n"
                   "Schnittstaerke=5.3\r\nKlingenanzahl=3\r\nProduktaufBand=4.5\r\n");
    }
    WindowHarness h;
    ScriptedDialogs& operatorAnswers = h.operatorAnswers;
    operatorAnswers.chosenPath = loadPath;
    operatorAnswers.answerYes = true;
    QTest::mouseClick(h.widget(ControlId::loadButton), Qt::LeftButton);
    h.run();

    EXPECT_TRUE(operatorAnswers.messages.empty());
    EXPECT_EQ(h.text(ControlId::knifeSpeedField), QString(7, ' ') + "80");
    EXPECT_EQ(h.text(ControlId::sliceThicknessField), "5.3");
    EXPECT_EQ(h.text(ControlId::bladeCountField), "3");
    EXPECT_EQ(h.text(ControlId::productOnBeltField), "4.5");
    // The sliders hold the tenths digit of their fields: 5.3 gives 3 and 4.5 gives 5.
    EXPECT_EQ(h.widget<QSlider>(ControlId::sliceTenthsSlider)->value(), 3);
    EXPECT_EQ(h.widget<QSlider>(ControlId::productTenthsSlider)->value(), 5);
    // 5.3 mm x 3 blades at 80 %: belt speed 57.
    EXPECT_EQ(h.text(ControlId::beltSpeedDisplay), QString(7, ' ') + "57");
    EXPECT_EQ(h.dispatched.size(), 1u); // writing the loaded values raised nothing

    // The path is given without an ending, and the saved file is looked for as Copy.RZ10.
    const QString savePath = folder.filePath("Copy");
    operatorAnswers.chosenPath = savePath;
    QTest::mouseClick(h.widget(ControlId::saveButton), Qt::LeftButton);
    h.run();
    // Compared byte for byte, so the order of the keys, the CRLF line ends and the number formats
    // must all match the text written above.
    EXPECT_EQ(readAll(savePath + ".RZ10"), readAll(loadPath));
}

TEST(CommandButtonsTest, SaveAndPrintRefuseWithoutBeltSpeed)
{
    WindowHarness h;
    const ScriptedDialogs& operatorAnswers = h.operatorAnswers;
    // The loop runs after each click because the event source drops an event equal to the last one
    // waiting; eight clicks in a row could otherwise count as fewer.
    for (int i = 0; i < 8; ++i) {
        h.clickSpinArrow(ControlId::bladeCountField, true);
        h.run();
    }
    // Stops here if a belt speed is still found, since the refusals below would then have no
    // cause.
    ASSERT_EQ(h.state.noBeltSpeed, 1);
    QTest::mouseClick(h.widget(ControlId::saveButton), Qt::LeftButton);
    h.run();
    QTest::mouseClick(h.widget(ControlId::printButton), Qt::LeftButton);
    h.run();
    // The refusal comes before any path is asked for.
    EXPECT_TRUE(operatorAnswers.saveRequests.empty());
    const std::vector<ScriptedDialogs::Box> expected = {
        {"Tranchex RZ10 V1.1b", "Keine Bandgeschwindigkeit - Speicherung abgebrochen / No Beltspeed - Saving aborted"},
        {"Tranchex RZ10 V1.1b", "Keine Bandgeschwindigkeit - Druck abgebrochen / No Beltspeed - Print aborted"},
    };
    EXPECT_EQ(operatorAnswers.messages, expected);
}

} // namespace
