/*
 * Fills the municipality list of a company tax window and prints its results. The list and the
 * canton multiplier come from one database query chosen by the client's canton and year, while the
 * print-out reads the texts the window shows at that moment, so the computation has to be up to
 * date before printing. The only figure worked out here for the report is the larger of the
 * ordinary total and the minimum tax.
 */
#include "canton/common/RealEstateMinimumTaxWindow.h"

#include "canton/common/ComputationPrintout.h"
#include "canton/common/VereinGemeindenLaden.h"
#include "canton/common/frmBerechnung.h"
#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "printing/Printers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace canton {
namespace {

constexpr int kCritical = 16;
constexpr int kListColumns = 5;
// 2.0 cm on the left, 0.7 cm at the top.
constexpr std::int32_t kMarginLeft = 1134;
// At 567 units to the centimetre, 1134 is 2.0 cm and 397 is 0.7 cm.
constexpr std::int32_t kMarginTop = 397;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// Turns a displayed amount back into a number: the apostrophes between thousands go first, so
// 1'234.50 is read as 1234.50. A text that cannot be read, such as that of an unused field, counts
// as 0 and does not stop the print-out.
core::Currency shownAmount(const QString& shown) {
  try {
    return core::amountOf(QString(shown).remove(QLatin1Char('\'')));
  } catch (const core::Error&) {
    return {};
  }
}

}  // namespace

double GemeindenLadenMitKantonsfuss(frmBerechnung& w) {
  // Clearing the model drops its columns and headings too, so both are set up again on each fill.
  w.CmboModel->clear();
  w.CmboModel->setColumnCount(kListColumns);
  w.CmboModel->setHorizontalHeaderLabels({text("Gemeinde"), QString(), QString(), QString(), QString()});
  // Column 2 holds the municipality's id and the last two are empty, so only the name and the
  // multiplier stay visible.
  if (auto* view = qobject_cast<QTableView*>(w.Cmbo->view()))
    for (int column = 2; column < kListColumns; ++column) view->hideColumn(column);
  w.Cmbo->setCurrentIndex(-1);
  QFont font = w.Cmbo->font();
  font.setBold(true);
  font.setPointSize(8);
  w.Cmbo->setFont(font);
  std::optional<platform::Database>& db = core::gKundeDB();
  const clients::Kunde& kunde = clients::gKunde();
  const verein::GemeindenLader* lader = verein::gemeindenLader(kunde.Kanton);
  // Without an open database or a loader for the canton, the list stays empty and the answer is 0,
  // with no message.
  if (!db || !lader) return 0;
  auto liste = verein::GemeindenLaden(*db, *lader, kunde.Kanton, kunde.Jahr.trimmed().toInt());
  if (!liste.ok()) {
    platform::dialogs().msgBoxVLM(QString::number(liste.error().number) + QStringLiteral(": ") + liste.error().description(),
                                  kCritical, QStringLiteral("Sub GemeindenLaden"));
    return 0;
  }
  for (const verein::GemeindeZeile& zeile : liste->zeilen) {
    QList<QStandardItem*> items;
    items << new QStandardItem(zeile.name) << new QStandardItem(zeile.spalten.value(0))
          << new QStandardItem(QString::number(zeile.id)) << new QStandardItem() << new QStandardItem();
    w.CmboModel->appendRow(items);
  }
  // A combo box that was empty can select its first row as soon as one is added; this takes that
  // choice back, so that a municipality is selected only if the return names one.
  w.Cmbo->setCurrentIndex(-1);
  const QString gmdColumn = QStringLiteral("VGmdID");
  if (core::gFelder().Contains(gmdColumn)) {
    if (const std::optional<core::Currency> gmd = core::feldNumber(gmdColumn)) {
      // The amount is held as a scaled integer; dividing by the scale gives the plain id.
      const double id = static_cast<double>(gmd->raw()) / core::Currency::kScale;
      // The position found in the loaded rows is also the row in the list, because the loop above
      // adds one list row for each of them in the same order. Sorting or filtering there would
      // break this.
      if (const std::optional<std::size_t> row = verein::Vorauswahl(liste->zeilen, id))
        w.Cmbo->setCurrentIndex(static_cast<int>(*row));
    }
  }
  // A stored multiplier of 115 is answered as 1.15.
  return liste->kantonSteuerfuss ? *liste->kantonSteuerfuss / 100 : 0;
}

