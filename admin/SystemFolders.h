#pragma once

#include <QString>

#include <optional>

namespace admin {

// Why a folder may not be a data folder: the root, /home, /var, the shared temporary folder,
// /opt, /srv, /mnt, /media and the folders right below them or below /var and /home, a user's
// home folder or one that holds it, or anything in the system's own folders (/bin, /boot,
// /dev, /etc, /lib*, /proc, /root, /run, /sbin, /sys, /usr). Nothing when the absolute,
// cleaned path is none of them.
std::optional<QString> systemFolderRefusal(const QString& absolutePath);

// Why a requested data-folder path is refused: not absolute, holding "..", a system folder, or
// of 127 characters or more (the profile string may have cut it). Nothing when it is fit.
std::optional<QString> dataFolderRefusal(const QString& path);

}  // namespace admin
