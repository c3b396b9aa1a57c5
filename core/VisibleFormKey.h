#pragma once

#include <QString>

namespace core {

// The page to open for a requested page key: the key itself, unless the catalogue does not
// hold it or marks it invisible and not for printing, which opens the main form page
// (gMainFormKey). The GE and SO builds open "B1A B1A" and "V1A V1A" as they are.
QString GetVisibleFormKey(const QString& key);

}  // namespace core
