#include "printing/OriginalFormsControls.h"

#include "printing/OriginalFormsModel.h"
#include "printing/PrintCaption.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace printing {
namespace {

QGroupBox* radioFrame(QWidget* parent, const QString& title, std::array<QRadioButton*, 2>& buttons, const char* first, const char* second,
                      QObject* context, std::function<void(int)> handler) {
  auto* frame = new QGroupBox(title, parent);
  auto* column = new QVBoxLayout(frame);
  auto* group = new QButtonGroup(frame);
  buttons[0] = new QRadioButton(PrintCaption(first), frame);
  buttons[1] = new QRadioButton(PrintCaption(second), frame);
  for (int i = 0; i < 2; ++i) {
    group->addButton(buttons[static_cast<std::size_t>(i)], i);
    column->addWidget(buttons[static_cast<std::size_t>(i)]);
  }
  QObject::connect(group, &QButtonGroup::idClicked, context, handler);
  return frame;
}

}  // namespace

OriginalFormsControls::OriginalFormsControls(OriginalFormsModel& model, QWidget* parent, QBoxLayout& layout)
    : QObject(parent), model_(model) {
  placeFrame = new QGroupBox(PrintCaption("Ausdruck Ort Datum"), parent);
  auto* place = new QGridLayout(placeFrame);
  const char* labels[] = {"Datum", "Ort"};
  for (int i = 0; i < 2; ++i) {
    texts[static_cast<std::size_t>(i)] = new QLineEdit(placeFrame);
    place->addWidget(new QLabel(PrintCaption(labels[i]), placeFrame), i, 0);
    place->addWidget(texts[static_cast<std::size_t>(i)], i, 1);
    connect(texts[static_cast<std::size_t>(i)], &QLineEdit::textEdited, this, [this] { model_.setTexts(texts[0]->text(), texts[1]->text()); });
  }
  leaveEmpty = new QCheckBox(PrintCaption("chkLeer"), placeFrame);
  fieldEmpty = new QCheckBox(PrintCaption("Nur falls entspr. Feld leer"), placeFrame);
  place->addWidget(leaveEmpty, 2, 0, 1, 2);
  place->addWidget(fieldEmpty, 3, 0, 1, 2);
  connect(leaveEmpty, &QCheckBox::toggled, this, [this](bool on) {
    model_.setLeaveEmpty(on);
    show();
  });
  connect(fieldEmpty, &QCheckBox::toggled, this, [this](bool on) { model_.setFieldEmptyOnly(on); });
  layout.addWidget(placeFrame);

  askFrame = radioFrame(parent, PrintCaption("Druckoptionen"), ask, "Mit Abfrage", "Sofort", this,
                        [this](int id) { model_.setAsk(id == 0); });
  schedules = new QCheckBox(PrintCaption("Aufstellungen drucken"), askFrame);
  askFrame->layout()->addWidget(schedules);
  connect(schedules, &QCheckBox::toggled, this, [this](bool on) { model_.setPrintSchedules(on); });
  layout.addWidget(askFrame);
  addressFrame = radioFrame(parent, PrintCaption("Kundenadresse"), address, "btnDrucken", "Unterdrücken", this,
                            [this](int id) { model_.setPrintAddress(id == 0); });
  layout.addWidget(addressFrame);
  languageFrame = radioFrame(parent, PrintCaption("Formulare"), language, "Deutsche Formulare", "Französische Formulare", this,
                             [this](int id) { model_.setLanguage(static_cast<std::int16_t>(id)); });
  layout.addWidget(languageFrame);
}

void OriginalFormsControls::show() {
  const OriginalFormsOptions& o = model_.options();
  auto checked = [](auto* widget, bool on) {
    const QSignalBlocker block(widget);
    widget->setChecked(on);
  };
  checked(ask[o.ask ? 0 : 1], true);
  checked(address[o.printAddress ? 0 : 1], true);
  checked(language[o.language == 0 ? 0 : 1], true);
  languageFrame->setVisible(o.languageVisible);
  checked(schedules, o.printSchedules);
  checked(leaveEmpty, o.leaveEmpty);
  checked(fieldEmpty, o.fieldEmptyOnly);
  for (int i = 0; i < 2; ++i) {
    const QSignalBlocker block(texts[static_cast<std::size_t>(i)]);
    const QString& text = i == 0 ? o.date : o.place;
    if (texts[static_cast<std::size_t>(i)]->text() != text) texts[static_cast<std::size_t>(i)]->setText(text);
  }
}

void OriginalFormsControls::setEnabled(bool enabled) {
  for (QGroupBox* frame : {placeFrame, askFrame, addressFrame, languageFrame}) frame->setEnabled(enabled);
}

}  // namespace printing
