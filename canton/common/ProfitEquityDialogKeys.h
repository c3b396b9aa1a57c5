#pragma once

#include <QString>

#include <functional>

// The option icons of the main return's profit from the intercantonal allocation (B.VN46), its
// business years (B.VN49) and taxable equity (C.VN45), as several builds open them.
namespace canton {

// Whether the key, in upper case, is one of the three dialog keys ("DLGGHVN046_1",
// "DLGGHVN049_1", "DLGGHVN045_2").
bool IsProfitEquityDialogKey(const QString& dialogName);

// Opens the helper dialog of one of the three keys through `open` (with the upper-cased key);
// every other key goes, upper-cased, to the federal dialogs.
void ShowProfitEquityFieldDialog(const QString& dialogName, const std::function<void(const QString&)>& open);

}  // namespace canton
