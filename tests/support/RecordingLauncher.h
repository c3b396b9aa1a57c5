#pragma once

#include "platform/Launcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include <functional>
#include <vector>

namespace testing_support {

// The desktop double: programs, documents and addresses are recorded, nothing starts.
class RecordingLauncher final : public platform::Launcher {
 public:
  struct Start {
    QString program;
    QStringList arguments;
    QString folder;
  };
  std::vector<Start> starts;
  QStringList opened;  // the URLs handed to the desktop
  QList<std::int64_t> waited;
  bool programsStart = true;
  bool urlsOpen = true;
  QMap<QString, QString> applications;  // MIME type -> desktop file
  // Runs while a started program runs (to change the world meanwhile).
  std::function<void(const Start&)> onStart;

  std::optional<std::int64_t> startProgram(const QString& program, const QStringList& arguments,
                                           const QString& folder) override {
    starts.push_back({program, arguments, folder});
    if (!programsStart) return std::nullopt;
    if (onStart) onStart(starts.back());
    return static_cast<std::int64_t>(4000 + starts.size());
  }
  // What a program that is waited for gives back.
  platform::ProgramRun runResult;
  // A conversion ("--convert-to pdf --outdir folder … file") writes its PDF, as LibreOffice does.
  bool convertsToPdf = true;
  std::optional<platform::ProgramRun> runProgram(const QString& program, const QStringList& arguments,
                                                 int) override {
    starts.push_back({program, arguments, QString()});
    if (!programsStart) return std::nullopt;
    if (onStart) onStart(starts.back());
    const qsizetype out = arguments.indexOf(QStringLiteral("--outdir"));
    if (convertsToPdf && out >= 0 && out + 1 < arguments.size()) {
      QFile pdf(QDir(arguments.at(out + 1)).filePath(QFileInfo(arguments.constLast()).completeBaseName() +
                                                     QStringLiteral(".pdf")));
      if (pdf.open(QIODevice::WriteOnly)) pdf.write("%PDF-1.4\n");
    }
    return runResult;
  }
  void waitForProcess(std::int64_t processId) override { waited << processId; }
  bool openUrl(const QUrl& url) override {
    opened << url.toString();
    return urlsOpen;
  }
  QString defaultApplication(const QString& mimeType) override { return applications.value(mimeType); }
};

}  // namespace testing_support
