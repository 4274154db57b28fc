#include "params/key_lines.h"

#include "core/ascii.h"

#include <algorithm>

namespace keyLines {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

namespace {

// Where the next line break (CR or LF) is, found a block at a time: one
// search for each of the two, kept until the line search passes it, where
// looking for either byte at once would test every byte against both.
class LineBreaks {
public:
    explicit LineBreaks(std::string_view text)
        : text_(text), nextCr_(std::min(text.find('\r'), text.size())), nextLf_(std::min(text.find('\n'), text.size()))
    {
    }

    // The first byte at or after position that is no break.
    std::size_t pastBreaks(std::size_t position) const
    {
        while (position < text_.size() && (text_[position] == '\r' || text_[position] == '\n'))
            ++position;
        return position < text_.size() ? position : std::string_view::npos;
    }

    // The first break at or after position; positions asked for only grow.
    std::size_t nextFrom(std::size_t position)
    {
        if (nextCr_ < position)
            nextCr_ = std::min(text_.find('\r', position), text_.size());
        if (nextLf_ < position)
            nextLf_ = std::min(text_.find('\n', position), text_.size());
        return std::min(nextCr_, nextLf_);
    }

private:
    std::string_view text_;
    std::size_t nextCr_, nextLf_;
};

} // namespace

std::vector<std::optional<std::string_view>> findKeys(std::string_view text, const std::vector<std::string>& keys)
{
    std::vector<std::optional<std::string_view>> values(keys.size());
    std::size_t missing = keys.size();
    LineBreaks breaks(text);
    // Lines end at CR or LF; a run of them is one break, so empty lines vanish.
    std::size_t position = breaks.pastBreaks(0);
    while (missing > 0 && position != std::string_view::npos) {
        const std::size_t lineEnd = breaks.nextFrom(position);
        std::string_view line = text.substr(position, lineEnd - position);
        position = breaks.pastBreaks(lineEnd);

        while (!line.empty() && isBlank(line.front()))
            line.remove_prefix(1);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[')
            break; // keys after the first group line belong to that group
        const std::size_t equals = line.find('=');
        std::string_view lineKey = line.substr(0, equals);
        while (!lineKey.empty() && isBlank(lineKey.back()))
            lineKey.remove_suffix(1);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (values[k] || !equalsIgnoringAsciiCase(lineKey, keys[k]))
                continue;
            std::string_view value;
            if (equals != std::string_view::npos) {
                value = line.substr(equals + 1);
                while (!value.empty() && isBlank(value.front()))
                    value.remove_prefix(1);
            }
            values[k] = value;
            --missing;
        }
    }
    return values;
}

} // namespace keyLines
