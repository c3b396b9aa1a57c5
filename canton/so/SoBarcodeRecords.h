#pragma once

#include "canton/common/TaggedRecords.h"
#include "core/Variant.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <utility>
#include <vector>

// The Solothurn barcode content: the tagged records of the return, the taxpayer, the captured
// form pages and the master data, and their packed form.
namespace canton::so {

// One page of the catalogue that goes into the barcode: its sheet (group), the sheet's page
// letters and the page's stored value string.
using SoBarcodePage = canton::TaggedPage;

// What the records are made of, read from the open return.
struct SoBarcodeSource {
  QDate created;
  QString canton;
  int taxPeriod = 0;
  QString returnGui;
  QString clientGui;
  // The master-data values in their collection's order.
  canton::TaggedMaster master;
  // The pages with a state, in catalogue order.
  std::vector<SoBarcodePage> pages;
};

// The record text, every field followed by ";", every line by CR LF. A ";", CR or LF inside
// a value of the return, taxpayer or master-data records becomes a blank, so that no value can
// shift the receiving side's fields; page value strings go as stored.
QString SoBarcodeText(const SoBarcodeSource& source);

// "05", the kind letter, the text's character count in seven digits and "1", followed by the
// zlib stream of the text's Windows-1252 bytes.
QByteArray SoBarcodePacked(const QString& text, const QString& natJur);

// A master-data value as the records write it: a text as stored, a number as plain decimal
// text, a date "dd.mm.yyyy", a Boolean "True" or "False", Null "".
QString SoMasterValueText(const core::Variant& value);

// Whether the master-data block leaves the key out.
bool SoBarcodeExcludedKey(const QString& key);

}  // namespace canton::so