bool DruckenMitGrundstueckMinimalsteuer(frmBerechnung& w, bool printOnly) {
  // The standard printer is selected before the print-out is opened; if opening fails, nothing is
  // printed and the answer is false.
  printing::SelectPrinter(printing::StandardPrinterName());
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, kMarginTop, std::nullopt});
  if (!out) return false;
  // The bars divide a row into five cells: the label, then two pairs that hold a rate and an
  // amount in the tax rows. Doubled bars leave a cell empty, so their number keeps the amounts in
  // their columns.
  const QString& f = ComputationPrintout::kRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');

  PrintCompanyHead(*out, w);
  // One deduction above 0 is enough to print the row, which then shows both percentages.
  if (positiveAmount(vn(3)) || positiveAmount(vn(4)))
    out->row(f, QStringLiteral("Beteiligungsabzug Gewinnsteuer: ||") + vn(3) + QStringLiteral("%||") + vn(4) + QStringLiteral("%|"));
  if (positiveAmount(vn(5))) out->row(f, QStringLiteral("Beteiligungsabzug Kapitalsteuer: ||") + vn(5) + QStringLiteral("%|||"));
  out->blank(2);
  out->row(f, label(4) + bar + vn(0) + QStringLiteral("||") + vn(1) + bar);
  out->row(f, label(18) + bar + vn(6) + QStringLiteral("|||"));
  // The first rate is the one the window holds; the 8.5% of the second pair is fixed text and does
  // not follow the window.
  out->row(f, label(5) + bar + w.mstrSatzGewinn + QStringLiteral("%|") + vr(0) + bar + QStringLiteral("8.5%|") + vr(1));
  out->blank(1);
  out->row(f, label(6) + bar + vn(2) + QStringLiteral("|||"));
  out->row(f, label(7) + bar + w.mstrSatzKapital + QStringLiteral("‰|") + vr(2) + QStringLiteral("||"));
  out->blank(1);
  out->bold(true);
  out->row(f, label(8) + QStringLiteral("||") + vr(4) + QStringLiteral("||"));
  out->blank(1);
  out->bold(false);
  out->row(f, label(9) + QStringLiteral("||") + vr(5) + QStringLiteral("||"));
  out->row(f, label(10) + QStringLiteral("||") + vr(6) + QStringLiteral("||"));
  out->bold(true);
  out->row(f, QStringLiteral("Total||") + vr(8) + QStringLiteral("||"));
  out->blank(1);
  out->bold(false);
  out->row(f, label(11) + QStringLiteral("||") + vn(7) + QStringLiteral("||"));
  out->bold(true);
  out->row(f, label(19) + QStringLiteral("||") + vr(3) + QStringLiteral("||"));
  out->blank(1);
  // The two taxes are alternatives and are not added: with a total of 1'200.00 and a minimum tax
  // of 1'500.00 the row shows 1500.00. Both are read from the displayed texts, so the figure
  // agrees with the rows printed above.
  const core::Currency burden = std::max(shownAmount(vr(8)), shownAmount(vr(3)));
  out->row(f, label(12) + QStringLiteral("||") + core::formatPattern(burden, u"0.00") + QStringLiteral("||") + vr(9));
  out->blank(1);
  out->row(f, text("Steuerbelastung Bund") + QStringLiteral("||") + vr(9) + QStringLiteral("||"));
  out->blank(1);
  out->row(f, label(13) + QStringLiteral("||") + vr(10) + QStringLiteral("||"));
  return out->finish(printOnly);
}

}  // namespace canton
