#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: title, version and legal notice of the tool.
namespace clientimport {

class frmAbout final : public QDialog {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* parent = nullptr);

  QLabel* picIcon;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblDescription;
  QPushButton* cmdOK;
};

}  // namespace clientimport
