#pragma once

#include <QObject>

#include <array>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace printing {

class OriginalFormsModel;

// The option frames both original-forms dialogs show over their model: place and date, the
// query before each page, the client address, the language of the forms and the schedules.
class OriginalFormsControls final : public QObject {
  Q_OBJECT

 public:
  OriginalFormsControls(OriginalFormsModel& model, QWidget* parent, QBoxLayout& layout);

  // Shows the model's options.
  void show();
  void setEnabled(bool enabled);

  std::array<QRadioButton*, 2> ask{};
  std::array<QRadioButton*, 2> address{};
  std::array<QRadioButton*, 2> language{};
  std::array<QLineEdit*, 2> texts{};
  QGroupBox* placeFrame = nullptr;
  QGroupBox* askFrame = nullptr;
  QGroupBox* addressFrame = nullptr;
  QGroupBox* languageFrame = nullptr;
  QCheckBox* schedules = nullptr;
  QCheckBox* leaveEmpty = nullptr;
  QCheckBox* fieldEmpty = nullptr;

 private:
  OriginalFormsModel& model_;
};

}  // namespace printing
