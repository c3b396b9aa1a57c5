#pragma once

#include <QString>

#include <optional>
#include <vector>

// The demo return's sheets that hand totals over to the rest of the return, and their
// hand-over records. Both run while the demo return's form-data database is open.
namespace demodata {

// The debts sheet SJV, the first allocation sheet EAL with a Geneva and a Vaud row, its
// further sheet EA2 and the property sheet H00, page by page from empty values.
std::optional<QString> writeDemoSheets();

// Reads every seeded form back and saves it with the Geneva hand-over writer, as a save in
// the program does, so that the stored records are the writer's own.
std::optional<QString> writeDemoHandOver();

// The seeded forms in the order their records are written: a further sheet before the list
// sheet that adds it. Each entry: group, form code, pages.
struct SeededForm {
  const char* group;
  const char* code;
  const char* pages;
};
const std::vector<SeededForm>& seededForms();

// The seeded forms whose calculation runs before their records are written, main return last
// so that it takes the annexes' records.
bool isComputed(const QString& formCode);

}  // namespace demodata
