#pragma once

#include <QDialog>
#include <QStringList>

#include <array>

class QLabel;
class QListWidget;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

namespace forms {

// The chooser "Verzweigen zu": lists the pages (7-character keys, one separator each) or the
// menu entries (keys joined by "|" or "¦") a link leads to, and opens the one chosen. It is not a
// child of the page window, which opening a page closes.
class frmLinkedFields final : public QDialog {
  Q_OBJECT

 public:
  explicit frmLinkedFields(QWidget* parent = nullptr);

  // Fills the list for the link's targets and shows the chooser modally.
  void RemoteLoad(const QString& strRelatedForm0);
  // Fills the list and moves the selection to the first page that has a stored state.
  void Form_Load(const QString& strRelatedForm0);
  void Form_Activate();
  // 1 continue (the selected line is opened once the chooser has closed), 0 cancel; both
  // close the chooser.
  void cmdOkEnd_Click(int index);

  QListWidget& List1() const { return *list_; }
  QLabel& Label1() const { return *label_; }
  core::SkinnedButton& cmdOkEnd(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }
  // The key of each list line.
  const QStringList& keys() const { return keys_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void openChosen(const QString& key);

  core::BackgroundPanel* background_ = nullptr;
  QLabel* label_ = nullptr;
  QListWidget* list_ = nullptr;
  std::array<core::SkinnedButton*, 2> buttons_{};
  QString listText_;
  QStringList keys_;
  QString chosen_;
};

}  // namespace forms
