#pragma once

#include <QString>

#include <functional>

namespace canton {

// What a routine's error does to the caller's request for no redraw.
enum class AfterError {
  RedrawAnyway,  // the page is refreshed and redrawn all the same
  KeepNoRedraw,  // the request holds as without an error
};

// The dispatcher frame of the builds whose routine errors never reach the caller: runs `kalk`
// on the form code (the open page's form when empty); an error is shown in the system box and
// the open page is then refreshed and redrawn, even when the caller asked for no redraw unless
// `afterError` keeps that request. A refresh that fails is shown too, once, and not tried again.
void calculateShowingErrors(const std::function<void(const QString&)>& kalk, bool drawOnlyFields, bool refresh,
                            bool noRedraw, const QString& formCode, AfterError afterError = AfterError::RedrawAnyway);

}  // namespace canton
