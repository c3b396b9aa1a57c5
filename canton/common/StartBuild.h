#pragma once

#include "canton/common/BuildIdentity.h"
#include "canton/common/FirmenBerechnung.h"
#include "core/CantonLayer.h"

#include <QStringList>

#include <functional>
#include <memory>

// The one start routine of every build: each build's main passes its identity and its canton
// layer.
namespace canton {

// The shared steps of the start-up.
struct StartSteps {
  std::function<void()> CheckMarkerFiles;
  std::function<void()> ReadReg1;
  std::function<void()> SubMain;
};

// The shell's steps, CheckMarkerFiles with the program's arguments (also when ReadReg1 runs
// it); after ReadReg1, Qt's translations of the chosen language are loaded.
StartSteps shellStartSteps(const QStringList& arguments);

// Creates the application object and the catalogue, sets the identity on Projekt in the
// fixed order (canton and year before any setting is read), runs CheckMarkerFiles (when the
// build does so itself) and ReadReg1, sets Zwischen_Jahr and HasZwischTax and runs SubMain.
// A failure of a shared step ends the program there as that step decides.
void Main(const BuildIdentity& identity, const StartSteps& steps);

// The program: installs the dialogs, the services of the shell, the canton layer and the
// build's company computation (none: no company window), runs Main and then the main window
// until it is closed; returns the exit code.
int RunBuild(int argc, char* argv[], const BuildIdentity& identity, std::unique_ptr<core::CantonLayer> layer,
             std::unique_ptr<FirmenBerechnung> firmenBerechnung = {});

}  // namespace canton
