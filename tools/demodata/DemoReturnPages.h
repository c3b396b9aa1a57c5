#pragma once

#include <QString>

#include <optional>

namespace demodata {

// The Geneva form-data database of the demo data folder ("GE/GE15J.MDB" in the folder): the
// pages GHA and GHB of the demo company's return, written through the value store with their
// link cells set (the links on) and a few amounts, the further seeded sheets, and the
// hand-over records of them all. The failure, if any.
std::optional<QString> writeDemoReturnPages(const QString& dataFolder);

}  // namespace demodata
