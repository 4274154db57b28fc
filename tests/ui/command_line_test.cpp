#include "core/calculator_state.h"
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// The death test runs in a fresh copy of the test program: a forked copy of
// a process with Qt's threads is not safe.
class QtOptionsTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    void TearDown() override { GTEST_FLAG_SET(death_test_style, previousStyle_); }

private:
    std::string previousStyle_ = GTEST_FLAG_GET(death_test_style);
};

// Qt's own options as its --help-all lists them for this application, each
// with whether it takes a value. Qt prints the list and exits, hence a
// death test that writes it into a file.
std::vector<std::pair<QString, bool>> qtListedOptions()
{
    // The death test's copy runs this function again from the start: it
    // finds the file to write in the environment its parent set.
    QTemporaryDir work;
    if (!qEnvironmentVariableIsSet("TRANCHEX_TEST_QT_OPTIONS"))
        qputenv("TRANCHEX_TEST_QT_OPTIONS", QFile::encodeName(work.filePath("help-all.txt")));
    const QString listing = qEnvironmentVariable("TRANCHEX_TEST_QT_OPTIONS");
    EXPECT_EXIT(
        {
            if (!std::freopen(QFile::encodeName(listing).constData(), "w", stdout))
                std::_Exit(3);
            QCommandLineParser parser;
            parser.addHelpOption();
            parser.process(QStringList{"tranchex", "--help-all"});
        },
        ::testing::ExitedWithCode(0), "");
    qunsetenv("TRANCHEX_TEST_QT_OPTIONS");
    QFile file(listing);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<std::pair<QString, bool>> options;
    const QRegularExpression line(QStringLiteral("^  (?:-\\w, )?--([\\w-]+)( <)?"));
    for (const QString& text : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch() && match.captured(1) != QLatin1String("help")
            && match.captured(1) != QLatin1String("help-all"))
            options.emplace_back(match.captured(1), match.hasCaptured(2));
    }
    return options;
}

TEST_F(QtOptionsTest, EveryOptionQtListsIsTakenWithItsValue)
{
    CalculatorState state;
    initCalculatorState(state);
    const auto options = qtListedOptions();
    // Qt 6.4 lists ten; a listing read wrongly would test nothing.
    ASSERT_GE(options.size(), 10U);
    for (const auto& [name, takesValue] : options) {
        // Qt's options are written with one dash, and Qt takes two as well.
        for (const QString& dashes : {QStringLiteral("-"), QStringLiteral("--")}) {
            QStringList arguments{"tranchex", dashes + name};
            if (takesValue)
                arguments << "x";
            arguments << "a.RZ10";
            SCOPED_TRACE(arguments.join(' ').toStdString());
            // A value read as a file, or a switch that swallows the file, shows here.
            const CommandLine read = readCommandLine(arguments, state);
            EXPECT_TRUE(read.run);
            EXPECT_EQ(read.exitStatus, 0);
            EXPECT_EQ(read.file.toStdString(), "a.RZ10");
        }
    }
}

} // namespace
