/*
 * Shows the print, language and skin options of the running project and, on saving, stores them in
 * both the Projekt object and the registry. The constructor lays out the controls in twips, sets
 * the captions and then loads the current values. Preview applies the chosen language and skin to
 * this dialog alone and puts the project's language back. Saving changes the project first and
 * writes the registry from it; a changed language then runs the replaceable steps held by
 * optionenActions after the dialog has been accepted.
 */
#include "shell/frmOptionen.h"

#include "core/CalculationEvent.h"
#include "core/BackgroundPanel.h"
#include "core/CantonLayer.h"
#include "core/DbState.h"
#include "core/FormPaths.h"
#include "core/Globals.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/DialogSkin.h"
#include "shell/FolderText.h"
#include "shell/PageLifecycle.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>

#include <charconv>

namespace shell {
namespace {

// Measures in twips.
constexpr int kWidth = 8496;
constexpr int kHeight = 5316;
constexpr int kMargin = 120;
constexpr int kLeftWidth = 4080;
// The right column ends at 4380 + 3996 = 8376, one margin of 120 before the window's edge.
constexpr int kRight = 4380;
constexpr int kRightWidth = 3996;
constexpr int kLine = 300;
constexpr int kButtonWidth = 1900;
constexpr int kButtonHeight = 360;

// Column numbers of the language model; their order has to match the items appended in
// fillLanguages.
enum Column { kLetter, kId, kName };

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

QString skinFile(const char* stem, int skin) {
  return core::gProjekt().BmpsPfad() + QLatin1String(stem) + QString::number(skin) + QStringLiteral(".bmp");
}

// A missing file gives a null pixmap, which tiled passes on as a button without a picture.
QPixmap skinPicture(const char* stem, int skin) {
  const QString file = skinFile(stem, skin);
  return fileExists(file) ? core::LoadSkinBitmap(file) : QPixmap();
}

// The tiled background of a skin at the size of a picture button; null when it is missing.
QPixmap tiled(const QPixmap& tile, const QSize& size) {
  if (tile.isNull()) return {};
  QPixmap picture(size);
  QPainter painter(&picture);
  painter.drawTiledPixmap(picture.rect(), tile);
  painter.setPen(QColor(0, 0, 128));
  // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so the size is
  // reduced to keep the right and bottom edges inside the picture.
  painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
  return picture;
}

// "Bgrdpic": blank counts as 1, a first character that is no digit as 1.
int storedSkinNumber() {
  const QString value =
      core::ReadRegValue(core::regKeys().gRegKeyYear, QStringLiteral("Bgrdpic"), QStringLiteral("1")).trimmed();
  if (value.isEmpty() || !value.front().isDigit()) return 1;
  return static_cast<int>(core::numericValue(value));
}

// The registry holds -1 for set and 0 for not set, the same pair Minus_Werte uses.
QString flag(bool set) { return set ? QStringLiteral("-1") : QStringLiteral("0"); }

void writeCanton(const char* name, const QString& value) {
  core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QLatin1String(name), value);
}

void writeRoot(const char* name, const QString& value) {
  core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QLatin1String(name), value);
}

// The caption broken into lines at blanks so that it fits the control beside its box.
void setWrapped(QAbstractButton& button, const QString& caption) {
  const QFontMetrics metrics(button.font());
  const int width = button.width() - 24;
  QStringList lines;
  for (const QString& word : caption.split(QLatin1Char(' '))) {
    // The 24 pixels taken off above leave room for the box or radio circle. With 100 pixels left,
    // a blank of 4 and words of 40, 50 and 30, the first two share a line (94) and the third
    // starts a new one (128). A single word that is too wide stays whole on its own line.
    if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + QLatin1Char(' ') + word) <= width)
      lines.last() += QLatin1Char(' ') + word;
    else
      lines << word;
  }
  button.setText(lines.join(QLatin1Char('\n')));
}

OptionenActions defaultActions() {
  return {[] { core::SetSteTypAndPaths(false); }, [] { RebuildMenusAndForms(); },
          [] {
            core::KantonKalkShown(false, true, QStringLiteral("frmOptionen"));
          }};
}

}  // namespace

// Returns the one shared set by reference, so a caller can replace single steps;
// resetOptionenActions puts the defaults back. A step may also be left empty, since
// btnSpeichern_Click tests each before calling it.
OptionenActions& optionenActions() {
  static OptionenActions actions = defaultActions();
  return actions;
}

void resetOptionenActions() { optionenActions() = defaultActions(); }

