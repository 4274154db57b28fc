/*
 * Gives accessibility clients the text, caret, selection and character geometry of a QLineEdit,
 * and passes their edits back to it. It keeps no copy of the text: each query reads the field
 * again, so an answer holds only until the field next changes. The queries for the segment at,
 * before or after an offset meet in one helper that differs by a step, and writes of text meet in
 * replaceText, which alone checks range and write permission. Screen positions come from a fresh
 * layout of the text for each request.
 */
#include "ui/line_edit_accessible.h"

#include "ui/text_segments.h"

#include <QLineEdit>
#include <QTextLayout>

#include <vector>

namespace {

// Where the characters stand in a field: the x of each one's start and of
// the last one's end, and the line they stand on, in the field's own
// coordinates. The text is laid out as the field lays it out, one line in
// its font, and placed by the caret, which stands in the middle of the
// rectangle the field gives input methods for it.
struct CharacterPlaces {
    // Holds one entry more than there are characters, so character i spans edges[i] to edges[i +
    // 1]; an empty text still has one entry.
    std::vector<int> edges;
    QRect line;
};

CharacterPlaces characterPlaces(const QLineEdit& field)
{
    QTextLayout layout(field.text(), field.font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    CharacterPlaces places;
    places.line = field.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Working back from the caret takes in the field's margins and scrolling. With a caret
    // rectangle at x 40, 9 wide, the caret stands at 44; if the layout puts it at 21, the text
    // begins at 23.
    const int origin = places.line.x() + places.line.width() / 2 - qRound(line.cursorToX(field.cursorPosition()));
    for (int offset = 0; offset <= field.text().size(); ++offset)
        places.edges.push_back(origin + qRound(line.cursorToX(offset)));
    return places;
}

} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

// The cast is sound because the constructor accepts nothing but a QLineEdit.
QLineEdit* LineEditAccessible::field() const { return static_cast<QLineEdit*>(widget()); }

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast comes before the conversion to void*: each interface is a separate base at its own
    // address, and the caller turns the bare pointer straight back into that interface.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return field()->isReadOnly() ? nullptr : static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = field()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return field()->text();
    return QAccessibleWidget::text(type);
}

void LineEditAccessible::setText(QAccessible::Text type, const QString& text)
{
    // Replacing the whole range through replaceText leaves a read-only field unchanged.
    if (type == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(type, text);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    // The end offset is exclusive: 0 to 2 of "345" gives "34".
    return field()->text().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const { return static_cast<int>(field()->text().size()); }

QString LineEditAccessible::segment(int offset, QAccessible::TextBoundaryType boundary, int step, int* startOffset,
                                    int* endOffset) const
{
    // Qt's conventions: -1 is the end of the text, -2 the caret.
    if (offset == -1)
        offset = characterCount();
    else if (offset == -2)
        offset = cursorPosition();
    // Step 0 asks for the segment at the offset, -1 for the one before and +1 for the one after. A
    // negative start means none was found, and the caller then gets an empty string.
    const TextSegment found = textSegment(field()->text(), offset, boundary, step);
    *startOffset = found.start;
    *endOffset = found.end;
    return found.start < 0 ? QString() : text(found.start, found.end);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                         int* endOffset) const
{
    return segment(offset, boundary, 0, startOffset, endOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                             int* endOffset) const
{
    return segment(offset, boundary, -1, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                            int* endOffset) const
{
    return segment(offset, boundary, +1, startOffset, endOffset);
}

// The offset just past the last character counts as inside, since the caret can stand there: for
// "34", offsets 0 to 2 report the run 0 to 2, and 3 reports -1 and -1.
QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // Plain text: one run, the whole of it.
    const bool inText = offset >= 0 && offset <= characterCount();
    *startOffset = inText ? 0 : -1;
    *endOffset = inText ? characterCount() : -1;
    return {};
}

int LineEditAccessible::cursorPosition() const { return field()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) { field()->setCursorPosition(position); }

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    // Without a selection QLineEdit reports -1 for its start and end; callers get an empty range
    // at 0 instead.
    const bool selected = selectionIndex == 0 && field()->hasSelectedText();
    *startOffset = selected ? field()->selectionStart() : 0;
    *endOffset = selected ? field()->selectionEnd() : 0;
}

int LineEditAccessible::selectionCount() const { return field()->hasSelectedText() ? 1 : 0; }

// The field holds a single selection, so adding one replaces whatever was selected.
void LineEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit wants a length, not an end: 2 to 5 becomes start 2, length 3.
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

QRect LineEditAccessible::characterRect(int offset) const
{
    // Also keeps the read of edges[left + 1] within the vector.
    if (offset < 0 || offset >= characterCount())
        return {};
    const CharacterPlaces places = characterPlaces(*field());
    const auto left = static_cast<std::size_t>(offset);
    return {field()->mapToGlobal(QPoint(places.edges[left], places.line.top())),
            QSize(places.edges[left + 1] - places.edges[left], places.line.height())};
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = field()->mapFromGlobal(point);
    const CharacterPlaces places = characterPlaces(*field());
    if (local.y() < places.line.top() || local.y() > places.line.bottom())
        return -1;
    // A shared edge belongs to the character on its right: with edges 23, 30 and 37, x 30 gives 1,
    // while x 37 gives -1. An empty text has no pair of edges and gives -1.
    for (std::size_t i = 0; i + 1 < places.edges.size(); ++i) {
        if (local.x() >= places.edges[i] && local.x() < places.edges[i + 1])
            return static_cast<int>(i);
    }
    return -1;
}

// A line edit scrolls to show its caret.
void LineEditAccessible::scrollToSubstring(int startIndex, int) { field()->setCursorPosition(startIndex); }

void LineEditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void LineEditAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    // Equal offsets pass, the end of the text included, because insertText relies on an empty
    // range.
    if (field()->isReadOnly() || startOffset < 0 || endOffset < startOffset || endOffset > characterCount())
        return;
    // The edit is made on a copy and set as a whole, which moves the caret to the end and clears
    // the selection and undo history. Inserting "5" at 1 in "34" gives "354".
    field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
}
