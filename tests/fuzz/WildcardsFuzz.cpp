// The remembered commune choices over any wildcards.txt: what is read writes back as the
// same entries, through the file's own replacement.
#include "import/Wildcards.h"
#include "tests/fuzz/FuzzInput.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int argc = 1;
  static char name[] = "WildcardsFuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  static QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("wildcards.txt"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
      std::abort();
  }
  const clientimport::Wildcards read = clientimport::readWildcards(path);
  for (const auto& entry : read.entries())
    if (!read.find(entry.placeFound, entry.postcodeFound)) std::abort();
  if (clientimport::writeWildcards(read, path)) return 0;  // a character the code page lacks
  const clientimport::Wildcards again = clientimport::readWildcards(path);
  if (again.line() != read.line()) std::abort();
  return 0;
}