QString singleText(float value) {
  char buffer[64];
  // Without a precision to_chars gives the shortest digits that read back as the same float, with
  // a point in every locale and no exponent: 0.1f becomes "0.1", not "0.100000001". It writes no
  // terminating zero, so the length comes from written.ptr.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return QString::fromLatin1(buffer, static_cast<qsizetype>(written.ptr - buffer));
}

frmOptionen::frmOptionen(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      spracheLabel_(new QLabel(this)),
      sprache_(new QComboBox(this)),
      ausdruck_(new QGroupBox(this)),
      verschiebung_(new QLabel(this)),
      vx_(new QLineEdit(this)),
      vy_(new QLineEdit(this)),
      vxLabel_(new QLabel(this)),
      vyLabel_(new QLabel(this)),
      druckerFrame_(new QGroupBox(this)),
      minusFrame_(new QGroupBox(this)),
      minus_(new QCheckBox(this)),
      kopfFrame_(new QGroupBox(this)),
      noHeader_(new QCheckBox(this)),
      aktuellFrame_(new QGroupBox(this)),
      preview_(new core::BackgroundPanel(this)),
      auswahlFrame_(new QGroupBox(this)),
      kommentar_(new QCheckBox(this)),
      einstellungen_(new QCheckBox(this)) {
  const core::Projekt& p = core::gProjekt();
  const core::Twips twips(*this);
  setFixedSize(twips.toPixelsX(kWidth), twips.toPixelsY(kHeight));
  QFont small = font();
  small.setPointSize(8);
  setFont(small);
  ApplyDialogSkin(*this, *background_);
  auto place = [&](QWidget* widget, int x, int y, int w, int h) { widget->setGeometry(twips.toPixels(QRect(x, y, w, h))); };

  // Language.
  place(spracheLabel_, kMargin, kMargin + 30, 1000, kLine);
  place(sprache_, 1200, kMargin, 900, 330);
  auto* languages = new QStandardItemModel(0, 3, sprache_);
  // A tree view as the popup shows letter, Id and name side by side, while the closed box shows
  // just the letter column.
  auto* view = new QTreeView(sprache_);
  view->setRootIsDecorated(false);
  view->header()->hide();
  view->setMinimumWidth(twips.toPixelsX(2400));
  view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  sprache_->setModel(languages);
  sprache_->setView(view);
  sprache_->setModelColumn(kLetter);

  // Printing.
  place(ausdruck_, kMargin, 540, kLeftWidth, 2900);
  place(verschiebung_, 240, 800, 3840, kLine);
  place(vx_, 240, 1110, 700, kLine);
  place(vxLabel_, 1020, 1110, 3000, kLine);
  place(vy_, 240, 1470, 700, kLine);
  place(vyLabel_, 1020, 1470, 3000, kLine);
  place(druckerFrame_, 240, 1860, 3840, 1580);
  for (std::size_t i = 0; i < methode_.size(); ++i) {
    methode_[i] = new QRadioButton(this);
    // The x, the width and the top of the first option count here; buildCaptions sets the heights
    // and stacks the others below it.
    place(methode_[i], 300, 2080, 3760, kLine);
  }
  place(minusFrame_, kMargin, 3540, kLeftWidth, 760);
  place(minus_, 240, 3800, 3840, 420);
  place(kopfFrame_, kMargin, 4380, kLeftWidth, 620);
  place(noHeader_, 240, 4640, 3840, kLine);

  // Skin.
  place(aktuellFrame_, kRight, kMargin, kRightWidth, 1320);
  place(preview_, kRight + 120, 400, kRightWidth - 240, 930);
  place(auswahlFrame_, kRight, 1520, kRightWidth, 1560);
  for (int n = 1; n <= kSkins; ++n) {
    QToolButton* button = new QToolButton(this);
    pictures_[static_cast<std::size_t>(n - 1)] = button;
    // Three pictures to a row: n = 5 gives column 1 and row 1, so x = 4380 + 120 + 1260 = 5760 and
    // y = 1800 + 620 = 2420.
    place(button, kRight + 120 + ((n - 1) % 3) * 1260, 1800 + ((n - 1) / 3) * 620, 1200, 560);
    button->setIconSize(button->size() - QSize(6, 6));
    button->setIcon(tiled(skinPicture("bgrd", n), button->iconSize()));
    button->setCursor(core::SkinHandCursor());
    connect(button, &QToolButton::clicked, this, [this, n] { choosePicture(n); });
  }
  place(kommentar_, kRight, 3170, kRightWidth, kLine);
  place(einstellungen_, kRight, 3480, kRightWidth, 420);

  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i] = new core::SkinnedButton(this);
    // Two buttons to a row, the second flush with the column's right edge: i = 1 stands at x =
    // 4380 + 2096 = 6476, i = 2 back at 4380 and 480 lower.
    place(buttons_[i], kRight + static_cast<int>(i % 2) * (kRightWidth - kButtonWidth),
          4060 + static_cast<int>(i / 2) * 480, kButtonWidth, kButtonHeight);
  }
  btnSpeichern().setDefault(true);
  connect(&btnSpeichern(), &QPushButton::clicked, this, &frmOptionen::btnSpeichern_Click);
  connect(&btnAbbrechen(), &QPushButton::clicked, this, &QDialog::reject);
  connect(&btnHinweis(), &QPushButton::clicked, this, &frmOptionen::btnHinweis_Click);
  connect(&btnVorschau(), &QPushButton::clicked, this, &frmOptionen::btnVorschau_Click);

  for (QLineEdit* box : {vx_, vy_}) {
    // textEdited fires for typing but not for setText, so the correction made in filterShiftBox
    // does not call it again.
    connect(box, &QLineEdit::textEdited, this, [this, box] { filterShiftBox(*box); });
    connect(box, &QLineEdit::editingFinished, this, [this, box] { leaveShiftBox(*box); });
  }

  // Has to follow the layout above, because captions are wrapped and shrunk to the widths of the
  // placed controls.
  buildCaptions();
  vx_->setText(singleText(p.VXAll));
  vy_->setText(singleText(p.VYAll));
  // A stored method outside 0 to 3 selects option 0, so one option is always checked.
  optMethode(p.DR_Methode >= 0 && p.DR_Methode <= 3 ? p.DR_Methode : 0).setChecked(true);
  minus_->setChecked(p.Minus_Werte != 0);
  noHeader_->setChecked(p.NoHeader);
  kommentar_->setChecked(p.Kommentar);
  // Whatever text is stored counts as ticked; saving writes "1" or an empty value.
  einstellungen_->setChecked(
      !core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("SpracheRegion"), QString()).isEmpty());
  // Both start equal, so saving without picking a picture leaves the skin untouched.
  storedSkin_ = chosenSkin_ = storedSkinNumber();
  preview_->setPicture(core::LoadSkinBitmap(p.Bgrdpic()));
  fillLanguages(p.Sprachwahl);
  p.CentreForm(*this);
}

