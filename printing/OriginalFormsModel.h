#pragma once

#include "core/TaxForms.h"
#include "printing/PrintGridRows.h"
#include "schedules/PrintListState.h"

#include <QString>

#include <cstdint>

// What the two dialogs that print onto the pre-printed original forms share without their
// windows: the options kept per user, place and date, the query and address choices, the
// language of the forms, the schedule list, the page table and its states written back.
namespace printing {

// Where a dialog's page table keeps a row's state, date, page letters, group and key.
struct OriginalFormsColumns {
  int state = 2;
  int date = 3;
  int letters = 4;
  int group = 5;
  int key = 6;
  int count = 7;
};

struct OriginalFormsOptions {
  bool printSchedules = true;  // SSCheck1
  bool leaveEmpty = false;     // chkLeer
  bool fieldEmptyOnly = false; // Check1
  bool ask = false;            // optAbfrage(0) "Mit Abfrage", else "Sofort"
  bool printAddress = false;   // optUnterDr(0), else "Unterdrücken"
  bool turn180 = false;        // chkHP (the A3 duplex dialog)
  QString date;
  QString place;
  bool languageVisible = false;
  std::int16_t language = 0;  // 0 German forms, 1 French forms
};

class OriginalFormsModel {
 public:
  explicit OriginalFormsModel(OriginalFormsColumns columns, bool a3Duplex);
  virtual ~OriginalFormsModel() = default;

  void setAsk(bool ask);
  void setPrintAddress(bool print);
  void setLanguage(std::int16_t index);
  void setFieldEmptyOnly(bool on);
  void setTexts(const QString& date, const QString& place);
  void setLeaveEmpty(bool on);
  void setPrintSchedules(bool on) { options_.printSchedules = on; }
  void setTurn180(bool on) { options_.turn180 = on; }

  const OriginalFormsOptions& options() const { return options_; }
  GridRows& table() { return table_; }
  const schedules::ScheduleStateRows& scheduleRows() const { return scheduleRows_; }
  const QString& clientLine() const { return clientLine_; }
  int currentRow() const { return currentRow_; }

  // The language of the forms chosen (BE, FR, VS) with the form paths reloaded.
  void ApplyFormLanguage();

 protected:
  // Opening steps 1 to 6 and the place and date of step 10.
  void openCommon();
  void fillPlaceAndDate();
  // The client line and the warning of a return marked done.
  void showDoneWarning();
  // One row's columns 0 to 3 and the letters, group and key from a print-list entry.
  void fillRow(std::vector<GridCell>& row, const core::TaxForm& entry) const;
  // The page states of every row back to ZUSTAND.
  void writePageStates();
  void writeScheduleStates();
  void saveOptions() const;
  void closeCommon();
  // A page printed: the row's state and date, and "G " with today in ZUSTAND.
  void recordPrinted(int row, QChar letter);
  // Every schedule of the list that belongs to the page, on supplementary sheets; the rows
  // take the printed state.
  void printPageSchedules(const QString& pageKey);

  OriginalFormsColumns columns_;
  bool a3Duplex_;
  OriginalFormsOptions options_;
  GridRows table_;
  schedules::ScheduleStateRows scheduleRows_;
  QString clientLine_;
  bool loading_ = false;
  int currentRow_ = -1;
  std::int16_t sprachwahlAtOpening_ = 0;
};

// Today as "dd.mm.yyyy".
QString TodayText();

}  // namespace printing
