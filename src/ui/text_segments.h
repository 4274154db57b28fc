#pragma once

#include <QAccessible>
#include <QString>

// A piece of a text, from start up to end; {-1, -1} where there is none.
struct TextSegment {
    int start = -1;
    int end = -1;
};

// The piece of a one-line text that holds offset (step 0), the one before
// it (step -1) or the one after it (step +1), cut where boundary says: a
// character, a word or the space between words, a sentence; the whole text
// for a line, a paragraph or no boundary. At the end of the text (offset ==
// its length) the last piece is the one that holds it, except for
// characters: there is no character there. Qt 6.4's own answer loops
// forever for a word or a sentence at either end of a text.
TextSegment textSegment(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int step);
