/*
 * Shows a formatted notice and turns the way it is closed into a number. The constructor builds
 * and places the widgets, setText and setUp fit them to one call, and press stores the answer and
 * ends the dialog. Closing without a button runs through reject into the same press. The check box
 * writes its state to the registry at the moment it changes, not when the window closes.
 */
#include "core/MessageForm.h"

#include "core/BackgroundPanel.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/RtfReader.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "core/Twips.h"

#include <QCheckBox>
#include <QTextEdit>

#include <algorithm>

namespace core {
namespace {

// Design places in twips.
constexpr QSize kClientSize(8820, 7104);
constexpr QRect kRichTextBox(120, 120, 8568, 6372);
constexpr QRect kCheck(144, 6708, 3108, 300);
constexpr std::array<QRect, 2> kCommands = {QRect(5724, 6696, 1404, 336), QRect(7272, 6696, 1404, 336)};

// The least room between the check box and the first button.
constexpr int kCheckGap = 120;

constexpr int kJaNein = 8;

QString checkCaption(std::int16_t sprachwahl) {
  if (sprachwahl == 2) return QStringLiteral("Ne plus montrer");
  if (sprachwahl == 3) return QStringLiteral("Non mostrare più");
  return QStringLiteral("Diese Meldung nicht mehr zeigen");
}

}  // namespace

MessageForm::MessageForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
  const Projekt& p = gProjekt();
  const Twips twips(*this);
  const auto place = [&twips](QWidget& widget, const QRect& design) { widget.setGeometry(twips.toPixels(design)); };

  setFixedSize(twips.toPixelsX(kClientSize.width()), twips.toPixelsY(kClientSize.height()));
  // Created before the other widgets, so it lies beneath them: Qt stacks later siblings on top.
  background_ = new BackgroundPanel(this);
  background_->setGeometry(rect());
  background_->setPicture(LoadSkinBitmap(p.Bgrdpic()));

  richTextBox_ = new QTextEdit(this);
  richTextBox_->setReadOnly(true);
  place(*richTextBox_, kRichTextBox);

  check_ = new QCheckBox(checkCaption(p.Sprachwahl), this);
  place(*check_, kCheck);
  // A caption wider than the design place (the screen's font) takes the room up to the buttons.
  const int room = twips.toPixelsX(kCommands[0].left() - kCheck.left() - kCheckGap);
  // In twips the room is 5724 - 144 - 120 = 5460; the outer max keeps the design width when the
  // caption is shorter.
  check_->resize(std::max(check_->width(), std::min(check_->sizeHint().width(), room)), check_->height());
  check_->hide();
  connect(check_, &QCheckBox::toggled, this, &MessageForm::checkToggled);

  const std::array<QString, 2> captions = {GetSprachText(QStringLiteral("btnWeiter")),
                                           GetSprachText(QStringLiteral("btnAbbrechen"))};
  for (int i = 0; i < 2; ++i) {
    auto* button = new SkinnedButton(this);
    button->setText(captions[static_cast<std::size_t>(i)]);
    place(*button, kCommands[static_cast<std::size_t>(i)]);
    connect(button, &QPushButton::clicked, this, [this, i] { press(i); });
    buttons_[static_cast<std::size_t>(i)] = button;
  }

  p.CentreScreen(*this);
}

void MessageForm::setText(const RtfText& text) { text.writeTo(*richTextBox_->document()); }

// Meant for one call per window: a button hidden or moved for the one-button layout is not put
// back by a later call. Style bit 1 is tested first, so it wins over bit 8; with neither bit the
// two captions from the constructor stay.
void MessageForm::setUp(int style, bool showCheckBox, const QString& registryValueName, const QString& caption) {
  style_ = style;
  registryValueName_ = registryValueName;
  check_->setVisible(showCheckBox);
  if (style & 1) {
    // The only button stands at the right-hand place.
    Command1(1).hide();
    Command1(0).setGeometry(Command1(1).geometry());
  } else if (style & kJaNein) {
    Command1(0).setText(QLatin1Char('&') + GetSprachText(QStringLiteral("Ja")));
    Command1(1).setText(QLatin1Char('&') + GetSprachText(QStringLiteral("Nein")));
  }
  setWindowTitle(caption.trimmed().isEmpty() ? gProjekt().Caption : caption);
}

// Style 8 answers 8 or 16, whatever the check box says. Other styles answer the button's index,
// less 2 when the box is ticked: 0 and 1 unticked, -2 and -1 ticked.
void MessageForm::press(int index) {
  if (style_ == kJaNein) {
    answer_ = index == 0 ? 8 : 16;
  } else {
    const int checkValue = check_->isChecked() ? -1 : 0;
    answer_ = index + 2 * checkValue;
  }
  // The dialog code is Accepted for each button, so a caller tells them apart by answer().
  done(QDialog::Accepted);
}

void MessageForm::reject() { press(style_ & 1 ? 0 : 1); }

void MessageForm::checkToggled(bool ticked) {
  const QString name = registryValueName_.isEmpty() ? QStringLiteral("PCFormular") : registryValueName_;
  WriteRegValue(Hive::CurrentUser, regKeys().gRegKeyKanton, name, ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace core
