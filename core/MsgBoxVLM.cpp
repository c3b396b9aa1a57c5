/*
 * Shows the message box and returns the code of the clicked button. MsgBoxVLM runs the whole call:
 * LoadMsgBoxVLM decodes the style, fills the window's fields and calls Form_Load, which lays the
 * window out from them, and exec then waits for a click. Command1_Click stores the result and sets
 * closed_, the flag without which closeEvent and reject refuse to close the window. These steps
 * run under RunMsgBoxMember, which catches their errors.
 */
#include "core/MsgBoxVLM.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "core/MsgBoxIcons.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace core {
namespace {

const QColor kNavy(0, 0, 128);

// Measures of the window in twips.
constexpr int kButtonWidth = 1305;
constexpr int kButtonHeight = 330;
constexpr int kButtonPitch = 1440;
constexpr int kButtonGap = 135;
constexpr int kMarginLeft = 120;
constexpr int kMarginTop = 240;
constexpr int kIconGap = 240;
constexpr int kIconBelow = 15;
constexpr int kCheckBelowLabel = 45;
constexpr int kExtraWidth = 360;
constexpr int kExtraHeight = 1410;
constexpr int kButtonsBelow = 465;
constexpr int kBackgroundOverlap = 500;
constexpr int kBelowProgress = 30;

}  // namespace

