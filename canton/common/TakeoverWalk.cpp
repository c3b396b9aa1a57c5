/*
 * Carries last year's values into the new return, driven by a table of form descriptions. The walk
 * goes from the ticked rows to their forms and from each form to its sheets; a sheet's old values
 * are read into the services' old arrays, transferred to the shared page arrays and stored from
 * there. Those two sets of arrays are reused from sheet to sheet, so the order of clearing,
 * reading, filling and saving matters. A core::Error ends only the form or routine it arose in,
 * and the walk then remembers that it is incomplete.
 */
#include "canton/common/TakeoverWalk.h"

#include "canton/common/Sheet.h"
#include "canton/common/TakeoverSteps.h"
#include "core/Currency.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "core/Numbers.h"
#include "core/ValueStore.h"
#include "schedules/ObjectNotSet.h"
#include "transfer/CarryOverMarker.h"

#include <algorithm>
#include <optional>

namespace canton {
namespace {

core::ValueArray& array(core::ValueArrays& arrays, char kind) {
  switch (kind) {
    case 'N': return arrays.VN;
    case 'R': return arrays.VR;
    case 'D': return arrays.VD;
    // 'A' and any letter not listed above select the text array.
    default: return arrays.VA;
  }
}

// Returns a reference, so the same call serves to read an old field and to write a new one.
QString& at(core::ValueArrays& arrays, const TakeoverField& field) { return array(arrays, field.kind)(field.page, field.index); }

// A sheet's pages in one transaction of the form-data database (a savepoint of the run's
// batch), so that a failed save takes back the pages it wrote; none without a database.
std::optional<core::FormDataTransaction> sheetTransaction() {
  platform::Database* db = core::formDataDatabase();
  // If a transaction is open that cannot be joined as a batch, none is started here and the save
  // runs inside the open one.
  if (!db || (db->inTransaction() && !core::FormDataTransaction::joinsBatch(*db))) return std::nullopt;
  auto started = core::FormDataTransaction::begin(*db);
  if (!started.ok()) throw core::Error(started.error().number, started.error().text);
  return std::move(started).value();
}

}  // namespace

void takeoverSame(std::vector<TakeoverCopy>& copies, char kind, int page, int first, int last, std::initializer_list<int> except) {
  // An index in `except` gets no copy at all, so the new field keeps what the arrays held, which
  // is empty after a clear.
  for (int i = first; i <= last; ++i)
    if (std::find(except.begin(), except.end(), i) == except.end()) copies.push_back({{kind, page, i}, {kind, page, i}});
}

void takeoverMoved(std::vector<TakeoverCopy>& copies, char kind, int page, int to, int from, int count, char fromKind) {
  // With `to` 5, `from` 10 and `count` 3, field 5 receives 10, 6 receives 11 and 7 receives 12,
  // all on the same page.
  for (int i = 0; i < count; ++i) copies.push_back({{kind, page, to + i}, {fromKind, page, from + i}});
}

void saveTakeoverSheet(core::TakeoverServices& services, const QString& sheet, const QString& formCode,
                       const QString& pages, std::int32_t newReturnId) {
  // Must be opened before the save and live until the commit: if Speichern_Neu throws, the commit
  // is never reached.
  std::optional<core::FormDataTransaction> transaction = sheetTransaction();
  services.Speichern_Neu(sheet, formCode, pages, newReturnId);
  if (transaction) {
    // A failed commit is thrown like a failed save, so that the form counts as failed.
    if (auto committed = transaction->commit(); !committed.ok())
      throw core::Error(committed.error().number, committed.error().text);
  }
}

std::vector<QString> takeoverSheets(const char* prefix, int first, int last, int digits) {
  std::vector<QString> out;
  for (int n = first; n <= last; ++n)
    out.push_back(QLatin1String(prefix) + QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0')));
  return out;
}

TakeoverWalk::TakeoverWalk(core::TakeoverServices& services, std::span<const TakeoverRow> table, std::int32_t oldReturnId,
                           std::int32_t newReturnId, bool stamp)
    : services_(services), table_(table), oldId_(oldReturnId), newId_(newReturnId), stamp_(stamp) {}

bool TakeoverWalk::run() {
  // Reset here so that an earlier run's failure does not carry over into this one.
  complete_ = true;
  try {
    for (const core::TakeoverServices::FormRow& row : services_.formList()) {
      if (!row.selected) continue;
      const auto found =
          std::find_if(table_.begin(), table_.end(), [&](const TakeoverRow& entry) { return entry.group == row.group; });
      if (found == table_.end()) {
        services_.EG_Formulare(row.group, oldId_, newId_, false, false);
        continue;
      }
      if (found->routine) {
        // Caught here and not by the outer handler, so that the row's forms and the later rows are
        // still carried after a failed routine.
        try {
          found->routine(oldId_, newId_);
        } catch (const core::Error& error) {
          reportTakeoverError(error, found->routineLabel.isEmpty() ? found->group : found->routineLabel);
          complete_ = false;
        }
      }
      for (const TakeoverForm& form : found->forms) carry(form);
    }
    // Failures can be noted in the services without an exception reaching this function, so they
    // are checked before the stamp is written.
    if (!services_.failures().empty()) complete_ = false;
    if (stamp_ && complete_ && services_.blnSuccessful()) {
      if (!core::gProjDB()) throw schedules::objectNotSet();
      transfer::WriteCarryOverMarker(*core::gProjDB());
    }
  } catch (const core::Error& error) {
    reportTakeoverError(error, QStringLiteral("UebernahmeFormulare"));
    // An error that arrives here has ended the walk: the remaining rows are not visited and no
    // later step runs.
    return false;
  }
  return complete_;
}

TakeoverForm takeoverForm(std::vector<QString> sheets, const char* pages, const char* formCode, TakeoverRead read) {
  TakeoverForm f;
  f.sheets = std::move(sheets);
  f.pages = QLatin1String(pages);
  f.formCode = QLatin1String(formCode);
  f.label = f.formCode;
  f.read = read;
  return f;
}

void TakeoverWalk::carry(const TakeoverForm& form) {
  try {
    bool first = true;
    for (const QString& sheet : form.sheets) {
      carrySheet(form, sheet, first);
      // Cleared after any first sheet, even one that was skipped; later sheets then use the
      // general page mask.
      first = false;
    }
  } catch (const core::Error& error) {
    reportTakeoverError(error, form.label.isEmpty() ? form.formCode : form.label);
    complete_ = false;
  }
}

void TakeoverWalk::carrySheet(const TakeoverForm& form, const QString& sheet, bool first) {
  core::ValueArrays& fresh = core::valueStore().pages;
  core::ValueArrays& old = services_.oldArrays();
  const QString& pages = first && !form.firstSheetPages.isEmpty() ? form.firstSheetPages : form.pages;
  // Always and Never are decided without asking the services; only the two modes in between look
  // for a state in the old return.
  const bool captured = form.read == TakeoverRead::Always ||
                        (form.read != TakeoverRead::Never && services_.Form_Erfasst(sheet, pages, oldId_));
  // The new arrays are emptied before the form's first sheet also when that sheet is skipped,
  // so that nothing of the form carried before reaches a later sheet.
  if (form.clearEachSheet || first) fresh.clear();
  // OnlyCaptured leaves before the save and the schedules. WhenCaptured and Never go on with an
  // uncaptured sheet and store the new arrays without filling them.
  if (!captured && form.read == TakeoverRead::OnlyCaptured) return;
  if (captured) {
    if (form.clearOldArrays) old.clear();
    services_.LesenDBAlt(sheet, pages, oldId_);
    for (const TakeoverCopy& copy : form.copies) at(fresh, copy.to) = at(old, copy.from);
    if (!form.debtCopies.empty() && services_.Checkbox(2))
      for (const TakeoverCopy& copy : form.debtCopies) at(fresh, copy.to) = at(old, copy.from);
    for (const TakeoverSum& sum : form.sums) {
      // For 10.60 and 10.60, rounding each first gives 11 + 11 = 22, while the exact sum 21.20
      // gives 21.
      if (sum.roundEach) {
        QStringList amounts;
        for (const TakeoverField& field : sum.from) amounts << at(old, field);
        at(fresh, sum.to) = core::FnAdd(amounts);
        continue;
      }
      core::Currency total;
      for (const TakeoverField& field : sum.from) total = total + amountIn(at(old, field));
      at(fresh, sum.to) = core::Trm(total);
    }
    // Moves on the value already in the new field, so the field must have been filled by a copy or
    // sum above.
    for (const TakeoverField& field : form.nextYear) at(fresh, field) = services_.NextYear(at(fresh, field));
    // Comes after copies, sums and dates, so a fixed text replaces whatever they put in the same
    // field.
    for (const TakeoverFixed& fixed : form.fixed) at(fresh, fixed.field) = fixed.value;
    // Runs last to compare the final values. The comparison is textual: "100" and "100.00" count
    // as different and set the flag to "0"; equal texts empty it.
    for (const TakeoverDifferenceFlag& flag : form.differenceFlags)
      at(fresh, flag.flag) = at(fresh, flag.first) != at(fresh, flag.second) ? QStringLiteral("0") : QString();
  }
  // A failed save throws, so the schedules of that sheet are not carried.
  if (form.savePages) saveTakeoverSheet(services_, sheet, form.formCode, pages, newId_);
  for (const TakeoverSchedule& schedule : form.schedules) {
    // Works on a copy because the placeholder must still be there for the next sheet: "X$$$"
    // becomes "XEE0", then "XEE1".
    QString key = schedule.key;
    key.replace(QStringLiteral("$$$"), sheet);
    const QString& rules =
        !schedule.rulesWithDebts.isEmpty() && services_.Checkbox(2) ? schedule.rulesWithDebts : schedule.rules;
    services_.UebernahmeAufstellung(key, rules, newId_, schedule.permutation, 0);
  }
}

}  // namespace canton
