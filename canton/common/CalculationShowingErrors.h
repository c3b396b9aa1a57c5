#pragma once

#include <QString>

#include <functional>

namespace canton {

// The dispatcher frame of the builds whose routine errors never reach the caller: runs `kalk`
// on the form code (the open page's form when empty); an error is shown in the system box and
// the open page is then refreshed and redrawn even when the caller asked for no redraw. A
// refresh that fails is shown too, once, and not tried again.
void calculateShowingErrors(const std::function<void(const QString&)>& kalk, bool drawOnlyFields, bool refresh,
                            bool noRedraw, const QString& formCode);

}  // namespace canton
