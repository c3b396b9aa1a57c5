#pragma once

#include "canton/lu/LuBarcodeRecords.h"

#include <QString>
#include <QStringList>

namespace canton::lu {

// The records' source read from the open return: today, the two GUIs, the print place and
// date, the master data, the edited pages and every schedule with its stored content. The
// keys of schedules whose stored content cannot be read go to `unreadable`; they are left out.
// The pages whose stored rows cannot be read are named in `unreadablePages`.
LuBarcodeSource LuBarcodeSourceOfReturn(QStringList& unreadable, QStringList& unreadablePages);

// Builds the records of the open return and packs them into gBarcodeData; with `write` also
// writes the symbol file and returns its path ("" when not written), without it returns "".
// Unreadable pages or a failed compression give no data and no file.
// In internal mode the unpacked text also goes to LuInternalCopyPath().
QString WriteBarcodeXml(bool write);

// The internal-mode copy: "LU/<register number without "/">_<tax period>_LU.txt" in the
// private temporary folder, the characters a file name cannot hold as "_".
QString LuInternalCopyPath();

}  // namespace canton::lu
