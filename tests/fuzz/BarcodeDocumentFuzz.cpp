// A decoded barcode document of arbitrary bytes read back and planned: nothing may crash, a
// refusal names the file, an accepted document has its identity element as the root's second,
// and every form's plan places only what its entry places.
#include "canton/ge/GeBarcodeDocument.h"
#include "canton/ge/GeBarcodeImportPlan.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

namespace {

using namespace canton::ge::barcode;

// The plan reads rows by position, so the empty texts and fixed numbers hold the four arguments in
// their places: 2, 3, 4 and 7, counted from 0.
QStringList valueRow(const char* f, const char* c, const char* kind, const char* target) {
  return {QString(), QString(), QLatin1String(f), QLatin1String(c), QLatin1String(kind), QString(), QStringLiteral("0"),
          QLatin1String(target), QStringLiteral("1"), QStringLiteral("0"), QString()};
}

}  // namespace

// A broken promise ends in abort, which the fuzzer reports as a crash. A refused document is a
// valid outcome and returns early, once its message is seen to end with the file name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto read = ReadBarcodeDocument(fuzz::bytes(data, size), QStringLiteral("fuzz.xml"));
  if (const auto* refused = std::get_if<QString>(&read)) {
    if (!refused->endsWith(QStringLiteral("fuzz.xml"))) std::abort();
    return 0;
  }
  const auto& doc = std::get<BarcodeDocumentContent>(read);
  // The size is tested first, because the second element is read right after it.
  if (doc.elements.size() < 2 || doc.identity.name != doc.elements[1].name) std::abort();

  // Static because the lookup below hands out a pointer to it, which must stay valid during
  // planning; for any other key the lookup gives null.
  static const std::vector<QStringList> columns = {
      {QString(), QStringLiteral("AAAAAAAAAAA"), QStringLiteral("C01"), QString(), QString(), QStringLiteral("1")},
      {QString(), QStringLiteral("AAAAAAAAAAA"), QStringLiteral("C02"), QStringLiteral("B"), QString(), QStringLiteral("3")}};
  ImportParts parts;
  parts.scheduleColumns = [](const QString& key) { return key == QLatin1String("AAAAAAAAAAA") ? &columns : nullptr; };
  parts.value = [](const QString&, const QString&, const QString& v, bool) { return v; };
  for (const int instances : {1, 2}) {
    // The two value rows aim at A and N, and the third row holds just the schedule key. Hence the
    // checks below: at most two page sets, and values with index 1 and target A or N.
    const ImportFormEntry entry = ImportEntryOf(MapEntry{
        {QStringLiteral("1"), QString(), QString::number(instances), QString(), QStringLiteral("P1\u00A6P2"), QStringLiteral("XX"),
         QStringLiteral("AB")},
        {valueRow("1", "A", "A", "A"), valueRow("1", "B", "B", "N"), {QStringLiteral("AAAAAAAAAAA")}}});
    for (const auto* form : doc.forms()) {
      if (form->name != QLatin1String("fh")) std::abort();
      const FormImportPlan plan = PlanFormImport(*form, entry, parts);
      if (plan.pages.size() > 2) std::abort();
      for (const PageSet& set : plan.pages)
        for (const Placement& p : set.values)
          if (p.index != 1 || (p.target != QLatin1String("A") && p.target != QLatin1String("N"))) std::abort();
    }
  }
  return 0;
}
