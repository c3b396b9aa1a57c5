#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <optional>
#include <vector>

// The hand-over records of the demo return's seeded forms (pages/*.json), among them the
// sheets that hand totals over to the rest of the return: the debts sheet SJV, the first
// allocation sheets EAL (a Geneva and a Vaud row) and EBL (two municipalities), the further
// sheet EA2, the property sheet H00 and annex M. Runs while the demo return's form-data database is open.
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

// The groups of the seeded forms whose calculation runs before their records are written, main
// return last so that it takes the annexes' records; a further sheet keeps its stored figures.
bool isComputed(const QString& group);
// Reads and computes such a form as the program does before it saves it.
void readComputedForm(const QString& group, const QString& code, const QString& pages);

}  // namespace demodata
