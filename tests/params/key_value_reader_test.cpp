/*
 * Checks how KeyValueReader turns the bytes of a file of "Key=Value" lines into text, integers and
 * reals, and when the caller's default comes back instead. Most tests write literal bytes through
 * ReaderOnFile and then ask its reader for keys. The others call open and close themselves, for
 * paths that give no content, for a FIFO and for reusing one reader. Upper bytes are spelled as
 * hex escapes, because the same bytes are expected to read differently with and without a UTF-8
 * byte-order mark at the start of the file.
 */
#include "params/key_value_reader.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <future>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A reader opened on a file with the given content, kept in its own folder.
struct ReaderOnFile {
    // A gtest ASSERT cannot be used in a constructor, so the result of the write is kept in
    // written for the test to assert.
    explicit ReaderOnFile(const std::string& content, const std::vector<std::string>& keys = {})
    {
        const QString path = dir.filePath("fixture.RZ10");
        written = writeBytes(path, content);
        reader.open(path, keys);
    }
    // Declared before reader and so destroyed after it: the folder outlasts the reader opened on a
    // file in it.
    QTemporaryDir dir;
    bool written = false;
    KeyValueReader reader;
};

// Each key in a pass of its own, and every key of the table found in one.
class KeyValueLineRulesTest : public ::testing::TestWithParam<bool> {};

TEST_P(KeyValueLineRulesTest, FindsKeysByTheLineRules)
{
    // "Plain" and "pLAIN" must both be answered from the same line, and keys without an entry,
    // such as "Missing", must still give the default when they are declared.
    const std::vector<std::string> allKeys = {"Plain",           "pLAIN",     "Indented", "Semicolon", "Equals",
                                              "Inner Blank Key", "NoEquals",  "Empty",    "Dup",       "",
                                              "; Kommentar",     "Kommentar", "After",    "[Gruppe]",  "Missing"};
    // Line ends are mixed on purpose: CRLF, a bare LF, and a bare CR after "Equals=a=b". Only the
    // first "=" separates, so that value is "a=b". The first of two equal keys wins even if the
    // second differs in case, and nothing after the "[Gruppe]" line is found.
    ReaderOnFile file("  ; Kommentar=1\r\n"
                      "Plain=Wert\r\n"
                      " \t Indented \t= \t spaced value \t \r\n"
                      "Semicolon=75 ; fast\n"
                      "Equals=a=b\r"
                      "Inner Blank Key=x\r\n"
                      "NoEquals  \r\n"
                      "Empty=\r\n"
                      "Dup=first\r\n"
                      "dup=second\r\n"
                      "=no key\r\n"
                      "[Gruppe]\r\n"
                      "After=hidden\r\n",
                      GetParam() ? allKeys : std::vector<std::string>{});
    ASSERT_TRUE(file.written);
    const struct {
        const char* key;
        std::string text;
    } cases[] = {
        {"Plain", "Wert"},
        {"pLAIN", "Wert"},
        {"Indented", "spaced value"},
        {"Semicolon", "75 ; fast"},
        {"Equals", "a=b"},
        {"Inner Blank Key", "x"},
        {"NoEquals", ""},
        {"Empty", ""},
        {"Dup", "first"},
        {"", "no key"},
        {"; Kommentar", "DEFAULT"},
        {"Kommentar", "DEFAULT"},
        {"After", "DEFAULT"},
        {"[Gruppe]", "DEFAULT"},
        {"Missing", "DEFAULT"},
    };
    // The default is a word no line contains, so a key that is there with an empty value
    // ("NoEquals", "Empty") can be told from one that is not found.
    for (const auto& c : cases)
        EXPECT_EQ(file.reader.readText(c.key, "DEFAULT"), c.text) << "key \"" << c.key << "\"";
}

INSTANTIATE_TEST_SUITE_P(Passes, KeyValueLineRulesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "allKeysInOnePass" : "onePassPerKey";
                         });

