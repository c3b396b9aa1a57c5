/*
 * Compares two text dumps and holds a few helpers for internal tests. A comparison groups the
 * lines of one dump by form block and lists the lines of the other that have no equal there; doing
 * this twice with the dumps swapped gives two reports, which RunFile then opens. The message
 * lookup, the test number and the module generator stand apart from that path and share nothing
 * with it but the project and run state.
 */
#include "shell/InternalTestTools.h"

#include "core/Globals.h"
#include "core/Projekt.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "platform/Win1252.h"
#include "shell/HelpDocuments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <optional>

namespace shell {
namespace {

const QString kEol = QStringLiteral("\r\n");

bool isFormHeader(const QString& line) { return line.startsWith(QLatin1String("<FB>")); }

// Filled only when an existing file cannot be opened. A missing file leaves it unset, and that is
// how DumpDateienVergleichen chooses between a message and a quiet false.
struct ReadFailure {
  int number = 0;
  QString description;
};

// The file's lines; a missing file gives nothing and no failure.
std::optional<QStringList> readDump(const QString& path, std::optional<ReadFailure>& failure) {
  QFile file(platform::resolvePath(path));
  if (!file.exists()) return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) {
    failure = ReadFailure{75, file.errorString()};
    return std::nullopt;
  }
  QString text = platform::win1252::decode(file.readAll());
  // Without the carriage returns, files with CR LF and with LF alone give the same lines.
  text.remove(QLatin1Char('\r'));
  QStringList lines = text.split(QLatin1Char('\n'));
  // A final line feed leaves an empty last piece: "a\nb\n" splits into "a", "b" and "", and the
  // first two are kept. An empty file ends up with no lines.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

// The lines of each form block by its header; lines outside any block under "".
QHash<QString, QStringList> blocks(const QStringList& lines) {
  QHash<QString, QStringList> result;
  QString header;
  for (const QString& line : lines) {
    if (isFormHeader(line)) {
      header = line;
      continue;
    }
    if (line == QLatin1String("<FE>")) {
      header.clear();
      continue;
    }
    // Blocks that repeat the same header are merged into one list.
    result[header].append(line);
  }
  return result;
}

bool writeReport(const QString& path, const QString& file1, const QString& file2, const QStringList& lines) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QString text = QLatin1Char('"') + file1 + QStringLiteral("\"") + kEol + QLatin1Char('"') + file2 + QLatin1Char('"') + kEol;
  // An empty list still produces a report, so a missing file cannot be mistaken for equal dumps.
  text += lines.isEmpty() ? QStringLiteral("Keine Unterschiede gefunden") + kEol : lines.join(kEol) + kEol;
  QFile out(path);
  // When the text cannot be encoded in Windows-1252, the whole report is written in UTF-8 instead.
  const auto bytes = platform::win1252::encode(text);
  return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         out.write(bytes ? *bytes : text.toUtf8()) >= 0;
}

}  // namespace

QStringList DumpUnterschiede(const QStringList& first, const QStringList& second) {
  const QHash<QString, QStringList> other = blocks(second);
  const int width = static_cast<int>(QString::number(first.size()).size());
  QStringList result;
  QString header;
  int headerLine = 0;
  bool headerShown = false;
  for (int i = 0; i < first.size(); ++i) {
    const QString& line = first.at(i);
    if (isFormHeader(line)) {
      header = line;
      headerLine = i + 1;
      headerShown = false;
      continue;
    }
    if (line == QLatin1String("<FE>")) {
      header.clear();
      continue;
    }
    // Only presence in the block counts, not position or number: reordered lines are equal, and a
    // line found twice here but once there is not reported. A block the second dump lacks gives an
    // empty list, so all its lines are reported.
    if (other.value(header).contains(line)) continue;
    // The header is added just before its first differing line, so a block without differences
    // leaves no trace in the result.
    if (!header.isEmpty() && !headerShown) {
      result << QStringLiteral("************  ") + QString::number(headerLine).rightJustified(width, QLatin1Char('0')) +
                    QStringLiteral("  ") + header;
      headerShown = true;
    }
    result << QString::number(i + 1).rightJustified(width, QLatin1Char('0')) + QStringLiteral("  ") + line;
  }
  return result;
}

