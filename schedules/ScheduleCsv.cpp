#include "schedules/ScheduleCsv.h"

#include "core/DelimitedFields.h"
#include "core/FeldValues.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "schedules/ScheduleState.h"
#include "shell/HelpDocuments.h"
#include "shell/StandardMenus.h"

#include <QSaveFile>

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

void appendCell(QString& line, const QString& text) {
  bool quoted = false;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == ';' || u == '"' || u == '\r' || u == '\n') {
      quoted = true;
      break;
    }
  }
  if (!quoted) {
    line += text;
    return;
  }
  line += QLatin1Char('"');
  for (const QChar c : text) {
    if (c == QLatin1Char('"')) line += QLatin1Char('"');
    line += c;
  }
  line += QLatin1Char('"');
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
  QList<int> shown;
  for (int c = 1; c < data.Cols(); ++c)
    if (data.column(c).width != 0) shown << c;
  QString text;
  text.reserve(static_cast<qsizetype>(data.Rows()) * shown.size() * 12);
  auto endRow = [&text] { text += QLatin1Char('\r'); };
  const int captionRow = header.Rows() - 1;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (i > 0) text += QLatin1Char(';');
    const int c = shown[i];
    appendCell(text, captionRow >= 0 && c < header.Cols() ? header.TextMatrix(captionRow, c) : QString());
  }
  endRow();
  for (int r = 1; r < data.Rows() - 1; ++r) {
    for (qsizetype i = 0; i < shown.size(); ++i) {
      if (i > 0) text += QLatin1Char(';');
      const int c = shown[i];
      if (data.column(c).dataType == kTypeCheckBox) text += data.cell(r, c).checked ? QStringLiteral("x") : QString();
      else appendCell(text, data.displayText(r, c));
    }
    endRow();
  }
  return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

std::optional<QString> WriteCsvFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes) != bytes.size()) {
    const QString error = file.errorString();
    file.cancelWriting();
    return error;
  }
  if (!file.commit()) return file.errorString();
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
