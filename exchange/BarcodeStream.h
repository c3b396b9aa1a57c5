#pragma once

#include "core/BarcodeMapNode.h"

#include <QString>

// The tagged form-data stream of the canton barcodes, appended to gBarcodeData: per form page
// a block "<FB>…<FD>", value records "<WB>…<WE>" and the block end "<FE>", each line ended by
// CR LF. Numbers use "." and no grouping; a block without a value record is removed again.
namespace exchange {

// Starts a run of the stream: a missing schedule map is shown once per run.
void startBarcodeStreamRun();

// The field separator of the records; the content writer sets ";".
QString& barcodeFieldSeparator();

// A value formatted by its kind code, with the kind the record carries.
struct BarcodeValue {
  QString kind;
  QString value;
};
// `second` is the record's second value; `scheduleRecord` marks records of schedule rows.
BarcodeValue FormatBarcodeValue(const QString& kindCode, const QString& value, const QString& second,
                                bool scheduleRecord);

// Appends the value record when the formatted value is not blank; true when it did.
bool WriteBarcodeWert(const QString& fieldNumber, const QString& second, const QString& third, const QString& kindCode,
                      const QString& value, bool scheduleRecord);

// Writes the value records of one form page (its fields from child 7 of the form node on)
// into the open block; `occurrence` moves on with every block a schedule adds. True when a
// record was written.
bool XmlFormularDatenSchreiben(const core::BarcodeMapNode& form, int pageNumber, int pageCount, const QString& pageKey,
                               int& occurrence, const QString& headerText);

// Opens a form block "<FB>number;occurrence;count;title;<FD>" for the value records that follow.
void startFormBlock(const QString& formNumber, int occurrence, const QString& count, const QString& headerText);
// Ends the open block with "<FE>", or removes it, header included, when it got no value
// record; true when it was kept.
bool endFormBlock();

// For every occurrence (header child 1) and page key (header child 4) of a form node with a
// stored state: reads and computes the page, writes its block and removes it when it stayed
// empty.
void XmlFormulareSchreiben(const core::BarcodeMapNode& form);

}  // namespace exchange
