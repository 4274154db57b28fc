// The window's line edits as a screen reader reads them: the text it speaks
// is built from attribute runs and pieces by boundary, and mouse review and
// magnifiers place characters by their rectangles.
#include "window_harness.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

QAccessibleTextInterface* textOf(QWidget* field)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
    return iface != nullptr ? iface->textInterface() : nullptr;
}

// The two result displays and the knife field, each in a window of its own.
class WindowLineEdit : public ::testing::TestWithParam<ControlId> {
protected:
    void SetUp() override { ASSERT_NE(text, nullptr); }

    WindowHarness h;
    QLineEdit* field = h.widget<QLineEdit>(GetParam());
    QAccessibleTextInterface* text = textOf(field);
};

// Orca takes a field's text as the runs of equal attributes it walks from
// the start, each from where the last one ended: a run must hold the offset
// it was asked for, and the last one end with the text.
TEST_P(WindowLineEdit, AttributeRunsHoldTheWholeText)
{
    const int count = text->characterCount();
    ASSERT_GT(count, 0);
    int reached = 0;
    for (int offset = 0; offset < count; offset = std::max(reached, offset + 1)) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_LE(start, offset) << "at " << offset;
        EXPECT_GT(end, offset) << "at " << offset;
        reached = end;
    }
    EXPECT_EQ(reached, count);
}

// With the caret after the number, as it stands once the field is filled:
// Qt 6.4's own answer for the word there never came back.
TEST_P(WindowLineEdit, PiecesAtTheCaretAreTheNumberAndTheLine)
{
    const QString shown = field->text();
    const int caret = text->cursorPosition();
    ASSERT_EQ(caret, shown.size());
    int start = -1;
    int end = -1;
    EXPECT_EQ(text->textAtOffset(caret, QAccessible::WordBoundary, &start, &end), shown.trimmed());
    EXPECT_EQ(end, shown.size());
    EXPECT_EQ(text->textAtOffset(caret, QAccessible::LineBoundary, &start, &end), shown);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(text->textAtOffset(-2, QAccessible::SentenceBoundary, &start, &end), shown);
    EXPECT_EQ(text->textBeforeOffset(caret, QAccessible::CharBoundary, &start, &end), shown.right(1));
}

// Columns of the field's picture that hold ink: pixels of the text's colour
// (the field's frame and face are of others).
std::vector<bool> inkColumns(const QImage& image, const QColor& textColour)
{
    std::vector<bool> ink(static_cast<std::size_t>(image.width()), false);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - textColour.red()) + std::abs(pixel.green() - textColour.green())
                                 + std::abs(pixel.blue() - textColour.blue());
            if (distance < 60)
                ink[static_cast<std::size_t>(x)] = true;
        }
    return ink;
}

// Each digit's rectangle covers where the field paints it, the padding's
// holds no ink, and a point finds the character whose rectangle holds it,
// between the places where Qt's own field puts the caret for a click.
TEST_P(WindowLineEdit, CharacterRectanglesAreWhereTheFieldPaints)
{
    const QImage image = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::vector<bool> ink = inkColumns(image, field->palette().color(QPalette::Text));
    const QString shown = field->text();
    std::vector<bool> covered(ink.size(), false);
    for (int i = 0; i < shown.size(); ++i) {
        const QRect global = text->characterRect(i);
        ASSERT_FALSE(global.isEmpty()) << "character " << i;
        const QRect local(field->mapFromGlobal(global.topLeft()), global.size());
        bool inked = false;
        for (int x = std::max(0, local.left()); x <= local.right() && x < image.width(); ++x) {
            covered[static_cast<std::size_t>(x)] = true;
            inked = inked || ink[static_cast<std::size_t>(x)];
        }
        EXPECT_EQ(inked, !shown.at(i).isSpace()) << "character " << i;
        EXPECT_EQ(text->offsetAtPoint(global.center()), i);
        EXPECT_EQ(field->cursorPositionAt(QPoint(local.left(), local.center().y())), i);
    }
    for (std::size_t x = 0; x < ink.size(); ++x)
        EXPECT_FALSE(ink[x] && !covered[x]) << "ink outside the text at x " << x;
    EXPECT_EQ(text->characterRect(static_cast<int>(shown.size())), QRect());
    EXPECT_EQ(text->offsetAtPoint(field->mapToGlobal(QPoint(field->width() - 1, field->height() / 2))), -1);
}

// The caret and the selection are the field's own, both ways.
TEST_P(WindowLineEdit, CaretAndSelectionAreTheFields)
{
    const int end = static_cast<int>(field->text().size());
    const int numberStart = static_cast<int>(end - field->text().trimmed().size());
    text->setSelection(0, numberStart, end);
    EXPECT_EQ(field->selectedText(), field->text().trimmed());
    int selectionStart = -1;
    int selectionEnd = -1;
    text->selection(0, &selectionStart, &selectionEnd);
    EXPECT_EQ(text->selectionCount(), 1);
    EXPECT_EQ(selectionStart, numberStart);
    EXPECT_EQ(selectionEnd, end);
    text->removeSelection(0);
    EXPECT_FALSE(field->hasSelectedText());
    EXPECT_EQ(text->selectionCount(), 0);
    text->setCursorPosition(0);
    EXPECT_EQ(field->cursorPosition(), 0);
    field->end(false);
    EXPECT_EQ(text->cursorPosition(), end);
}

INSTANTIATE_TEST_SUITE_P(Fields, WindowLineEdit,
                         ::testing::Values(ControlId::beltSpeedDisplay, ControlId::knifeSpeedField,
                                           ControlId::capacityDisplay),
                         [](const auto& paramInfo) { return ::testing::PrintToString(paramInfo.param); });

// Deleting and inserting through assistive technology counts as typed, as
// a replaced text does.
TEST(LineEditAccessibleTest, TextDeletedAndInsertedIntoTheKnifeFieldIsTakenOver)
{
    WindowHarness h;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(h.widget(ControlId::knifeSpeedField));
    ASSERT_NE(iface, nullptr);
    QAccessibleEditableTextInterface* editable = iface->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    const QString before = h.text(ControlId::knifeSpeedField);
    const int numberStart = static_cast<int>(before.size() - before.trimmed().size());
    editable->deleteText(numberStart, static_cast<int>(before.size()));
    editable->insertText(numberStart, "80");
    h.run();

    EXPECT_EQ(h.text(ControlId::knifeSpeedField).trimmed(), "80");
    ASSERT_FALSE(h.dispatched.empty());
    EXPECT_EQ(h.dispatched.front(), (ControlEvent{ControlId::knifeSpeedField, EventType::change}));
    EXPECT_EQ(h.state.knifeSpeed, 80);
}

} // namespace
