#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The list templates (".grd"): one column per list column with its relative width, heading,
// field expression and sort mark, stored as a small UTF-8 XML file of our own.
namespace office {

// One column of a list template.
struct ListenSpalte {
  QString heading;    // row 1
  QString field;      // row 2: the field expression
  bool sort = false;  // row 3: sort by this column
  int width = 0;      // twips

  bool operator==(const ListenSpalte&) const = default;
};

using ListenSpalten = std::vector<ListenSpalte>;

// Why a template was not read; empty when it was.
struct ListTemplateRead {
  std::optional<ListenSpalten> columns;
  QString reason;
};

// The columns of a template file's bytes: a parsed document without a DTD, root
// "listTemplate", at least one "column" and every width a whole number of twips ≥ 0. Tabs and
// line breaks of a heading or field read as blanks (the cells are one line).
ListTemplateRead ReadListTemplate(const QByteArray& bytes);
ListTemplateRead LoadListTemplate(const QString& path);
QByteArray WriteListTemplate(const ListenSpalten& columns);
// Writes the file through a temporary file renamed over it; why not when that failed.
std::optional<QString> SaveListTemplate(const QString& path, const ListenSpalten& columns);

// The message that a template could not be read: the file and the reason.
QString ListTemplateMessage(const QString& path, const QString& reason);

}  // namespace office
