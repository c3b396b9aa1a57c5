// The reader of the notice files: any bytes give a text, never an error.
#include "core/RtfReader.h"
#include "tests/fuzz/FuzzInput.h"

#include <QGuiApplication>
#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray source = fuzz::bytes(data, size);
  (void)core::IsRtf(source);
  const core::RtfText text = core::ReadRtf(source);
  (void)text.plainText();
  QTextDocument document;
  text.writeTo(document);
  return 0;
}
