#pragma once

// Reads a PDF back with poppler-utils, the way a reader of the printed
// page sees it: words and their boxes, images, the rendered pixels.

#include <QImage>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

struct ToolRun {
    bool ok = false;
    QByteArray output;
    QString error; // why the run failed, for the assertion message
};

// Runs /usr/bin/<tool>; the tools come with poppler-utils, which the
// install script installs, so a missing tool is a failure.
ToolRun runPoppler(const QString& tool, const QStringList& arguments);

// The columns of pdfimages' listing for the PDF's one image; empty, with the
// reason in error, when the listing fails or shows another number of images.
QStringList onlyImageListing(const QString& pdfPath, QString& error);

// One line of text as the reader lays it out, in points from the page's top left.
struct PdfTextRun {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double height = 0;
    std::string text; // UTF-8, blanks restored from the gaps between words
};

// Words of the first page joined into runs: words on one baseline whose gaps
// are at most a few blanks wide. Empty on failure, with the reason in error.
std::vector<PdfTextRun> readTextRuns(const QString& pdfPath, QString& error);

// Points to sheet units (600 per inch) and back.
constexpr double unitsPerPoint = 600.0 / 72.0;
