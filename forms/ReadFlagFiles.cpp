#include "core/Strings.h"
#include "core/TaxForms.h"
#include "forms/PageContent.h"
#include "forms/PagePaths.h"
#include "forms/PrintFlags.h"
#include "forms/RecordNumber.h"

#include <QFile>

namespace forms {
namespace {

using Fields = core::KeyedCollection<Eingaben>;

std::size_t entries(std::int16_t count) { return count < 0 ? 0 : static_cast<std::size_t>(count) + 1; }

// The flags of a flag file, line i for index i, lines ended by LF or CR LF; nothing when the
// file does not exist or cannot be read.
std::vector<bool> readFlagFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QList<QByteArray> lines = file.readAll().split('\n');
  if (lines.back().isEmpty()) lines.removeLast();
  std::vector<bool> flags;
  for (QByteArray& line : lines) {
    if (line.endsWith('\r')) line.chop(1);
    flags.push_back(!RecordNumber::read(QString::fromLatin1(line)).isZero());
  }
  return flags;
}

void readPrintable(const Fields& fields, std::int16_t count, std::vector<std::int16_t>& printable) {
  printable.assign(entries(count), 0);
  for (std::size_t i = 0; i < printable.size(); ++i)
    if (const Eingaben* field = fields.find(core::FnKey(static_cast<std::int16_t>(i)))) printable[i] = field->Printable;
}

// The flags of the file for the indices 0..count that have a field; with `showNull` each such
// field shows zero as its flag says.
void readFlags(const QString& extension, Fields& fields, std::int16_t count, std::vector<bool>& flags, bool showNull) {
  flags.assign(entries(count), false);
  const std::vector<bool> lines = readFlagFile(FlagFilePath(extension));
  for (std::size_t i = 0; i < std::min(lines.size(), flags.size()); ++i) {
    Eingaben* field = fields.find(core::FnKey(static_cast<std::int16_t>(i)));
    if (!field) continue;
    flags[i] = lines[i];
    if (showNull) field->setShowNull(lines[i]);
  }
}

}  // namespace

void PageContent::ReadVANoPrint() {
  const std::int16_t count = core::gTaxForm().AnzVA;
  PrintFlags& flags = printFlags();
  readPrintable(colVA, count, flags.VAPrintable);
  readFlags(QStringLiteral(".VAS"), colVA, count, flags.VANoPrint, true);
}

void PageContent::ReadVNNoPrint() {
  const std::int16_t count = core::gTaxForm().AnzVN;
  PrintFlags& flags = printFlags();
  readPrintable(colVN, count, flags.VNPrintable);
  readFlags(QStringLiteral(".VNS"), colVN, count, flags.VNNoPrint, false);
  readFlags(QStringLiteral(".VNN"), colVN, count, flags.VNNullPrint, true);
}

void PageContent::ReadNullPrint() {
  const std::int16_t count = core::gTaxForm().AnzVR;
  PrintFlags& flags = printFlags();
  readPrintable(colVR, count, flags.VRPrintable);
  // Older versions kept the zero flags of computed fields in ".VRS".
  const QString zeroFile = FlagFilePath(QStringLiteral(".VRN"));
  const QString oldFile = FlagFilePath(QStringLiteral(".VRS"));
  if (!QFile::exists(zeroFile) && QFile::exists(oldFile) && QFile::copy(oldFile, zeroFile)) QFile::remove(oldFile);
  readFlags(QStringLiteral(".VRS"), colVR, count, flags.VRNoPrint, false);
  readFlags(QStringLiteral(".VRN"), colVR, count, flags.VRNullPrint, true);
}

}  // namespace forms