// Runs again on each preview, so it sets every text anew and builds on no earlier result.
void frmOptionen::buildCaptions() {
  setWindowTitle(text("Optionen und Einstellungen"));
  spracheLabel_->setText(text("Sprache"));
  ausdruck_->setTitle(text("Ausdruck"));
  verschiebung_->setText(text("Verschiebung aller Formulare beim Ausdruck"));
  // A long caption takes a smaller font rather than losing its end.
  QFont caption = font();
  // Starts from the dialog's font each time, so a shorter text in another language regains its
  // full size. It stops at 6 points even if the text is still too wide.
  while (caption.pointSize() > 6 && QFontMetrics(caption).horizontalAdvance(verschiebung_->text()) > verschiebung_->width())
    caption.setPointSize(caption.pointSize() - 1);
  verschiebung_->setFont(caption);
  vxLabel_->setText(text("mm Horizontal (+/-)"));
  vyLabel_->setText(text("mm Vertikal (+/-)"));
  minusFrame_->setTitle(text("Negative Werte"));
  setWrapped(*minus_, text("Negative Werte bei steuerbarem Eink. und Verm. anzeigen"));
  druckerFrame_->setTitle(text("Drucker Umstellung (Hoch/Quer)"));
  const char* methods[] = {"Automatisch (Methode 1)", "Automatisch (Methode 2)",
                           "Automatisch (Methode 2 mit Legal-Format)", "Manuell"};
  // The options one under the other, a wrapped one taking the room of its lines.
  int top = methode_[0]->y();
  for (std::size_t i = 0; i < methode_.size(); ++i) {
    setWrapped(*methode_[i], text(methods[i]));
    // Heights of 17 and 30 put the second and third option 17 and 47 pixels below the first. The
    // first keeps its top, so repeated calls do not move the stack.
    methode_[i]->setGeometry(methode_[i]->x(), top, methode_[i]->width(), methode_[i]->sizeHint().height());
    top += methode_[i]->height();
  }
  aktuellFrame_->setTitle(text("Aktuelle Grafik"));
  auswahlFrame_->setTitle(text("Grafikauswahl"));
  kopfFrame_->setTitle(text("Kopfzeile"));
  noHeader_->setText(text("Kopfzeile nicht drucken"));
  kommentar_->setText(text("Kommentar anzeigen"));
  setWrapped(*einstellungen_, text("chkEinstellungen"));
  btnSpeichern().setText(text("btnSpeichern"));
  btnAbbrechen().setText(text("btnAbbrechen"));
  btnHinweis().setText(text("btnHinweis"));
  btnVorschau().setText(text("btnVorschau"));
}

