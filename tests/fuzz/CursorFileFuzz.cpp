// The cursor files of the program's bitmap folder: the hot spot of the first entry and its
// picture.
#include "core/SkinnedButton.h"
#include "tests/fuzz/FuzzInput.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int argc = 1;
  static char name[] = "CursorFileFuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  static QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("Fuzz.Cur"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
  file.write(fuzz::bytes(data, size));
  file.close();
  fuzz::answer([&] { (void)core::LoadCursorFile(path); });
  return 0;
}
