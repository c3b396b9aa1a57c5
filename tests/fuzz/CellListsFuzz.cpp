// The program's text files behind the schedule cells' lists: the countries of GE\CodeLand.txt,
// a form's kinds of title and the kinds of property of NW\CodeHCTyp.txt; any bytes give lists
// whose entries each end with "|".
#include "core/Projekt.h"
#include "schedules/CellLists.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  return 0;
}

namespace {

// A list is entries each ended by "|"; an empty list has none.
void checkList(const QString& list) {
  if (!list.isEmpty() && !list.endsWith(QLatin1Char('|'))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace lists = schedules::lists;
  fuzz::genevaProject();
  core::gProjekt().Sprachwahl = 1;
  const QByteArray file = fuzz::bytes(data, size);
  fuzz::writeFile(QStringLiteral("GE/CodeLand.txt"), file);
  fuzz::writeFile(QStringLiteral("NW/CodeHCTyp.txt"), file);
  fuzz::writeFile(QStringLiteral("WV_TitelArt1.txt"), file);
  fuzz::answer([] {
    for (const bool withCodes : {false, true}) checkList(lists::FillCountryList(withCodes));
    checkList(lists::FillScheduleTitelArtList(QStringLiteral("WV")));
    checkList(lists::FillHCTypeList());
    checkList(lists::FillDomicilList(1, QStringLiteral("Pa")));
  });
  return 0;
}
