/*
 * Keeps the page set-up of printed grids as one text per grid type in the registry and lets the
 * user change it before printing. Form_Load reads the text for Typ, applies it to the report's
 * document and, for schedules, narrows the right margin to fit the grid; the set-up button edits
 * that document and stores it again. The other buttons only set Response and close the dialog. Typ
 * and, for schedules, gridWidth must therefore be set before Form_Load runs.
 */
#include "printing/frmSeiteEinrichten.h"

#include "core/BackgroundPanel.h"
#include "core/DelimitedFields.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "printing/BerichtForm.h"
#include "printing/ReportDocument.h"
#include "shell/FolderText.h"

#include <QIcon>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace printing {
namespace {

const QString kSep = QStringLiteral("¦");
constexpr int kWidth = 520;
constexpr int kHeight = 120;

bool isOneOf(const QString& value, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (value == QLatin1String(name)) return true;
  return false;
}

bool bern() { return core::gProjekt().Kanton() == QLatin1String("BE"); }

QString cantonKey() { return core::regKeys().gRegKeyKanton; }

// The set-up of "BBA" is kept for every canton, one level above the canton key.
QString keyOf(const QString& typ) { return typ == QLatin1String("BBA") ? core::regKeys().gRegKeyKind : cantonKey(); }

// The canton key of the previous tax year.
QString previousYearKey() {
  const core::RegKeys& k = core::regKeys();
  const QString key = cantonKey();
  if (!key.startsWith(k.gRegKeyYear)) return key;
  // Only the year part is exchanged: with root R and year 2024, the key R\2024\X becomes R\2023\X.
  return k.gRegKeyRoot + QLatin1Char('\\') + QString::number(core::gProjekt().Year() - 1) + key.mid(k.gRegKeyYear.size());
}

// An empty, non-numeric or 32-bit overflowing field gives no value, so the caller can keep what it
// has instead of taking a zero.
std::optional<std::int32_t> wholeNumber(const QString& field) {
  bool ok = false;
  const int value = field.trimmed().toInt(&ok);
  return ok ? std::optional<std::int32_t>(value) : std::nullopt;
}

std::int32_t twipsOf(double points) { return static_cast<std::int32_t>(std::lround(points * 20)); }

}  // namespace

// The type decides the fallback: UJA and UJB have none, BBA gets a default that is not stored, the
// three Bernese grids store theirs at once, and other types look at the previous year. An empty
// result is allowed and leaves the report's own settings in force.
QString ReadGridPageSetup(const QString& typ) {
  const QString key = cantonKey();
  if (typ == QLatin1String("UJA") || typ == QLatin1String("UJB")) return core::ReadRegValue(key, typ, QString());
  if (typ == QLatin1String("BBA"))
    return core::ReadRegValue(keyOf(typ), typ, QStringLiteral("9¦7¦1¦1134¦1440¦1701¦1134¦"));
  if (bern() && isOneOf(typ, {"frmWertschriften", "frmLiegenschaften", "frmAufstellung"})) {
    const QString fallback = typ == QLatin1String("frmWertschriften") ? QStringLiteral("9¦7¦0¦1304¦567¦1304¦567¦")
                                                                      : QStringLiteral("9¦7¦0¦1361¦964¦2600¦1440¦");
    const QString setup = core::ReadRegValue(key, typ, fallback).trimmed();
    core::WriteRegValue(platform::Hive::CurrentUser, key, typ, setup);
    return setup;
  }
  QString setup = core::ReadRegValue(key, typ, QString()).trimmed();
  if (setup.isEmpty()) {
    // The first use in a new year takes the previous year's set-up over; what was read is
    // stored even when empty, so that the previous year is not looked at again.
    setup = core::ReadRegValue(previousYearKey(), typ, QString());
    core::WriteRegValue(platform::Hive::CurrentUser, key, typ, setup);
  }
  // Cleared only after storing, so the saved text survives and applies again once GrossUp is off.
  if (bern() && isOneOf(typ, {"IAB", "IAC"}) && core::gProjekt().GrossUp) setup.clear();
  return setup;
}

// Fields are applied one by one, so an unreadable one leaves its setting as it was while the
// others take effect. The text 9¦7¦1¦1134¦1440¦1701¦1134¦ gives paper 9, bin 7, orientation 1 and
// margins of 1134 left, 1440 right, 1701 top and 1134 bottom.
void ApplyGridPageSetup(BerichtForm& report, const QString& setup) {
  if (setup.trimmed().isEmpty()) return;
  ReportPageSetup& s = report.VSPrinter1().setup;
  const auto field = [&setup](int n) { return wholeNumber(core::POD166(setup, static_cast<std::int16_t>(n))); };
  if (const auto paper = field(1); paper && QPageSize::id(*paper) != QPageSize::Custom) s.paperSize = static_cast<std::int16_t>(*paper);
  if (const auto bin = field(2)) report.SetPaperbin1(*bin);
  if (const auto orientation = field(3); orientation && (*orientation == 0 || *orientation == 1))
    s.orientation = static_cast<ReportOrientation>(*orientation);
  std::int32_t* margins[] = {&s.marginLeft, &s.marginRight, &s.marginTop, &s.marginBottom};
  for (int i = 0; i < 4; ++i)
    if (const auto m = field(4 + i)) *margins[i] = *m;
}

