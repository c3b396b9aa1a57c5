#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The command line that hands a return and a command to another build: "<", the return's
// identifier as ten digits, "><", the command key, ">". It travels as one argument.
namespace shell {

QString SwitchCommandLine(std::int32_t id, const QString& key);

struct SwitchRequest {
  std::int32_t id = 0;
  QString key;
};

// The identifier (characters 2 to 11) and the key (from character 14 to the second-to-last,
// cut before its first ">"); nothing when the text holds no identifier.
std::optional<SwitchRequest> ReadSwitchCommandLine(const QString& text);

}  // namespace shell
