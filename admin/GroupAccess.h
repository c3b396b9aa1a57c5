#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace admin {

// What granting a group access to a folder tree did.
struct GroupAccessReport {
  QStringList failures;   // each path with what failed
  QStringList passedOver; // files with several hard links, left alone
};

// Gives the group read and write access to the folder and everything below it by POSIX ACL
// entries: execute as well on folders and on files their owner may execute, and the same as
// default entries on folders, so that new files inherit them. The owner, owning-group and
// other entries stay as they are. Links are never followed; files with several hard links
// and other kinds of files (devices, pipes, sockets) are left alone.
GroupAccessReport grantGroupAccess(const QString& folder, gid_t group);

}  // namespace admin
