#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The line scanner of key=value text: lines end at CR or LF, a run of them
// one break; comment lines start with ";"; keys after the first group line
// belong to that group; keys match in any ASCII letter case.
namespace keyLines {

bool isBlank(char c);

std::string_view trimBlanks(std::string_view text);

// The raw value of the first key line matching each of the keys (already in
// the content's encoding), in one pass over the content.
std::vector<std::optional<std::string_view>> findKeys(std::string_view text, const std::vector<std::string>& keys);

} // namespace keyLines
