/*
 * Prints the texts as they stand in the company window and computes no tax itself, so the boxes
 * and the two rate texts must come from an earlier successful Kalk. The exempt case leaves early
 * with the property tax alone; otherwise the page runs from the profit through the capital and the
 * total to the property tax and the burdens.
 */
#include "canton/bs/BsFirmenBerechnung.h"
#include "canton/common/ComputationPrintout.h"
#include "canton/common/frmBerechnung.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "printing/Printers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

// The one-page provisional computation of the Basel-Stadt company window, printed or
// previewed; a tax-exempt body's shows only its property tax.
namespace canton::bs {
namespace {

// 2.0 cm on the left, 0.7 cm on the right.
constexpr std::int32_t kMarginLeft = 1134;
// In twips, about 567 to the centimetre: 0.7 × 567 = 396.9, so 397.
constexpr std::int32_t kMarginRight = 397;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

}  // namespace

bool BsFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  printing::SelectPrinter(printing::StandardPrinterName());
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, std::nullopt, kMarginRight});
  if (!out) return false;
  const QString& f = ComputationPrintout::kRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');
  const bool befreit = core::gProjekt().Steuerbefreit;

  // The exemption goes before the holding box, whatever that box shows.
  const QString art = befreit                 ? QStringLiteral("Steuerbefreite Institutionen")
                      : w.SSCheck1->isChecked() ? text("Holding-, Domizil- oder Verwaltungsgesellschaft")
                                                : text("Kapitalgesellschaften und Genossenschaften");
  PrintComputationHead(*out, w, art);
  // Used by both kinds of page. Each row text holds five bars, empty cells included, so that the
  // amounts stay in their columns.
  auto grundstueck = [&] {
    out->row(f, label(10) + bar + vn(6) + QStringLiteral("||||"));
    if (befreit) out->blank(1);
    out->row(f, label(8) + QStringLiteral("|2‰|") + vr(4) + QStringLiteral("|||"));
  };
  if (befreit) {
    out->bold(false);
    grundstueck();
    return out->finish(printOnly);
  }

  PrintColumnCaptions(*out, w);
  // One positive deduction is enough for the row, which then prints both.
  if (positiveAmount(vn(3)) || positiveAmount(vn(4)))
    out->row(f, text("Beteiligungsabzug Gewinnsteuer") + QStringLiteral(": ||") + vn(3) + QStringLiteral("%||") + vn(4) +
                    QStringLiteral("%|"));
  out->blank(1);
  out->row(f, label(4) + bar + vn(0) + QStringLiteral("||") + vn(1) + QStringLiteral("||"));
  out->row(f, label(19) + bar + vn(7) + QStringLiteral("||||"));
  // The federal rate is fixed text here and repeats kSatzBund, which vr(1) was computed with; the
  // two must change together.
  out->row(f, label(5) + bar + w.mstrSatzGewinn + QStringLiteral("%|") + vr(0) + bar + QStringLiteral("8.5%|") + vr(1) + bar);
  out->blank(1);
  out->row(f, label(6) + bar + vn(2) + QStringLiteral("||||"));
  // vr(2) is already prorated by days, so below 360 days it is less than capital times rate.
  out->row(f, label(7) + bar + w.mstrSatzKapital + QStringLiteral("‰|") + vr(2) + QStringLiteral("|||"));
  out->blank(1);
  out->bold(true);
  out->row(f, label(9) + QStringLiteral("||") + vr(3) + QStringLiteral("|||"));
  out->bold(false);
  out->blank(1);
  grundstueck();
  out->blank(2);
  PrintBurdens(*out, w);
  return out->finish(printOnly);
}

}  // namespace canton::bs
