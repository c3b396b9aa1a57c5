#pragma once

#include <QTextStream>

namespace admin {

// Opens the data folders of DB_PFAD_N and DB_PFAD_J (machine scope of the product key) to the
// group that DataGroup names (default "fiskaro"). Both settings naming one folder do it once.
// Machine settings that root does not own, or that others may write, are refused whole.
// Every failure is named on `err`; the exit code: 0 done or nothing to do, 1 a failure.
int runSecurityFix(QTextStream& out, QTextStream& err);

}  // namespace admin
