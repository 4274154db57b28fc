/*
 * Finds the piece of a text that lies a given number of pieces from the one at an offset. The
 * boundaries form a list from 0 to the length, so piece i runs from entry i to entry i + 1.
 */
#include "ui/text_segments.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace {

// Where the pieces of text begin, and its length last.
std::vector<int> boundaries(const QString& text, QAccessible::TextBoundaryType boundary)
{
    QTextBoundaryFinder::BoundaryType finderType = QTextBoundaryFinder::Grapheme;
    switch (boundary) {
    case QAccessible::CharBoundary:
        break;
    case QAccessible::WordBoundary:
        finderType = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        finderType = QTextBoundaryFinder::Sentence;
        break;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::NoBoundary:
        return {0, static_cast<int>(text.size())};
    }
    std::vector<int> found{0};
    QTextBoundaryFinder finder(finderType, text);
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary())
        found.push_back(static_cast<int>(next));
    return found;
}

} // namespace

TextSegment textSegment(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int step)
{
    const int length = static_cast<int>(text.size());
    if (text.isEmpty() || offset < 0 || offset > length)
        return {};
    const std::vector<int> starts = boundaries(text, boundary);
    const int pieces = static_cast<int>(starts.size()) - 1;
    int index = 0;
    // At the very end no character follows: step 0 finds nothing there and step -1 the last one.
    // Larger pieces count the end as part of the last piece.
    if (offset == length)
        index = boundary == QAccessible::CharBoundary ? pieces : pieces - 1;
    else
        while (starts[static_cast<std::size_t>(index + 1)] <= offset)
            ++index;
    // By words, "ab cd" has the boundaries 0, 2, 3, 5: offset 3 with step -1 gives 2 to 3, the
    // space.
    index += step;
    if (index < 0 || index >= pieces)
        return {};
    return {starts[static_cast<std::size_t>(index)], starts[static_cast<std::size_t>(index + 1)]};
}
