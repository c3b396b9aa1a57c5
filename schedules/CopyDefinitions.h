#pragma once

#include <QString>

// Copies of definitions onto keys made at run time (per sheet, per property).
namespace schedules {

// Copies the schedule definition of the source key onto the target, which the caller has
// added to gAufstellungen: titles, widths, headings, calculation, types, lists, alignment,
// label and flag index, then the layout (the canton's for the target key, else the
// source's), then links, mandatory cells, formats, spouse flags, question heading, kind,
// guidance and lengths; lists the target on its own page. A source or target that is not
// defined, or a page the catalogue lacks, throws error 91.
void CopyScheduleDefinition(const QString& target, const QString& source);
// Gives the schedule question of the target key the definition of the source (both in
// gAufFragen; the target keeps its answers) and lists an 11-character target on its page. A
// missing question throws before anything changes; a page the catalogue lacks throws error
// 91 after the copy.
void CopyQuestionDefinition(const QString& target, const QString& source);

}  // namespace schedules
