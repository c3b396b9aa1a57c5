// The mandate list reader on arbitrary bytes: it must not crash, and every line it accepts
// has a client number, a name and a known canton and can be stored in Windows-1252.
#include "clients/MandateList.h"
#include "platform/Win1252.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QSet<QString> kantone = {QStringLiteral("GE"), QStringLiteral("VD"), QStringLiteral("ZH")};
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const char* kind : {"J", "N"}) {
    const clients::MandateList list = clients::ParseMandateList(bytes, QString::fromLatin1(kind), kantone);
    for (const clients::MandateLine& line : list.lines) {
      if (line.STPflNummer.trimmed().isEmpty() || line.NameSt.isEmpty() || !kantone.contains(line.Kanton)) std::abort();
      if (line.NameSt.size() > 50 || line.PLZ.size() > 50) std::abort();
      if (!platform::win1252::canEncode(line.NameSt + line.Ort + line.GmdName)) std::abort();
    }
  }
  return 0;
}
