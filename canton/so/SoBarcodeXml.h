#pragma once

#include "canton/so/SoBarcodeRecords.h"

#include <QString>
#include <QStringList>

namespace canton::so {

// The records' source read from the open return: today, the two GUIs (bound queries, Null
// "") the master data and the catalogue's pages with a state (data sheet and last entry left
// out); the pages whose stored rows cannot be read are named in `unreadablePages`.
SoBarcodeSource SoBarcodeSourceOfReturn(QStringList& unreadablePages);

// Builds the records of the open return, packs them into gBarcodeData and (with `write`)
// writes the symbol file; its path, "" when not written. Unreadable pages or a failed
// compression give no data and no file. In internal mode the unpacked text
// also goes to SoInternalCopyPath().
QString WriteBarcodeXml(bool write);

// "<person number>_<tax period>_<canton>.txt".
QString SoInternalCopyName(const QString& pid, int taxPeriod, const QString& canton);
// The internal-mode copy in the private temporary folder.
QString SoInternalCopyPath();

}  // namespace canton::so
