#pragma once

#include <QString>

// The contents behind a real-estate entry's link cells: copied or emptied key by key when the
// entries move. A schedule link names a schedule; a figure link names a figure definition
// whose listed inputs and schedules move together. A key missing from its collection is skipped.
namespace schedules {

void KopieAufstellung(const QString& strOriginal, const QString& strKopie);
void KopieZiffer(const QString& strOriginal, const QString& strKopie, int nestedCount);
void DelAufstellung(const QString& strOriginal);
void DelZiffer(const QString& strOriginal, int nestedCount);

}  // namespace schedules
