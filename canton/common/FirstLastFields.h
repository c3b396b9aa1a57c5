#pragma once

#include <QHash>
#include <QString>

// The first and last field of a page, as a canton's page tables give them.
namespace canton {

struct FirstLastFields {
  const char* first;
  const char* last;
};

// Gives the page window the first and last field of the page's entry in the table; false
// when the table has no entry for the page.
bool SetFirstLastFields(const QHash<QString, FirstLastFields>& table, const QString& pageCode);

}  // namespace canton
