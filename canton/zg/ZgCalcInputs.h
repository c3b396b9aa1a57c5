#pragma once

#include "core/ValueArrays.h"

#include <QChar>
#include <QString>

#include <functional>

namespace canton::zg {

// What the Zug form routines read besides their arrays, handed in by the canton layer (the
// hand-over records, the master data, the case officers' table) or by a test.
struct ZgCalcInputs {
  // Item n (from 1) of the hand-over record of page index `page` of group `group`; "" when
  // the record or the item is missing.
  std::function<QString(const QString& group, int page, int n)> item;
  // A master-data value by its column name; "" for a column the master data lack.
  std::function<QString(const QString& column)> master;
  // Line 0 (salutation) to 4 of the client's letter address.
  std::function<QString(int line)> address;
  // The direct phone of the case officer of that name; "" for a name the table lacks.
  std::function<QString(const QString& name)> officerPhone;
  // The client's name line, without salutation.
  std::function<QString()> nameLine;
  // The return's municipality.
  QString municipality;
  // The program's full version ("1.2.3").
  QString version;

  // What the routines of the other forms read besides.
  // The default place that empty place fields take.
  QString place;
  // The main return's taxable profit of the federal tax, as its last calculation left it.
  QString profitBund;
  // Marks a page of the open form as filled in or not: not filled in when the text is blank.
  std::function<void(const QString& text, QChar pageLetter)> markFilled;
  // The main return's arrays in memory.
  core::ValueArrays* mainForm = nullptr;
  // Reads the main return into its arrays again and computes it (the data sheet's key figures).
  std::function<void()> refreshMainReturn;
  // The table regions of the open page again (the receivables form).
  std::function<void()> refreshGrids;
  // Stores a schedule's new content, stamped as edited today.
  std::function<void(const QString& key, const QString& content)> storeSchedule;
};

}  // namespace canton::zg
