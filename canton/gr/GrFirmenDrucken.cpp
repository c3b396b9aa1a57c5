#include "canton/common/ComputationPrintout.h"
#include "canton/common/frmBerechnung.h"
#include "canton/gr/GrFirmenBerechnung.h"

#include <QLabel>
#include <QLineEdit>

// The one-page provisional computation of the company window, printed or previewed.
namespace canton::gr {
namespace {

// 2.0 cm on the left, 0.7 cm at the top; on the right at most 1.3 cm, so that the tables of
// 10,000 twips fit on A4.
constexpr std::int32_t kMarginLeft = 1134;
constexpr std::int32_t kMarginTop = 397;
constexpr std::int32_t kMarginRight = 737;

}  // namespace

bool GrFirmenBerechnung::Drucken(frmBerechnung& w, bool printOnly) const {
  std::optional<ComputationPrintout> out = ComputationPrintout::open({kMarginLeft, kMarginTop, kMarginRight});
  if (!out) return false;
  const QString& f = ComputationPrintout::kRow;
  auto label = [&w](std::size_t i) { return w.Label1[i]->text(); };
  auto vn = [&w](std::size_t i) { return w.VN[i]->text(); };
  auto vr = [&w](std::size_t i) { return w.VR[i]->text(); };
  const QChar bar = QLatin1Char('|');

  PrintCompanyHead(*out, w);
  if (positiveAmount(vn(3)) || positiveAmount(vn(4)))
    out->row(f, QStringLiteral("Beteiligungsabzug Gewinnsteuer: ||") + vn(3) + QStringLiteral("%||") + vn(4) + QStringLiteral("%|"));
  if (positiveAmount(vn(5))) out->row(f, QStringLiteral("Beteiligungsabzug Kapitalsteuer: ||") + vn(5) + QStringLiteral("%|||"));
  out->blank(1);
  out->row(f, label(4) + bar + vn(0) + QStringLiteral("||") + vn(1) + QStringLiteral("||"));
  out->row(f, label(5) + bar + w.mstrSatzGewinn + QStringLiteral("%|") + vr(0) + bar + QStringLiteral("8.5%|") + vr(1) + bar);
  out->blank(1);
  out->row(f, label(6) + bar + vn(2) + QStringLiteral("||||"));
  out->row(f, label(19) + bar + vn(7) + QStringLiteral("||||"));
  out->row(f, label(7) + bar + w.mstrSatzKapital + QStringLiteral("‰|") + vr(2) + QStringLiteral("|||"));
  PrintCompanyTotals(*out, w);
  return out->finish(printOnly);
}

}  // namespace canton::gr
