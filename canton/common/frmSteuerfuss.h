#pragma once

#include "canton/common/SteuerfussArten.h"
#include "canton/common/SteuerfussDaten.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QWidget;

namespace core {
class BackgroundPanel;
class SkinnedButton;
}  // namespace core

namespace platform {
struct DbError;
}

// The tax multiplier window: the cantonal multiplier of a canton and tax year and the
// multipliers of each municipality by kind. Every edit of the user is stored when the field
// is left; choosing a canton, district, year or municipality only shows the stored values.
namespace canton {

class frmSteuerfuss final : public QDialog {
  Q_OBJECT
 public:
  explicit frmSteuerfuss(QWidget* parent = nullptr);
  ~frmSteuerfuss() override;

  // Fills the canton and year lists and selects the program's canton and the year before
  // the program's year.
  void KantoneLesen();
  // Fills the district list of the selected canton and selects its first row.
  void BezirkLesen();
  // Loads the municipalities of the selection into the grid in use and shows the cantonal
  // multiplier.
  void GridLaden();
  // Shows the stored multiplier of the current municipality, year and kind in the field.
  void SteuerfussLaden(int field, std::int32_t kind);
  // Shows (false) or stores (true) the cantonal multiplier.
  void SteuerfussKantonLesenSpeichern(bool store);
  // Store the field's value for the current municipality, year and kind.
  void SteuerfussVGmdSpeichern(int field, std::int32_t kind);
  void SteuerfussKGmdSpeichern(int field, std::int32_t kind);
  void SteuerfussSGmdSpeichern(int field, std::int32_t kind);

  // The controls. The multiplier fields are numbered by their place in the window.
  QComboBox& cboKanton() const { return *kanton_; }
  QComboBox& cboBezirk() const { return *bezirk_; }
  QComboBox& cboJahr() const { return *jahr_; }
  QLineEdit& txtKanton() const { return *kantonFuss_; }
  QLineEdit& txtSteuerfuss(int field) const { return *fields_.at(field); }
  QLabel& lblSteuerfuss(int field) const { return *captions_.at(field); }
  QTableView& grdGemeinden() const { return *grid_; }
  QTableView& grdSGemeinden() const { return *sGrid_; }
  core::SkinnedButton& btnSchliessen() const { return *schliessen_; }

  // The choices a user makes in the lists and the grid (each runs its selection).
  void chooseKanton(int row);
  void chooseBezirk(int row);
  void chooseJahr(int row);
  void chooseGemeinde(int row);

  // The window's state.
  QString kantonCode() const { return kantonCode_; }
  std::int32_t jahrId() const { return jahrId_; }
  std::int32_t gemeindeId() const { return gmdId_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;

 private:
  steuerfuss::Gemeindeart gemeindeart() const;
  QTableView& gridInUse() const;
  QStandardItemModel& modelInUse() const;
  void layoutControls();
  void layoutFields();
  void showFields();
  void currentRowChanged(int row);
  // After a failed read: no municipality, so that no edit reaches the one shown before.
  void clearGrids();
  // Stores the fields the user has edited since they were last stored or shown.
  void storeEdits();
  void storeField(int field);
  void storeMunicipal(int field, std::int32_t kind, steuerfuss::Gemeindeart art);
  // The message of a failed read or store of a municipal multiplier: description and number.
  void showStoreError(const platform::DbError& error);

  core::BackgroundPanel* background_;
  QLabel* kantonLabel_;
  QComboBox* kanton_;
  QLabel* bezirkLabel_;
  QComboBox* bezirk_;
  QLabel* jahrLabel_;
  QComboBox* jahr_;
  QLabel* kantonFussLabel_;
  QLineEdit* kantonFuss_;
  QWidget* fieldPanel_;
  std::array<QLabel*, kSteuerfussArten> captions_{};
  std::array<QLineEdit*, kSteuerfussArten> fields_{};
  std::array<std::int32_t, kSteuerfussArten> kinds_{};
  std::array<bool, kSteuerfussArten> edited_{};
  bool kantonEdited_ = false;
  QStandardItemModel* model_;
  QTableView* grid_;
  QStandardItemModel* sModel_;
  QTableView* sGrid_;
  core::SkinnedButton* schliessen_;

  QString kantonCode_;
  std::int32_t kantonId_ = 0;
  QString kantonName_;
  std::int32_t jahrId_ = 0;
  std::int32_t steuerjahr_ = 0;
  std::int32_t bezirkId_ = 0;
  std::int32_t gmdId_ = 0;
  bool loading_ = false;
};

}  // namespace canton