// The number at the start counts and the rest is ignored, so "28.9" gives 28 and "0x1C" gives 0. A
// key that is present but has no leading number gives 0; the default is only for a missing key.
TEST(KeyValueReaderTest, ReadsIntegersFromTheStartOfTheValue)
{
    // Values out of range stop at the nearest limit. 4294967311 is 2^32 + 15, so merely keeping
    // the low 32 bits would give 15 instead of the expected maximum.
    const struct {
        std::string value;
        std::int32_t number;
    } cases[] = {
        {"28", 28},
        {"+28", 28},
        {"028", 28},
        {"28.9", 28},
        {"28 x", 28},
        {"28   ", 28},
        {"-7", -7},
        {"0x1C", 0},
        {"$1C", 0},
        {"- 7", 0},
        {"abc", 0},
        {"", 0},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"4294967311", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"-99999999999999999999", std::numeric_limits<std::int32_t>::min()},
    };
    std::string content;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        content += "Key" + std::to_string(i) + "=" + cases[i].value + "\r\n";
    ReaderOnFile file(content);
    ASSERT_TRUE(file.written);

    // 123 is not among the expected numbers, so a default returned for a key that exists would
    // show up as a failure.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(file.reader.readInteger("Key" + std::to_string(i), 123), cases[i].number)
            << "value \"" << cases[i].value << "\"";
    EXPECT_EQ(file.reader.readInteger("Missing", 123), 123);
}

// Reading stops at the first character that does not fit, so "5,5" gives 5.0. Infinity is expected
// to need a sign: "+Infinity" is infinite, while a bare "Infinity" gives 0.
TEST(KeyValueReaderTest, ReadsRealsWithThePointAsDecimalSeparator)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        std::string value;
        double number;
    } cases[] = {
        {"5.4", 5.4},
        {"5,5", 5.0},
        {"5.5xyz", 5.5},
        {"1e3", 1000.0},
        {"2.5E-1", 0.25},
        {"-0.5", -0.5},
        {"+Infinity", infinity},
        {"-infinity   ", -infinity},
        {"Infinity", 0.0},
        {"abc", 0.0},
        {"", 0.0},
    };
    // NaN compares unequal even to itself, so these two lines stay out of the table and are
    // checked with isnan.
    std::string content = "Nan1=NaN\r\nNan2=nan \t \r\n";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        content += "Key" + std::to_string(i) + "=" + cases[i].value + "\r\n";
    ReaderOnFile file(content);
    ASSERT_TRUE(file.written);

    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(file.reader.readReal("Key" + std::to_string(i), 7.25), cases[i].number)
            << "value \"" << cases[i].value << "\"";
    EXPECT_TRUE(std::isnan(file.reader.readReal("Nan1", 7.25)));
    EXPECT_TRUE(std::isnan(file.reader.readReal("Nan2", 7.25)));
    EXPECT_EQ(file.reader.readReal("Missing", 7.25), 7.25);
}

