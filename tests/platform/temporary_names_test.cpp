/*
 * Checks how the name of a save's temporary file is built from the target's name, and that the
 * matching check knows such a name again. One table runs both functions over a short name and two
 * that must be cut, then a list of near misses must all be turned down.
 */
#include "platform/temporary_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The name stays within the folder's limit whatever the target's length,
// cut between characters, and only names made for that target are taken
// for what an interrupted save left.
TEST(TemporaryNamesTest, FitTheFoldersLimitAndAreKnownAgain)
{
    // 83 characters of three bytes make 249 bytes. With the dot and the 16-byte ending only 238
    // fit into 255, and 79 whole characters take 237, so the made name has 254 bytes.
    std::string euros;
    for (int i = 0; i < 83; ++i)
        euros += "\u20AC";
    const struct {
        const char* name;
        QByteArray target;
        QByteArray expected;
    } cases[] = {
        {"short name kept whole", "T.RZ10", ".T.RZ10.tranchex-a1B2c3"},
        {"255 bytes cut to fit", QByteArray(255, 'n'), '.' + QByteArray(238, 'n') + ".tranchex-a1B2c3"},
        {"cut between characters", QByteArray::fromStdString(euros),
         '.' + QByteArray::fromStdString(euros).left(237) + ".tranchex-a1B2c3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray made = temporaryName(c.target, 255, "a1B2c3");
        EXPECT_EQ(made.toStdString(), c.expected.toStdString());
        EXPECT_LE(made.size(), 255);
        EXPECT_TRUE(isTemporaryNameOf(made, c.target, 255));
        // Another random part must be known too: the check goes by the target, not by one
        // remembered name.
        EXPECT_TRUE(isTemporaryNameOf(temporaryName(c.target, 255, "ZZZZZZ"), c.target, 255));
    }
    // Each near miss breaks one thing: an ending too short, too long or with a dot in it, no
    // leading dot and marker, another target, no ending at all.
    const QByteArray target = "T.RZ10";
    for (const QByteArray& other : {QByteArray(".T.RZ10.tranchex-abc"), QByteArray(".T.RZ10.tranchex-a1B2c3d"),
                                    QByteArray(".T.RZ10.tranchex-a1B.c3"), QByteArray("T.RZ10.a1B2c3"),
                                    QByteArray(".U.RZ10.tranchex-a1B2c3"), QByteArray(".T.RZ10")}) {
        SCOPED_TRACE(other.toStdString());
        EXPECT_FALSE(isTemporaryNameOf(other, target, 255));
    }
}

} // namespace
