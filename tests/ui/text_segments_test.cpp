// The pieces of a field's text that assistive technology asks for by
// character, word, sentence and line, as the window's line edits answer.
#include "ui/text_segments.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// One row of the table below: a question to textSegment and the range it must answer. The end is
// exclusive, so in the nine-character "       34" the last character is 8 to 9 and the number 7 to
// 9. A start and end of -1 mean that there is no such piece.
struct Piece {
    // Also becomes the test's name through the generator at the end of the table, so it must be
    // unique and hold only letters, digits or underscores.
    const char* name;
    const char* text;
    // May equal the text's length, the cursor's place after the last character. There a word or
    // line still resolves to the last one, while a character with step 0 does not; one further, at
    // 10 here, nothing is found.
    int offset;
    QAccessible::TextBoundaryType boundary;
    // 0 asks for the piece at the offset, +1 for the one after it and -1 for the one before. A run
    // of spaces counts as a word: from offset 3, +1 gives 7 to 9, and from offset 9, -1 gives 0 to
    // 7.
    int step;
    int start;
    int end;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Piece;
// without it a failure would dump the struct's raw bytes.
void PrintTo(const Piece& p, std::ostream* os) { *os << p.name; }

class TextSegments : public ::testing::TestWithParam<Piece> {};

TEST_P(TextSegments, ArePiecesOfTheText)
{
    const Piece& p = GetParam();
    // Latin-1 turns each byte into one QChar, so offsets can be counted directly on the literals.
    const TextSegment found = textSegment(QString::fromLatin1(p.text), p.offset, p.boundary, p.step);
    EXPECT_EQ(found.start, p.start);
    EXPECT_EQ(found.end, p.end);
}

constexpr auto Char = QAccessible::CharBoundary;
constexpr auto Word = QAccessible::WordBoundary;
constexpr auto Sentence = QAccessible::SentenceBoundary;
constexpr auto Line = QAccessible::LineBoundary;

// A display shows its number after padding: "       34".
INSTANTIATE_TEST_SUITE_P(
    Boundaries, TextSegments,
    ::testing::Values(Piece{"characterAtTheStart", "       34", 0, Char, 0, 0, 1},
                      Piece{"characterAfterTheStart", "       34", 0, Char, +1, 1, 2},
                      Piece{"noCharacterBeforeTheStart", "       34", 0, Char, -1, -1, -1},
                      Piece{"lastCharacter", "       34", 8, Char, 0, 8, 9},
                      Piece{"noCharacterAtTheEnd", "       34", 9, Char, 0, -1, -1},
                      Piece{"characterBeforeTheEnd", "       34", 9, Char, -1, 8, 9},
                      Piece{"noCharacterAfterTheLast", "       34", 8, Char, +1, -1, -1},
                      Piece{"paddingAsTheWordAtTheStart", "       34", 0, Word, 0, 0, 7},
                      Piece{"numberAsTheWordAtTheEnd", "       34", 9, Word, 0, 7, 9},
                      Piece{"numberAsTheWordInIt", "       34", 8, Word, 0, 7, 9},
                      Piece{"paddingBeforeTheNumber", "       34", 9, Word, -1, 0, 7},
                      Piece{"numberAfterThePadding", "       34", 3, Word, +1, 7, 9},
                      Piece{"noWordAfterTheNumber", "       34", 7, Word, +1, -1, -1},
                      Piece{"spaceBetweenTwoWords", "12 345", 2, Word, 0, 2, 3},
                      Piece{"wordAfterASpace", "12 345", 2, Word, +1, 3, 6},
                      Piece{"wordBeforeASpace", "12 345", 2, Word, -1, 0, 2},
                      Piece{"sentenceAtTheEnd", "       34", 9, Sentence, 0, 0, 9},
                      Piece{"sentenceAtTheStart", "       34", 0, Sentence, 0, 0, 9},
                      Piece{"lineAtTheEnd", "       34", 9, Line, 0, 0, 9},
                      Piece{"noLineBeforeTheOnlyOne", "       34", 9, Line, -1, -1, -1},
                      Piece{"paragraphInTheMiddle", "       34", 4, QAccessible::ParagraphBoundary, 0, 0, 9},
                      Piece{"wholeTextWithoutABoundary", "       34", 4, QAccessible::NoBoundary, 0, 0, 9},
                      Piece{"nothingPastTheEnd", "       34", 10, Line, 0, -1, -1},
                      Piece{"nothingBeforeTheStart", "       34", -1, Char, 0, -1, -1},
                      Piece{"nothingInAnEmptyText", "", 0, Line, 0, -1, -1}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