frmMsgBoxVLM::frmMsgBoxVLM(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      background_(new BackgroundPanel(this)),
      label_(new QLabel(this)),
      checkBox_(new QCheckBox(this)) {
  // Without a fixed format QLabel guesses it, and a message containing tags would be shown as rich
  // text.
  label_->setTextFormat(Qt::PlainText);
  // A message's text can be copied, an address it names for instance.
  label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QPalette navyText = label_->palette();
  navyText.setColor(QPalette::WindowText, kNavy);
  label_->setPalette(navyText);

  const Twips twips(*this);
  const qreal ratio = devicePixelRatioF();
  for (std::size_t slot = 0; slot < buttons_.size(); ++slot) {
    auto* button = new SkinnedButton(this);
    button->setFixedSize(twips.toPixelsX(kButtonWidth), twips.toPixelsY(kButtonHeight));
    connect(button, &QPushButton::clicked, this, [this, slot] { Command1_Click(static_cast<int>(slot)); });
    buttons_[slot] = button;
  }
  for (int picture = 1; picture <= static_cast<int>(pictures_.size()); ++picture) {
    auto* image = new QLabel(this);
    const int side = twips.toPixelsX(MsgBoxIconTwips(picture));
    // The icon is drawn in device pixels and then given the screen's ratio, so it stays sharp at
    // its logical size: side 38 at ratio 1.5 is drawn with 57 pixels.
    QPixmap icon = MsgBoxIcon(picture, static_cast<int>(std::lround(side * ratio)));
    icon.setDevicePixelRatio(ratio);
    image->setPixmap(icon);
    image->setFixedSize(side, twips.toPixelsY(MsgBoxIconTwips(picture)));
    image->hide();
    pictures_[static_cast<std::size_t>(picture - 1)] = image;
  }
  checkBox_->hide();
  background_->lower();
}

// Reads the public fields, so they must be set before the call. The label, buttons, icon and check
// box are measured first, because the window's size follows from them, and the centred button row
// follows from the window's width.
void frmMsgBoxVLM::Form_Load() {
  RunMsgBoxMember(QStringLiteral(" Form_Load"), [this] {
    const Twips twips(*this);
    auto widthOf = [&](const QWidget& w) { return twips.fromPixelsX(w.width()); };
    auto heightOf = [&](const QWidget& w) { return twips.fromPixelsY(w.height()); };
    auto place = [&](QWidget& w, int left, int top) { w.move(twips.toPixelsX(left), twips.toPixelsY(top)); };

    // The label takes the width of its longest line, or wraps within half the screen.
    const int maxWidth = static_cast<int>(std::lround(twips.fromPixelsX(screen()->geometry().width()) / 2.0));
    // Wrapping must be off here, so that adjustSize measures the unwrapped text.
    label_->setWordWrap(false);
    label_->setText(strDisplay);
    label_->adjustSize();
    if (widthOf(*label_) > maxWidth) {
      const int width = twips.toPixelsX(maxWidth);
      label_->setWordWrap(true);
      label_->setText(strDisplay);
      label_->resize(width, label_->heightForWidth(width));
    }

    setWindowTitle(strTitle);

    int used = 0;
    for (std::size_t slot = 0; slot < buttons_.size(); ++slot) {
      const bool inUse = intButton[slot] >= 1;
      buttons_[slot]->setVisible(inUse);
      if (inUse) ++used;
    }
    // The pitch is a button's width and the gap, 1305 + 135, and the last button needs no gap: two
    // buttons take 2 * 1440 - 135 = 2745 twips.
    const int rowWidth = used * kButtonPitch - kButtonGap;

    // Pictures count from 1 and the array from 0; number 0 or one beyond the array means no icon,
    // and the text then starts at the left margin.
    QLabel* icon = PictureSelect >= 1 && PictureSelect <= pictures_.size() ? pictures_[PictureSelect - 1u] : nullptr;
    const int iconOffset = icon ? widthOf(*icon) + kIconGap : 0;
    const int iconHeight = icon ? heightOf(*icon) + kIconBelow : 0;

    int checkHeight = 0;
    if (ClearMessage) {
      checkBox_->setText(GetSprachText(QStringLiteral("Meldung nicht mehr anzeigen")));
      checkBox_->adjustSize();
      checkBox_->show();
      checkHeight = heightOf(*checkBox_);
    }

    const int content = std::max(heightOf(*label_) + checkHeight, iconHeight);
    // The wider of button row and text with icon decides: for two buttons (2745), an icon of 576 +
    // 240 and a label of 3000, it is 3816 + 360 = 4176 twips.
    const int windowWidth = std::max(rowWidth, iconOffset + widthOf(*label_)) + kExtraWidth;
    const int windowHeight = content + kExtraHeight;
    setFixedSize(twips.toPixelsX(windowWidth), twips.toPixelsY(windowHeight));
    // The panel reaches past the right and bottom edges, so no bare strip of the window shows
    // there.
    background_->setGeometry(
        twips.toPixels(QRect(0, 0, windowWidth + kBackgroundOverlap, windowHeight + kBackgroundOverlap)));

    for (QLabel* picture : pictures_) picture->hide();
    if (icon) {
      place(*icon, kMarginLeft, kMarginTop);
      icon->show();
    }
    place(*label_, kMarginLeft + iconOffset, kMarginTop);
    place(*checkBox_, kMarginLeft + iconOffset, kMarginTop + heightOf(*label_) + kCheckBelowLabel);

    const int buttonTop = content + kButtonsBelow;
    // With a window of 4176 and a row of 2745 twips the first button starts at 715.5, rounded to
    // 716, and the second at 2156.
    int left = static_cast<int>(std::lround(windowWidth / 2.0 - rowWidth / 2.0));
    for (std::size_t slot = 0; slot < buttons_.size(); ++slot) {
      if (intButton[slot] < 1) continue;
      buttons_[slot]->setText(getButtonText(intButton[slot]));
      place(*buttons_[slot], left, buttonTop);
      left += kButtonPitch;
    }

    // Tab order from the default slot on, cyclically; the first used button has the focus.
    QWidget* previous = nullptr;
    for (std::size_t step = 0; step < buttons_.size(); ++step) {
      // With DefaultSelect 1 and slots 0 to 2 in use the order is 1, 2, 0. If the default slot
      // itself is unused, the next used one gets the focus.
      const std::size_t slot = (DefaultSelect + step) % buttons_.size();
      if (intButton[slot] < 1) continue;
      if (previous) {
        setTabOrder(previous, buttons_[slot]);
      } else {
        buttons_[slot]->setFocus();
      }
      previous = buttons_[slot];
    }
    if (previous) setTabOrder(previous, checkBox_);

    background_->setPicture(LoadSkinBitmap(gProjekt().Bgrdpic()));

    // Centring needs the final size, so it comes after setFixedSize.
    gProjekt().CentreScreen(*this);
    const platform::Dialogs& dialogs = platform::dialogs();
    if (dialogs.progressShown()) {
      const QRect progress = dialogs.progressGeometry();
      // Keeps the centred horizontal position and moves the box below the progress window, so that
      // it does not cover it.
      move(x(), progress.y() + progress.height() + twips.toPixelsY(kBelowProgress));
    }
  });
}

// The caption is declared outside the guarded body, so an unknown code or an error gives an empty
// text.
QString frmMsgBoxVLM::getButtonText(std::int16_t code) const {
  QString caption;
  RunMsgBoxMember(QStringLiteral(" getButtonText"), [&] {
    switch (code) {
      case kBtnOK: caption = QStringLiteral("&OK"); break;
      case kBtnAbbrechen: caption = GetSprachText(QStringLiteral("btnAbbrechen")); break;
      case kBtnAbbruch: caption = GetSprachText(QStringLiteral("btnAbbruch")); break;
      case kBtnWiederholen: caption = GetSprachText(QStringLiteral("btnWiederholen")); break;
      case kBtnIgnorieren: caption = GetSprachText(QStringLiteral("btnIgnorieren")); break;
      case kBtnJa: caption = GetSprachText(QStringLiteral("btnJa")); break;
      case kBtnNein: caption = GetSprachText(QStringLiteral("btnNein")); break;
      case kBtnJaAlle: caption = GetSprachText(QStringLiteral("btnJaAlle")); break;
      case kBtnNeinAlle: caption = GetSprachText(QStringLiteral("btnNeinAlle")); break;
      case kBtnSendeBericht: caption = GetSprachText(QStringLiteral("btnSendeBericht")); break;
      case kBtnDebug: caption = QStringLiteral("Debug"); break;
      default: break;
    }
  });
  return caption;
}

void frmMsgBoxVLM::Command1_Click(int index) {
  RunMsgBoxMember(QStringLiteral(" Command1_Click"), [&] {
    // The codes end at 11, so adding 16 keeps both facts readable: Ja with a ticked box gives 6 +
    // 16 = 22.
    geklickt_ = intButton.at(static_cast<std::size_t>(index)) + (checkBox_->isChecked() ? kMsgBoxChecked : 0);
    // Set before accept, so that a close event raised while the dialog ends is let through.
    closed_ = true;
    accept();
  });
}

// The close box and Alt+F4 arrive here and are ignored until a button has been clicked, as they
// carry no button code.
void frmMsgBoxVLM::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Escape calls reject without a close event, so it needs its own guard.
void frmMsgBoxVLM::reject() {
  if (closed_) QDialog::reject();
}

std::unique_ptr<frmMsgBoxVLM> LoadMsgBoxVLM(const QString& text, std::int32_t style, const QString& title) {
  const MsgBoxStyle decoded = DecodeMsgBoxStyle(style, runState().gInternalMode);
  // The main window is the parent, but the returned pointer owns the box; a deleted QObject leaves
  // its parent's list, so it is not deleted twice.
  auto box = std::make_unique<frmMsgBoxVLM>(gProjekt().hwnd.data());
  box->ClearMessage = decoded.ClearMessage;
  box->DefaultSelect = decoded.DefaultSelect;
  box->PictureSelect = decoded.PictureSelect;
  box->intButton = decoded.intButton;
  box->strDisplay = text;
  box->strTitle = title.isEmpty() ? gProjekt().Caption : title;
  // Comes last, because it reads the fields set above.
  box->Form_Load();
  return box;
}

// The result stays 0, the code for no button, when an error ends the call early.
int MsgBoxVLM(const QString& text, int style, const QString& title) {
  int result = 0;
  RunMsgBoxMember(QStringLiteral("modMsgBoxVLM: MsgBoxVLM"), [&] {
    const std::unique_ptr<frmMsgBoxVLM> box = LoadMsgBoxVLM(text, style, title);
    box->exec();
    result = box->Geklickt();
  });
  return result;
}

// Returns true when the body ran through and false after a caught error; exceptions of other types
// pass on to the caller. The report appears in internal mode only and uses the system box, so an
// error in this window does not open the same window again.
bool RunMsgBoxMember(const QString& member, const std::function<void()>& body) {
  auto report = [&](int number, const QString& description) {
    if (runState().gInternalMode) {
      platform::dialogs().systemBox(description + QLatin1Char(' ') + QString::number(number) + member,
                                    gProjekt().Caption);
    }
  };
  try {
    body();
    return true;
  } catch (const Error& error) {
    report(error.number(), error.description());
  } catch (const std::exception& error) {
    // A standard exception carries no error number, so it is reported under a fixed one.
    report(errc::kInvalidArgument, QString::fromLocal8Bit(error.what()));
  }
  return false;
}

}  // namespace core
