/*
 * Turns Markdown into the bytes of a PDF: Qt lays the text out at the writer's resolution, each
 * page is painted as a window onto one tall document, and the creation date is overwritten in the
 * finished bytes. The order of steps matters. The text is set before the pictures are registered,
 * arrange then fixes picture sizes and heading breaks, keepPicturesWhole adds breaks measured on
 * that layout, and the page count is read after both. Layout lengths are in dots of the writer;
 * picture sizes alone are given in screen pixels.
 */
#include "manual_document.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace {

constexpr int dotsPerInch = 300;
constexpr double marginMillimetres = 20.0;

// 25.4 mm make an inch, so the 10 mm footer comes to 10 / 25.4 * 300, about 118 dots.
double dots(double millimetres) { return millimetres / 25.4 * dotsPerInch; }

// Qt's own metadata carries a random id and the clock's time.
QByteArray xmpMetadata(const QString& title, const QString& date)
{
    // The title is escaped because it lands inside XML. Both values go into one arg call, which
    // fills the places in a single pass, so a "%2" within the title stays as it is.
    return QStringLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                          "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
                          "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
                          "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
                          " xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
                          "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
                          "<xmp:CreateDate>%2</xmp:CreateDate>\n"
                          "<xmp:ModifyDate>%2</xmp:ModifyDate>\n"
                          "<xmp:MetadataDate>%2</xmp:MetadataDate>\n"
                          "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>")
        .arg(title.toHtmlEscaped(), date)
        .toUtf8();
}

// Qt 6.4 writes the clock's time into the info dictionary, in a form of
// fixed length; the moment's time in its place keeps every offset true.
bool stampCreationDate(QByteArray& pdf, const QDateTime& moment)
{
    static const QRegularExpression stamp(QStringLiteral("/CreationDate \\(D:[0-9]{14}Z\\)"));
    // Latin-1 gives one character for each byte, so the match's positions in the text are also
    // byte positions in the PDF.
    const QString text = QString::fromLatin1(pdf);
    const QRegularExpressionMatch match = stamp.match(text);
    // Exactly one stamp must be found. With none, or a second one after the first, nothing is
    // changed and the caller gets false.
    if (!match.hasMatch() || stamp.match(text, match.capturedEnd()).hasMatch())
        return false;
    const QByteArray fixed = "/CreationDate (D:" + moment.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
    pdf.replace(match.capturedStart(), fixed.size(), fixed);
    return true;
}

// Pictures at their share of the text's width; top-level headings begin pages.
void arrange(QTextDocument& document, const std::vector<ManualPicture>& pictures, double textWidth)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The first block is left out, as it begins a page anyway.
        if (block.blockFormat().headingLevel() == 1 && block != document.begin()) {
            QTextCursor cursor(block);
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
        }
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat charFormat = fragment.fragment().charFormat();
            if (!charFormat.isImageFormat())
                continue;
            QTextImageFormat image = charFormat.toImageFormat();
            for (const ManualPicture& picture : pictures) {
                if (picture.name != image.name())
                    continue;
                // In screen pixels: Qt scales an image's size by the device's
                // resolution over 96 dots per inch, a size given too.
                const double width = textWidth * picture.widthShare * 96.0 / dotsPerInch;
                image.setWidth(width);
                image.setHeight(width * picture.image.height() / picture.image.width());
            }
            // The changed format has to be written back over the fragment's whole range; image is
            // only a copy. A picture whose name matches no entry gets its old format back.
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.fragment().position());
            cursor.setPosition(fragment.fragment().position() + fragment.fragment().length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
}

bool holdsPicture(const QTextBlock& block)
{
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        if (fragment.fragment().charFormat().isImageFormat())
            return true;
    }
    return false;
}

// A picture that would run over a page's end begins the next page; each
// move can push later ones on, so it is asked again until none runs over.
void keepPicturesWhole(QTextDocument& document, double pageHeight)
{
    // Each pass adds at most one break and then starts over, since the positions of later blocks
    // have changed. A block that has its break is skipped from then on, so the loop ends even for
    // a picture taller than a page.
    for (bool moved = true; moved;) {
        moved = false;
        for (QTextBlock block = document.begin(); block.isValid() && !moved; block = block.next()) {
            if (!holdsPicture(block))
                continue;
            const QRectF area = document.documentLayout()->blockBoundingRect(block);
            const int firstPage = static_cast<int>(area.top() / pageHeight);
            // The 1 taken off keeps a block that ends exactly on the boundary on its page: with
            // pages of 3000 dots, a bottom of 3000 gives page 0 and one of 3200 gives page 1.
            const int lastPage = static_cast<int>((area.bottom() - 1) / pageHeight);
            if (firstPage == lastPage || block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
            moved = true;
        }
    }
}

} // namespace

// Returns an empty array when the creation date can't be stamped; make_manual then reports an
// error and leaves the output unwritten.
QByteArray manualPdf(const QString& markdown, const std::vector<ManualPicture>& pictures, const QString& title,
                     std::int64_t moment)
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(moment, Qt::UTC);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tranchex"));
        writer.setResolution(dotsPerInch);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                        QMarginsF(marginMillimetres, marginMillimetres, marginMillimetres, marginMillimetres),
                        QPageLayout::Millimeter));
        writer.setDocumentXmpMetadata(xmpMetadata(title, at.toString(Qt::ISODate)));

        const double footer = dots(10.0);
        // The footer's strip is taken from the height given to the text, so the two never share
        // space.
        const QSizeF page(writer.width(), writer.height() - footer);
        QTextDocument document;
        // Makes the layout measure fonts at the writer's resolution, in the same dots as the page
        // size below.
        document.documentLayout()->setPaintDevice(&writer);
        document.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
        document.setDocumentMargin(0);
        document.setPageSize(page);
        document.setMarkdown(markdown);
        // After the text: setting it clears the resources.
        for (const ManualPicture& picture : pictures)
            document.addResource(QTextDocument::ImageResource, QUrl(picture.name), picture.image);
        arrange(document, pictures, page.width());
        keepPicturesWhole(document, page.height());

        QPainter painter(&writer);
        // Without this hint the PDF engine may store pictures as JPEG, and their pixels would
        // differ from the PNG files.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        const int pages = document.pageCount();
        QFont footerFont(QStringLiteral("Arial"), 8);
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                writer.newPage();
            painter.save();
            // Shifts page i of the tall document to the top of the sheet. For i = 1 and a page
            // height of 2900, everything moves up by 2900 and the clip lets through 2900 to 5800.
            painter.translate(0, -i * page.height());
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = QRectF(0, i * page.height(), page.width(), page.height());
            document.documentLayout()->draw(&painter, context);
            // Back to the sheet's own coordinates, in which the footer is placed.
            painter.restore();
            painter.setFont(footerFont);
            painter.drawText(QRectF(0, page.height(), page.width(), footer), Qt::AlignRight | Qt::AlignBottom,
                             QStringLiteral("%1 · %2 / %3").arg(title).arg(i + 1).arg(pages));
        }
        // Completes the PDF while the writer and its buffer still exist; the stamping below needs
        // all the bytes.
        painter.end();
    }
    if (!stampCreationDate(pdf, at))
        return {};
    return pdf;
}
