#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// Saves the forms of the demo company's print list as leaving their pages in the program
// saves them: with the return's master data, the client database (clientDb) and the schedule
// definitions of the program folder loaded, so that the stored lists are carried into their
// pages, then computed and saved with their hand-over records, the forms that depend on them
// brought up to date. The forms are saved in print-list order, twice, so that what the second
// round stores is what a user browsing the pages stores again. Runs while the return's
// form-data database is open; the failure, if any.
std::optional<QString> saveDemoPagesAsTheProgramDoes(const QString& programFolder, const QString& clientDb,
                                                     std::int32_t returnId);

}  // namespace demodata
