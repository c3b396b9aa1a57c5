#pragma once

#include "printing/PrintGridModel.h"
#include "printing/PrintGridRows.h"
#include "printing/PrintScheduleList.h"

#include <QString>

#include <cstdint>
#include <set>
#include <utility>

// What the form-drawing print dialog DruckMitForm knows and does without its window: the
// options with their persistence per user (print and PDF mode apart), the page and schedule
// lists, the marking rules, and the states written back when it closes. The window shows
// this state and passes the user's choices in.
namespace printing {

// Columns of the page table.
enum PageColumn : int {
  kFormCaption = 0,
  kPageCaption = 1,
  kStateText = 2,
  kStateDate = 3,
  kMark1 = 4,
  kPageLetters = 8,
  kGroup = 9,
  kFormKey = 10,
  kPageColumns = 11,
};

// The dialog's options as its controls hold them.
struct DruckMitFormOptions {
  std::int16_t sides = 0;  // 0 single-sided, 1 both sides by turning the stack, 2 duplex
  bool colour = false;
  bool colourEnabled = true;
  std::int16_t paper = 0;  // 0 A4, 1 A3
  bool paperEnabled = true;
  bool printedSideUp = false;  // "Bedruckte Seite oben", else "unten"
  bool trayEnabled = false;
  bool fieldEmptyOnly = false;
  bool turn180 = false;
  bool turn180Enabled = false;
  bool printerChange = false;
  bool printerChangeEnabled = false;
  bool pdfShow = true;
  bool pdfFile = true;
  bool pdfPrint = false;
  bool leaveEmpty = false;
  bool watermark = false;
  bool grossUp = false;
  bool grossUpVisible = false;
  QString date;
  QString place;
  bool languageVisible = false;
  std::int16_t language = 0;  // 0 German forms, 1 the second language
  QString secondLanguageCaption;
};

// What the dialog keeps for its print run: the cancel request, its A3 flag, which the A4
// pages of an A3 run clear, the orientation of the page printed last, kept from page to
// page and run to run, and the pages (row, page index) the last run printed.
struct DruckMitFormRunState {
  bool cancelRequested = false;
  bool a3 = false;
  bool lastPagePortrait = false;
  std::set<std::pair<int, int>> printed;
};

class DruckMitFormModel {
 public:
  DruckMitFormModel();

  // Opening: the options from the settings, the lists and the first marks.
  void open();
  // Closing: refused while printing; then clears the run's barcode cache and gPrintExtern.
  bool queryUnload();
  // Writes the states of the pages the last run printed and the options, and clears the run
  // globals.
  void unload();

  // The user's choices.
  void setSides(std::int16_t index);
  void setPaper(std::int16_t index);
  void setPrintedSideUp(bool up);
  void setFieldEmptyOnly(bool on);
  void setTexts(const QString& date, const QString& place);
  void setLeaveEmpty(bool on);
  void setLanguage(std::int16_t index);
  void setWatermark(bool on);
  void setColour(bool on) { options_.colour = on; }
  void setTurn180(bool on) { options_.turn180 = on; }
  void setPrinterChange(bool on) { options_.printerChange = on; }
  void setPdfShow(bool on) { options_.pdfShow = on; }
  void setPdfFile(bool on) { options_.pdfFile = on; }
  void setPdfPrint(bool on) { options_.pdfPrint = on; }
  void setGrossUp(bool on) { options_.grossUp = on; }

  // A click on the page grid: the row selector (column -1) or a cell.
  void gridClick(int row, int column);
  // The marking buttons 0 to 3 ("btnErfasste", "btnMarkAufheben", "btnAlle", "btnErfGedr").
  void markButton(int index);
  // Marks or clears schedule rows whose state is in the list (or all for "ALLE").
  void MarkSchedules(bool value, const QString& list);
  // The barcode row's marks follow the main return.
  void MarkPrintRow(bool value);

  const DruckMitFormOptions& options() const { return options_; }
  bool pdfMode() const { return pdfMode_; }
  bool printing() const { return printing_; }
  void setPrinting(bool on) { printing_ = on; }
  bool languageChanged() const { return languageChanged_; }
  DruckMitFormRunState& runState() { return runState_; }
  // The state text of printed rows, "Gedruckt" of the language file.
  const QString& strEintrag() const { return strEintrag_; }
  // The language of the printed forms, from the language options (FR, VS, BE, GR).
  void ApplyFormLanguage();
  int barcodeRow() const { return barcodeRow_; }
  int currentRow() const { return currentRow_; }
  void setCurrentRow(int row) { currentRow_ = row; }
  const QString& clientLine() const { return clientLine_; }
  const QString& printerAtOpening() const { return printerAtOpening_; }

  GridRows& table() { return table_; }
  PrintGridModel& grid() { return grid_; }
  PrintScheduleList& schedules() { return schedules_; }

  // The list builders, called by open().
  void RebuildPageList();
  void AddScheduleRows();
  void AddTaxCalculationRow();

 private:
  QString reg(const QString& name, bool suffixed, const QString& defaultValue) const;
  void writeReg(const QString& name, bool suffixed, const QString& value) const;
  void readOptions();
  void saveOptions() const;
  void applyWatermarkRules();
  void fillPlaceAndDate();
  void writePageStates();
  void writeScheduleStates();

  void SetPageRow(int row, const QString& key);
  bool ScheduleListed(const QString& key) const;
  bool LinkedScheduleHasContent(const QString& key) const;

  void toggleRow(int row);
  void toggleCell(int row, int page);
  void applyMainFormSet();
  bool qualifiesForMark(int row, const QString& list) const;
  void markQualifyingRow(int row);

  DruckMitFormOptions options_;
  DruckMitFormRunState runState_;
  GridRows table_;
  PrintGridModel grid_;
  PrintScheduleList schedules_;
  bool pdfMode_ = false;
  QString suffix_;
  bool printing_ = false;
  bool loading_ = false;
  bool languageChanged_ = false;
  bool mainSetOn_ = false;
  int barcodeRow_ = -1;
  int currentRow_ = 0;
  std::int16_t sprachwahlAtOpening_ = 0;
  QString printerAtOpening_;
  QString strEintrag_;
  QString clientLine_;
};

// A state text of ZUSTAND as the list shows it: the language text of "Erfasst", "Gedruckt" or
// "Upload" and the date; nothing for another first letter.
struct ShownState {
  QString text;
  QString date;
};
ShownState StateForList(const QString& state);
// The state written back for a row's state text and date ("" for none).
QString StateFromList(const QString& stateText, const QString& date);
// A date text of the master data: "ddmmyyyy" becomes "dd.mm.yyyy", anything else stays.
QString DottedDate(const QString& text);

}  // namespace printing
