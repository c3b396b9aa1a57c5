#pragma once

#include "platform/TableDef.h"

#include <QString>
#include <QStringList>

#include <vector>

// What the upgrade of the client database ensures column by column, in the order of its
// steps: columns that older versions lacked and text columns that they kept narrower.
namespace core::upgrade {

struct ColumnStep {
  enum class Kind { Add, Widen };
  Kind kind = Kind::Add;
  QString table;
  platform::ColumnDef column;  // Widen: the column's name and its new size
};

// The currency columns, the return and client columns, the representatives, debts, deadline
// and municipality columns.
const std::vector<ColumnStep>& clientColumnSteps();

// The "A_" tables of repeated client data that get no GUI column.
const QStringList& tablesWithoutGui();

}  // namespace core::upgrade
