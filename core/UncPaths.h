#pragma once

#include <QString>
#include <QStringList>

// Conversions between drive paths ("X:\d") and network paths ("\\srv\share\d") over the
// computer's drive table, and the path form that FDF files use to name a file.
// DriveToUNCPath and UNCToDrivePath throw core::Error 5 when not tolerant and nothing maps
// the path.
namespace core {

// True when the path begins with two backslashes.
bool IsUNCPath(const QString& path);

// The path with its mapped drive replaced by the network name; a single letter gets ":" and
// every result a trailing "\". Not mapped: the path itself when tolerant, else error 5.
QString DriveToUNCPath(const QString& path, bool tolerant);

// The path with a network name replaced by the first drive that maps it, with a trailing
// "\". Not mapped: the path itself when tolerant, else error 5.
QString UNCToDrivePath(const QString& path, bool tolerant);

// The drives of the computer, each as letter and colon.
QStringList GetDriveList();

// True when the path lies on a network share.
bool IsNetworkPath(const QString& path);

// "C:\a\b" as "/C/a/b", "\\srv\share\x" as "/srv/share/x"; a path beginning with "/" is
// returned unchanged.
QString GetUNCPath(const QString& path);

}  // namespace core
