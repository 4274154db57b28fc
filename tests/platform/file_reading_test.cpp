#include "platform/file_reading.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <future>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The start of what a drop names: a regular file's first bytes, nothing for
// anything else, and never a wait on a FIFO that nobody writes.
TEST(FileReadingTest, FileStartIsTheFirstBytesOfARegularFileOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeBytes(dir.filePath("long"), "ProgrammName=Tranchex\r\n"));
    ASSERT_TRUE(writeBytes(dir.filePath("short"), "Pro"));
    ASSERT_TRUE(writeBytes(dir.filePath("empty"), ""));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(dir.filePath("long"), dir.filePath("link")));
    const struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"long", "Programm"}, {"short", "Pro"},     {"empty", ""},   {"folder", ""},
        {"fifo", ""},         {"link", "Programm"}, {"missing", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        auto start = std::async(std::launch::async, [&path] { return readFileStart(path, 8); });
        if (start.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            // A writer that comes and goes releases the reading: a failure, not a hang.
            const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            ADD_FAILURE() << "reading blocked";
        }
        EXPECT_EQ(start.get(), c.expected);
    }
}

// Files under /proc claim no size; they are read to their end all the same,
// within the limit.
TEST(FileReadingTest, AFileThatClaimsNoSizeIsReadWithinTheLimit)
{
    struct stat info {};
    ASSERT_EQ(::stat("/proc/self/status", &info), 0);
    ASSERT_EQ(info.st_size, 0);

    const std::optional<std::string> status = readRegularFile(QStringLiteral("/proc/self/status"), 1 << 20);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->rfind("Name:\t", 0), 0u) << *status;
    EXPECT_EQ(status->back(), '\n');
    EXPECT_EQ(readRegularFile(QStringLiteral("/proc/self/status"), 16), std::nullopt);
}

} // namespace
