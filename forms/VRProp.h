#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QGroupBox;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

namespace forms {

// The index of the field whose properties are edited, one per kind ("VA", "VN", "VR").
std::int16_t& selectedFieldIndex(const QString& kind);

// Writes the flags of indexes 0..count, "-1" or "0" per line ended by CR LF, through a
// temporary file renamed over the old one; a missing folder is created. False when the file
// could not be written (the old file is then as it was).
bool WriteFlagFile(const QString& path, const std::vector<bool>& flags, std::int16_t count);

// "Feldeigenschaft": whether a field's content is left out on print and, for numeric and
// computed fields, whether a zero amount is shown. OK writes the page's flag files at once.
class VRProp final : public QDialog {
  Q_OBJECT

 public:
  explicit VRProp(QWidget* parent = nullptr);

  // Sets the dialog up for the field kind and the kind's selected index, then shows it modally.
  void RemoteLoad(const QString& kind);
  void Form_Load(const QString& kind);
  // 0 OK: stores the boxes in the flags and rewrites the kind's flag files; 1 cancel.
  void cmdOkEnd_Click(int index);

  const QString& kind() const { return kind_; }
  QCheckBox& chkDruck() const { return *chkDruck_; }
  QCheckBox& chkNull() const { return *chkNull_; }
  QGroupBox& Frame1() const { return *frame_; }
  core::SkinnedButton& cmdOkEnd(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }

 private:
  core::BackgroundPanel* background_ = nullptr;
  QGroupBox* frame_ = nullptr;
  QCheckBox* chkDruck_ = nullptr;
  QCheckBox* chkNull_ = nullptr;
  std::array<core::SkinnedButton*, 2> buttons_{};
  QString kind_;
};

// Stores the index for the kind and shows the dialog for the field.
void VRPropRemoteLoad(const QString& kind, std::int16_t index);

}  // namespace forms
