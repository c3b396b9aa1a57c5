#pragma once

#include <QString>

// The test environment: the file "FiskaroTestumgebung.txt" in the program folder names the
// program folder (line 1) and the data folder (line 2) to work with.
namespace shell {

inline constexpr char kTestEnvironmentFile[] = "FiskaroTestumgebung.txt";

// The line (counted from 1) of the file, without its line end; empty when the file or the
// line is missing.
QString TestEnvironmentLine(int number);

}  // namespace shell
