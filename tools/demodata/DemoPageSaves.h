#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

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

// One form the demo saves: its group, code and pages.
struct SavedForm {
  const char* group;
  const char* code;
  const char* pages;
};

// The same for the forms of a return of another canton's build, in the language of its
// definitions (1 German, 2 French), with the canton layer installed now and the kind of
// taxpayer of the return's type (company, association, partnership, …); with `municipality`
// the return's municipality record is loaded too, as opening the return loads it.
std::optional<QString> saveDemoFormsAsTheProgramDoes(const QString& programFolder, const QString& clientDb,
                                                     std::int32_t returnId, const QString& kanton,
                                                     std::int16_t language, bool municipality,
                                                     const std::vector<SavedForm>& forms);

}  // namespace demodata
