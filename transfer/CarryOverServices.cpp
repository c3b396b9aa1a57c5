#include "transfer/CarryOverServices.h"

#include "core/ActionLog.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/Guid.h"
#include "core/Scrambler.h"
#include "core/SpRetry.h"
#include "core/Texts.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "platform/Clock.h"
#include "platform/DbError.h"
#include "platform/Dialogs.h"
#include "schedules/ObjectNotSet.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "transfer/CarryOverDates.h"
#include "transfer/ScheduleCarryOver.h"
#include "transfer/frmDatenUebernahme.h"

namespace transfer {
namespace {

// The page index of a letter A to D, or -1.
int pageIndex(const QString& letter) {
  if (letter.size() != 1) return -1;
  const int index = letter.at(0).toUpper().unicode() - u'A';
  return index >= 0 && index <= 3 ? index : -1;
}

// The page letters of a pages string, "-" skipped.
QStringList lettersOf(const QString& pages) {
  QStringList letters;
  for (const QChar c : pages)
    if (pageIndex(QString(c)) >= 0) letters << QString(c).toUpper();
  return letters;
}

bool isSpecialSchedule(const QString& key) {
  return key == QStringLiteral("Zusätze_zub") || key == QStringLiteral("Fixe_Zusätze_zub");
}

// Whether a stored page value is readable: a header of five counts, each a whole number,
// each ended by U+00FE.
bool readableHeader(const QString& stored) {
  const QStringList header = stored.split(QChar(0xFE));
  if (header.size() < 6) return false;
  for (int k = 0; k < 5; ++k) {
    bool number = false;
    header.at(k).trimmed().toInt(&number);
    if (!number) return false;
  }
  return true;
}

void logQuietly(const QString& text, const QString& number, const QString& description) {
  try {
    core::LogAction(text, number, description);
  } catch (const core::Error&) {
  }
}

}  // namespace

// A return with a form that was not carried is not stamped as carried over.
bool CarryOverServices::blnSuccessful() { return carryOverFlags().blnSuccessful && failures().empty(); }

bool CarryOverServices::Checkbox(int index) {
  return index >= 0 && index < static_cast<int>(checkbox.size()) && checkbox[static_cast<std::size_t>(index)];
}

QString CarryOverServices::Form_Lesen_Alt(const QString& page, const QString& group, const QString& table,
                                          std::int32_t) {
  const int index = pageIndex(page);
  if (!old || index < 0) return {};
  const QString name = table.toUpper();
  const auto& byPage = name == QLatin1String("FORMULARE")   ? old->formulare
                       : name == QLatin1String("UEBERGABE") ? old->uebergabe
                                                            : old->zustand;
  const auto& rows = byPage[static_cast<std::size_t>(index)];
  const auto found = rows.find(group.toLower());
  return found == rows.end() ? QString() : core::fnEnDeCr(found->second);
}

bool CarryOverServices::Form_Erfasst(const QString& group, const QString& pages, std::int32_t id) {
  for (const QString& letter : lettersOf(pages))
    if (!Form_Lesen_Alt(letter, group, QStringLiteral("ZUSTAND"), id).trimmed().isEmpty()) return true;
  return false;
}

void CarryOverServices::LesenDBAlt(const QString& group, const QString& pages, std::int32_t id) {
  core::ValueArrays& arrays = oldArrays();
  arrays.clear();
  const core::ValueCounts headerless{0, 0, 0, 0, core::kAnzFPF};
  for (const QString& letter : lettersOf(pages)) {
    const QString stored = Form_Lesen_Alt(letter, group, QStringLiteral("FORMULARE"), id);
    if (stored.isEmpty()) continue;
    if (!readableHeader(stored)) {
      // Its values would be lost in silence: the page is named and read as empty.
      reportFailure(core::Error(platform::dberr::kDamaged, core::GetSprachText(QStringLiteral("Die Seite %1 des Vorjahres ist beschädigt"))
                                              .arg(group + QLatin1Char(' ') + letter)),
                    group);
      continue;
    }
    core::Parse(stored, core::valueStore().gFieldSep, static_cast<std::int16_t>(pageIndex(letter) + 1), headerless,
                arrays);
  }
  // Free-placed texts of last year are not carried.
  arrays.FPF.clear();
}

void CarryOverServices::Speichern_Neu(const QString& group, const QString& formCode, const QString& pages,
                                      std::int32_t newReturnId) {
  for (const char* letter : {"A", "B", "C", "D"}) {
    const QString page = QLatin1String(letter);
    if (!pages.contains(page, Qt::CaseInsensitive)) continue;
    for (;;) {
      std::optional<core::Error> failure;
      const core::TaxForm* entry = core::gTaxForms().Item(core::taxFormKey(group + QLatin1Char(' '), formCode, page));
      if (entry) {
        const QString value = core::MakeMemo(core::valueStore().gFieldSep, false,
                                             static_cast<std::int16_t>(pageIndex(page)), core::valueCounts(*entry));
        std::int32_t id = newReturnId;
        failure = core::SaveRecForm(page, QStringLiteral("FORMULARE"), core::fnEnDeCr(value), group, id);
      } else {
        failure = core::Error(35601, QStringLiteral("Element not found: ") + group + QLatin1Char(' ') + formCode + page);
      }
      if (!failure) break;
      if (!core::SP_Retry(failure->number(), failure->description())) {
        // A sheet this build has no page for was never carried; a page that was not saved is.
        if (entry) noteFailure(formCode, failure->description());
        break;
      }
    }
  }
}

QString CarryOverServices::Auf_Lesen_Alt(const QString& key) {
  if (!old) return {};
  const auto found = old->aufstellung.find(key.toLower());
  return found == old->aufstellung.end() ? QString() : core::fnEnDeCr(found->second);
}

QString CarryOverServices::UebernahmeAufstellung(const QString& key, const QString& mask, std::int32_t newReturnId,
                                                 const QString& columnMap, int oldColumns, const QString& oldKey) {
  const QString content = Auf_Lesen_Alt(oldKey.trimmed().isEmpty() ? key : oldKey);
  int columns = 2;
  if (!isSpecialSchedule(key)) {
    const schedules::Aufstellung* definition = schedules::scheduleState().gAufstellungen.Item(key);
    if (!definition && oldColumns <= 0 && (!mask.isEmpty() || !columnMap.isEmpty()) && !content.trimmed().isEmpty()) {
      // Without its layout the schedule has no columns to carry: named, not dropped in silence.
      reportFailure(core::Error(schedules::kObjectNotSet,
                                core::GetSprachText(QStringLiteral("Die Aufstellung %1 ist nicht definiert")).arg(key)),
                    key.mid(3, 2));
      return {};
    }
    columns = definition ? core::POD166(definition->Data, 2).toInt() : oldColumns;
  }
  const CarriedSchedule carried = TransformSchedule(content, mask, columnMap, columns, oldColumns);
  if (!carried.blank()) {
    if (isSpecialSchedule(key))
      AufSpeichernSpecial(key, newReturnId, carried.content());
    else
      SpeichernAufst(key, carried.rows, newReturnId, carried.count);
  }
  return carried.resultText();
}

void CarryOverServices::SpeichernAufst(const QString& key, const QString& rows, std::int32_t newReturnId, int count) {
  if (rows.isEmpty()) return;
  schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(key);
  const QString content = QString::number(count) + QStringLiteral("¦¦") + rows;
  if (!schedule) {
    AufSpeichernSpecial(key, newReturnId, content);
    return;
  }
  schedule->Inhalt = content;
  bool unchanged = false;
  schedules::MarkScheduleEdited(*schedule, newReturnId, unchanged);
}

void CarryOverServices::AufSpeichernSpecial(const QString& key, std::int32_t id, const QString& content) {
  const QString what = QStringLiteral("AufSpeichernSpecial ") + key;
  std::optional<core::RecordCache>& cache = core::formRecordsets().gAufstellungRs;
  platform::Database* db = core::formDataDatabase();
  if (!cache || !db) {
    logQuietly(what, QStringLiteral("91"), QStringLiteral("Object variable or With block variable not set"));
    return;
  }
  if (id <= 0) id = cache->filterValue().toInt();
  const auto kunde = cache->value(key, QStringLiteral("KUNDE_NR"));
  if (kunde.ok() && kunde.value() && kunde.value()->toLongLong() != id) {
    logQuietly(what, QStringLiteral("0"), QStringLiteral("Falsche Kundennummer"));
    return;
  }
  const QVariant wert = content.isEmpty() ? QVariant() : QVariant(core::fnEnDeCr(content));
  auto written = cache->write(*db, key, {{QStringLiteral("Wert"), wert}}, {{QStringLiteral("GUI"), core::NewGUID()}});
  if (!written.ok())
    logQuietly(what, QString::number(written.error().number), written.error().description());
}

void CarryOverServices::NOTIZEN(std::int32_t oldReturnId, std::int32_t newReturnId, const QString& group) {
  const QString value = Form_Lesen_Alt(QStringLiteral("A"), group, QStringLiteral("FORMULARE"), oldReturnId);
  std::int32_t id = newReturnId;
  if (const auto failure = core::SaveRecForm(QStringLiteral("A"), QStringLiteral("FORMULARE"), core::fnEnDeCr(value),
                                             group, id))
    platform::dialogs().msgBoxVLM(
        failure->description() + QLatin1Char(' ') + QString::number(failure->number()) + QStringLiteral("\nNOTIZEN"), 0,
        QString());
}

void CarryOverServices::setNewMasterValue(const QString& column, const QString& value) { masterValues[column] = value; }

QString CarryOverServices::NextYear(const QString& date) { return transfer::NextYear(date); }

}  // namespace transfer
