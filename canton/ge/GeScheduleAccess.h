#pragma once

#include <QString>

#include <array>
#include <map>

// The rows of the schedules that the Geneva sheets compute from: the two securities lists of
// form WJ, searched by designation or row number, and the allocation schedules whose column
// blocks belong to the main sheet and the supplementary sheets. Each loads the open return's
// content first; a schedule key without definition is a core::Error naming the key.
namespace canton::ge {

inline constexpr const char* kSecuritiesFirst = "WJVWJAVN065";
inline constexpr const char* kSecuritiesSecond = "WJVWJAVN105";

// While one lives, each schedule is loaded once and its rows are kept: a form routine that
// asks the lists many times reads the stored content once per run.
class ScheduleReads {
 public:
  ScheduleReads();
  ~ScheduleReads();
  ScheduleReads(const ScheduleReads&) = delete;
  ScheduleReads& operator=(const ScheduleReads&) = delete;
};

// The number of rows of the schedule's content; 0 without its definition (a build without
// schedules holds none).
int AufstellungZeilen(const QString& key);

// The row number (column 10) of the last row whose designation (column 2) matches, trimmed
// and in any case; "-1" when neither list holds it, "" for an empty designation.
QString WJAufstellungLesen(const QString& designation);
// The cell of the column in the first row with that row number; the second list is asked when
// the first gives "". "" for a row number of 0 or less.
QString WJAufstellungSumme(int rowNumber, int column);
// Column 5 − column 6 + column 9 of the row, each in whole francs; "" for 0 or no row.
QString WJAufstellungWert(int rowNumber);

// For rows 1 to 6 of the schedule: values(i) ← column 4, sums(i) += every column of 5 to 24
// outside sheet k's block of five (5k + 5 to 5k + 9), each in whole francs. Rows the schedule
// does not hold are left as they are.
void AufstellungInhaltKopieren(std::array<QString, 6>& sums, std::array<QString, 6>& values, const QString& key,
                               int sheet);

}  // namespace canton::ge
