/*
 * Runs poppler's command line tools on a PDF and turns their output into data the tests can
 * compare. runPoppler starts a tool, waits for it and hands back its output or a reason for the
 * failure. readTextRuns and onlyImageListing build on it: one rebuilds lines of text from word
 * boxes, the other splits the listing of a single image into columns. Both return an empty result
 * on failure and put the reason in error, which they leave untouched on success.
 */
#include "pdf_reading.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// Arial and its metric twin Liberation Sans: the blank's advance and the
// line box (ascent plus descent) in font units of 2048 per em.
constexpr double blankAdvance = 569.0;
constexpr double lineBox = 1854.0 + 434.0;

// Wider gaps separate runs; the widest gap inside a row is five blanks.
constexpr double maxBlanksInRun = 8.0;

struct PdfWord {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

std::string unescapeXml(QString text)
{
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
    // Last, so that an escaped ampersand is not decoded twice: "&amp;lt;" has to become "&lt;",
    // not "<".
    text.replace("&amp;", "&");
    return text.toStdString();
}

} // namespace

ToolRun runPoppler(const QString& tool, const QStringList& arguments)
{
    ToolRun run;
    const QString program = "/usr/bin/" + tool;
    if (!QFileInfo(program).isExecutable()) {
        run.error = program + " is missing: install poppler-utils (scripts/install-deps)";
        return run;
    }
    // posix_spawn, not QProcess: the arm64 tests run under qemu's user mode,
    // where QProcess cannot start a program.
    QTemporaryFile out, err;
    if (!out.open() || !err.open()) {
        run.error = "no temporary files for the output of " + program;
        return run;
    }
    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        words.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    // argv takes bare pointers into words, so words must be complete before this loop and stay
    // unchanged until the tool has started.
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The tool's standard output and errors go straight to files, so it cannot stall on a full
    // pipe while waitpid blocks.
    posix_spawn_file_actions_adddup2(&actions, out.handle(), 1);
    posix_spawn_file_actions_adddup2(&actions, err.handle(), 2);
    pid_t pid = 0;
    int status = 0;
    const bool ran = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0
                     && ::waitpid(pid, &status, 0) == pid;
    posix_spawn_file_actions_destroy(&actions);
    // The program wrote through the files' shared offsets: read from the start.
    out.seek(0);
    err.seek(0);
    // The exit status means something only after a normal exit, so WIFEXITED is asked first.
    if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.error = program + " " + arguments.join(' ') + " failed: " + err.readAll();
        return run;
    }
    run.ok = true;
    run.output = out.readAll();
    return run;
}

std::vector<PdfTextRun> readTextRuns(const QString& pdfPath, QString& error)
{
    const ToolRun run = runPoppler("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdfPath, "-"});
    if (!run.ok) {
        error = run.error;
        return {};
    }
    static const QRegularExpression wordPattern(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::map<long, std::vector<PdfWord>> lines; // by yMin in thousandths of a point
    auto matches = wordPattern.globalMatch(QString::fromUtf8(run.output));
    while (matches.hasNext()) {
        const auto match = matches.next();
        PdfWord word{match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toDouble(),
                     match.captured(4).toDouble(), unescapeXml(match.captured(5))};
        // Words share a line if their tops agree to the thousandth: 30.1234 gives the key 30123.
        // The map's order puts the runs from top to bottom.
        lines[std::lround(word.yMin * 1000)].push_back(word);
    }

    std::vector<PdfTextRun> runs;
    for (auto& [top, words] : lines) {
        // The gaps below are measured from left to right, each from the end of the word before.
        std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        const PdfWord* previous = nullptr;
        for (const PdfWord& word : words) {
            // A blank's width follows from the box height: 17.83 pt * 569 / 2288 = 4.43 pt, so a
            // gap of 13.3 pt stands for three blanks.
            const double blank = (word.yMax - word.yMin) * blankAdvance / lineBox;
            const double blanks = previous ? (word.xMin - previous->xMax) / blank : 0.0;
            if (previous && blanks <= maxBlanksInRun) {
                runs.back().text += std::string(static_cast<std::size_t>(std::lround(blanks)), ' ') + word.text;
                runs.back().xMax = word.xMax;
            } else {
                runs.push_back({word.xMin, word.yMin, word.xMax, word.yMax - word.yMin, word.text});
            }
            previous = &word;
        }
    }
    if (runs.empty())
        error = "no text on the first page of " + pdfPath;
    return runs;
}

QStringList onlyImageListing(const QString& pdfPath, QString& error)
{
    const ToolRun list = runPoppler("pdfimages", {"-list", pdfPath});
    if (!list.ok) {
        error = list.error;
        return {};
    }
    const QStringList lines = QString::fromUtf8(list.output).split('\n', Qt::SkipEmptyParts);
    // A heading, a rule, then one line per image.
    const QStringList columns = lines.size() == 3 ? lines[2].simplified().split(' ') : QStringList();
    // Any other number of lines leaves columns empty and ends here too; a returned list can be
    // indexed from 0 to 13.
    if (columns.size() < 14) {
        error = "one image expected:\n" + QString::fromUtf8(list.output);
        return {};
    }
    return columns;
}
