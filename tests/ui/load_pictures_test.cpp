// Which embedded pictures are decoded: the 2x set only for a screen that
// shows it, so a ratio-1 screen pays no start-up time or memory for it.

#include "pictures.h"
#include "ui/main_window.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

const char* const oneX[] = {panelPicturePath, knifeDownPicturePath, knifeUpPicturePath, machinePicturePath,
                            qrPicturePath};
const char* const twoX[] = {panelPicture2xPath, knifeDownPicture2xPath, knifeUpPicture2xPath, machinePicture2xPath,
                            qrPicture2xPath};

TEST(LoadPicturesTest, DecodesThe2xSetOnlyAboveRatioOne)
{
    const struct {
        double ratio;
        bool sharper;
    } cases[] = {{1.0, false}, {1.25, true}, {1.5, true}, {2.0, true}};
    for (const auto& c : cases) {
        QStringList decoded;
        // Each path decodes to a picture as wide as its place in the list, so
        // a picture put into the wrong member is caught.
        const auto decode = [&decoded](const char* path) {
            decoded.append(QString::fromLatin1(path));
            return QImage(int(decoded.size()), 1, QImage::Format_RGB32);
        };
        const Pictures p = loadPictures(c.ratio, decode);
        QStringList expected;
        for (const char* path : oneX)
            expected.append(QString::fromLatin1(path));
        if (c.sharper) {
            for (const char* path : twoX)
                expected.append(QString::fromLatin1(path));
        }
        EXPECT_EQ(decoded, expected) << "ratio " << c.ratio;

        const std::vector<const QImage*> members{&p.panel,   &p.knifeDown,   &p.knifeUp,   &p.machine,   &p.qr,
                                                 &p.panel2x, &p.knifeDown2x, &p.knifeUp2x, &p.machine2x, &p.qr2x};
        for (std::size_t i = 0; i < members.size(); ++i) {
            const bool loaded = i < 5 || c.sharper;
            EXPECT_EQ(members[i]->isNull(), !loaded) << "ratio " << c.ratio << ", member " << i;
            if (loaded) {
                EXPECT_EQ(members[i]->width(), int(i + 1)) << "ratio " << c.ratio << ", member " << i;
            }
        }
    }
}

TEST(LoadPicturesTest, AtThisScreensRatioOfOneNo2xPictureIsHeld)
{
    ASSERT_EQ(qGuiApp->devicePixelRatio(), 1.0);
    const Pictures p = loadPictures();
    for (const QImage* picture : {&p.panel, &p.knifeDown, &p.knifeUp, &p.machine, &p.qr})
        EXPECT_FALSE(picture->isNull());
    for (const QImage* picture : {&p.panel2x, &p.knifeDown2x, &p.knifeUp2x, &p.machine2x, &p.qr2x})
        EXPECT_TRUE(picture->isNull());
}

} // namespace
