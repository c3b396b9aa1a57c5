#pragma once

#include "setup/Installation.h"
#include "setup/Package.h"

#include <QString>

// The installer's start-up: which product the package is for, where it is installed, whether
// it is installed at all, and the window texts in the system's language.
namespace setup {

enum class StartKind {
  RunNow,         // the order run starts at the timer's tick
  ChooseCantons,  // the canton selection comes first
  NotInstalled,   // the three-language message was shown: the program ends
  Failed,         // a parameter is wrong: its message was shown, the program ends
};

struct StartUpResult {
  StartKind kind = StartKind::Failed;
  Installation installation;
  QString caption;
};

// Reads the package's parameters and the product's settings; sets the package's language and
// caption; shows the messages of a failed start.
StartUpResult startUp(Package& package);

// "Deutsch:" CR "NichtInstalliertD" CR CR "Français:" … with the three texts of the file.
QString notInstalledMessage(const Package& package);

// Whether the program folder holds the program "PGMS/<name>", with or without ".exe", in any case.
bool programInstalled(const QString& programFolder, const QString& name);

}  // namespace setup
