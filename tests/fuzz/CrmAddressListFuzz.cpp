// The CRM address file on arbitrary bytes, decoded and split into the lines the list shows:
// nothing may crash, every listed line can be stored in Windows-1252 and has its fields with
// the last empty one counted, and no more problems are named than lines exist.
#include "core/Projekt.h"
#include "platform/Win1252.h"
#include "tests/fuzz/FuzzInput.h"
#include "transfer/AddressList.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  core::gProjekt().NatJur = QStringLiteral("J");
  const QByteArray bytes = fuzz::bytes(data, size);
  const transfer::AddressLines lines = transfer::SplitAddressLines(bytes);
  if (lines.fields.size() != lines.lines.size()) std::abort();
  for (std::size_t i = 0; i < lines.fields.size(); ++i) {
    if (lines.fields[i].size() < 20 || lines.fields[i].at(2) != QLatin1String("F")) std::abort();
    if (!platform::win1252::canEncode(lines.lines[i])) std::abort();
    if (lines.lines[i].contains(QLatin1Char('\n'))) std::abort();
  }
  if (lines.problems.size() > bytes.count('\n') + 1) std::abort();
  return 0;
}
