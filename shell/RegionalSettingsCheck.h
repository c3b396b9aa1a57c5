#pragma once

// The regional-settings step of the start-up.
namespace shell {

// Runs SpracheRegion; when it changed settings that need a restart of Windows, asks whether to
// restart now. A restart that Windows accepts ends the program through the exit interface; a
// refused one is reported and the start-up goes on. True when the question was asked.
bool RegionalSettingsCheckAtStartUp();

}  // namespace shell