// Rebuilds the rows and selects the one whose SpracheID equals select. With no customer database
// or a failed query the list stays empty, and chosenLanguage then returns 0.
void frmOptionen::fillLanguages(std::int16_t select) {
  auto* model = static_cast<QStandardItemModel*>(sprache_->model());
  model->removeRows(0, model->rowCount());
  if (core::gKundeDB()) {
    const auto rows = core::gKundeDB()->select(
        QStringLiteral("SELECT \"SpracheBez\", \"SpracheID\" FROM \"Sprache\" ORDER BY \"SpracheID\""));
    if (rows.ok()) {
      for (const QVariantList& row : rows.value().rows) {
        const QString name = row.at(0).toString();
        model->appendRow({new QStandardItem(name.left(1)), new QStandardItem(row.at(1).toString()),
                          new QStandardItem(name)});
      }
    }
  }
  for (int r = 0; r < model->rowCount(); ++r)
    if (model->item(r, kId)->text().toInt() == select) sprache_->setCurrentIndex(r);
}

// 0 stands for no choice; both callers then keep the project's present language.
std::int16_t frmOptionen::chosenLanguage() const {
  const int row = sprache_->currentIndex();
  if (row < 0) return 0;
  return static_cast<std::int16_t>(static_cast<QStandardItemModel*>(sprache_->model())->item(row, kId)->text().toInt());
}

// Removes characters that do not belong in a signed decimal, pasted ones included. A sign is kept
// just as the first character typed, so "5-" becomes "5".
void frmOptionen::filterShiftBox(QLineEdit& box) {
  const QString typed = box.text();
  QString kept;
  int cursor = box.cursorPosition();
  for (qsizetype i = 0; i < typed.size(); ++i) {
    const QChar ch = typed[i];
    const bool sign = (ch == QLatin1Char('+') || ch == QLatin1Char('-')) && i == 0;
    if (ch.isDigit() || ch == QLatin1Char('.') || sign)
      kept += ch;
    else if (i < cursor)
      --cursor;
  }
  // Unchanged text is left alone, because setText moves the cursor to the end and clears the undo
  // history.
  if (kept == typed) return;
  box.setText(kept);
  box.setCursorPosition(cursor);
}

// Turns a box left empty, or holding a lone sign or point, into "0" so that a number can be read
// from it.
void frmOptionen::leaveShiftBox(QLineEdit& box) {
  const QString value = box.text();
  if (value.isEmpty() || value == QLatin1String("+") || value == QLatin1String("-") || value == QLatin1String("."))
    box.setText(QStringLiteral("0"));
}

// Changes just the small preview; the skin is stored by btnSpeichern_Click.
void frmOptionen::choosePicture(int skin) {
  chosenSkin_ = skin;
  preview_->setPicture(skinPicture("bgrd", skin));
}

void frmOptionen::btnVorschau_Click() {
  core::Projekt& p = core::gProjekt();
  const std::int16_t language = p.Sprachwahl;
  const std::int16_t chosen = chosenLanguage();
  // The texts are fetched without naming a language, so the project's setting is switched for the
  // time the dialog is rebuilt.
  if (chosen != 0) p.Sprachwahl = chosen;
  background_->setPicture(skinPicture("bgrd", chosenSkin_));
  for (core::SkinnedButton* button : buttons_)
    button->setImages(skinPicture("bttnup", chosenSkin_), skinPicture("bttndn", chosenSkin_),
                      skinPicture("bttnov", chosenSkin_));
  // Rebuilding the list would lose the selection, so the previewed language is passed in to be
  // selected again.
  fillLanguages(p.Sprachwahl);
  buildCaptions();
  // Put back so that cancelling after a preview leaves the project's language as it was.
  p.Sprachwahl = language;
}

void frmOptionen::btnHinweis_Click() {
  platform::RtfMessage message;
  message.fileName = QStringLiteral("DRUCKER.RTF");
  message.caption = windowTitle();
  message.ownWindow = true;
  message.owner = this;
  platform::dialogs().showRtfMessage(message);
}

