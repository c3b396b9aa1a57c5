#pragma once

#include <QString>

// The layouts of the federal schedules and the schedules of the salary-certificate sheets.
namespace federal {

// The layout string of the federal schedule whose key the first 11 characters of `key` are
// ("DA2D2AVN065"), "" for a key without a layout (the sheets L01 and up included).
QString federalScheduleLayout(const QString& key);

// For the set "LA": the schedules of the salary-certificate sheets L01 … up to the build's
// last sheet, copied from those of sheet L00. Any other set: nothing.
void registerSalaryCertificateSchedules(const QString& set);
// Adds the schedules L01… of one key of sheet L00 and copies its definition onto them.
void CopySalaryCertificateSchedules(const QString& sheetZeroKey);

}  // namespace federal
