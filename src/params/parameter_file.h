#pragma once

#include "params/key_value_reader.h"
#include "platform/atomic_save.h"

#include <string>
#include <string_view>
#include <vector>

class QString;
struct CalculatorState;
struct MachineProfile;
struct OperatorInputs;

// The keys of a parameter file, in the order of its lines.
namespace parameterKey {
inline const std::string programName = "ProgrammName";
inline const std::string programVersion = "ProgrammVersion";
inline const std::string machineType = "RZTyp";
inline const std::string gearRatio = "Getriebe";
inline const std::string knifeSpeed = "Messer";
inline const std::string sliceThickness = "Schnittstaerke";
inline const std::string bladeCount = "Klingenanzahl";
inline const std::string productOnBelt = "ProduktaufBand";
inline const std::vector<std::string> all = {programName, programVersion, machineType, gearRatio,
                                             knifeSpeed,  sliceThickness, bladeCount,  productOnBelt};
} // namespace parameterKey

// The eight key=value lines of a parameter file, each ending in CR LF, made
// from the machine profile and the four inputs.
std::string parameterFileBytes(const MachineProfile& profile, const OperatorInputs& inputs);
std::string parameterFileBytes(const CalculatorState& state);

// Writes basePath + "." + machineType, as saveAtomically says.
[[nodiscard]] SaveOutcome writeParameterFile(const CalculatorState& state, const QString& basePath);
// Writes to the file a decision saw, when the operator was asked about it.
[[nodiscard]] SaveOutcome writeParameterFile(const CalculatorState& state, const SaveDecision& decision);

// Whether a file's first bytes are those the desktop types a parameter file
// by: "ProgrammName=", after a UTF-8 byte-order mark or none.
bool beginsAsParameterFile(std::string_view start);
// As many bytes as that takes: the mark, the key and "=".
inline const std::size_t parameterFileMagicBytes = utf8ByteOrderMark.size() + parameterKey::programName.size() + 1;
