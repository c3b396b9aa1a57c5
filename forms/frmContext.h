#pragma once

#include <QWidget>

#include <array>
#include <vector>

class QAction;
class QMenu;

namespace forms {

// The hidden window that carries the page window's field menu `mnuKontext`. Made anew for each
// pop-up of the field menu button, which shows the entries that fit the current field and adds
// the page and link entries.
class frmContext final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kLinkForms = 20;

  explicit frmContext(QWidget* parent = nullptr);

  QMenu& mnuKontext() const { return *kontext_; }
  QAction& mnuFieldoverwrite() const { return *fieldoverwrite_; }
  QAction& mnuOptionen() const { return *optionen_; }
  QAction& mnuHauptformular() const { return *hauptformular_; }
  QAction& mnuSeiten() const;
  QAction& mnuLinkForm() const;
  // Form item k (1 to 20) under "Verzweigen zu".
  QMenu& mnuLinkFormItem(int k) const { return *linkForms_.at(static_cast<std::size_t>(k - 1)); }

  // The page items under "Gehe zu Seite" (index 30 first); the first exists from the start.
  const std::vector<QAction*>& pageItems() const { return pageItems_; }
  QAction& addPageItem(const QString& caption);
  // A page item of form item k that opens the page key (its tag); the form's first page item
  // exists from the start.
  QAction& addLinkPage(int k, int index, const QString& caption, const QString& key);

 private:
  QMenu* kontext_ = nullptr;
  QAction* fieldoverwrite_ = nullptr;
  QAction* optionen_ = nullptr;
  QAction* hauptformular_ = nullptr;
  QMenu* seiten_ = nullptr;
  QMenu* linkForm_ = nullptr;
  std::array<QMenu*, kLinkForms> linkForms_{};
  std::array<bool, kLinkForms> linkFormUsed_{};
  std::vector<QAction*> pageItems_;
  bool firstPageUsed_ = false;
};

}  // namespace forms
