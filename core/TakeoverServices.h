#pragma once

#include "core/ValueArrays.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// What the carry-over window offers the canton layer while it carries a return over from the
// previous year: its form list and options, the old return's pages, the store of the new
// pages and schedules, and the new return's master-data row. The window installs its
// implementation; until then, and in tests, the defaults do nothing.
namespace core {

class Error;

class TakeoverServices {
 public:
  struct FormRow {
    bool selected = false;  // column 0 holds "-1"
    QString caption;        // the page's caption for the takeover
    QString group;          // the page's group, "GHS"
  };

  virtual ~TakeoverServices() = default;

  // The rows of the window's form list below its fixed row. Default: none.
  virtual std::vector<FormRow> formList();
  // Whether the carry-over of the return has succeeded so far (the window's blnSuccessful).
  // Default: false.
  virtual bool blnSuccessful();
  // The legal-entity kind of the new return (the window's gJurTyp, GetJurPersTyp of its
  // type): 1 company, 3 partnership, 5 and 6 seat outside the canton. Default: 0.
  virtual std::int16_t gJurTyp();
  // The window's option "Schuldbetrag übernehmen". Default: off.
  virtual bool schuldbetragUebernehmen();

  // The old return's value arrays, which LesenDBAlt fills.
  virtual ValueArrays& oldArrays();
  // Reads the old return's pages of the group (page letters "ABCD", "-" skips) into the old
  // arrays. Default: nothing.
  virtual void LesenDBAlt(const QString& group, const QString& pages, std::int32_t oldReturnId);
  // Stores the page arrays as the new return's pages of the group. Default: nothing.
  virtual void Speichern_Neu(const QString& group, const QString& formCode, const QString& pages, std::int32_t newReturnId);
  // Carries the old return's schedule of the key (or of `oldKey` when that is not blank) over
  // into the new return: the mask's fields empty ("1"), move a year on ("NY"), reword
  // ("PG") a column or drop the row ("D"), column 1 first; the map gives each old column its
  // new number ("" drops it, an empty map keeps every column), `oldColumns` 0 reads the old
  // rows with the definition's column count. Stores nothing when the result is blank. The
  // result is the new count, U+00FF, the rows, U+00FF. Default: nothing, "".
  virtual QString UebernahmeAufstellung(const QString& key, const QString& mask, std::int32_t newReturnId,
                                        const QString& columnMap, int oldColumns, const QString& oldKey = {});
  // Carries a federal or intercantonal form group over. Default: nothing.
  virtual void EG_Formulare(const QString& group, std::int32_t oldReturnId, std::int32_t newReturnId, bool noGuidedInput,
                            bool total);
  // Sets a column of the new return's master-data row (BeginnGJahr, EndeGJahr). Default: nothing.
  virtual void setNewMasterValue(const QString& column, const QString& value);

  // The window's options: 0 "Erträge der Liegenschaften übernehmen", 1 ask before carrying
  // into an existing return, 2 "Schuldbetrag übernehmen". Default: off.
  virtual bool Checkbox(int index);
  // The old return's unscrambled value of the group on the page (a letter) from FORMULARE,
  // UEBERGABE or (any other table name) ZUSTAND; "" when there is none. Default: "".
  virtual QString Form_Lesen_Alt(const QString& page, const QString& group, const QString& table, std::int32_t id);
  // True when the old return's state of the group is not blank on one of the pages. Default:
  // false.
  virtual bool Form_Erfasst(const QString& group, const QString& pages, std::int32_t id);
  // The old return's unscrambled content of the schedule; "" when there is none. Default: "".
  virtual QString Auf_Lesen_Alt(const QString& key);
  // Stores the rows (count given) as the new return's schedule, marked edited today; nothing
  // for empty rows. Default: nothing.
  virtual void SpeichernAufst(const QString& key, const QString& rows, std::int32_t newReturnId, int count);
  // Copies the page-A value of the group (the notes "NOA", the missing documents "UNT") from
  // the old return to the new one, an empty value when the old one has none. Default: nothing.
  virtual void NOTIZEN(std::int32_t oldReturnId, std::int32_t newReturnId, const QString& group);
  // Carries the instances "MA0" to "MA" + highest (0: 4) of the federal form MA. Default:
  // nothing.
  virtual void MA(std::int32_t oldReturnId, std::int32_t newReturnId, int highest);

  // The date one year later as "dd.mm.yyyy"; "" when the text is no date.
  virtual QString NextYear(const QString& date);

  // A form (or a part of one) of the return in progress that was not carried over, and why.
  struct FailedForm {
    QString label;
    QString reason;
  };
  // Notes a failure: the return in progress is then not reported as carried over.
  void noteFailure(const QString& label, const QString& reason);
  // Shows "<description> <number>", a line break and the label, and notes the failure.
  void reportFailure(const Error& error, const QString& label);
  const std::vector<FailedForm>& failures() const { return failures_; }
  void clearFailures() { failures_.clear(); }

 private:
  std::vector<FailedForm> failures_;
  ValueArrays old_{ValueArray(650), ValueArray(350), ValueArray(104), ValueArray(550), ValueArray(59)};
};

// A date in any form the program takes as typed input ("1.1.2014", "01.01.14", "010114", …)
// one calendar year later, written "dd.mm.yyyy" (29 February becomes 28 February); "" when
// the text is no date.
QString NextYearDate(const QString& date);

TakeoverServices& takeoverServices();
// Installs the carry-over window's services (none: the defaults); returns the previous ones.
std::unique_ptr<TakeoverServices> setTakeoverServices(std::unique_ptr<TakeoverServices> services);

}  // namespace core
