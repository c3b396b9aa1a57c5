#include "schedules/ScheduleCsv.h"

#include "core/CsvCells.h"
#include "core/DelimitedFields.h"
#include "core/FeldValues.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/ReplaceFile.h"
#include "schedules/ScheduleState.h"
#include "shell/HelpDocuments.h"
#include "shell/StandardMenus.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <vector>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace schedules {
namespace {

const QString kFolderSetting = QStringLiteral("WSVExcel");

bool unfitForFileName(QChar c) {
  return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c);
}

QString masterText(const QString& column) {
  try {
    return core::feldText(column).trimmed();
  } catch (const core::Error&) {
    return {};
  }
}

// The file's bytes, written through a pointer into a buffer that grows ahead of each cell, so
// that a cell costs no call per character.
class CsvBuffer {
 public:
  explicit CsvBuffer(qsizetype expected) { grow(expected); }

  void put(char c) {
    room(1);
    base_[size_++] = c;
  }
  void put(const char* text, qsizetype n) {
    room(n);
    std::memcpy(base_ + size_, text, static_cast<std::size_t>(n));
    size_ += n;
  }
  // A cell: as it stands, or enclosed in quotes with inner quotes doubled when it holds ";",
  // a quote, CR or LF; UTF-8 (a lone surrogate becomes U+FFFD). A cell written as text is
  // always enclosed and begins with an apostrophe, which a spreadsheet takes as the mark of a
  // text.
  void cell(QStringView text, bool asText = false) {
    room(text.size() * 6 + 3);
    const char16_t* from = text.utf16();
    const char16_t* end = from + text.size();
    char* to = base_ + size_;
    // Plain ASCII without a character to enclose is copied as it stands.
    if (!asText) {
      for (; from < end; ++from) {
        const char16_t u = *from;
        if (u >= 0x80 || u == ';' || u == '"' || u == '\r' || u == '\n') break;
        *to++ = static_cast<char>(u);
      }
      if (from == end) {
        size_ = to - base_;
        return;
      }
    }
    bool quoted = asText;
    for (const char16_t* rest = from; rest < end && !quoted; ++rest)
      quoted = *rest == ';' || *rest == '"' || *rest == '\r' || *rest == '\n';
    if (quoted) {
      from = text.utf16();
      to = base_ + size_;
      *to++ = '"';
      if (asText) *to++ = '\'';
    }
    while (from < end) {
      char32_t u = *from++;
      if (u < 0x80) {
        if (u == '"' && quoted) *to++ = '"';
        *to++ = static_cast<char>(u);
        continue;
      }
      if (u >= 0xD800 && u < 0xE000) {
        if (u < 0xDC00 && from < end && *from >= 0xDC00 && *from < 0xE000) u = 0x10000 + ((u - 0xD800) << 10) + (*from++ - 0xDC00);
        else u = 0xFFFD;
      }
      if (u < 0x800) {
        *to++ = static_cast<char>(0xC0 | (u >> 6));
      } else if (u < 0x10000) {
        *to++ = static_cast<char>(0xE0 | (u >> 12));
        *to++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      } else {
        *to++ = static_cast<char>(0xF0 | (u >> 18));
        *to++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        *to++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      }
      *to++ = static_cast<char>(0x80 | (u & 0x3F));
    }
    if (quoted) *to++ = '"';
    size_ = to - base_;
  }
  QByteArray take() {
    bytes_.truncate(size_);
    return std::move(bytes_);
  }

 private:
  void room(qsizetype n) {
    if (size_ + n > bytes_.size()) grow(std::max(bytes_.size() * 2, size_ + n));
  }
  void grow(qsizetype capacity) {
    bytes_.resize(capacity);
    base_ = bytes_.data();
  }

  QByteArray bytes_;
  char* base_ = nullptr;
  qsizetype size_ = 0;
};

bool amountColumn(const GridColumn& column) {
  const int type = column.dataType;
  return !column.format.isEmpty() || type == kTypeLong || type == kTypeSingle || type == kTypeDouble || type == kTypeCurrency;
}

}  // namespace

QString ProposedCsvFileName(const QString& name, const QString& firstName, int taxYear, const QString& key) {
  QString proposed = name + QLatin1Char('_') + firstName + QLatin1Char('_') + QString::number(taxYear) + QLatin1Char('_') +
                     key.mid(3, 3) + QLatin1Char('_');
  for (QChar& c : proposed)
    if (unfitForFileName(c)) c = QLatin1Char('_');
  return proposed + QStringLiteral(".csv");
}

