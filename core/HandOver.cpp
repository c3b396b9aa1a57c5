/*
 * Answers requests for hand-over records from the shared cache first and from the UEBERGABE row
 * when the cache has no entry. POD cuts one field out of what Ueb_Read returns, and Ueb_Read falls
 * back on Ueb_Read_FromForm, which goes through ReadRecForm. A record found by the fallback is not
 * put into the cache; setCachedUebergabe does that for its callers.
 */
#include "core/HandOver.h"

#include "core/DelimitedFields.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "platform/Dialogs.h"

namespace core {
namespace {

bool isPageIndex(std::int16_t pageIndex) { return pageIndex >= 0 && pageIndex < kPageRows; }

// Index 0 gives "A" and 3 gives "D"; callers check the range first.
QString letterOf(std::int16_t pageIndex) { return QString(QChar(u'A' + pageIndex)); }

void report(const QString& routine, std::int16_t pageIndex, const QString& group) {
  platform::dialogs().msgBoxVLM(routine + QLatin1Char(' ') + QString::number(pageIndex) + QLatin1Char(' ') + group, 0,
                                QString());
}

}  // namespace

void setCachedUebergabe(const QString& group, const QString& pageLetter, const QString& record) {
  const QString key = uebergabeKey(group, pageLetter);
  TaxForm* entry = gUebergabeForms().Item(key);
  if (!entry) entry = &gUebergabeForms().Add(key);
  entry->Uebergabe = record;
}

QString Ueb_Read(std::int16_t pageIndex, const QString& group) {
  if (!isPageIndex(pageIndex)) {
    report(QStringLiteral("Ueb_Read"), pageIndex, group);
    return {};
  }
  // An entry with an empty record counts as found, so a cleared page is not looked up in the
  // table.
  if (const TaxForm* entry = gUebergabeForms().Item(uebergabeKey(group, letterOf(pageIndex)))) return entry->Uebergabe;
  return Ueb_Read_FromForm(pageIndex, group);
}

QString Ueb_Read_FromForm(std::int16_t pageIndex, const QString& group) {
  // Tested before the index, so without a database even a bad index goes unreported.
  if (!formDataDatabase()) return {};
  if (!isPageIndex(pageIndex)) {
    report(QStringLiteral("Ueb_Read_FromDB$"), pageIndex, group);
    return {};
  }
  const auto record = ReadRecForm(letterOf(pageIndex), group, QStringLiteral("UEBERGABE"));
  if (record.ok()) return record.value();
  // NotFound stays silent for ordinary users; the caller gets the empty text in either case.
  if (record.error().kind != platform::DbErrorKind::NotFound || runState().gInternalMode)
    report(QStringLiteral("Ueb_Read_FromDB$"), pageIndex, group);
  return {};
}

QString POD(const QString& group, std::int16_t pageIndex, std::int16_t fieldNumber) {
  enterProc(QStringLiteral("POD"));
  return Parse_Out_Direct(Ueb_Read(pageIndex, group), fieldNumber);
}

}  // namespace core
