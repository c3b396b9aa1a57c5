/*
 * Describes the form as data for the takeover walk; nothing is read or stored until the walk
 * carries it.
 */
#include "canton/common/TakeoverFormEE.h"

namespace canton {

TakeoverForm takeoverFormEE() {
  TakeoverForm f;
  f.sheets = takeoverSheets("EE", 0, 3, 1);
  f.pages = QStringLiteral("A---");
  f.formCode = QStringLiteral("E1");
  f.label = QStringLiteral("EE");
  f.read = TakeoverRead::WhenCaptured;
  f.clearOldArrays = true;
  takeoverSame(f.copies, 'A', 0, 0, 26, {24});
  return f;
}

}  // namespace canton
