/*
 * Shows a progress window that stays on top and does not take the focus. The constructor lays out
 * the widgets and shows the window; Start_Parameters then loads the start values into the model,
 * and Next_Position asks the model what has changed and redraws only that. Texts, bar width and
 * picture choice come from the model, fed with the clock's whole seconds. Unload_BW is the
 * program's way to close the window, since a user's close only minimises or restores it.
 */
#include "core/frmBitteWarten.h"

#include "core/BitteWartenBilder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Clock.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>

namespace core {
namespace {

// The window's outer measures in twips.
constexpr int kWindowWidth = 5448;
constexpr int kWindowHeight = 3300;
// The bar's box and the bar's margin inside it, in twips.
constexpr int kBoxWidth = 3375;
constexpr int kBoxHeight = 255;
constexpr int kBarMargin = 15;

// Inner measures in pixels; the texts start right of the picture's symbol.
constexpr int kTextLeft = 80;
constexpr int kHeadingMaxWidth = 274;
constexpr int kHeadingBoxHeight = 50;
constexpr int kHeadingBoxTop = 10;
constexpr int kHeadingLineTop = 15;
constexpr int kInformationTop = 64;
constexpr int kInformationHeight = 36;
constexpr int kBarTop = 108;
constexpr int kBelowBar = 4;
constexpr int kLineHeight = 18;

const QColor kHeadingGrey(0x40, 0x40, 0x40);

QLabel* headingLabel(QWidget* parent, const QColor& colour) {
  auto* label = new QLabel(parent);
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(9.6);
  font.setBold(true);
  label->setFont(font);
  // Plain text keeps markup characters in a heading from being interpreted.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

QWidget* filledBox(QWidget* parent, const QColor& colour) {
  auto* box = new QWidget(parent);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Window, colour);
  box->setPalette(palette);
  // A plain child widget does not paint its palette's background unless this is set.
  box->setAutoFillBackground(true);
  return box;
}

}  // namespace

// Creation order matters: later siblings are drawn over earlier ones, so the picture lies behind
// the texts and the shadow behind the heading. The bar is a child of its box, so the box must
// exist first.
frmBitteWarten::frmBitteWarten()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      model_(GetSprachText(QStringLiteral("Verbleibende Zeit"))),
      picture_(new QLabel(this)),
      headingShadow_(headingLabel(this, Qt::white)),
      heading_(headingLabel(this, kHeadingGrey)),
      information_(new QLabel(this)),
      barBox_(filledBox(this, palette().color(QPalette::Base))),
      bar_(filledBox(barBox_, palette().color(QPalette::Highlight))),
      percent_(new QLabel(this)),
      remaining_(new QLabel(this)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  const Twips twips(*this);
  setFixedSize(twips.toPixelsX(kWindowWidth), twips.toPixelsY(kWindowHeight));
  picture_->setGeometry(rect());

  information_->setTextFormat(Qt::PlainText);
  information_->setWordWrap(true);
  information_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  information_->setGeometry(kTextLeft, kInformationTop, kHeadingMaxWidth, kInformationHeight);

  // At 15 twips a pixel, the box is 225 by 17 pixels and the bar inside it 15 high, starting with
  // no width.
  const QRect box(kTextLeft, kBarTop, twips.toPixelsX(kBoxWidth), twips.toPixelsY(kBoxHeight));
  barBox_->setGeometry(box);
  bar_->setGeometry(twips.toPixelsX(kBarMargin), twips.toPixelsY(kBarMargin), 0,
                    box.height() - 2 * twips.toPixelsY(kBarMargin));
  // QRect::bottom() is the last row inside the box, hence the 1: with a height of 17 it is 124,
  // and the percent text starts at 129.
  const int percentTop = box.bottom() + 1 + kBelowBar;
  percent_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  percent_->setGeometry(box.left(), percentTop, box.width(), kLineHeight);
  remaining_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  remaining_->setGeometry(box.left(), percentTop + kLineHeight, box.width(), kLineHeight);

  gProjekt().CentreForm(*this);
  show();
  runState().gBitteWartenLoaded = true;
  shown_ = true;
}

frmBitteWarten::~frmBitteWarten() { runState().gBitteWartenLoaded = false; }

void frmBitteWarten::Start_Parameters(const platform::ProgressStart& start) {
  model_.Start_Parameters(start, WholeSeconds(platform::clock::now()));
  picture_->setPixmap(BitteWartenBild(model_.picture(), size(), devicePixelRatioF()));
  layOutHeading();
  showTexts();
  // Paints at once, without waiting for the event loop, which a busy caller may not reach for some
  // time.
  repaint();
  // Until the next Unload_BW, a close request counts as the user's again.
  closedByProgram_ = false;
  showBar();
  bar_->show();
}

void frmBitteWarten::Next_Position(const QString& text) {
  const BitteWartenModel::Changes changes =
      model_.Next_Position(text, WholeSeconds(platform::clock::now()), isMinimized());
  setWindowTitle(model_.caption());
  if (changes.texts) {
    showTexts();
    repaint();
    // Lets waiting clicks and window events be handled during long work. Other handlers can
    // therefore run inside this call, but only when the texts have changed.
    QCoreApplication::processEvents();
  }
  if (changes.bar) {
    showBar();
    bar_->repaint();
  }
}

void frmBitteWarten::Unload_BW() {
  // Must be set before close(), which calls closeEvent before it returns.
  closedByProgram_ = true;
  shown_ = false;
  close();
}

void frmBitteWarten::closeEvent(QCloseEvent* event) {
  if (closedByProgram_) {
    runState().gBitteWartenLoaded = false;
    event->accept();
    return;
  }
  // Ignoring the event keeps the window alive while the work goes on.
  event->ignore();
  if (isMinimized())
    showNormal();
  else
    showMinimized();
}

void frmBitteWarten::showTexts() {
  setWindowTitle(model_.caption());
  information_->setText(model_.information());
  percent_->setText(model_.percentText());
  remaining_->setText(model_.remainingText());
}

void frmBitteWarten::layOutHeading() {
  // Both labels are first measured on a single line. A heading up to 274 pixels wide stays on that
  // line; one of 275 wraps inside the fixed box, which starts a little higher.
  for (QLabel* label : {heading_, headingShadow_}) {
    label->setWordWrap(false);
    label->setText(model_.heading());
    label->adjustSize();
  }
  if (heading_->width() > kHeadingMaxWidth) {
    heading_->setWordWrap(true);
    heading_->setGeometry(kTextLeft, kHeadingBoxTop, kHeadingMaxWidth, kHeadingBoxHeight);
  } else {
    heading_->move(kTextLeft, kHeadingLineTop);
  }
  headingShadow_->setWordWrap(heading_->wordWrap());
  // The white copy sits one pixel lower with the same wrapping, so its lines break where the grey
  // ones do.
  headingShadow_->setGeometry(heading_->geometry().translated(0, 1));
}

// Only the width follows the progress; the height stays as the constructor set it.
void frmBitteWarten::showBar() { bar_->resize(Twips(*this).toPixelsX(model_.barTwips()), bar_->height()); }

}  // namespace core
