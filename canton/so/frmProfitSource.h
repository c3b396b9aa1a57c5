#pragma once

#include "canton/common/HelperDialog.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;

namespace core {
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

class frmProfitSource final : public HelperDialog {
  Q_OBJECT

 public:
  explicit frmProfitSource(const ProfitSourceMember& member, QWidget* parent = nullptr);

  // The value that goes over: the chosen source's while the transfer is on, else nothing.
  void Ueb_Kalk() override;
  // A text of the source list handled as a choice: a known text sets the source, any other
  // leaves it.
  void chooseSource(const QString& text);

  int mintQuelle() const { return quelle_; }
  QComboBox& SSDBCombo2() const { return *source_; }
  QLineEdit& SE(int index) const { return *values_.at(static_cast<std::size_t>(index)); }
  QLineEdit& SETotal() const { return *total_; }
  // 1 OK, 2 Cancel, 3 and 4 the jump buttons beside their sources (nullptr where none).
  core::SkinnedButton* button(int index) const;

 private:
  void storeInputs() override;
  // 3 and 4 open the sheet beside them.
  void otherButton(int index) override;

  const ProfitSourceMember& member_;
  int quelle_ = 0;
  QComboBox* source_;
  std::vector<QLineEdit*> values_;
  QLineEdit* total_;
  std::array<core::SkinnedButton*, 2> jumps_{};
};

}  // namespace canton::so
