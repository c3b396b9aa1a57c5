#pragma once

#include "shell/MenuModel.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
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
  void federal(const char* code, bool shown = true, bool mainForm = false) {
    rows_.push_back({{}, {}, 0, shown, mainForm, QLatin1String(code)});
  }
  // A partnership's federal forms: KK, on which its return starts, then the other groups, each
  // part closed by a separator; hidden from the other taxpayers.
  void partnershipForms(bool kollektiv, std::initializer_list<const char*> others) {
    federal("KK", kollektiv, kollektiv);
    separator(kollektiv);
    for (const char* code : others) federal(code, kollektiv);
    separator(kollektiv);
  }
  // "<label>1" … "<label><count>" of the pages A, B … of a form ("GHS GH"); the first one
  // may be the return's main page.
  void labelledPages(const QString& label, const QString& formKey, int count, bool shown, bool mainForm = false) {
    for (int i = 0; i < count; ++i) page(label + QString::number(i + 1), formKey + QChar(u'A' + i), shown, mainForm && i == 0);
  }
  // "Seite &1" … "Seite &<count>" of a form, keyed "<group> <code><page letter>".
  void pages(const char* group, const char* code, int count, bool shown, bool mainForm = false) {
    labelledPages(QStringLiteral("Seite &"), QLatin1String(group) + QLatin1Char(' ') + QLatin1String(code), count, shown,
                  mainForm);
  }
  // "<label>1" … "<label><count>", keyed "<group of sheet n-1> <page>".
  template <typename Group>
  void sheets(const QString& label, const QString& page, int count, bool shown, Group group) {
    for (int i = 0; i < count; ++i) this->page(label + QString::number(i + 1), group(i) + QLatin1Char(' ') + page, shown);
  }
  std::vector<FormsMenuRow> take() { return std::move(rows_); }

 private:
  std::vector<FormsMenuRow> rows_;
};

// Adds one entry to the forms menu (group 3): a plain entry through MakeMenu, a federal group
// through the federal forms; a hidden entry registers its pages without a menu entry.
void addFormsMenuRow(const FormsMenuRow& row);

// The forms menu between the standard menus' two parts: every row in order.
void makeFormsMenu(const std::vector<FormsMenuRow>& rows);

}  // namespace canton
