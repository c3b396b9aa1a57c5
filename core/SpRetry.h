#pragma once

#include <QString>

namespace core {

// Offers a failed step of a save again: the error text, ", Error Nr. :" and the number in
// the message box with the critical icon and the buttons Retry and Cancel. True when the
// user chose Retry.
bool SP_Retry(int errorNumber, const QString& errorText);

}  // namespace core
