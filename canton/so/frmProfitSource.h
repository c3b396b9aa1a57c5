#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The helper dialogs of the main return's profit fields: whether the field takes its value
// automatically, and from which source; the candidates shown side by side with the value that
// goes over. OK stores the choice in the field's link flag and the option field and
// recomputes the return at once.
namespace canton::so {

struct ProfitSource {
  const char* label;               // the caption beside its value
  std::function<QString()> value;  // the candidate value
  int jump = 0;                    // the button beside it that opens its sheet (3 or 4), 0 none
};

struct ProfitSourceName {
  const char* name;  // shown in the list of sources
  int code;          // stored in the option field
  int source;        // the source whose value goes over
};

// One member of the family: the dialog's key, title, target field, sources and option field.
struct ProfitSourceMember {
  const char* key;
  const char* title;
  const char* targetLabel;
  std::vector<ProfitSource> sources;
  std::vector<ProfitSourceName> names;
  int optionIndex = 0;                // the main return's hidden value of page B
  std::vector<const char*> jumpPages;  // the pages buttons 3 and 4 open
};

// The member of a dialog key ("DLGGJVN013_1", "DLGGJVN024_1"); nullptr for any other.
const ProfitSourceMember* profitSourceMember(const QString& key);

class frmProfitSource final : public QDialog {
  Q_OBJECT

 public:
  explicit frmProfitSource(const ProfitSourceMember& member, QWidget* parent = nullptr);

  // The value that goes over: the chosen source's while the transfer is on, else nothing.
  void Ueb_Kalk();
  // A text of either list handled as a choice: a known text sets its member, any other
  // leaves it.
  void chooseTransfer(const QString& text);
  void chooseSource(const QString& text);
  // 1 OK, 2 Cancel, 3 and 4 open the sheet beside them.
  void cmdOKEnd_Click(int index);

  int mintUebergabe() const { return uebergabe_; }
  int mintQuelle() const { return quelle_; }
  QComboBox& SSDBCombo1() const { return *transfer_; }
  QComboBox& SSDBCombo2() const { return *source_; }
  QLineEdit& SE(int index) const { return *values_.at(static_cast<std::size_t>(index)); }
  QLineEdit& SETotal() const { return *total_; }
  core::SkinnedButton* button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const ProfitSourceMember& member_;
  int uebergabe_ = 0;
  int quelle_ = 0;
  core::BackgroundPanel* background_;
  QComboBox* transfer_;
  QComboBox* source_;
  std::vector<QLineEdit*> values_;
  QLineEdit* total_;
  std::array<core::SkinnedButton*, 5> buttons_{};
};

}  // namespace canton::so
