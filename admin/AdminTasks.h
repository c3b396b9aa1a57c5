#pragma once

#include <QString>
#include <QTextStream>

namespace admin {

// Velmont/consola.ini beside the machine settings file: the requests of the builds.
QString AdminIniPath();

// The program folder of a product from the machine scope: the first non-empty of Pfad_N,
// Pfad_J and Pfad of the product key, each falling back on Pfad of the fallback key, without
// double quotes, ending with "/"; empty when none is stored.
QString programFolder(const QString& productKey, const QString& fallbackKey);

// Carries out the requests of the file, section "Steuer" then "Brevora", clears each one done
// and deletes the file at the end. A request file that cannot be trusted is refused whole and
// left in place. Notes go to `out`, every failure to `err`; the first failure stops the
// remaining requests. The exit code: 0 done (also without a request file), 1 a failure.
int RunAdminTasks(const QString& iniPath, QTextStream& out, QTextStream& err);

}  // namespace admin
