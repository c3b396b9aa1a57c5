// The readers of the schedule definition files: the value conversions over any text, and the
// loader over any file in place of the canton's definition file.
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "schedules/AssistentLesen.h"
#include "schedules/DefinitionKeys.h"
#include "schedules/DefinitionValues.h"
#include "schedules/ScheduleState.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// The program folder of the run with the canton's folder, the identity and the pages.
const QString& programFolder() {
  // Both statics are set up on the first call only, so later inputs reuse the folder and the
  // project identity. The path ends in a slash because callers append file names directly to it.
  static QTemporaryDir dir;
  static const QString folder = [] {
    platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
    const QString path = dir.path() + QLatin1Char('/');
    QDir().mkpath(path + QStringLiteral("GE"));
    core::Projekt& p = core::gProjekt();
    p.NatJur = QStringLiteral("J");
    p.setKanton(QStringLiteral("GE"));
    p.setYear(2015);
    p.Sprachwahl = 2;
    p.STETyp = 1;
    p.Pfad = path;
    p.DbPfad = path + QStringLiteral("no-data/");
    return path;
  }();
  return folder;
}

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = fuzz::text(data, size);
  const auto boolean = schedules::readBoolean(text);
  // Exactly one side may be set: a value goes with fault number 0, a missing value with a non-zero
  // number.
  check(boolean.value.has_value() != (boolean.fault.number != 0));
  const auto number = schedules::readInt16(text);
  check(number.value.has_value() != (number.fault.number != 0));
  static const QRegularExpression plainNumber(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
  // At least one digit is required, so the result may not be empty even for text without a number;
  // "-3.5" passes, ".5" and "3." abort.
  check(plainNumber.match(schedules::leadingNumber(text)).hasMatch());
  (void)schedules::groupHeaderType(text);
  for (const QString& part : schedules::splitPrintTitles(text)) check(!part.contains(QChar(0xFF)));
  (void)schedules::BuildInputLayout(text);
  (void)schedules::schedulePageKeys(text, text);

  const QString folder = programFolder();
  // The name repeats GE, 15 and J from the identity set in programFolder, which also creates the
  // GE folder; without that folder the open fails and the loader never runs.
  QFile file(folder + QStringLiteral("GE/GE15J1.xml"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
  file.write(fuzz::bytes(data, size));
  // Closing flushes the buffered bytes, so the loader sees the whole input.
  file.close();
  core::resetTaxForms();
  // Adds "TSA TSA" to "TSA TSD" after the reset, so every input starts from the same four forms.
  for (const QChar letter : QStringLiteral("ABCD")) core::gTaxForms().Add(QStringLiteral("TSA TS") + letter);
  schedules::AssistentLesen();
  schedules::resetScheduleState();
  return 0;
}
