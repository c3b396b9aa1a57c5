#pragma once

#include "core/ValueArrays.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <array>

// The values of the open return's form pages in memory. The main form (form code "GH" or
// "GS", group "GHS") always lives in the main-form arrays GHVA ... GHFPF, so that its values
// stay at hand while another form is open; every other form uses the page arrays VA ... FPF,
// which hold one form at a time. All values are texts; numeric values carry "." as decimal
// point and no thousands separators.
namespace core {

struct ValueStore {
  // Page arrays: text values 0..650, numeric 0..350, computed 0..104, hidden 0..550 and
  // free-placed texts 0..59.
  ValueArrays pages{ValueArray(650), ValueArray(350), ValueArray(104), ValueArray(550), ValueArray(59)};
  // Main-form arrays: 0..120, numeric and hidden values as the page arrays' (a main return's
  // pages may hold more than 160 of each), 0..100 and 0..59.
  ValueArrays mainForm{ValueArray(120), ValueArray(350), ValueArray(100), ValueArray(550), ValueArray(59)};

  // The hand-over records the canton layer fills before a save: the main form's, and one
  // per page A to D of the form being saved.
  QString gUebergabeGH;
  std::array<QString, kPageRows> gUebergabePages;

  // The separator behind every stored value (the character of code 255).
  QString gFieldSep = QString(QChar(0xFF));

  bool gPageChanged = false;      // the open page has unsaved input
  bool gMainFormChanged = false;  // the main form has unsaved input
  bool gParentFormBusy = false;   // the canton's parent-form load runs

  // Catalogue keys (upper case) of pages whose stored values could not be read: saving
  // leaves their rows alone until a load succeeds, so that an empty page never overwrites
  // what is stored.
  QSet<QString> notLoaded;

  // The position in the text where the next field of Parse_Out starts.
  qsizetype parseOutCursor = 0;

  // Choices a canton's forms keep across the sheets of the open return, by name; a return
  // opened or closed starts without any.
  QHash<QString, int> formChoices;
};

ValueStore& valueStore();
// Empty arrays, records and flags (closing a return, and between tests).
void resetValueStore();

inline ValueArray& VA() { return valueStore().pages.VA; }
inline ValueArray& VN() { return valueStore().pages.VN; }
inline ValueArray& VR() { return valueStore().pages.VR; }
inline ValueArray& VD() { return valueStore().pages.VD; }
inline ValueArray& FPF() { return valueStore().pages.FPF; }
inline ValueArray& GHVA() { return valueStore().mainForm.VA; }
inline ValueArray& GHVN() { return valueStore().mainForm.VN; }
inline ValueArray& GHVR() { return valueStore().mainForm.VR; }
inline ValueArray& GHVD() { return valueStore().mainForm.VD; }
inline ValueArray& GHFPF() { return valueStore().mainForm.FPF; }

// The arrays of the main form or of the pages.
inline ValueArrays& valueArrays(bool mainForm) { return mainForm ? valueStore().mainForm : valueStore().pages; }

}  // namespace core
