#pragma once

#include <QString>

#include <cstdint>

// The command line that hands a return and a command to another build: "<", the return's
// identifier as ten digits, "><", the command key, ">". It travels as one argument; the
// started build reads it with ParseCommandLine (StartWork.h).
namespace shell {

QString SwitchCommandLine(std::int32_t id, const QString& key);

}  // namespace shell
