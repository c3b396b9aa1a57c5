#pragma once

#include "clients/Vertreter.h"
#include "transfer/CarryOverServices.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class QTableWidget;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

// The carry-over window: the forms to carry and the options, and the run that carries the
// marked returns of the transfer browser from last year into the current one.
namespace transfer {

// The window's public members, which keep their values from one use of the window to the
// next.
struct CarryOverFlags {
  bool mblnUJ = false;
  bool mblnZweiJ = false;
  bool mblnSGSpecial = false;
  bool blnTest = false;
  bool blnSuccessful = false;
};
CarryOverFlags& carryOverFlags();

class frmDatenUebernahme final : public QDialog {
  Q_OBJECT

 public:
  // The browser's rows: column 0 the mark, 1 the client id, 2 last year's return id, 3 the
  // client number, 10 the canton.
  explicit frmDatenUebernahme(clients::MarkedRows& browser, QWidget* parent = nullptr);
  ~frmDatenUebernahme() override;

  // Captions, skin, the options and the form list from the catalogue.
  void Load();
  // The run: with blnNoForm master data only; the run sets it when last year's database is
  // missing. The result is in carryOverFlags().blnSuccessful.
  void Uebernahme(bool& blnNoForm);

  // 0 close, 1 mark every visible form, 2 unmark every form, 3 carry over.
  void Command1_Click(int index);
  void chkAll_Click();

  QCheckBox& chkStammdaten() const { return *chkStammdaten_; }
  QCheckBox& Checkbox(int index) const { return *checkbox_.at(static_cast<std::size_t>(index)); }
  QCheckBox& chkFaktura() const { return *chkFaktura_; }
  QCheckBox& chkKeineFaktNummer() const { return *chkKeineFaktNummer_; }
  QCheckBox& chkNotiz() const { return *chkNotiz_; }
  QCheckBox& chkUnterlagen() const { return *chkUnterlagen_; }
  QCheckBox& chkKontrollnummer() const { return *chkKontrollnummer_; }
  QCheckBox& chkAll() const { return *chkAll_; }
  QGroupBox& Frame0(int index) const { return *frames_.at(static_cast<std::size_t>(index)); }
  QTableWidget& Grid1() const { return *grid_; }
  core::SkinnedButton& Command1(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Run;

  void fillFormList();
  void layoutControls();
  // The form rows and options as the services hand them to the canton layer.
  std::vector<core::TakeoverServices::FormRow> markedForms() const;

  clients::MarkedRows& browser_;
  core::BackgroundPanel* background_;
  std::array<QGroupBox*, 2> frames_{};
  QCheckBox* chkStammdaten_;
  std::array<QCheckBox*, 3> checkbox_{};
  QCheckBox* chkFaktura_;
  QCheckBox* chkKeineFaktNummer_;
  QCheckBox* chkNotiz_;
  QCheckBox* chkUnterlagen_;
  QCheckBox* chkKontrollnummer_;
  QCheckBox* chkAll_;
  QTableWidget* grid_;
  std::array<core::SkinnedButton*, 4> buttons_{};
  QString caption_;
};

}  // namespace transfer