void frmOptionen::btnSpeichern_Click() {
  core::Projekt& p = core::gProjekt();
  // 1. The language, remembering the one before.
  const std::int16_t oldLanguage = p.Sprachwahl;
  if (const std::int16_t chosen = chosenLanguage(); chosen != 0) p.Sprachwahl = chosen;
  // 2. The guidance document of the bilingual cantons.
  const QString kanton = p.Kanton();
  // For BE, year 24 and language 2 the path ends in BE/ZIF/WEGBE24, then NatJur, then "1.pdf";
  // language 1 has no "1". Another canton or language leaves PDFWegleitung as it is.
  if ((kanton == QLatin1String("BE") || kanton == QLatin1String("FR") || kanton == QLatin1String("VS")) &&
      (p.Sprachwahl == 1 || p.Sprachwahl == 2))
    p.PDFWegleitung = p.Pfad + kanton + QStringLiteral("/ZIF/WEG") + kanton +
                      QStringLiteral("%1").arg(p.YearShort() % 100, 2, 10, QLatin1Char('0')) + p.NatJur +
                      (p.Sprachwahl == 2 ? QStringLiteral("1") : QString()) + QStringLiteral(".pdf");
  // 3. Shifts, comment, method.
  leaveShiftBox(*vx_);
  // Both boxes are completed before the conversion below, so an empty one is stored as 0.
  leaveShiftBox(*vy_);
  p.VXAll = static_cast<float>(core::numericValue(vx_->text()));
  p.VYAll = static_cast<float>(core::numericValue(vy_->text()));
  p.Kommentar = kommentar_->isChecked();
  for (std::size_t i = 0; i < methode_.size(); ++i)
    if (methode_[i]->isChecked()) {
      p.DR_Methode = static_cast<std::int16_t>(i);
      break;
    }
  // 4. Negative values; the open main form is calculated again.
  if (minus_->isChecked() != (p.Minus_Werte != 0)) {
    // Set before the recalculation, so that this already works with the new value. It runs just
    // when a form is open and its name begins with GH, in upper or lower case.
    p.Minus_Werte = minus_->isChecked() ? -1 : 0;
    if (p.FB && core::gTaxForm().Name.left(2).compare(QLatin1String("GH"), Qt::CaseInsensitive) == 0 &&
        optionenActions().recalculatePage)
      optionenActions().recalculatePage();
  }
  // 5., 6. The head line, and the settings of the user.
  p.NoHeader = noHeader_->isChecked();
  // An empty value stands for switched off, since the constructor only asks whether there is text.
  writeRoot("SpracheRegion", einstellungen_->isChecked() ? QStringLiteral("1") : QString());
  writeRoot("KOMMENTAR", flag(p.Kommentar));
  // The values from here to NoHeader go under the canton's key, the two above under the root key,
  // and the skin number below under the year's key.
  writeCanton("SPRACHE", QString::number(p.Sprachwahl));
  writeCanton("VXAll", singleText(p.VXAll));
  writeCanton("VYAll", singleText(p.VYAll));
  writeCanton("DR_Methode", QString::number(p.DR_Methode));
  writeCanton("Minus_Werte", QString::number(p.Minus_Werte));
  writeCanton("NoHeader", flag(p.NoHeader));
  // 7. The skin.
  if (chosenSkin_ != storedSkin_) {
    core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyYear, QStringLiteral("Bgrdpic"),
                        QString::number(chosenSkin_));
    p.setSkin(QString::number(chosenSkin_));
  }
  // 8. Closed.
  accept();
  // 9. A new language: its return type and form paths, and the menus and forms in it.
  if (p.Sprachwahl != oldLanguage) {
    // Lets the closed dialog vanish from the screen before the rebuilding starts.
    QApplication::processEvents();
    if (optionenActions().setSteTypAndPaths) optionenActions().setSteTypAndPaths();
    // Written after the step above, so the registry receives the STETyp that step leaves behind.
    writeCanton("STETyp", QString::number(p.STETyp));
    if (optionenActions().rebuildMenusAndForms) optionenActions().rebuildMenusAndForms();
  }
}

void ShowOptionen() {
  core::enterProc(QStringLiteral("frmOptionen"));
  frmOptionen dialog(core::gProjekt().hwnd.data());
  // accept only asks this loop to end; exec returns once btnSpeichern_Click has finished, so the
  // dialog still exists during the language change.
  dialog.exec();
}

}  // namespace shell