TEST(KeyValueReaderTest, ByteOrderMarkMeansUtf8)
{
    // The literal is split after \xFF because a hex escape takes in every hex digit that follows,
    // and the "b" would become part of it.
    const std::string lines = "Name=Gr\xC3\xBC\xC3\x9F\xE2\x82\xAC!\r\n"
                              "Broken=a\xFF"
                              "b\r\n"
                              "Marked=\xEF\xBB\xBFTranchex\r\n"
                              "Malformed=\xC0\xAF|\xED\xA0\x80|\xE2\x82|\xF4\x90\x80\x80|\x80|\xF0\x9F\x98\x80|\xC3\r\n"
                              "Schnittst\xC3\xA4rke=7\r\n"
                              "\xE2\x82\xAC"
                              "uro=8\r\n"
                              "Latin\xE4=9\r\n";
    ReaderOnFile withMark("\xEF\xBB\xBF" + lines);
    ASSERT_TRUE(withMark.written);
    // C3 BC is U+00FC and becomes the byte FC, C3 9F becomes DF, and E2 82 AC, the euro sign, lies
    // above U+00FF and becomes "?".
    EXPECT_EQ(withMark.reader.readText("Name", ""), "Gr\xFC\xDF?!");
    EXPECT_EQ(withMark.reader.readText("Broken", ""), "a?b");
    // A mark inside a value is a character above U+00FF like any other.
    EXPECT_EQ(withMark.reader.readText("Marked", ""), "?Tranchex");
    // Overlong, surrogate, cut short, beyond U+10FFFF, a stray continuation
    // byte, a character outside the basic plane, cut at the line end: each
    // malformed byte is one "?", each character one byte or "?".
    EXPECT_EQ(withMark.reader.readText("Malformed", ""), "??|???|??|????|?|?|?");
    EXPECT_EQ(withMark.reader.readInteger("Schnittst\xE4rke", 0), 7);
    // Keys follow Windows-1252, unlike values: the euro sign in the file's key is found under the
    // byte 80, not under "?".
    EXPECT_EQ(withMark.reader.readInteger("\x80uro", 0), 8);
    // In a marked file the lone E4 is malformed UTF-8, so it does not match the same byte in the
    // key asked for and the default 0 comes back.
    EXPECT_EQ(withMark.reader.readInteger("Latin\xE4", 0), 0);
    // Declaring the keys when opening must give the same answers as looking them up one by one.
    ReaderOnFile declared("\xEF\xBB\xBF" + lines, {"Schnittst\xE4rke", "\x80uro", "Latin\xE4"});
    EXPECT_EQ(declared.reader.readInteger("Schnittst\xE4rke", 0), 7);
    EXPECT_EQ(declared.reader.readInteger("\x80uro", 0), 8);
    EXPECT_EQ(declared.reader.readInteger("Latin\xE4", 0), 0);

    // Without the mark nothing is converted: the raw E4 key now matches, while the key spelled C3
    // A4 is two bytes and no longer does.
    ReaderOnFile withoutMark(lines);
    ASSERT_TRUE(withoutMark.written);
    EXPECT_EQ(withoutMark.reader.readText("Name", ""), "Gr\xC3\xBC\xC3\x9F\xE2\x82\xAC!");
    EXPECT_EQ(withoutMark.reader.readText("Broken", ""), "a\xFF"
                                                         "b");
    EXPECT_EQ(withoutMark.reader.readInteger("Latin\xE4", 0), 9);
    EXPECT_EQ(withoutMark.reader.readInteger("Schnittst\xE4rke", 0), 0);
}

// A key asked for with any upper byte finds the character that Qt's own
// Windows-1252 converter reads from that byte, spelled in UTF-8 in a marked file.
TEST(KeyValueReaderTest, UpperKeyBytesMatchTheirUtf8SpellingAsTheReferenceReadsThem)
{
    QStringDecoder reference("windows-1252");
    // Windows-1252 is not one of Qt's built-in converters, so whether it can be had depends on the
    // Qt build.
    ASSERT_TRUE(reference.isValid());
    std::string content = "\xEF\xBB\xBF";
    for (int byte = 0x80; byte < 0x100; ++byte) {
        const QString character = reference.decode(QByteArray(1, static_cast<char>(byte)));
        // Each value is the number of its own byte, so 0x80 gives the line "K€=128" in UTF-8. A
        // key that finds another character's line shows by its number.
        content += "K" + character.toStdString() + "=" + std::to_string(byte) + "\n";
    }
    ReaderOnFile file(content);
    ASSERT_TRUE(file.written);
    for (int byte = 0x80; byte < 0x100; ++byte)
        EXPECT_EQ(file.reader.readInteger("K" + std::string(1, static_cast<char>(byte)), 0), byte) << byte;
}

