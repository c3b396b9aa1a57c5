#pragma once

#include "printing/DruckMitFormRun.h"
#include "printing/PrintGridRows.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The print run of the form-drawing dialog as one object per click of the print button: the
// start and the closing steps in DruckMitFormRun.cpp, the page loops in DruckMitFormPageLoops.cpp.
namespace printing {

class DruckMitFormModel;

class DruckMitFormRunner {
 public:
  DruckMitFormRunner(DruckMitFormModel& model, const DruckMitFormView& view);
  void run();

 private:
  using Row = std::vector<GridCell>;
  Row& row(int i);
  QString group(int i);
  QString formKey(int i);
  QString letters(int i);
  bool marked(int i, int page);
  void clearMarks(int i);
  QString pageName(int i, int page);

  // Every step goes through here: a failure is logged, shown in internal mode, clears
  // gPrintTimestamp, and the run goes on.
  void step(const char* name, const std::function<void()>& body);

  // Numbering and checks.
  bool numberAndCheck();
  bool CountBarcodePages(int i);
  void CheckFederalFormsPrintable(int i);
  void CheckDA1Threshold(int i);
  void NumberPagesNewSheet(int i);
  void NumberPagesSameSheet(int i);
  bool HasMarkedPages(int column);
  // The single-sided A4 loop prints the marked schedules as supplementary sheets of their
  // form pages.
  bool supplementsWithForms();
  // The marked schedules of the list (not "STB") printed, or with `counting` counted, each
  // stamped printed; with `withoutTheirPage` only those that did not go out behind a printed
  // page of theirs. A PDF run advances its progress window once per schedule unless `quiet`.
  void PrintMarkedSchedules(bool counting, bool quiet, bool withoutTheirPage = false);
  // Whether the schedule went out as supplementary sheets behind a page printed in this run.
  bool wentWithItsPage(const QString& key) const;
  void PrintMarkedSchedulesIfDue();
  // The marked schedules after the form pages, their page counter restarted where the build
  // numbers schedule pages on its own.
  void DruckListeLeeren();
  void PrintTaxCalculation();
  void closingSteps();
  // The marked pages that did not go out, named in one message at the end of a run that was
  // not cancelled.
  void reportUnprinted();

  // The page loops.
  void printPage(int i, int page);
  void yieldToWindow();
  bool cancelled() const;
  void bin0();
  // The page's schedules on supplementary sheets after it, stamped printed in the list.
  void supplementSheets(const QString& pageKey);
  void bin2();
  void jobEnd();
  void blankPage(int i);
  bool isA3Form(int i);
  void runA4Single();
  void runA4TwoSided(bool a3Run, const char* turnPrompt);
  void runA3();
  void runA3TwoSided();
  // The printer-change message and the printer-settings dialog; false when that failed.
  bool printerChange(bool a3PagesPrinted);

  DruckMitFormModel& model_;
  DruckMitFormView view_;
  std::vector<std::array<std::int16_t, 4>> sheetNumbers_;
  std::int32_t markedCount_ = 0;
  std::int16_t lastSheet_ = 0;
  int lastNumberedRow_ = 0;
  std::int16_t barcodePages_ = 1;
  QString notes_;
  std::vector<std::pair<int, int>> unprinted_;
  // The pages printed in this run, each as its key without blanks and its print key.
  std::vector<std::pair<QString, QString>> pagesOut_;
  bool frontPagesExist_ = false;
  bool sideToggle_ = false;
  bool pdf_ = false;
  QString today_;
};

// Groups of rows by their page group.
bool isSeparateGroup(const QString& group);
bool isFederalSameSheetGroup(const QString& group);
bool isSupplementSameSheetGroup(const QString& group);
bool isNewSheetFederalGroup(const QString& group);
// Rows of these groups keep the sheet number in the single-sided A4 loop.
bool keepsSheetNumber(const QString& group);
// The printer-change messages of an A3 run in the language of Sprachwahl.
QString NoA3FormsMessage();
QString ChangeToA4Message();

}  // namespace printing
