#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

// A picture the Markdown names, e.g. ![...](main-window.png), and the share
// of the text's width it takes on the page.
struct ManualPicture {
    QString name;
    QImage image;
    double widthShare = 1.0;
};

// The manual as an A4 PDF: the Markdown laid out by Qt's own QTextDocument,
// each top-level heading on a new page, a page footer, the pictures embedded
// losslessly. The same input gives the same bytes: dates from `moment`
// (seconds since 1970, UTC), no random document id, fonts in a fixed order.
QByteArray manualPdf(const QString& markdown, const std::vector<ManualPicture>& pictures, const QString& title,
                     std::int64_t moment);
