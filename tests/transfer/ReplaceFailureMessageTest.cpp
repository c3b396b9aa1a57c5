// A file that cannot be put in place (its target is a folder holding a file) is named in the
// user's language with the system's reason: the plain export, the copy of a plain import file
// and the copy of a template into a backup.
#include "core/MsgBoxStyle.h"
#include "core/SchemaFormData.h"
#include "core/Texts.h"
#include "tests/transfer/TransferFixture.h"
#include "transfer/BackupFiles.h"
#include "transfer/ExportFile.h"
#include "transfer/ImportJobs.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <system_error>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

class ReplaceFailureMessage : public testing_support::TransferFixture {
 protected:
  // Makes `path` a folder holding a file, so that no file can be renamed over it.
  void block(const QString& path) { writeFile(QDir(dir()).relativeFilePath(path) + "/inside", "x"); }
  // The message for a file that cannot be renamed over a folder.
  static QString expected(const QString& path) {
    const QString key = core::GetSprachText(QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2"));
    EXPECT_FALSE(key.isEmpty());
    return key.arg(QDir::toNativeSeparators(path), QString::fromStdString(std::make_error_code(std::errc::is_a_directory).message()));
  }
  QStringList shown() {
    QStringList texts;
    for (const auto& call : dialogs().msgBoxes) texts << call.text;
    return texts;
  }
};

TEST_F(ReplaceFailureMessage, APlainExportNamesItsFile) {
  const QString target = dir() + "out/x.T15";
  block(target);
  transfer::ExportOptions plain;
  plain.zipped = false;
  EXPECT_EQ(transfer::WriteExportFile({{101, "GE"}}, target, plain), expected(target));
  EXPECT_TRUE(QFileInfo::exists(target + "/inside"));
}

TEST_F(ReplaceFailureMessage, APlainImportFileThatCannotBeCopiedIsNamed) {
  transfer::installImportJobs();
  must(core::schema::createFormDataDb(dir() + QStringLiteral("FORMULAR.DTX")));
  const QString file = dir() + "in/x.T15";
  transfer::ExportOptions plain;
  plain.zipped = false;
  ASSERT_EQ(transfer::WriteExportFile({{101, "GE"}}, file, plain), std::nullopt);
  block(transfer::ExportTempPath());
  transfer::frmBackDatsImpExpBlaettern window;
  window.mbyteAktuellerTyp = 3;
  window.mintFilterjahr = 2014;
  window.mstrAktuelleWahl = file;
  window.mlngExportfileID = 7;
  window.mstrFsZipEndung = QStringLiteral("Z15");
  window.mstrFiskaroEndung = QStringLiteral("T15");
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(window.Load());
  EXPECT_EQ(shown(), QStringList{expected(transfer::ExportTempPath())});
  // The temporary file lives in the process's own folder: later tests must find it free.
  QDir(transfer::ExportTempPath()).removeRecursively();
}

TEST_F(ReplaceFailureMessage, ATemplateThatCannotBeBackedUpIsNamed) {
  writeFile("VorlageJur/Faktura.txt", "invoice");
  const QString target = dir() + "BackUp";
  block(target + "/VorlageJur/Faktura.txt");
  dialogs().msgBoxAnswers = {core::kBtnJa, 0};
  transfer::CopyBackup(dir(), target, {"VorlageJur/Faktura.txt"});
  // The overwrite question, then the failure.
  ASSERT_EQ(shown().size(), 2);
  EXPECT_TRUE(shown().back().contains(expected(target + "/VorlageJur/Faktura.txt"))) << shown().back().toStdString();
}

}  // namespace
