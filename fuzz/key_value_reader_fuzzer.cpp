// The key=value reader alone, on bytes in memory, fast enough for millions
// of inputs: the eight keys the load asks for and a few others, each group
// found in the reader's one pass, checked against the plain reading; then
// one key of each group, chosen by the input, found by a pass of its own
// must give the same value (a pass for every key would cost more than all
// the rest on long inputs, and the path is the same for every key).
#include "reader_model.h"

#include "params/parameter_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Besides the load's: a letter case, a letter beyond ASCII and a byte
// Windows-1252 leaves undefined.
const std::vector<std::string> otherKeys = {"pROGRAMMnAME", "Schnittst\xE4rke", "\x81"};

void checkKeys(const std::string& bytes, const FileModel& model, const std::vector<std::string>& keys)
{
    KeyValueReader reader;
    reader.read(bytes, keys);
    for (const std::string& lookup : keys) {
        const auto key = std::find_if(std::begin(fixedKeys), std::end(fixedKeys),
                                      [&](const Key& k) { return k.lookup == lookup; });
        FUZZ_CHECK(key != std::end(fixedKeys));
        checkKey(reader, model, lookup, model.byteOrderMark ? key->inUtf8 : lookup);
    }
    KeyValueReader onePass;
    onePass.read(bytes);
    const std::string& key = keys[bytes.size() % keys.size()];
    FUZZ_CHECK(onePass.readText(key, "\x01missing") == reader.readText(key, "\x01missing"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const FileModel model(bytes);
    checkKeys(bytes, model, parameterKey::all);
    checkKeys(bytes, model, otherKeys);
    return 0;
}
