// The Graubünden writers that hand over table rows: the supplementary sheets of forms 17 and
// 19.1, and the forms 17, 19 and 11e, which also rebuild their collecting schedules from
// their own rows and those of their sheets.
#include "canton/gr/GrCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "canton/gr/GrHandOverRows.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/HandOver.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Clock.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

namespace canton::gr {
namespace {

using namespace handover;

// The definition of a collecting schedule; error 5 when the definitions lack it, before the
// writer changed anything.
schedules::Aufstellung& definition(const char* key) {
  schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(QLatin1String(key));
  if (schedule == nullptr)
    throw core::Error(5, QStringLiteral("Die Aufstellung %1 fehlt.").arg(QLatin1String(key)));
  return *schedule;
}

// Stores the rebuilt content of a collecting schedule, stamped edited today and not changed.
void storeCollected(schedules::Aufstellung& schedule, const QString& content) {
  schedule.Inhalt = content;
  schedule.Zustand = QStringLiteral("E ") + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  schedule.Changed = false;
  bool unchanged = false;
  schedules::AufstellungSpeichern(schedule, 0, unchanged, false);
}

// Numeric values first, first + step, … up to last of page A.
void addNumbers(QStringList& fields, int first, int last, int step = 1) {
  for (int i = first; i <= last; i += step) fields << vn(kA, i);
}

// The rows that the sheets of a series hand over: item `countItem` of each sheet's page A
// record is its row count, the next item its row list.
void appendSheetRows(HandOverRows& rows, QChar series, int countItem) {
  for (int sheet = 0; sheet <= 9; ++sheet) {
    const QString group = series + QStringLiteral("0%1").arg(sheet);
    const auto n = static_cast<std::int16_t>(countItem);
    const int count = rowCount(core::POD(group, 0, n));
    if (count > 0) rows.append(core::POD(group, 0, static_cast<std::int16_t>(n + 1)), count);
  }
}

// The four depreciation rows of page A of form 17 or one of its sheets.
HandOverRows depreciationRows() {
  HandOverRows rows;
  for (int j = 0; j <= 3; ++j) {
    QStringList fields{va(kA, 2 * j + 5), va(kA, 2 * j + 6)};
    addNumbers(fields, 5 * j, 5 * j + 4);
    addNumbers(fields, 30 + j, 84 + j, 6);
    fields << vn(kA, 90 + j);
    rows.add(fields);
  }
  return rows;
}

}  // namespace

void GrCantonLayer::UebergabeFormAA() {
  const bool mainSheet = core::gTaxForm().curDBField == QLatin1String("AAA");
  schedules::Aufstellung* collected = mainSheet ? &definition("AAAAAAVX000") : nullptr;
  HandOverRows rows = depreciationRows();
  if (!mainSheet) {
    clearRecords({kA});
    Record a;
    a << QString::number(rows.count()) << rows.text();
    storeRecords({{kA, &a}});
    return;
  }
  // Form 17 itself hands over its totals; its rows go into the collecting schedule.
  clearRecords({kA, kB});
  appendSheetRows(rows, QLatin1Char('A'), 1);
  storeCollected(*collected, rows.content());
  Record b;
  b << vr(kB, 0) << vr(kB, 1);
  storeRecords({{kB, &b}});
}

void GrCantonLayer::UebergabeFormGZ() {
  clearRecords({kA});
  Record a;
  for (int i = 0; i <= 26; ++i) a << vnSum(kA, i, i + 81, 27);
  HandOverRows rows;
  for (int b = 0; b <= 3; ++b) {
    QStringList fields{va(kA, 12 + b)};
    if (b == 0) fields << va(kA, 9) << va(kA, 9);
    else fields << va(kA, 2 * b + 1) << va(kA, 2 * b + 2);
    addNumbers(fields, 27 * b, 27 * b + 26);
    rows.add(fields);
  }
  a << QString::number(rows.count()) << rows.text();
  storeRecords({{kA, &a}});
}

void GrCantonLayer::UebergabeFormSS() {
  schedules::Aufstellung& collected = definition("SSLSSAVX000");
  clearRecords({kA});
  HandOverRows rows;
  for (int j = 0; j <= 2; ++j) {
    QStringList fields{va(kA, j + 9), va(kA, 2 * j + 3), va(kA, 2 * j + 4)};
    addNumbers(fields, 27 * j + 27, 27 * j + 53);
    rows.add(fields);
  }
  appendSheetRows(rows, QLatin1Char('G'), 28);
  storeCollected(collected, rows.content());
}

void GrCantonLayer::UebergabeFormKJ() {
  definition("KJAKJBVX000");
  definition("KJAKJBVA003");
  clearRecords({kA});
  setMasterValue(QStringLiteral("RegisterNr"), va(kA, 6));
  setMasterValue(QStringLiteral("BeginnGJahr"), va(kA, 44));
  setMasterValue(QStringLiteral("EndeGJahr"), va(kA, 45));
  Record a;
  a << vr(kB, 4) << vr(kC, 7);
  storeRecords({{kA, &a}});
  core::ValueArray& main = core::GHVA();
  for (int i = 1; i <= 10; ++i) main(kA, i) = va(kA, i);
  for (int i = 0; i <= 2; ++i) main(kA, 25 + i) = va(kA, 53 + i);
  main(kA, 46) = va(kA, 46);
  core::valueStore().gMainFormChanged = true;
  UebergabeAufstellungKJ();
}

void GrCantonLayer::UebergabeAufstellungKJ() {
  schedules::Aufstellung& collected = definition("KJAKJBVX000");
  schedules::Aufstellung& partners = definition("KJAKJBVA003");
  collected.Inhalt.clear();
  schedules::LoadScheduleContent(partners);
  const QString& listed = partners.Inhalt;
  const int n = rowCount(core::POD166(listed, 1));
  struct FixedRow {
    int index;
    const char* text;
  };
  static const FixedRow kFixed[] = {
      {1, "Steuern vom Einkommen und Vermögen"},
      {2, "Liegenschaftensteuern"},
      {3, "Persönliche Beiträge der Gesellschafter an Einrichtungen der beruflichen Vorsorge"},
      {4, "Zuwendungen für irgendwelche Zwecke der Wohlfahrt und für gemeinnützige Zwecke"},
  };
  HandOverRows rows;
  for (const FixedRow& row : kFixed) {
    const QString& value = vn(kB, row.index);
    if (amount(value) != core::Currency()) rows.add({QString::fromUtf8(row.text), value});
  }
  QString listedRows;
  for (int field = 3; field <= n + 2; ++field)
    listedRows += core::POD166(listed, static_cast<std::int16_t>(field)) + QStringLiteral("¦");
  rows.append(listedRows, n);
  collected.Inhalt = rows.content();
  bool unchanged = false;
  schedules::MarkScheduleEdited(collected, 0, unchanged);
  collected.Changed = false;
}

}  // namespace canton::gr
