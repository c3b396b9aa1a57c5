#pragma once

#include "core/CantonServices.h"
#include "forms/CheckBoxGroups.h"
#include "tests/forms/InputWindowFixture.h"

#include <QMenu>

#include <functional>

namespace forms_testing {

inline const QString kTick = QString(forms::kTick);

// The overwrite confirmation: records that it was shown and may switch the link on.
class OverwriteConfirmation final : public core::CantonServices {
 public:
  QString answer;  // written into the open page's cell SelVD; empty leaves it
  void ShowFrmOverwrite() override {
    inputCalls() << QStringLiteral("ShowFrmOverwrite");
    const core::TaxForm& form = core::gTaxForm();
    if (!answer.isEmpty()) core::valueArrays(form.IsGH).VD(0, form.SelVD) = answer;
  }
};

// The page "CLICKS" (fixtures/clicks.mmf.txt) as page A of form "EA": boxes A041 "#C3,C2",
// A057 "#C8,C8" and A001 "#C1,C1", text fields A002, A006 and A007 (A005, hidden, lies under
// A006), numeric fields N003, N004, N008 (with an option icon), N009 and N010.
class PageClicks : public forms_testing::InputWindow {
 protected:
  void SetUp() override {
    InputWindow::SetUp();
    usePage(QStringLiteral("CLICKS"));
    core::TaxForm& form = core::gTaxForm();
    form.AnzVA = 60;
    form.AnzVN = 12;
    auto confirmation = std::make_unique<OverwriteConfirmation>();
    overwrite_ = confirmation.get();
    core::setCantonServices(std::move(confirmation));
  }
  void TearDown() override {
    core::setCantonServices(nullptr);
    InputWindow::TearDown();
  }
  QPoint at(double x, double y) const {
    const double f = window_->logicalDpiX() / 25.4;
    return QPoint(static_cast<int>(std::lround(x * f)), static_cast<int>(std::lround(y * f)));
  }
  void click(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(window_.get(), Qt::LeftButton, modifiers, at(x, y));
    QApplication::processEvents();
  }
  static core::ValueArray& vd() { return core::valueStore().pages.VD; }
  static core::LinkedField& bitLink(const char* key, const char* related, int bit, std::int16_t cell, bool overwrite = true) {
    return core::gLinkedFields().Add(QString::fromLatin1(key), QString::fromUtf8(related), QString(), cell, bit, true, 0, 0, overwrite, 0);
  }
  QStringList calcs() const { return inputCalls().filter(QStringLiteral("KantonKalk")); }
  // Acts on the next pop-up menu once it shows, then closes it.
  static void onPopup(std::function<void(QMenu&)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      timer->stop();
      timer->deleteLater();
      act(*menu);
      menu->close();
    });
    timer->start(5);
  }
  static QAction* entry(const QMenu& menu, const char* name) {
    for (QAction* action : menu.findChildren<QAction*>())
      if (action->objectName() == QLatin1String(name)) return action;
    return nullptr;
  }
  OverwriteConfirmation* overwrite_ = nullptr;
};

}  // namespace forms_testing
