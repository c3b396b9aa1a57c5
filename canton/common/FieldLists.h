#pragma once

#include <QStringList>

#include <vector>

// The compact field lists of the canton tables.
namespace canton {

// The field ids of a blank-separated list: "A001", a run "A001-A005", a stepped run
// "N004+5*20" (first, step, count).
QStringList ExpandFieldKeys(const char* list);

// The field indices of a blank-separated list: "7", a run "7-15", a stepped run "11+11*10".
std::vector<int> ExpandIndices(const char* list);

}  // namespace canton
