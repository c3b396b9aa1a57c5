#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QTreeWidget;
class QTreeWidgetItem;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The placeholder picker: the placeholders of the editor mode in groups. The caller puts its
// selection into gAuswahlText before it shows the picker and takes gAuswahlText back after:
// the chosen placeholder, or its own selection when nothing was chosen.
namespace office {

QString& gAuswahlText();

class frmAuswahlFelder final : public QDialog {
  Q_OBJECT
 public:
  // Fills the list for the mode, the placeholders as a template in the language writes them
  // (1 German, 2 French, 3 Italian).
  explicit frmAuswahlFelder(std::int16_t mode, QWidget* parent = nullptr, std::int16_t language = 1);

  QTreeWidget& Grid1() const { return *grid_; }
  core::SkinnedButton& cmdOkEnd(int index) const { return index == 0 ? *ok_ : *cancel_; }

  // The list of the mode's groups and placeholders.
  void FeldListeFuellen(std::int16_t mode);
  // Appends an entry (level 1) or a heading (level 0, bold, no placeholder).
  void AddPlaceholderRow(const QString& placeholder, const QString& label, int level);

  // OK: an entry's placeholder becomes gAuswahlText; on a heading nothing changes.
  void cmdOk_Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  core::BackgroundPanel* background_;
  QTreeWidget* grid_;
  core::SkinnedButton* ok_;
  core::SkinnedButton* cancel_;
  QTreeWidgetItem* heading_ = nullptr;
  std::int16_t language_;
};

}  // namespace office
