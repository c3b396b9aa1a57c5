/*
 * Reads the requested line of the test environment file anew on each call, decoding it from
 * Windows-1252.
 */
#include "shell/TestEnvironment.h"

#include "core/Globals.h"
#include "platform/Paths.h"
#include "platform/Win1252.h"

#include <QFile>

namespace shell {

QString TestEnvironmentLine(int number) {
  QFile file(platform::resolvePath(core::runState().gProgDrive + QLatin1String(kTestEnvironmentFile)));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray line;
  for (int i = 0; i < number; ++i) {
    if (file.atEnd()) return {};
    line = file.readLine();
  }
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  return platform::win1252::decode(line);
}

}  // namespace shell