// Only the right margin gives way, and it may turn negative. On paper 11900 twips wide with side
// margins of 1361 and 964, a grid of 10000 ends at 11361, past the limit of 10936, so the right
// margin becomes 539; a grid of 9000 fits and changes nothing.
void FitScheduleGrid(ReportDocument& document, std::int32_t gridWidth) {
  ReportPageSetup& s = document.setup;
  // Stored margins may be any whole number: the sum is taken wide enough not to overflow.
  const auto width = static_cast<std::int64_t>(s.paperTwips().width());
  const std::int64_t used = std::int64_t{s.marginLeft} + gridWidth;
  if (used > width - s.marginRight)
    s.marginRight = static_cast<std::int32_t>(std::clamp<std::int64_t>(width - used, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The field order must match the field numbers in ApplyGridPageSetup, or stored set-ups are read
// back into the wrong settings.
QString GridPageSetupText(const ReportDocument& document) {
  const ReportPageSetup& s = document.setup;
  QString text;
  for (const std::int32_t value : {std::int32_t{s.paperSize}, std::int32_t{document.PaperBin}, static_cast<std::int32_t>(s.orientation),
                                   s.marginLeft, s.marginRight, s.marginTop, s.marginBottom})
    text += QString::number(value) + kSep;
  return text;
}

frmSeiteEinrichten::frmSeiteEinrichten(BerichtForm& report, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      report_(report),
      background_(new core::BackgroundPanel(this)) {
  setObjectName(QStringLiteral("frmSeiteEinrichten"));
  setModal(true);
  setFixedSize(kWidth, kHeight);
  background_->setObjectName(QStringLiteral("SSPanBackGr"));
  background_->setGeometry(rect());
  // From left to right: page set-up, preview, print, cancel.
  const int order[] = {Seiteeinrichten, Vorschau, Drucken, Abbrechen};
  const int buttonWidth = 116;
  const int gap = (kWidth - 4 * buttonWidth) / 5;
  for (int slot = 0; slot < 4; ++slot) {
    const int index = order[slot];
    auto* button = new core::SkinnedButton(this);
    button->setObjectName(QStringLiteral("Command1"));
    button->setProperty("Index", index);
    button->setGeometry(gap + slot * (buttonWidth + gap), (kHeight - 32) / 2, buttonWidth, 32);
    buttons_[static_cast<std::size_t>(index)] = button;
    if (index == Seiteeinrichten)
      connect(button, &QPushButton::clicked, this, [this] { pageSetup(); });
    else
      connect(button, &QPushButton::clicked, this, [this, index] { answer(static_cast<std::int16_t>(index + 1)); });
  }
}

void frmSeiteEinrichten::Form_Load() {
  // Stays 0 when the window is closed without one of the answering buttons.
  Response = 0;
  const core::Projekt& p = core::gProjekt();
  setWindowTitle(core::GetSprachText(QStringLiteral("frmSeiteEinrichten")));
  const QString icon = p.BmpsPfad() + p.Kanton() + QStringLiteral(".ICO");
  if (shell::fileExists(icon)) setWindowIcon(QIcon(platform::resolvePath(icon)));
  background_->setPicture(core::LoadSkinBitmap(p.Bgrdpic()));
  const char* keys[] = {"btnDrucken", "btnVorschau", "btnAbbrechen", "btnSeiteeinrichten"};
  for (int i = 0; i < 4; ++i) Command1(i).setText(core::GetSprachText(QLatin1String(keys[i])));
  p.CentreForm(*this);

  ApplyGridPageSetup(report_, ReadGridPageSetup(Typ));
  // Runs after the stored set-up is applied, because that would otherwise overwrite the fitted
  // right margin.
  if (Typ == QLatin1String("frmAufstellung")) FitScheduleGrid(report_.VSPrinter1(), gridWidth);
}

// The printer object only carries the layout into the dialog and back. A cancelled dialog returns
// false and leaves the document untouched.
bool ReportPageSetupDialog(ReportDocument& document) {
  ReportPageSetup& s = document.setup;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QPageSize size(QPageSize::id(static_cast<int>(s.paperSize)));
  // FitScheduleGrid can leave a negative margin, which the dialog is given as zero.
  const auto points = [](std::int32_t twips) { return std::max(0.0, twips / 20.0); };
  QPageLayout layout(size.isValid() ? size : QPageSize(QPageSize::A4),
                     s.orientation == ReportOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(points(s.marginLeft), points(s.marginTop), points(s.marginRight), points(s.marginBottom)), QPageLayout::Point);
  layout.setMode(QPageLayout::FullPageMode);
  printer.setPageLayout(layout);
  if (!platform::dialogs().pageSetup(printer)) return false;
  const QPageLayout chosen = printer.pageLayout();
  // Sizes without a Windows number give 0 and keep the previous paper size.
  if (const int code = chosen.pageSize().windowsId(); code > 0) s.paperSize = static_cast<std::int16_t>(code);
  s.orientation = chosen.orientation() == QPageLayout::Landscape ? ReportOrientation::Landscape : ReportOrientation::Portrait;
  const QMarginsF m = chosen.margins(QPageLayout::Point);
  s.marginLeft = twipsOf(m.left());
  s.marginRight = twipsOf(m.right());
  s.marginTop = twipsOf(m.top());
  s.marginBottom = twipsOf(m.bottom());
  return true;
}

void frmSeiteEinrichten::pageSetup() {
  ReportDocument& document = report_.VSPrinter1();
  ReportPageSetupDialog(document);
  core::WriteRegValue(platform::Hive::CurrentUser, keyOf(Typ), Typ, GridPageSetupText(document));
}

void frmSeiteEinrichten::answer(std::int16_t response) {
  Response = response;
  // Accepted for cancel too, so the caller has to look at Response and not at the dialog result.
  accept();
}

}  // namespace printing