TEST(KeyValueReaderTest, WhatCannotBeReadGivesAnEmptyReader)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeBytes(dir.filePath("empty"), ""));
    // A folder can be opened for reading on Linux although reading from it fails, so a successful
    // open alone does not mean there is content.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_TRUE(QFile::link(dir.filePath("folder"), dir.filePath("link-to-folder")));

    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"missing file", dir.filePath("missing")},
        {"empty file", dir.filePath("empty")},
        {"folder", dir.filePath("folder")},
        {"endless device", "/dev/zero"},
        {"link to a folder", dir.filePath("link-to-folder")},
        {"empty path", ""},
    };
    for (const auto& c : cases) {
        // A fresh reader for each case, so that no entries from an earlier path can hide a
        // failure.
        KeyValueReader reader;
        reader.open(c.path);
        EXPECT_EQ(reader.readText("ProgrammName", "DEFAULT"), "DEFAULT") << c.name;
        EXPECT_EQ(reader.readInteger("Getriebe", 5), 5) << c.name;
        EXPECT_EQ(reader.readReal("Schnittstaerke", 2.5), 2.5) << c.name;
    }
}

// Opened through a link, as a FIFO swapped in under a checked name would be.
TEST(KeyValueReaderTest, FifoWithoutWriterDoesNotBlock)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath("fifo"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(dir.filePath("fifo"), dir.filePath("Test.RZ10")));
    const QString link = dir.filePath("Test.RZ10");

    // Opening a FIFO for reading normally waits for a writer, so it happens on a second thread
    // while this one keeps the time. Capturing link by reference is fine because get() below waits
    // for that thread before link goes away.
    auto text = std::async(std::launch::async, [&link] {
        KeyValueReader reader;
        reader.open(link);
        return reader.readText("ProgrammName", "DEFAULT");
    });
    if (text.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        // A writer that comes and goes releases the reader: a failure, not a hang.
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        // A non-blocking open for writing fails when nobody has the FIFO open for reading, and
        // then there is nothing to close.
        if (writer >= 0)
            ::close(writer);
        ADD_FAILURE() << "opening a FIFO blocked";
    }
    EXPECT_EQ(text.get(), "DEFAULT");
}

// Only the first file has the mark, so the second open must replace both the entries and the way
// bytes are converted.
TEST(KeyValueReaderTest, OpenReplacesAndCloseDropsTheEntries)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeBytes(dir.filePath("a"), "\xEF\xBB\xBF"
                                              "First=1\r\nBoth=a\r\n"));
    ASSERT_TRUE(writeBytes(dir.filePath("b"), "Both=b\xE4\r\n"));

    KeyValueReader reader;
    reader.open(dir.filePath("a"));
    reader.open(dir.filePath("b"));
    EXPECT_EQ(reader.readInteger("First", -1), -1);
    // The second file has no byte-order mark, so its bytes stay as they are.
    EXPECT_EQ(reader.readText("Both", ""), "b\xE4");

    reader.close();
    EXPECT_EQ(reader.readText("Both", "DEFAULT"), "DEFAULT");
}

// A file over the limit is not read at all: cut short, a number at the cut
// would load as another number.
TEST(KeyValueReaderTest, FileOverTheLimitIsUnreadable)
{
    // The limit is inclusive: a file of exactly maxContentBytes is read, and one byte more makes
    // it unreadable.
    const std::size_t limit = KeyValueReader::maxContentBytes;
    const std::string early = "Early=7\r\n";
    const std::string last = "Last=1234";
    // A comment line fills the file so that "Last=1234" ends exactly at the limit.
    const std::string atLimit = early + std::string(limit - early.size() - 2 - last.size(), ';') + "\r\n" + last;
    // "Early=7" with its CRLF and "Last=1234" are 9 bytes each and the filler's line end is 2, so
    // there are limit - 20 semicolons: 9 + (limit - 20) + 2 + 9 = limit.
    ASSERT_EQ(atLimit.size(), limit);

    ReaderOnFile whole(atLimit);
    ASSERT_TRUE(whole.written);
    EXPECT_EQ(whole.reader.readInteger("Early", -1), 7);
    EXPECT_EQ(whole.reader.readInteger("Last", -1), 1234);

    // The extra byte turns the last line into "Last=12345", which a cut at the limit would load as
    // 1234. Even "Early", far below the limit, must then give the default.
    ReaderOnFile over(atLimit + "5");
    ASSERT_TRUE(over.written);
    EXPECT_EQ(over.reader.readInteger("Early", -1), -1);
    EXPECT_EQ(over.reader.readInteger("Last", -1), -1);
}

} // namespace
