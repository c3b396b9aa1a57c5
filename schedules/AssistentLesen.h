#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Loading the schedule, input, caption, figure and question definitions of the build from its
// definition file and the federal sets it names.
namespace schedules {

// Replaces the seven definition collections by those of the build's file and its federal
// sets, lists them on the pages of the catalogue (which must be built afresh before), then
// runs the canton's hook. A definition with a fault is left out whole and the others load;
// the faults are logged and shown together at the end.
void AssistentLesen();

// The names of the build's definition file in the order they are tried (the user's language
// first, then German, French and Italian; the Italian file alone in TI), and the one to load:
// the first that exists, else the last tried.
struct DefinitionFileChoice {
  QStringList tried;
  QString chosen;
};
DefinitionFileChoice cantonDefinitionFile();

// The language of the federal sets: that of the open return's canton, else of the build's.
std::int16_t FederalDefinitionLanguage();
QString federalDefinitionFile();

// "_uj" for an intra-year return type, else "" (the rule installed as ScheduleFileSuffix).
QString scheduleFileSuffixRule(std::int16_t steTypId);

}  // namespace schedules
