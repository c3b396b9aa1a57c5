#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The files a backup copies between the data folder and a backup folder: the user database,
// the client database, the form-data databases of the program year, the letter and list
// templates and the canton deadline templates; and the copy itself, which never leaves a
// half-written file.
namespace transfer {

// The entries that exist in the folder, relative to it, in backup order; names are found
// without regard to case and given as the folder spells them. The cantons are those of the
// client database's table Kanton (core::gKundeDB), in table order.
QStringList BackupEntries(const QString& folder);

// Copies the entries from source to target, asking before an existing target is replaced
// ("Yes to all" and "No to all" hold for the rest of the run). The open client database is
// closed around its copy, and skipped with "msgDatensicherung" when another program holds it.
// `advance` is called after each copied file. The messages go to the program's message box;
// the result is false when nothing was copied because source and target are the same folder.
bool CopyBackup(const QString& source, const QString& target, const QStringList& entries,
                const std::function<void()>& advance = {});

}  // namespace transfer
