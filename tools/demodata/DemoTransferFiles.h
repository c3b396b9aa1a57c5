#pragma once

#include <QString>

#include <optional>

// The files the demo offers to the transfer jobs, each made from the data of another
// installation (its own seed tables beside the shipped reference tables):
// - an export file of a colleague's office, written by the program's own export: one new
//   client with its 2014 Geneva return, a few pages, one deadline row and its case worker;
// - a copy of last year's data folder: the client database with one 2013 Geneva return of
//   another new client and the Geneva form-data database of that year with its pages.
namespace demodata {

inline constexpr char kDemoExportName[] = "Demo-Export.Z15";
inline constexpr char kDemoBackupFolder[] = "Sauvegarde2014";

// Writes the export file at `target`, working in `work` (a private folder). The failure, if any.
std::optional<QString> writeDemoExportFile(const QString& work, const QString& target);

// Makes the folder `target` (missing) with last year's client database and "GE/GE14J.MDB",
// working in `work`. The failure, if any.
std::optional<QString> writeDemoBackupFolder(const QString& work, const QString& target);

}  // namespace demodata
