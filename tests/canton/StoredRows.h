#pragma once

#include "core/DbState.h"

#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace canton_tests {

// Every stored row of the return in the form-data database (pages, states, hand-over records,
// schedules, questions, guided input), as text, sorted. A page's version stamp is left out: it
// counts writes, and a row written again as it stood stores nothing new.
inline QStringList storedRows(std::int32_t id) {
  QStringList rows;
  auto& db = core::gProjDB();
  if (!db) return rows;
  const QString byPage = QStringLiteral("SELECT * FROM %1 WHERE Kunde_Nr IN ('A%2', 'B%2', 'C%2', 'D%2')");
  const QString byReturn = QStringLiteral("SELECT * FROM %1 WHERE KUNDE_NR = %2");
  for (const auto& [table, sql] : {std::pair{"FORMULARE", byPage}, std::pair{"ZUSTAND", byPage}, std::pair{"UEBERGABE", byPage},
                                   std::pair{"AUFSTELLUNG", byReturn}, std::pair{"FRAGEN", byReturn},
                                   std::pair{"ASSISTENT", byReturn}}) {
    auto result = db->select(sql.arg(QLatin1String(table)).arg(id));
    EXPECT_TRUE(result.ok()) << table;
    if (!result.ok()) continue;
    const qsizetype stamp = result->columns.indexOf(QStringLiteral("Stand"));
    for (const auto& row : result->rows) {
      QStringList cells;
      for (qsizetype c = 0; c < row.size(); ++c)
        if (c != stamp) cells << (row[c].isNull() ? QStringLiteral("NULL") : row[c].toString());
      rows << QLatin1String(table) + QLatin1Char(':') + cells.join(QLatin1Char('|'));
    }
  }
  rows.sort();
  return rows;
}

// The schedule rows marked as edited before ("Changed" set) compare without the mark: showing
// the content of a sheet whose shared list was edited clears it.
inline void consumedMarksAside(QStringList& before, QStringList& after) {
  static const QString kSchedule = QStringLiteral("AUFSTELLUNG:");
  QStringList marked;
  for (const QString& row : before) {
    const QStringList cells = row.mid(kSchedule.size()).split(QLatin1Char('|'));
    if (row.startsWith(kSchedule) && cells.size() > 4 && cells.at(4) == QLatin1String("-1")) marked << cells.at(1);
  }
  const auto aside = [&](QStringList& rows) {
    for (QString& row : rows) {
      if (!row.startsWith(kSchedule)) continue;
      QStringList cells = row.mid(kSchedule.size()).split(QLatin1Char('|'));
      if (cells.size() <= 4 || !marked.contains(cells.at(1))) continue;
      cells[4] = QStringLiteral("*");
      row = kSchedule + cells.join(QLatin1Char('|'));
    }
  };
  aside(before);
  aside(after);
}

// The rows written and the rows they replaced, for the message of a check that expects none.
inline QString storedDifference(QStringList before, QStringList after) {
  consumedMarksAside(before, after);
  QStringList added;
  QStringList removed;
  for (const QString& row : after)
    if (!before.contains(row)) added << row;
  for (const QString& row : before)
    if (!after.contains(row)) removed << row;
  if (added.isEmpty() && removed.isEmpty()) return {};
  return QStringLiteral("written:\n") + added.join(QLatin1Char('\n')).left(4000) + QStringLiteral("\nin place of:\n") +
         removed.join(QLatin1Char('\n')).left(4000);
}

}  // namespace canton_tests
