#pragma once

#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Database.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/support/CoreFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace testing_support {

// A data folder (the test folder, with the start-up's "BackUp") and the shipped language
// texts, for the routines that open and repair databases.
class DatabaseOpeningFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = geneva(dir());
    p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    p.Sprachwahl = 1;
    p.kunde_DB = dir() + QStringLiteral("fiskaroJur.MDB");
    p.Proj_DB = dir() + QStringLiteral("GE/GE15J.MDB");
    ASSERT_TRUE(QDir().mkdir(dir() + QStringLiteral("BackUp")));
  }

  // A database below the test folder with the table T holding one row.
  QString makeDatabase(const QString& relativePath, const QString& wert = QStringLiteral("eins")) const {
    const QString path = dir() + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto db = must(platform::Database::create(path));
    must(db.execute(QStringLiteral("CREATE TABLE T (Wert TEXT(50) COLLATE NOCASE)")));
    must(db.execute(QStringLiteral("INSERT INTO T (Wert) VALUES (?)"), {wert}));
    return path;
  }

  // A file that is no database.
  QString writeGarbage(const QString& relativePath) const { return writeFile(relativePath, garbage()); }
  static QByteArray garbage() { return QByteArray(4096, '\x17'); }

  static QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The value in table T.
  static QString wert(platform::Database& db) {
    auto rows = must(db.select(QStringLiteral("SELECT Wert FROM T")));
    return rows.rows.empty() ? QString() : rows.rows.front().at(0).toString();
  }

  // The names in a folder that match the pattern.
  static QStringList matching(const QString& folder, const QString& pattern) {
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name))
      if (re.match(name).hasMatch()) names << name;
    return names;
  }

  // Every opening goes to Database::open, except that the first n openings of the file report
  // it damaged.
  void damagedOnOpening(const QString& path, int n = 1) {
    core::dbState().opener = [file = QFileInfo(path).absoluteFilePath(), remaining = n, this](
                                 const QString& opened,
                                 platform::OpenOptions options) mutable -> platform::DbResult<platform::Database> {
      ++openings_;
      if (QFileInfo(opened).absoluteFilePath() == file && remaining != 0) {
        if (remaining > 0) --remaining;
        return platform::dbError(platform::DbErrorKind::Damaged, QStringLiteral("Die Datei ist beschädigt."));
      }
      return platform::Database::open(opened, options);
    };
  }
  int openings() const { return openings_; }

  static QString text(const QString& key) { return core::GetSprachText(key); }

 private:
  int openings_ = 0;
};

}  // namespace testing_support
