/*
 * Binds the inputs of the Geneva calculations to the open return. Plain values such as the year
 * and the municipality are copied when the inputs are built, while the function members read at
 * each call. Hand-over items come from POD, or, while a HandOverReads lives, from records kept in
 * one shared store.
 */
#include "canton/ge/GeCalcInputs.h"

#include "canton/ge/GeChecks.h"
#include "canton/ge/GeMultiplier.h"
#include "canton/ge/GeScheduleAccess.h"
#include "clients/StammLookups.h"
#include "core/Blanks.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/LetterAddress.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"

#include <QHash>

#include <array>
#include <optional>

namespace canton::ge {
namespace {

// The 8th column of the return's municipality record.
QString municipalityNumber() {
  const core::Felder& set = core::gGemeindeFelder();
  // Item counts from 1, so a record with fewer than eight columns has no number to give.
  if (set.Count() < 8) return {};
  const QString* text = set.Item(8).Wert.as<QString>();
  return text ? text->trimmed() : QString();
}

QString addressLine(int line) {
  switch (line) {
    case 0: return core::Adr0();
    case 1: return core::Adr1();
    case 2: return core::Adr2();
    case 3: return core::Adr3();
    default: return core::Adr4();
  }
}

// The items of the records read while a HandOverReads lives, by group and page; a page not
// read yet has none.
using GroupRecords = std::array<std::optional<QStringList>, core::kPageRows>;
// The outer optional is set only while records are being kept. An unset page means not read yet;
// an empty list means read without items, so it is not read again.
std::optional<QHash<QString, GroupRecords>>& keptRecords() {
  static std::optional<QHash<QString, GroupRecords>> records;
  return records;
}

// The items of a record as POD takes them: each ended by the separator, leading blanks left
// out; text after the last separator is no item.
QStringList itemsOf(const QString& record) {
  const QString& stored = core::valueStore().gFieldSep;
  const QString separator = core::isBlank(stored) ? QString(QChar(0xFF)) : stored;
  QStringList items;
  qsizetype cursor = 0;
  // With "|" as separator, " a|b |c" gives "a" and "b ": trailing blanks stay, and "c" is dropped
  // because no separator ends it.
  for (qsizetype end = record.indexOf(separator); end >= 0; end = record.indexOf(separator, cursor)) {
    qsizetype begin = cursor;
    while (begin < end && record.at(begin) == QLatin1Char(' ')) ++begin;
    items << record.mid(begin, end - begin);
    cursor = end + separator.size();
  }
  return items;
}

QString handOverItem(const QString& group, int page, int n) {
  auto& records = keptRecords();
  const auto pageIndex = static_cast<std::int16_t>(page);
  // A page outside the array's rows also goes to POD, which keeps the at() below within range.
  if (!records || page < 0 || page >= core::kPageRows) return core::POD(group, pageIndex, static_cast<std::int16_t>(n));
  std::optional<QStringList>& items = (*records)[group].at(static_cast<std::size_t>(page));
  // The record is read at its first request only; if it is written again while the HandOverReads
  // lives, the items already kept do not change.
  if (!items) items = itemsOf(core::Ueb_Read(pageIndex, group));
  return n >= 1 && n <= items->size() ? items->at(n - 1) : QString();
}

}  // namespace

// There is one store for all objects: constructing a second one empties it, and destroying either
// ends the keeping for both, so their lifetimes should not overlap.
HandOverReads::HandOverReads() { keptRecords().emplace(); }
HandOverReads::~HandOverReads() { keptRecords().reset(); }

GeCalcInputs currentCalcInputs() {
  GeCalcInputs in;
  in.item = handOverItem;
  in.master = [](const QString& column) { return core::feldTextIn(core::gFelder(), column); };
  in.address = [](int line) {
    // Master data without an address column read as an empty address.
    try {
      return addressLine(line);
    } catch (const core::Error& error) {
      // Only the invalid-argument error becomes an empty line; any other error still reaches the
      // caller.
      if (error.number() != core::errc::kInvalidArgument) throw;
      return QString();
    }
  };
  in.bfsNumber = municipalityNumber();
  in.municipality = clients::GetGmdName();
  in.multiplier = [](const QString& bfsNumber) { return GemeindeSteuerfuss(bfsNumber, 19, QString()); };
  // The lookup by name passes "0" in place of a BFS number, the one by number an empty name.
  in.multiplierByName = [](const QString& name) { return GemeindeSteuerfuss(QStringLiteral("0"), 19, name); };
  // The kind must match the 19 of the lookups, or the multipliers read ahead would be of another
  // kind than those asked for.
  in.prepareMultipliers = [](const QStringList& names) { prefetchMultipliers(names, 19); };
  in.hasState = [](const QString& group) { return checks::hasState(group); };
  in.scheduleRows = [](const QString& key) { return AufstellungZeilen(key); };
  in.year = core::gProjekt().Year();
  in.kapital = core::gProjekt().Kapital;
  in.verein = core::gProjekt().Verein;
  in.taxExempt = core::gProjekt().Steuerbefreit;
  in.internal = core::runState().gInternalMode;
  return in;
}

}  // namespace canton::ge
