#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace core {
class Drucker;
}

// "Formular Druck", the calibration of one printed page: the print method (form drawing on
// plain paper or the data alone onto the original form), the page's shift in millimetres in
// two groups and the data font. This object holds the values and does the set-up, print,
// cancel and closing steps; the window (DRInitDialog) shows it. The position print uses it
// without a window for the data font and unloads it at the page's end.
namespace printing {

// The controls' values as the dialog shows them.
struct DRInitValues {
  int tab = 1;  // 1 form drawing with data, 2 data onto the original form
  bool tab1Enabled = true;
  bool tab2Enabled = true;
  QString caption;
  QString printCaption;          // cmdDruck(0)
  bool printEnabled = true;      // cmdDruck(0)
  bool printWithoutEnabled = false;  // cmdDruck(4), "btnDruckOhne"
  std::int16_t group = 0;
  QString left;  // txtLeft
  QString top;   // txtTop
  QString fontName;  // DR_Fonts(0)
  QString fontSize;  // DR_Fonts(1)
  bool bold = false;
  bool italic = false;
  bool colour = true;  // chkFont(2)
};

class DRInit {
 public:
  DRInit();
  ~DRInit();
  DRInit(const DRInit&) = delete;
  DRInit& operator=(const DRInit&) = delete;

  // The set-up of the window's loading, on the current page and its printer object.
  void Load();
  // The same without a window: the values alone, without the captions and the check for the
  // page's flag files, which only the window shows.
  void LoadValues();
  // The closing steps, for every way the dialog closes: the values are stored.
  void Unload();

  void chooseTab(int tab);
  void chooseGroup(std::int16_t group);
  void setShifts(const QString& left, const QString& top);
  void setFont(const QString& name, const QString& size, bool bold, bool italic);
  void setColour(bool on) { values_.colour = on; }

  // The print buttons: 0 print, 4 print without the values flagged for suppression. Both
  // end with the dialog to be closed.
  void Print(int button);
  // "btnAbbrechen": nothing is printed; the dialog is to be closed.
  void Cancel();
  // The font button: the font dialog on the shown font; false when it was cancelled.
  bool ChooseFont();
  // The printer settings, then the data font checked again.
  void PrinterSettings();
  // The help text on shifts.
  void Tip() const;
  // Sets the shown font name again; a face the printer lacks gives the message and an empty
  // name ("Arial" and "Brougham" stand in for each other first).
  bool CheckDataFont();

  const DRInitValues& values() const { return values_; }
  bool flagFiles() const { return flagFiles_; }
  // The dialog is to close (a print or cancel button was pressed).
  bool closeRequested() const { return closeRequested_; }

 private:
  core::Drucker& drucker();
  void applyTab();
  void writeFonts();
  void writeShifts();
  QString pageName() const;

  DRInitValues values_;
  bool flagFiles_ = false;
  bool closeRequested_ = false;
  bool unloaded_ = true;
  // The printer object read when no page is being printed.
  std::unique_ptr<core::Drucker> own_;
};

// The calibration dialog loaded without a window (by the position print), loading it on
// first use; and unloading it, which runs its closing steps.
DRInit& LoadedDRInit();
void UnloadDRInit();
// Drops a loaded calibration dialog without storing anything (between tests).
void resetDRInit();
// Shows the calibration dialog modally for the page being printed.
void ShowDRInit();

// The original-forms dialog's "Sofort" (print without asking) is chosen; the page print's
// calibration step reads it.
bool& gPrintImmediately();

}  // namespace printing
