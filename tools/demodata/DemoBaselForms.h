#pragma once

#include "platform/Database.h"

#include <QString>

#include <optional>

namespace demodata {

// The annex forms of Rheinbord Apparatebau AG's return, saved as the program saves them before
// its main return: the trade sheet AW, the income statement AE with its schedule of shared
// income (its question answered yes), a salary certificate L00 and form 12a built from it, and
// the minimum-tax sheet HJ. The failure, if any.
std::optional<QString> writeBsDemoForms(platform::Database& db, const QString& dataFolder);

}  // namespace demodata
