// The operator's manual as built: it explains every message the program can
// show and names every control's caption and tooltip, word for word; each
// chapter begins a page; its pictures are the window and the sheet of the
// current program.
#include "manual_pictures.h"
#include "pdf_reading.h"
#include "window_harness.h"

#include "core/messages.h"
#include "core/recalculate.h"
#include "ui/controls.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString manual = QStringLiteral(TRANCHEX_MANUAL_PDF);

// In the order the text was drawn: pdftotext's reading order would join a
// line ending in a hyphen to the next, dropping the hyphen.
QString manualText()
{
    const ToolRun run = runPoppler(QStringLiteral("pdftotext"), {"-raw", "-enc", "UTF-8", manual, "-"});
    EXPECT_TRUE(run.ok) << run.error.toStdString();
    return QString::fromUtf8(run.output);
}

// A text as the PDF's reader gives it back: lines may break at any blank and
// after a hyphen or a slash, and "%1" is whatever the manual puts in its place.
QRegularExpression asLaidOut(const QString& text)
{
    QString pattern;
    const QStringList pieces = text.split(QStringLiteral("%1"));
    for (qsizetype p = 0; p < pieces.size(); ++p) {
        if (p > 0)
            pattern += QStringLiteral(".{1,40}?");
        const QStringList words = pieces[p].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (qsizetype w = 0; w < words.size(); ++w) {
            if (w > 0)
                pattern += QStringLiteral("\\s+");
            const QString& word = words[w];
            for (qsizetype c = 0; c < word.size(); ++c) {
                pattern += QRegularExpression::escape(word.at(c));
                if ((word.at(c) == QLatin1Char('-') || word.at(c) == QLatin1Char('/')) && c + 1 < word.size())
                    pattern += QStringLiteral("\\s*");
            }
        }
        // A blank beside the place of "%1" is part of the piece.
        if (p + 1 < pieces.size() && pieces[p].endsWith(QLatin1Char(' ')))
            pattern += QStringLiteral("\\s+");
    }
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
}

TEST(ManualTest, ExplainsEveryMessageWordForWord)
{
    const QString text = manualText();
    ASSERT_FALSE(text.isEmpty());
    for (int i = 0; i < messageCount; ++i) {
        const QString message = QString::fromUtf8(messageText(static_cast<Message>(i)));
        EXPECT_TRUE(asLaidOut(message).match(text).hasMatch())
            << "message " << i << " is not in the manual: " << message.toStdString();
    }
}

TEST(ManualTest, NamesEveryCaptionAndTooltip)
{
    CalculatorState state;
    initCalculatorState(state);
    const QString text = manualText();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(asLaidOut(QString::fromStdString(windowTitle(state))).match(text).hasMatch());
    for (const ControlDescriptor& row : controlTable(state)) {
        QStringList texts{QString::fromStdString(row.tooltip)};
        // A field's text is its number; the address block's lines stand one by one.
        if (row.kind != ControlKind::textField && row.kind != ControlKind::spinField)
            texts += QString::fromStdString(row.text).split(QLatin1Char('\r'));
        for (const QString& shown : texts) {
            if (!shown.isEmpty()) {
                EXPECT_TRUE(asLaidOut(shown).match(text).hasMatch())
                    << row.name << ": \"" << shown.toStdString() << "\" is not in the manual";
            }
        }
    }
}

// Each chapter is found by its heading at the top of a page of its own.
TEST(ManualTest, EachChapterBeginsAPage)
{
    const ToolRun info = runPoppler(QStringLiteral("pdfinfo"), {manual});
    ASSERT_TRUE(info.ok) << info.error.toStdString();
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(QString::fromUtf8(info.output));
    ASSERT_TRUE(pages.hasMatch());
    QStringList pageStarts;
    for (int page = 1; page <= pages.captured(1).toInt(); ++page) {
        const ToolRun run = runPoppler(QStringLiteral("pdftotext"),
                                       {"-raw", "-enc", "UTF-8", "-f", QString::number(page), "-l",
                                        QString::number(page), manual, "-"});
        ASSERT_TRUE(run.ok) << run.error.toStdString();
        pageStarts += QString::fromUtf8(run.output).simplified();
    }
    const char* const chapters[] = {
        "Tranchex RZ10 – Bedienungsanleitung / Operator's Manual",
        "2 Das Fenster / The window",
        "3 Bandgeschwindigkeit und Kapazität / Belt speed and capacity",
        "4 Eingaben: Bereiche und Schritte / Inputs: ranges and steps",
        "5 Speichern und Laden / Saving and loading",
        "6 Meldungen / Messages",
        "7 Das Schnittblatt / The cut sheet",
        "8 Der Informationsordner / The information folder",
        "9 Tastatur und Bildschirmleser / Keyboard and screen reader",
    };
    qsizetype from = 0;
    for (const char* chapter : chapters) {
        qsizetype page = from;
        while (page < pageStarts.size() && !pageStarts[page].startsWith(QString::fromUtf8(chapter)))
            ++page;
        EXPECT_LT(page, pageStarts.size()) << "no page, after page " << from << ", begins with " << chapter;
        from = page + 1;
    }
}

// The pictures in the PDF, in their order, as pdfimages gives them.
std::vector<QImage> manualPictures(const QTemporaryDir& folder)
{
    const ToolRun run = runPoppler(QStringLiteral("pdfimages"), {"-png", manual, folder.filePath("picture")});
    EXPECT_TRUE(run.ok) << run.error.toStdString();
    std::vector<QImage> pictures;
    const QStringList files = QDir(folder.path()).entryList({"picture-*.png"}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pictures.push_back(QImage(folder.filePath(file)).convertToFormat(QImage::Format_RGB32));
    return pictures;
}

QImage freshWindow()
{
    WindowHarness h;
    recalculate(h.state);
    showResults(h.main, h.state);
    // After a plain install the documents button finds the package's folder.
    h.widget(ControlId::documentsLink)->setEnabled(true);
    h.run();
    return h.main.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ManualTest, ItsPicturesAreThoseOfTheCurrentProgram)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::vector<QImage> pictures = manualPictures(folder);
    ASSERT_EQ(pictures.size(), 3u) << "the window, the dark window and the cut sheet";

    auto& application = *qobject_cast<QApplication*>(QCoreApplication::instance());
    useManualAppearance(application, false);
    const QImage light = freshWindow();
    useManualAppearance(application, true);
    const QImage dark = freshWindow();
    useManualAppearance(application, false);
    EXPECT_EQ(light.size(), QSize(windowWidth, windowHeight));
    EXPECT_TRUE(pictures[0] == light) << "the manual's window is not the window the program shows now";
    EXPECT_TRUE(pictures[1] == dark) << "the manual's dark window is not the window the program shows now";
    EXPECT_FALSE(light == dark);

    // The sheet as the build drew it with the print code, embedded losslessly.
    const QImage sheet = QImage(QStringLiteral(TRANCHEX_MANUAL_PICTURES "/cut-sheet.png"))
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(sheet.isNull());
    EXPECT_TRUE(pictures[2] == sheet);
    EXPECT_TRUE(pictures[2] == cutSheetPicture(TRANCHEX_MANUAL_EPOCH)) << "the sheet the print code draws now";
}

} // namespace
