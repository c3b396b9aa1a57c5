#pragma once

#include "exchange/MapXmlState.h"

#include <libxml/tree.h>

#include <QString>

#include <cstdint>

// Repeated elements of the tax-return XML (one per form of a list, one per schedule record)
// and the two value sources they feed: stored form fields and schedule cells.
namespace exchange {

void WriteFormsNode(QString& messages, const xmlNode* node, const QString& forms, std::int16_t groupIndex,
                    std::int16_t positionIndex);
void WriteScheduleNode(QString& messages, const xmlNode* node, const QString& aufKey, std::int16_t groupIndex,
                       std::int16_t positionIndex);
// The value of a stored form field ("GHS GHA¦N012"); the first value of another form than
// the loaded one reads, recalculates and saves that form. A page the catalogue lacks or a
// form without a state record sets `notFound` and gives "".
QString MapFormValue(QString& loadedForm, bool& notFound, const QString& code, std::int16_t groupIndex,
                     std::int16_t positionIndex, const QString& sheetEntry);
// A cell, a sum ("4+6") or a truth value ("4and6") of the current record; `code` is the
// whole value code ("AD¦4+6¦2").
QString MapScheduleValue(const RowArray& rows, const QString& code);
QString CombineScheduleColumns(const RowArray& rows, const QString& columns, int line, const QString& op);

}  // namespace exchange
