// The Lucerne main-return calculation over any stored page values and hand-over records:
// both come from the form-data database. The input's lines are the texts of the fields the
// routine reads, in turn, then the records of the participation and hidden-equity forms.
// Every amount the record hands over is a whole number or empty; only a profit for the federal
// tax typed without a sign beside it, or one that reads as no amount, is handed over as typed.
#include "canton/common/FormFields.h"
#include "canton/lu/LuMainReturn.h"
#include "core/Error.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <cstdlib>

namespace {

constexpr const char* kFields[] = {
    "AVD001", "AVD003", "AVA021", "AVA043", "BVA013", "BVA016", "BVA017", "BVD007", "BVD024", "BVD052", "BVN000",
    "BVN014", "BVN022", "BVN045", "BVN050", "CVA015", "CVA018", "CVD001", "CVD061", "CVD068", "CVD069", "CVD161",
    "CVD162", "CVD010", "CVD166", "CVN000", "CVN029", "CVN040", "CVN066", "CVN071", "DVA000", "DVA027", "DVN000",
    "DVN018", "DVN027", "DVN028"};
constexpr const char* kGroups[] = {"ABA A", "BVA A"};

// Whether the routine reads the text as an amount other than zero.
bool readsAsAmount(const QString& text) {
  if (text.isEmpty()) return false;
  try {
    return core::amountOf(text) != core::Currency();
  } catch (const core::Error&) {
    return true;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  core::gProjekt().setYear(2015);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QStringList lines = fuzz::text(data, size).split(QLatin1Char('\n'));
  qsizetype next = 0;
  auto take = [&] { return next < lines.size() ? lines.at(next++) : QString(); };
  core::ValueArrays gh = core::ValueStore().mainForm;
  canton::FormFields main(gh, QStringLiteral("GHSGH"));
  for (const char* code : kFields) main[code] = take();
  QHash<QString, QString> records;
  for (const char* group : kGroups) records.insert(QLatin1String(group), take());
  const QString begin = take();

  canton::lu::LuCalcInputs in;
  in.item = [&](const QString& group, int p, int n) {
    const QStringList items = records.value(group + QLatin1Char(' ') + QLatin1Char(char('A' + p))).split(QChar(0xFF));
    return n >= 1 && n <= items.size() - 1 ? items.at(n - 1) : QString();
  };
  in.master = [&](const QString& column) { return column == QLatin1String("BeginnGJahr") ? begin : take(); };
  in.setMitarbeit = [](bool) {};
  in.address = [](int) { return QString(); };
  in.date = [](const QString&, QString&, const QString&) {};
  const QString federalProfit = main["BVN022"].trimmed();
  // A signed text that reads as no amount stays as typed too.
  QString federalPlain = main["BVN022"];
  federalPlain.remove(QLatin1Char('\''));
  const bool federalSigned = main["BVA017"].trimmed() == QLatin1String("-") && readsAsAmount(federalPlain);
  fuzz::answer([&] {
    const canton::lu::LuMainReturnResult result = canton::lu::KalkHauptformularOn(gh, in);
    static const QRegularExpression whole(QStringLiteral("^(-?[0-9]+)?$"));
    const QStringList items = result.record.split(QChar(0xFF));
    for (const int amount : {2, 3, 4, 6}) {
      const QString item = items.value(amount);
      const bool asTyped = amount == 4 && !federalSigned && item == federalProfit;
      if (!asTyped && !whole.match(item).hasMatch()) std::abort();
    }
  });
  return 0;
}
