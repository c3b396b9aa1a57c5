#pragma once

#include "exchange/MapXmlState.h"

#include <libxml/tree.h>

#include <QString>

#include <cstdint>

// The canton conversions of the tax-return XML: codes, formats and derived values that some
// elements of the GR and SG returns need, keyed on the canton and the element's name.
namespace exchange {

// The value to write for the map element; unchanged in every canton without rules.
QString KantonXmlWert(const xmlNode* node, const QString& value, std::int16_t recordIndex);
QString KantonXmlWertGR(const xmlNode* node, const QString& value, std::int16_t recordIndex);
QString KantonXmlWertSG(const xmlNode* node, const QString& value);
// True when the schedule record is left out of the XML (GR: the debt lists' empty records).
bool ScheduleRecordFilter(const QString& scheduleKey, const RowArray& rows);

}  // namespace exchange
