// The list part of the configuration file fiskaro2015.xml: any bytes give its lists or none,
// never a fault.
#include "core/ConfigLists.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::genevaProject();
  const QString path = fuzz::writeFile(QStringLiteral("fiskaro2015.xml"), fuzz::bytes(data, size));
  const auto file = core::ConfigListFile::load(path);
  // A refused file is a valid answer and ends the run here.
  if (!file) return 0;
  const QString kind = QStringLiteral("Juristische Personen");
  // Two cantons, three names and three field numbers make 18 rounds for each loaded file, the
  // empty name among them.
  for (const char* canton : {"GE", "CH"})
    for (const char* name : {"A", "cbo", ""})
      for (const std::int16_t field : {0, 1, 12}) {
        const QString c = QString::fromLatin1(canton), n = QString::fromLatin1(name);
        // Either lookup may give null, which counts as no list; a list found is asked for its
        // entries in four language numbers, and only a crash would count.
        for (const core::ConfigList* list : {file->uniqueFieldList(kind, c, n, field), file->firstFieldList(kind, c, n, field)})
          if (list)
            for (const std::int16_t language : {0, 1, 2, 3}) (void)list->entriesWithFallback(language).size();
        (void)file->lists(kind, c, n).size();
      }
  return 0;
}
