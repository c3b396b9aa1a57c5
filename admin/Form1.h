#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QFileSystemModel;
class QListWidget;
class QPushButton;
class QTreeView;

namespace admin {

// The registrar of a file: REGOCX32.EXE when the three characters after the file name's first
// "." read "OCX" (in any letter case), else REGSVR32.EXE.
QString registrarFor(const QString& fileName);

// The control registration window "Registrierer": a drive list, a folder list, the folder's
// controls and libraries (*.ocx, *.dll, *.tlb) with check boxes, and the buttons to tick all or
// none, to register the ticked files and to close.
class Form1 : public QDialog {
  Q_OBJECT
 public:
  explicit Form1(QWidget* parent = nullptr);

  // Makes the folder the chosen one, as a click in the folder list does.
  void chooseFolder(const QString& folder);
  QListWidget* list() const { return list_; }
  QPushButton* allButton() const { return all_; }
  QPushButton* noneButton() const { return none_; }
  QPushButton* registerButton() const { return register_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  void driveChanged(int index);
  void setTicks(bool ticked);
  void registerTicked();

  QComboBox* drives_ = nullptr;
  QTreeView* folders_ = nullptr;
  QFileSystemModel* folderModel_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* all_ = nullptr;
  QPushButton* none_ = nullptr;
  QPushButton* register_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QString folder_;
};

}  // namespace admin
