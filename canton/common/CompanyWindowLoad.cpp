/*
 * Supplies a company window with its municipality list and with the inputs taken from the main
 * return's delimited record. The two record readers return arrays indexed like the window's VN
 * fields, one rounding the amounts down and one leaving them unrounded. GemeindenLaden keeps the
 * cantonal multiplier as a dynamic property on the window, where KantonSteuerfuss reads it, so the
 * list has to be loaded before the computation asks for it.
 */
#include "canton/common/CompanyWindowLoad.h"

#include "canton/common/CompanyMunicipalities.h"
#include "canton/common/VertreterAnzeigen.h"
#include "canton/common/frmBerechnung.h"
#include "core/Currency.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/HandOver.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"
#include "core/Texts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVariant>

namespace canton {
namespace {

constexpr const char* kKantonSteuerfuss = "kantonSteuerfuss";

// The amount cut down to a multiple of `step`, never below 0; an item too large stays.
QString cutDown(const QString& item, std::int64_t step) {
  try {
    const core::Currency amount = core::amountOf(item);
    // Works on the scaled integer, so no floating point comes in: 12370 with step 100 gives 123
    // steps and so 12300.
    const std::int64_t unit = step * core::Currency::kScale;
    std::int64_t steps = amount.raw() / unit;
    // Integer division cuts towards zero, so a negative amount with a remainder goes one step
    // further down: -150 with step 100 gives -1, then -2. Fn_Max afterwards lifts the result to 0.
    if (amount.raw() % unit != 0 && amount.raw() < 0) --steps;
    return core::Fn_Max(QStringLiteral("0"), core::Currency::fromRaw(steps * unit).toString());
  } catch (const core::Error&) {
    return item.trimmed();
  }
}

}  // namespace

std::array<QString, 7> GewinnKapitalLesen(const QString& uebergabe) {
  auto item = [&uebergabe](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n, QString(QChar(0xFF))); };
  std::array<QString, 7> vn;
  vn[3] = item(2);
  vn[4] = item(3);
  vn[0] = cutDown(item(4), 100);
  vn[6] = cutDown(item(5), 100);
  vn[1] = cutDown(item(6), 100);
  vn[2] = cutDown(item(7), 1000);
  return vn;
}

QString NichtNegativLesen(const QString& item) {
  try {
    return core::Fn_Max(QStringLiteral("0"), item);
  } catch (const core::Error&) {
    return item.trimmed();
  }
}

std::array<QString, 7> GewinnKapitalUngerundetLesen(const QString& uebergabe) {
  auto item = [&uebergabe](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n, QString(QChar(0xFF))); };
  auto positive = [&item](std::int16_t n) { return NichtNegativLesen(item(n)); };
  std::array<QString, 7> vn;
  vn[0] = positive(11);
  vn[6] = positive(13);
  vn[1] = positive(12);
  vn[2] = positive(14);
  vn[3] = item(8);
  vn[4] = item(9);
  return vn;
}

void CompanyWindowLoad::VertreterAnzeigen(frmBerechnung& w) const { canton::VertreterAnzeigen(w); }

void CompanyWindowLoad::GemeindenLaden(frmBerechnung& w) const {
  // Clearing drops the columns and captions along with the rows, so all of them are set up again
  // before the fill, which only appends.
  w.CmboModel->clear();
  const int idColumn = settings_.lader.idSpalte();
  w.CmboModel->setColumnCount(idColumn + 1);
  QStringList captions{core::GetSprachText(QStringLiteral("Gemeinde"))};
  // A column without a caption of its own would show its number in the header.
  for (int column = 1; column <= idColumn; ++column) captions << QString();
  w.CmboModel->setHorizontalHeaderLabels(captions);
  if (auto* view = qobject_cast<QTableView*>(w.Cmbo->view())) view->hideColumn(idColumn);
  // A failed load stores 0, which also replaces the multiplier of an earlier load.
  w.setProperty(kKantonSteuerfuss, FillCompanyMunicipalities(w, settings_.lader, settings_.procedure).value_or(0.0));
}

void CompanyWindowLoad::Kalk_LESEN(frmBerechnung& w) const {
  const std::array<QString, 7> vn = GewinnKapitalLesen(core::Ueb_Read(0, QStringLiteral("GHS")));
  // Index 5 is left out because the record has no value for it; what stands in that field stays.
  for (const std::size_t i : {0, 1, 2, 3, 4, 6}) w.VN[i]->setText(vn[i]);
  w.BoxenLaden();
}

std::optional<QString> CompanyWindowLoad::BoxSpalte(int box) const {
  if (box == settings_.statusBox) return QStringLiteral("Mitarbeit");
  return std::nullopt;
}

double CompanyWindowLoad::KantonSteuerfuss(const frmBerechnung& w) { return w.property(kKantonSteuerfuss).toDouble(); }

}  // namespace canton
