#pragma once

#include "forms/Eingaben.h"
#include "forms/PageWindow.h"
#include "forms/ShellServices.h"
#include "shell/SheetListPrint.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace shell {

// The amount formats of the sheet list's amount columns.
enum class SheetFormat { AsTyped, TwoDecimals, Whole };
// A typed amount in the format: rounded half away from zero; a text that is no number stays.
QString SheetAmount(const QString& typed, SheetFormat format);

// The list of the supplementary sheets: 150 lines of four cells in the page's text values,
// r x 4 + c, read from and written back to them (the grid keeps no data of its own).
class SheetModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  void setFormat(SheetFormat format) { format_ = format; }
  // Every shown row read again.
  void reread();

 private:
  SheetFormat format_ = SheetFormat::AsTyped;
};

// The window of the supplementary sheets ("BBA BBA") and the page "NOA NOA": header, list and
// amount format; printed as a list through the report window.
class Beiblaetter final : public QWidget, public forms::PageWindow {
  Q_OBJECT

 public:
  explicit Beiblaetter(QWidget* parent = nullptr);
  ~Beiblaetter() override;

  void Form_Load();
  void Form_Activate();
  void Draw_Form(const forms::DrawFormArgs& args) override;
  void RefreshGrid() override;
  QString windowCaption() const override;
  void unloadWindow() override;

  // The printed list of the page's values: header paragraphs, the page number at the right of
  // the footer and the rows up to the last line holding a value.
  static SheetList SheetDocument(bool a3);
  // Prints the list as Draw_Form does; false when it did not go out.
  bool PrintList(bool a3);

  QTableView& grid() const { return *grid_; }
  SheetModel& model() const { return *model_; }
  QLineEdit& header(int index) const { return *header_.at(static_cast<std::size_t>(index)); }
  // The header field's value as it is stored: a masked field's text as shown, trimmed.
  QString headerValue(int index) const;
  QRadioButton& formatOption(int index) const { return *options_.at(static_cast<std::size_t>(index)); }
  QGroupBox& formatFrame() const { return *formatFrame_; }
  QGroupBox& headerFrame() const { return *headerFrame_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  SheetFormat chosenFormat() const;

  SheetModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  QGroupBox* headerFrame_ = nullptr;
  QGroupBox* formatFrame_ = nullptr;
  std::array<QLineEdit*, 4> header_{};
  std::array<QLabel*, 4> labels_{};
  std::array<QRadioButton*, 3> options_{};
  forms::Eingaben field_;
  std::int32_t menuId_ = 0;
  bool unloaded_ = false;
};

// Opens the sheet window for the open page (gTaxForm) in the main window; closes it again.
void LoadBeiblaetter();
void UnloadBeiblaetter();
Beiblaetter* beiblaetterWindow();

}  // namespace shell