bool DumpDateienVergleichen(const QString& file1, const QString& file2) {
  std::optional<ReadFailure> failure;
  const auto first = readDump(file1, failure);
  std::optional<QStringList> second;
  // After a failure on the first file the second is not read, so the message describes the first
  // failure.
  if (!failure) second = readDump(file2, failure);
  if (failure) {
    platform::dialogs().msgBoxVLM(QStringLiteral("Errornumber: %1\nDescription: %2").arg(failure->number).arg(failure->description),
                                  0, QString());
    return false;
  }
  if (!first || !second) return false;
  const QString folder = core::gProjekt().Pfad + QStringLiteral("Output\\");
  const QString out1 = platform::resolvePath(folder + QStringLiteral("in Datei1 nicht in Datei2.txt"));
  const QString out2 = platform::resolvePath(folder + QStringLiteral("in Datei2 nicht in Datei1.txt"));
  if (!writeReport(out1, file1, file2, DumpUnterschiede(*first, *second)) ||
      !writeReport(out2, file1, file2, DumpUnterschiede(*second, *first))) {
    platform::dialogs().msgBoxVLM(QStringLiteral("Errornumber: 75\nDescription: ") + out1, 0, QString());
    return false;
  }
  // The result of opening is not tested: once both reports are written, the comparison counts as
  // done.
  RunFile(QStringLiteral("Notepad"), {out1}, 1);
  RunFile(QStringLiteral("Notepad"), {out2}, 1);
  return true;
}

QString AenderungsMeldung(int number) {
  static const char* const messages[] = {
      "Der Steuerbetrag hat sich geändert.",
      "Das steuerbare Einkommen Kantonssteuer hat sich geändert.",
      "Das satzbestimmende Einkommen Kantonssteuer hat sich geändert.",
      "Das steuerbare Einkommen Bundessteuer hat sich geändert.",
      "Das satzbestimmende Einkommen Bundessteuer hat sich geändert.",
      "Das steuerbare Vermögen hat sich geändert.",
      "Das satzbestimmende Vermögen hat sich geändert.",
  };
  // The numbers count from 0, so 6 is the last valid one, and 7 or a negative number gives an
  // empty text.
  if (number < 0 || number >= static_cast<int>(std::size(messages))) return {};
  return QString::fromUtf8(messages[number]);
}

void TabellenTestzahl(core::ScheduleGridAccess& grid, int row, int col, int fieldIndex) {
  if (row < 0 || col < 0 || row >= grid.Rows() || col >= grid.Cols()) return;
  // Field 12 in row 3 gives 1203. The number identifies its cell only below row 100, since field
  // 12 in row 100 gives 1300, as does field 13 in row 0.
  grid.setTextMatrix(row, col, QString::number(fieldIndex * 100 + row));
}

bool FeldAnzahlModulErzeugen(const QString& descriptionsFolder, const QString& moduleFile) {
  if (!core::runState().gInternalMode) return false;
  if (QFileInfo::exists(platform::resolvePath(core::runState().gProgDrive + QStringLiteral("Vorversion_UJ.TXT"))))
    return false;
  if (descriptionsFolder.trimmed().isEmpty() || !QFileInfo(platform::resolvePath(descriptionsFolder)).isDir())
    return false;
  const QFileInfo module(platform::resolvePath(moduleFile));
  // A module that does not exist yet passes this check and is created below, together with its
  // folder.
  if (module.exists() && !module.isWritable()) return false;
  // The per-page lines (text, numeric and computed fields of each description) are not
  // appended: the module keeps its frame, and the builds read nothing from it.
  const QString frame = QStringLiteral(
      "' Feldanzahlen der Seitenbeschreibungen (erzeugt)\r\n"
      "Public Sub GetFields(Name As String, AnzVA As Integer, AnzVN As Integer, AnzVR As Integer)\r\n"
      "  AnzVA = -1: AnzVN = -1: AnzVR = -1\r\n"
      "End Sub\r\n"
      "Public Sub GetFields_UJ(Name As String, AnzVA As Integer, AnzVN As Integer, AnzVR As Integer)\r\n"
      "  AnzVA = -1: AnzVN = -1: AnzVR = -1\r\n"
      "End Sub\r\n");
  QDir().mkpath(module.absolutePath());
  QFile out(module.filePath());
  // The frame holds only ASCII characters, so its length in characters equals the bytes to write,
  // and a partial write gives false.
  return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(frame.toLatin1()) == frame.size();
}

bool FeldAnzahlModulBeimStart() {
  const std::optional<QString> folder =
      platform::settings().value(platform::Hive::CurrentUser, QStringLiteral("Entwicklung"), QStringLiteral("Seitenbeschreibungen"));
  if (!folder) return false;
  // Internal mode is not tested here because FeldAnzahlModulErzeugen tests it first; in normal
  // mode the start-up call therefore writes nothing.
  return FeldAnzahlModulErzeugen(*folder, core::gProjekt().Pfad + QStringLiteral("Entwicklung\\modFeldAnzahl.bas"));
}

}  // namespace shell
