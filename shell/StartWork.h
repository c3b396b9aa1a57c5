#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The work of the main window's first activation after the start-up.
namespace shell {

struct CommandLineRequest {
  std::int32_t returnId = 0;
  QString key;
};

// The return and command of a command line "<0000000042><GHS GHA>": characters 2 to 11 all
// digits, the text made of two parts in angle brackets; nothing for any other text.
std::optional<CommandLineRequest> ParseCommandLine(const QString& commandLine);

// The previous-year takeover when due, the web-update prompt and the command line.
void RunStartWork();
// The previous-year step alone.
void PreviousYearTakeover();

}  // namespace shell
