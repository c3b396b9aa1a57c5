// The reader of the notice files and the templates: any bytes give a text, never an error;
// what is read, written and read again is the same text in the same formats.
#include "core/RtfReader.h"
#include "core/RtfWriter.h"
#include "tests/fuzz/FuzzInput.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdlib>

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

  const core::RtfText again = core::ReadRtf(core::WriteRtf(text));
  const auto same = [](const std::vector<core::RtfParagraph>& first, const std::vector<core::RtfParagraph>& second) {
    if (first.size() != second.size()) std::abort();
    for (std::size_t p = 0; p < first.size(); ++p) {
      const core::RtfParagraph& a = first[p];
      const core::RtfParagraph& b = second[p];
      if (!a.sameFormat(b) || a.runs.size() != b.runs.size()) std::abort();
      for (std::size_t r = 0; r < a.runs.size(); ++r)
        if (a.runs[r].text != b.runs[r].text || !(a.runs[r].format == b.runs[r].format)) std::abort();
    }
  };
  same(text.paragraphs, again.paragraphs);
  if (again.headersFooters.size() != text.headersFooters.size()) std::abort();
  for (std::size_t h = 0; h < text.headersFooters.size(); ++h) {
    if (again.headersFooters[h].kind != text.headersFooters[h].kind) std::abort();
    same(text.headersFooters[h].paragraphs, again.headersFooters[h].paragraphs);
  }
  return 0;
}
