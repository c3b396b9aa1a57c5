#pragma once

#include <QString>

#include <memory>

namespace core {

// Saves a form of the open return, in this order: the form's calculation (when the open
// page belongs to the group), the schedules of its pages (while a page window is open and
// no parent-form load runs), the canton's hand-over writer, then per page A to D of the
// pattern its FORMULARE, UEBERGABE and ZUSTAND rows, last the parent-form update (while a
// page window of another form is open). Nothing is saved while the return is locked after
// an export (RollstuhlEG).
//
// The main form is decided by the form code ("GH" or "GS"), whatever `mainForm` says. The
// state row gets "E " and today's date, or "" for a page that holds no data (NotErfasst);
// `noState` alone leaves it as it is. The rows of all pages are written in one transaction.
// A failing step is offered again (SP_Retry): Retry repeats it, Cancel goes on with the
// next step, or for a row with the next page. gPageChanged (and gMainFormChanged for the
// main form) is cleared only when every step succeeded; otherwise it is set, so that
// leaving the page offers the save again.
void Speichern(bool mainForm, const QString& formCode, const QString& group, const QString& pagePattern, bool noState,
               bool noParentUpdate, bool noHandOverWriter, bool noCalculation);

// Speichern of a form, then the canton's parent-form update for it, committed together; false
// when nothing of it could be stored.
bool SpeichernWithParentUpdate(bool mainForm, const QString& formCode, const QString& group, const QString& pagePattern);

// One transaction on the form-data database around a save and the saves it brings about (the
// parent forms and the sheets that follow it), so that a crash leaves all of them as they
// were or all as saved. Inside a transaction already open it adds none of its own. Ended
// without a commit, every row of it rolls back, the caches hold what they held before and the
// page (with the main form's flag for the main form) is marked changed again.
class SaveTogether {
 public:
  explicit SaveTogether(bool mainForm);
  SaveTogether(const SaveTogether&) = delete;
  SaveTogether& operator=(const SaveTogether&) = delete;
  ~SaveTogether();

  // False when the commit failed and its retry was cancelled: nothing of it is stored.
  bool commit();

 private:
  struct Batch;
  std::unique_ptr<Batch> batch_;
  bool mainForm_ = false;
};

}  // namespace core
