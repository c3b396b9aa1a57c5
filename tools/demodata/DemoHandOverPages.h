#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <optional>
#include <vector>

// The hand-over records of the demo return's seeded forms (pages/*.json), among them the
// sheets that hand totals over to the rest of the return: the debts sheet SJV, the first
// allocation sheet EAL with a Geneva and a Vaud row, its further sheet EA2 and the property
// sheet H00. Runs while the demo return's form-data database is open.
namespace demodata {

// Reads every form of seededForms() that the seeds hold back and saves it with the Geneva
// hand-over writer, as a save in the program does, so that the stored records are the
// writer's own.
std::optional<QString> writeDemoHandOver(const std::vector<FormSeed>& seeds);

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