QByteArray GridCsvText(const ScheduleGridModel& data, const ScheduleGridModel& header) {
  // The shown data columns and how each writes its cells.
  enum class Kind { CheckBox, Plain, Formatted };
  struct Shown {
    int col;
    Kind kind;
    bool amounts;  // a number in this column stays a number
  };
  std::vector<Shown> shown;
  for (int c = 1; c < data.Cols(); ++c) {
    const GridColumn& column = data.column(c);
    if (column.width == 0) continue;
    shown.push_back({c, column.dataType == kTypeCheckBox ? Kind::CheckBox : column.format.isEmpty() ? Kind::Plain : Kind::Formatted,
                     amountColumn(column)});
  }
  CsvBuffer out(static_cast<qsizetype>(data.Rows()) * static_cast<qsizetype>(shown.size() * 12 + 1) + 16);
  out.put("\xEF\xBB\xBF", 3);
  // A text that a spreadsheet would take as a formula is written as a text.
  auto textCell = [&out](QStringView text, bool amounts) {
    out.cell(text, core::CsvFormulaLike(text) && !(amounts && core::CsvShownNumber(text)));
  };
  const int captionRow = header.Rows() - 1;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i > 0) out.put(';');
    const int c = shown[i].col;
    if (captionRow >= 0 && c < header.Cols()) textCell(header.cell(captionRow, c).text, false);
  }
  out.put('\r');
  for (int r = 1; r < data.Rows() - 1; ++r) {
    const GridCell* cells = data.rowCells(r);
    bool first = true;
    for (const Shown& column : shown) {
      if (!first) out.put(';');
      first = false;
      const GridCell& cell = cells[column.col];
      switch (column.kind) {
        case Kind::CheckBox:
          if (cell.checked) out.put('x');
          break;
        case Kind::Plain:
          textCell(cell.text, column.amounts);
          break;
        case Kind::Formatted:
          textCell(data.displayText(r, column.col), column.amounts);
          break;
      }
    }
    out.put('\r');
  }
  return out.take();
}

// The temporary file is renamed over the target once it is whole; it is not forced to the disk
// first, as the target is an export that the spreadsheet reads at once.
std::optional<QString> WriteCsvFile(const QString& path, const QByteArray& bytes) {
  const QFileInfo target(path);
  QTemporaryFile file(platform::besideTarget(path, QStringLiteral(".XXXXXX")));
  if (!file.open()) return file.errorString();
  if (file.write(bytes) != bytes.size() || !file.flush()) return file.errorString();
  file.setPermissions(target.exists() ? target.permissions()
                                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ReadOther);
  std::error_code error;
  std::filesystem::rename(QFile::encodeName(file.fileName()).toStdString(), QFile::encodeName(target.absoluteFilePath()).toStdString(),
                          error);
  if (error) return QString::fromLocal8Bit(error.message());
  file.setAutoRemove(false);
  return std::nullopt;
}

QString AskCsvFileName(std::int16_t&) {
  const core::Projekt& p = core::gProjekt();
  const core::RegKeys& keys = core::regKeys();
  platform::FileDialogRequest request;
  request.title = core::GetSprachText(QStringLiteral("btnWSVExcel"));
  request.filter = QStringLiteral("Excel (*.csv)|*.csv");
  request.filterIndex = 1;
  request.defaultExt = QStringLiteral("csv");
  request.fileName = ProposedCsvFileName(masterText(QStringLiteral("NameSt")), masterText(QStringLiteral("VornameSt")),
                                         p.Year() - 1, scheduleState().gAufstellung);
  request.initDir = core::ReadRegValue(keys.gRegKeyKanton, kFolderSetting, p.DbPfad);
  // Overwrite prompt, hide read-only, keep the current folder, path must exist, explorer style,
  // links not followed; no "file must exist", so that a new name can be chosen.
  request.flags = 0x18880E;
  const std::optional<QString> chosen = platform::dialogs().saveFile(request);
  if (!chosen || chosen->trimmed().isEmpty()) return {};
  const qsizetype slash = std::max(chosen->lastIndexOf(QLatin1Char('/')), chosen->lastIndexOf(QLatin1Char('\\')));
  core::WriteRegValue(core::Hive::CurrentUser, keys.gRegKeyKanton, kFolderSetting, chosen->left(slash + 1));
  return *chosen;
}

void ExportGridCsv(const ScheduleGridModel& data, const ScheduleGridModel& header, std::int16_t& page) {
  const QString path = AskCsvFileName(page);
  if (path.isEmpty()) return;
  if (const std::optional<QString> error = WriteCsvFile(path, GridCsvText(data, header))) {
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgCsvNichtGeschrieben")) + QStringLiteral("\n") + path +
                                      QStringLiteral("\n") + *error,
                                  16, QString());
    return;
  }
  shell::RunFile(shell::OfficeProgramAvailable() ? QStringLiteral("excel") : QStringLiteral("notepad"), {path}, 1);
}

}  // namespace schedules
