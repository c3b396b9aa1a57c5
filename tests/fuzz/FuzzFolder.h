#pragma once

#include "core/Projekt.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// The program folder of a fuzz run: a private temporary folder that the Geneva build's
// application object names as its program and data folder, into which an input is written
// as the file a reader opens.
namespace fuzz {

inline const QString& folder() {
  static QTemporaryDir dir;
  static const QString path = dir.path() + QLatin1Char('/');
  return path;
}

inline void genevaProject() {
  core::Projekt& p = core::gProjekt();
  p.NatJur = QStringLiteral("J");
  p.setKanton(QStringLiteral("GE"));
  p.setYear(2015);
  p.Pfad = folder();
  p.DbPfad = folder();
}

// Replaces the file below the folder by the bytes; returns its path.
inline QString writeFile(const QString& relativePath, const QByteArray& content) {
  const QString path = folder() + relativePath;
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(content);
  return path;
}

}  // namespace fuzz
