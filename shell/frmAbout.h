#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace core {
class BackgroundPanel;
}

// The about box: the build's canton, tax year and version, and the system information.
namespace shell {

class frmAbout final : public QDialog {
 public:
  explicit frmAbout(QWidget* parent = nullptr);

  // The title: the product name, a line break, the canton line and the version.
  static QString TitleText();
  // Starts the system-information tool named in the machine settings, else shows that it is
  // unavailable.
  void StartSysInfo();
  // The value of the machine or user setting; false (and an empty text) when it is missing.
  static bool GetKeyValue(bool machine, const QString& keyName, const QString& valueName, QString& value);

  QLabel& lblTitle() const { return *lblTitle_; }
  QPushButton& cmdOkEnd(int index) const { return index == 0 ? *close_ : *sysInfo_; }

 private:
  core::BackgroundPanel* panel_;
  QLabel* imgIcon_;
  QLabel* lblTitle_;
  QLabel* lblDescription_;
  QLabel* lblCopyright_;
  QPushButton* close_;
  QPushButton* sysInfo_;
};

// Shows the about box modally over the main window.
void ShowAbout();

}  // namespace shell
