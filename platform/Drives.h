#pragma once

#include <QString>

#include <map>

// The computer's drive letters. There are none on Linux, so the table is empty in production;
// tests install drives to exercise the conversions between drive and network paths.
namespace platform {

// Drive ("X:", upper case) to the network name it maps ("\\srv\share"); an empty network
// name marks a local drive.
using DriveTable = std::map<QString, QString>;

const DriveTable& drives();
// Installs the drive table; returns the previous one.
DriveTable setDrives(DriveTable table);

}  // namespace platform
