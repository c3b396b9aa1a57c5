#pragma once

#include "platform/Database.h"
#include "platform/DbResult.h"

#include <QString>

#include <cstdint>
#include <vector>

// The reads and stores of the multiplier window in the client database. Every identifier
// and year reaches SQL as a bound value; typed text only ever becomes a bound number.
namespace canton::steuerfuss {

struct KantonZeile {
  QString code;  // KantonBez
  std::int32_t id = 0;
  QString name;  // with "B ", "K " or "S " in front for Appenzell Innerrhoden
};

struct JahrZeile {
  std::int32_t id = 0;
  std::int32_t jahr = 0;
};

struct BezirkZeile {
  std::int32_t id = 0;  // 0: every district
  QString name;
};

// A row of the municipality grid: the visible columns in their order and the hidden id.
struct GemeindeZeile {
  QStringList spalten;
  std::int32_t id = 0;
};

// Which municipalities the window edits: political ones, or the church ("K") or school
// ("S") municipalities of Appenzell Innerrhoden.
enum class Gemeindeart { Politisch, Kirche, Schule };

// Every canton but SG; AI three times, its names prefixed "B ", "K " and "S ".
platform::DbResult<std::vector<KantonZeile>> Kantone(platform::Database& db);
platform::DbResult<std::vector<JahrZeile>> Jahre(platform::Database& db);
// The districts of the canton by name; with more than one, "every district" (id 0, named
// `alle`) comes first.
platform::DbResult<std::vector<BezirkZeile>> Bezirke(platform::Database& db, std::int32_t kantonId,
                                                    const QString& alle);
// Political municipalities: the district's, or with district 0 the canton's, never 3008, by
// name. Church and school municipalities: the canton's, by name.
platform::DbResult<std::vector<GemeindeZeile>> Gemeinden(platform::Database& db, Gemeindeart art,
                                                         std::int32_t kantonId, std::int32_t bezirkId);

// The multiplier of the kind for the year and municipality as shown: the last row's
// (political municipalities: the one changed last), "" when there is none or it is empty.
platform::DbResult<QString> GemeindeSteuerfuss(platform::Database& db, Gemeindeart art, std::int32_t jahrId,
                                               std::int32_t gmdId, std::int32_t fussTypId);
// Stores the field's text as the multiplier of the kind; the text must be a number or blank.
// A missing row is added with the highest id + 1, read in the same transaction. A text equal
// as a number to the stored value changes nothing; otherwise the number (blank: 0) and today's
// date are stored. A blank school-municipality field stores nothing; a political
// municipality's row never stays empty. True when a row was added or changed.
platform::DbResult<bool> GemeindeSteuerfussSpeichern(platform::Database& db, Gemeindeart art, std::int32_t jahrId,
                                                     std::int32_t gmdId, std::int32_t fussTypId,
                                                     const QString& text);

// The cantonal multiplier of the year, "" when there is none or it is empty.
platform::DbResult<QString> KantonSteuerfuss(platform::Database& db, std::int32_t jahrId, std::int32_t kantonId);
// Stores it as the municipal stores do; a blank field keeps an empty value empty.
platform::DbResult<bool> KantonSteuerfussSpeichern(platform::Database& db, std::int32_t jahrId,
                                                   std::int32_t kantonId, const QString& text);

// Whether the text is one the multiplier fields accept: blank, or digits with at most one
// decimal point.
bool IstSteuerfussText(const QString& text);

}  // namespace canton::steuerfuss
