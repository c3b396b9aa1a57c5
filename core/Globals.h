#pragma once

#include <QString>

#include <cstdint>

// Program-wide run state shared by every subsystem.
namespace core {

struct RunState {
  QString gCurrentProc;      // the procedure now running, shown in error reports
  bool gInternalMode = false;  // developer mode, switched on by --internal
  bool gMainShown = false;   // the main window has been shown at start-up
  bool gTestMarker = false;  // the marker file "FiskaroTest.TXT" exists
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
  // Start-up.
  QString gProgDrive;            // the program folder, where the marker files are looked for
  std::int32_t gHelpContext = 0;  // the help topic of the field help
  QString gGuidanceDest;         // the bookmark of the guidance document
  std::int32_t gMonitor = 0;     // the monitor windows are centred on (1 = first screen), 0 none
  double gDrMultX = 0;           // horizontal and vertical print scale factors
  double gDrMultY = 0;
  std::int16_t gStartState = 0;  // 1 once the splash is shown; the main window's activations move it on
  bool gMenuCountReset = false;  // the menu count of the standard menus starts again
  std::int16_t gMaxBeiblatt = 0;  // highest continuation-sheet number of the federal forms AB and NA
  std::int16_t gTageBasis = 0;   // days of the tax year for period factors
  // The place and date that signature lines get when they are empty; they outlive the return
  // they were taken from.
  QString gDefaultPlace;
  QString gDefaultDate;
  // The profit of the return that a canton layer sets from its main form; the participation
  // form reads it. Empty until a layer sets it.
  QString gNetProfit;
  bool gStvTarife = false;       // tariffs of tariff years 8 and later are read from "Stv/DB"
  // -1 after a menu entry that was skipped: the pages registered for it are invisible.
  std::int16_t gMenuEntryHidden = 0;
};

RunState& runState();
void resetRunState();

// Records the running procedure's name; returns it for convenience.
inline void enterProc(const QString& name) {
  QString& current = runState().gCurrentProc;
  // The same name again, as in a loop, is the same text already.
  if (current.constData() != name.constData() || current.size() != name.size()) current = name;
}

}  // namespace core
