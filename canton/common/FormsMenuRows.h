#pragma once

#include "shell/MenuModel.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

// The entries of a canton's forms menu written as one table, in menu order: plain entries
// (a form's submenu, its pages, commands, separators) and federal groups.
namespace canton {

// One entry as the case flags of the open return type give it: a plain entry, or a federal
// group (key empty, the federal code in `federal`).
struct FormsMenuRow {
  QString caption;
  QString key;
  std::int16_t kind = 0;
  bool shown = false;
  bool mainForm = false;
  QString federal;
};

class FormsMenuRows {
 public:
  void add(const QString& caption, const QString& key, std::int16_t kind, bool shown, bool mainForm = false) {
    rows_.push_back({caption, key, kind, shown, mainForm, {}});
  }
  void form(const QString& caption, const QString& key, bool shown) { add(caption, key, shell::kSubMenu, shown); }
  void page(const QString& caption, const QString& key, bool shown, bool mainForm = false) {
    add(caption, key, shell::kSubCommand, shown, mainForm);
  }
  void item(const QString& caption, const QString& key, bool shown) { add(caption, key, shell::kCommand, shown); }
  void separator(bool shown) { add(QStringLiteral("-"), QStringLiteral("Trenner"), shell::kCommand, shown); }
  void federal(const char* code, bool shown = true) { rows_.push_back({{}, {}, 0, shown, false, QLatin1String(code)}); }
  // A federal group whose first page may be the return's main page.
  void federal(const char* code, bool shown, bool mainForm) {
    rows_.push_back({{}, {}, 0, shown, mainForm, QLatin1String(code)});
  }
  // "Seite &1" … "Seite &<count>" of a form, keyed "<group> <code><page letter>"; the first
  // one may be the return's main page.
  void pages(const char* group, const char* code, int count, bool shown, bool mainForm = false) {
    for (int i = 0; i < count; ++i)
      page(QStringLiteral("Seite &") + QString::number(i + 1),
           QLatin1String(group) + QLatin1Char(' ') + QLatin1String(code) + QChar(u'A' + i), shown, mainForm && i == 0);
  }
  std::vector<FormsMenuRow> take() { return std::move(rows_); }

 private:
  std::vector<FormsMenuRow> rows_;
};

}  // namespace canton
