/*
 * Answers questions about schedule rows from the open return's stored contents. The readers go
 * through loadedContent, which takes the schedule from the shared state, refreshes and parses it,
 * unless a living ScheduleReads already holds that key. Lookups in the two securities lists turn
 * to the second list only when the first has no answer. AufstellungSeitenZustand goes the other
 * way: it saves a state for the five-row sheets that the first list reaches, counting the rows of
 * the content as it stands, without loading it.
 */
#include "canton/ge/GeScheduleAccess.h"

#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeSheetMath.h"

#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include "core/Error.h"
#include "core/FormRows.h"
#include "core/Numbers.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace canton::ge {
namespace {

constexpr int kDesignation = 2;
constexpr int kRowNumber = 10;

// The contents read while a ScheduleReads lives, by key; nothing while none does.
std::optional<std::map<QString, schedules::ScheduleContent>>& kept() {
  static std::optional<std::map<QString, schedules::ScheduleContent>> contents;
  return contents;
}

// The open return's content of the schedule, loaded afresh (once per ScheduleReads).
schedules::ScheduleContent loadedContent(const QString& key) {
  auto& contents = kept();
  if (contents) {
    const auto found = contents->find(key);
    if (found != contents->end()) return found->second;
  }
  schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(key);
  if (!schedule) throw core::Error(5, QStringLiteral("Aufstellung %1 nicht gefunden").arg(key));
  schedules::LoadScheduleContent(*schedule);
  schedules::ScheduleContent content = schedules::ScheduleContent::parse(schedule->Inhalt);
  // Kept as parsed: a change to the stored content is not seen again until the ScheduleReads ends.
  if (contents) contents->emplace(key, content);
  return content;
}

// The first list's answer, or the second's when the first gives "".
QString fromEitherList(const std::function<QString(const schedules::ScheduleContent&)>& answer) {
  const QString first = answer(loadedContent(QLatin1String(kSecuritiesFirst)));
  if (!first.isEmpty()) return first;
  return answer(loadedContent(QLatin1String(kSecuritiesSecond)));
}

// The first line with the row number, 0 when none.
int lineOf(const schedules::ScheduleContent& content, int rowNumber) {
  for (int line = 1; line <= content.count; ++line)
    if (wholeNumberIn(content.cell(line, kRowNumber)) == rowNumber) return line;
  return 0;
}

}  // namespace

int AufstellungZeilen(const QString& key) {
  // Asked first because loadedContent throws for a key without definition.
  if (!schedules::scheduleState().gAufstellungen.Item(key)) return 0;
  return loadedContent(key).count;
}

// Two must not overlap: the second starts with an empty map, and its end stops the keeping for the
// first as well.
ScheduleReads::ScheduleReads() { kept().emplace(); }
ScheduleReads::~ScheduleReads() { kept().reset(); }

QString WJAufstellungLesen(const QString& designation) {
  const QString wanted = designation.trimmed().toUpper();
  if (wanted.isEmpty()) return {};
  for (const char* key : {kSecuritiesFirst, kSecuritiesSecond}) {
    const schedules::ScheduleContent content = loadedContent(QLatin1String(key));
    // A later match replaces an earlier one, and a match in the first list returns before the
    // second is loaded.
    std::optional<int> found;
    for (int line = 1; line <= content.count; ++line)
      if (content.cell(line, kDesignation).trimmed().toUpper() == wanted)
        found = wholeNumberIn(content.cell(line, kRowNumber));
    if (found) return QString::number(*found);
  }
  return QStringLiteral("-1");
}

QString WJAufstellungSumme(int rowNumber, int column) {
  if (rowNumber <= 0) return {};
  return fromEitherList([&](const schedules::ScheduleContent& content) {
    // The grid numbers the first list from 1 and the second from 1000, so 1002 is the second
    // list's third row. An empty cell in the first list counts as no answer too.
    const int line = lineOf(content, rowNumber);
    return line > 0 ? content.cell(line, column) : QString();
  });
}

QString WJAufstellungWert(int rowNumber) {
  if (rowNumber <= 0) return {};
  return fromEitherList([&](const schedules::ScheduleContent& content) {
    const int line = lineOf(content, rowNumber);
    if (line == 0) return QString();
    // With 1000, 200 and 50 in columns 5, 6 and 9 the result is 850.
    return core::FnAdd({core::FNDiff(content.cell(line, 5), content.cell(line, 6)), content.cell(line, 9)});
  });
}

void AufstellungInhaltKopieren(std::array<QString, 6>& sums, std::array<QString, 6>& values, const QString& key,
                               int sheet) {
  const schedules::ScheduleContent content = loadedContent(key);
  const int rows = std::min(content.count, 6);
  // Sheet 1 owns columns 10 to 14, so 5 to 9 and 15 to 24 are added for it. The amounts go on top
  // of what sums already holds, while values is overwritten.
  const int ownFirst = 5 * sheet + 5;
  for (int line = 1; line <= rows; ++line) {
    const auto at = static_cast<std::size_t>(line - 1);
    values[at] = content.cell(line, 4);
    for (int column = 5; column <= 24; ++column)
      if (column < ownFirst || column > ownFirst + 4) sums[at] = core::FnAdd({sums[at], content.cell(line, column)});
  }
}

void GeCantonLayer::AufstellungSeitenZustand(const QString& key, const QString& state, std::int32_t returnId) {
  if (key != QLatin1String(kSecuritiesFirst)) return;
  const schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(key);
  const int rows = schedule ? schedules::contentLineCount(schedule->Inhalt) : 0;
  for (int sheet = 0; sheet <= 5; ++sheet) {
    // With 12 rows the groups B00, B01 and B02 are marked, and the loop ends at sheet 3 because 12
    // is not above 15. An empty list marks none.
    if (rows <= 5 * sheet) break;
    std::int32_t id = returnId;
    const QString group = QStringLiteral("B0") + QString::number(sheet);
    if (auto error = core::SaveRecForm(QStringLiteral("A"), QStringLiteral("ZUSTAND"), state, group, id))
      throw core::Error(error->number(), error->description());
  }
}

}  // namespace canton::ge
