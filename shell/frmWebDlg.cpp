#include "shell/frmWebDlg.h"

#include "core/BackgroundPanel.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Paths.h"
#include "shell/WebUpdate.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>

namespace shell {
namespace {

// Measures in twips.
constexpr int kWidth = 6915;
constexpr int kHeight = 4665;
constexpr int kMargin = 240;
constexpr int kImageWidth = 1236;
constexpr int kImageHeight = 2712;
constexpr int kTextLeft = kMargin + kImageWidth + kMargin;
constexpr int kCheckTop = 3000;
constexpr int kButtonWidth = 1500;
constexpr int kButtonHeight = 375;
constexpr int kButtonTop = 3600;

}  // namespace

frmWebDlg::frmWebDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      background_(new core::BackgroundPanel(this)),
      image_(new QLabel(this)),
      label_(new QLabel(this)),
      check_(new QCheckBox(this)),
      ignore_(new core::SkinnedButton(this)),
      update_(new core::SkinnedButton(this)) {
  const core::Projekt& p = core::gProjekt();
  const core::Twips twips(*this);
  setFixedSize(twips.toPixelsX(kWidth), twips.toPixelsY(kHeight));
  setWindowTitle(QStringLiteral("Webupdate"));
  setWindowIcon(QIcon(platform::resolvePath(p.BmpsPfad() + p.Kanton() + QStringLiteral(".ICO"))));
  background_->setGeometry(rect());
  background_->setPicture(core::LoadSkinBitmap(p.Bgrdpic()));
  background_->lower();

  image_->setGeometry(twips.toPixels(QRect(kMargin, kMargin, kImageWidth, kImageHeight)));
  image_->setScaledContents(true);
  image_->setPixmap(QPixmap(platform::resolvePath(p.BmpsPfad() + QStringLiteral("webupdate.jpg"))));

  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setStyleSheet(QStringLiteral("color: #000080"));
  label_->setText(core::GetSprachText(QStringLiteral("lblWebDlg")));
  label_->setGeometry(twips.toPixels(QRect(kTextLeft, kMargin, kWidth - kTextLeft - kMargin, kCheckTop - 2 * kMargin)));

  check_->setText(core::GetSprachText(QStringLiteral("chkWebDlg")));
  // Below the picture the box takes the whole width, so the longer German text fits.
  check_->setGeometry(twips.toPixels(QRect(kMargin, kCheckTop, kWidth - 2 * kMargin, 300)));

  ignore_->setText(core::GetSprachText(QStringLiteral("btnIgnorieren")));
  ignore_->setGeometry(twips.toPixels(QRect(kWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight)));
  update_->setText(QStringLiteral("&Webupdate"));
  update_->setGeometry(
      twips.toPixels(QRect(kWidth - 2 * (kMargin + kButtonWidth), kButtonTop, kButtonWidth, kButtonHeight)));
  update_->setDefault(true);
  connect(ignore_, &QPushButton::clicked, this, [this] { done(kIgnore); });
  connect(update_, &QPushButton::clicked, this, [this] { done(kWebUpdate); });

  p.CentreForm(*this);
}

void frmWebDlg::done(int result) {
  core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyKind, QStringLiteral("Wd_Shw"),
                      check_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  QDialog::done(result);
}

void ShowWebDlg() {
  core::enterProc(QStringLiteral("frmWebDlg"));
  frmWebDlg dialog(core::gProjekt().hwnd.data());
  if (dialog.exec() == frmWebDlg::kWebUpdate) StartWebUpdate();
}

}  // namespace shell
