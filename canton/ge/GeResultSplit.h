#pragma once

#include "canton/ge/GeCalcInputs.h"

#include <QString>

#include <functional>

namespace canton::ge {

// Page C of annex M (TRL TRC) on the open form's arrays: the taxes of the tax forms (IB, IF)
// and the other figures spread over the sources in proportion to the source figures of
// pages A and B, and the summary grid. Works on a copy and stores it at the end.
void KalkTRCOn(core::ValueArrays& pages, const GeCalcInputs& in);

// The routines one pass of the annex M iteration runs; the canton layer hands in the real
// ones, a test its own.
struct TRIterationSteps {
  std::function<void()> kalkTRC;
  std::function<void()> kalkTRAB;
  std::function<void()> kalkHauptformular;
  std::function<void()> kalkEA;
  std::function<void()> kalkEB;
  std::function<void()> kalkIB;
  std::function<void()> kalkIF;
  // Reads a form into the page arrays: its key ("IBS IB") and its pages ("ABCD").
  std::function<void(const QString& formKey, const QString& pages)> lesen;
  // Saves the form in the page arrays: code, group, pages, no state stamp, no parent update.
  std::function<void(const QString& code, const QString& group, const QString& pages, bool noState,
                     bool noParentUpdate)>
      speichern;
  // A value of the form in the page arrays or of the main form, by its field code.
  std::function<QString(const char* code)> field;
  std::function<QString(const char* code)> mainField;
};

// Form TR: without the iteration switch AVD007 pages A to C once; with it, up to 10 passes
// of TR, the main return, annexes J and K, IB and IF, each saved, until the result BVN234
// changes by less than 0.01 over a pass. The page arrays hold TR at every end; when a step
// fails after another form was read, TR is read again before the error goes on.
void KalkTROn(const TRIterationSteps& steps);

}  // namespace canton::ge
