#pragma once

#include <QString>

#include <cstdint>

// Program-wide run state shared by every subsystem.
namespace core {

struct RunState {
  QString gCurrentProc;      // the procedure now running, shown in error reports
  bool gInternalMode = false;  // developer mode, switched on by --internal
  bool gMainShown = false;   // the main window has been shown at start-up
  bool gTestMode = false;    // the marker file "FiskaroTest.TXT" exists
  // The kind of document the letter and list editors work on: 0 single letter, 1 letter
  // list, 3 receipt selection, 6 client list, 7 deadline list.
  std::int16_t gEditorKind = 0;
  // The legal-entity kind of Projekt.STETyp (1: capital company), set with the return type.
  std::int16_t gJurPersTyp = 0;
  // The key of the main form page: "GHS GHA" until a menu entry marked as main form sets its own.
  QString gMainFormKey = QStringLiteral("GHS GHA");
  // Schema upgrade and reference-data update.
  bool gDBUpgrade = false;       // an upgrade call is allowed now; set by its caller around the call
  bool gVersionChanged = false;  // the recorded program version was missing or differed (or DBAKT)
  bool gMenusBuilt = false;      // the forms menu has been built
  bool gForceRefUpdate = false;  // the reference-data update counts every file as newer
  bool gRefImported = false;     // a reference file was imported in this run: compact at the end
  bool gBitteWartenLoaded = false;  // the progress window exists (from its loading to its unloading)
};

RunState& runState();
void resetRunState();

// Records the running procedure's name; returns it for convenience.
inline void enterProc(const QString& name) { runState().gCurrentProc = name; }

}  // namespace core
