// The main return, tax form and annex G calculations over any stored page values and
// hand-over records: both come from the form-data database. The input's lines are the texts
// of the fields the routines read, in turn, then the records of the annexes.
#include "canton/ge/GeFormFields.h"
#include "canton/ge/GeHiddenEquity.h"
#include "canton/ge/GeMainReturn.h"
#include "canton/ge/GeTaxForms.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <QHash>
#include <QStringList>

namespace {

// Fields of the main return, the tax form and annex G that the calculations read as typed.
constexpr const char* kMainFields[] = {"AVA031", "AVA032", "AVA033", "AVA046", "AVA051", "AVA052", "BVN000", "BVN002",
                                       "BVN028", "BVN048", "BVN052", "BVN054", "CVN000", "CVN002", "CVN013", "CVN040",
                                       "CVN041", "CVN042", "CVN044", "CVN045", "DVN000", "DVA023", "AVD000", "DVD009"};
constexpr const char* kFormFields[] = {"AVN000", "AVN014", "AVN016", "AVN056", "AVN098", "AVN119", "AVN123", "AVN143",
                                       "AVD058", "BVN030", "CVN029", "AVN013", "AVD001", "AVN001", "BVN029"};
constexpr const char* kGroups[] = {"HJA A", "TRL B", "EAL A", "EAL B", "EBL A", "WJV A", "SJV A", "AAL A",
                                   "H00 A", "VES A", "VES B", "SML A"};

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
  core::ValueArrays form = core::ValueStore().pages;
  canton::ge::FormFields main(gh, QString());
  canton::ge::FormFields page(form, QString());
  for (const char* code : kMainFields) main[code] = take();
  for (const char* code : kFormFields) page[code] = take();
  QHash<QString, QString> records;
  for (const char* group : kGroups) records.insert(QLatin1String(group), take());
  const QString begin = take();
  const QString end = take();

  canton::ge::GeCalcInputs in;
  in.item = [&](const QString& group, int p, int n) {
    const QStringList items = records.value(group + QLatin1Char(' ') + QLatin1Char(char('A' + p))).split(QChar(0xFF));
    return n >= 1 && n <= items.size() - 1 ? items.at(n - 1) : QString();
  };
  in.master = [&](const QString& column) {
    if (column == QLatin1String("BeginnGJahr")) return begin;
    if (column == QLatin1String("EndeGJahr")) return end;
    return column == QLatin1String("IBANNr") ? main["DVA023"] : QString();
  };
  in.address = [](int) { return QString(); };
  in.bfsNumber = QStringLiteral("6691");
  in.multiplier = [&](const QString&) { return take(); };
  in.year = 2015;
  const canton::ge::GeTaxSteps steps;
  fuzz::answer([&] { canton::ge::KalkHauptformularOn(gh, in, steps); });
  fuzz::answer([&] { canton::ge::KalkHJOn(form, gh, in); });
  for (const bool kapital : {true, false}) {
    in.kapital = kapital;
    core::ValueArrays tax = form;
    fuzz::answer([&] { canton::ge::KalkIBOn(tax, gh, in, steps); });
  }
  return 0;
}
