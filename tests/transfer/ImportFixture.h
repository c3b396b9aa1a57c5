#pragma once

#include "core/MsgBoxStyle.h"
#include "core/SchemaFormData.h"
#include "core/Texts.h"
#include "tests/transfer/TransferFixture.h"
#include "transfer/ExportFile.h"
#include "transfer/ImportJobs.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>

#include <memory>

namespace testing_support {

// An export file of returns 101 (client 1, case worker 2, mandate leader 2) and 103 (client
// 2), made by the program's own export from the fixture's client database, imported back.
class ImportFixture : public TransferFixture {
 protected:
  void SetUp() override {
    TransferFixture::SetUp();
    transfer::installImportJobs();
    must(core::schema::createFormDataDb(dir() + QStringLiteral("FORMULAR.DTX")));
    QDir().mkpath(dir() + QStringLiteral("out"));
    transfer::ExportOptions plain;
    plain.zipped = false;
    ASSERT_EQ(transfer::WriteExportFile({{101, "GE"}, {103, "GE"}}, exportFile(), plain), std::nullopt);
  }

  QString exportFile() const { return dir() + QStringLiteral("out/x.T15"); }

  // The client database emptied of clients, returns, deadline rows and staff; no form data.
  void emptyTarget() {
    for (const char* sql : {"DELETE FROM A_Frist", "DELETE FROM A_SteuerPfl", "DELETE FROM A_Sachbearbeiter WHERE SachbID > 1",
                            "DELETE FROM A_Mandatsleiter WHERE SachbID > 1"})
      must(kundeDb().execute(QString::fromLatin1(sql)));
    QFile::remove(formDataPath());
  }

  // The browser of mode 3 on the file, every row marked and continued (after the answers the
  // test scripted); the window, closed.
  std::unique_ptr<transfer::frmBackDatsImpExpBlaettern> import(const QString& file, int fileId = 7, bool staff = false) {
    auto window = browserOn(file, fileId);
    if (!window->Load()) return window;
    window->SSCheck1().setChecked(staff);
    window->cmdOKEnd_Click(1);
    // The run's closing message is confirmed.
    dialogs().msgBoxAnswers.push_back(core::kBtnOK);
    window->cmdOKEnd_Click(3);
    return window;
  }

  // The browser of mode 3 on the file, not yet loaded.
  std::unique_ptr<transfer::frmBackDatsImpExpBlaettern> browserOn(const QString& file, int fileId = 7) {
    auto window = std::make_unique<transfer::frmBackDatsImpExpBlaettern>();
    window->mbyteAktuellerTyp = 3;
    window->mintFilterjahr = 2014;
    window->mstrAktuelleWahl = file;
    window->mlngExportfileID = fileId;
    window->mstrFsZipEndung = QStringLiteral("Z15");
    window->mstrFiskaroEndung = QStringLiteral("T15");
    return window;
  }

  int count(const QString& sql, const QVariantList& params = {}) { return first(kundeDb(), sql, params).toInt(); }
  QVariant returnValue(const QString& column, const QVariant& gui) {
    return first(kundeDb(), QStringLiteral("SELECT \"%1\" FROM A_SteuerPflV WHERE GUI = ?").arg(column), {gui});
  }
  QVariant exportedGui(int returnId) {
    return first(kundeDb(), QStringLiteral("SELECT GUI FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), {returnId});
  }
  QStringList shown() {
    QStringList texts;
    for (const auto& call : dialogs().msgBoxes) texts << call.text;
    return texts;
  }
  // Runs SQL on the export file.
  void onFile(const QString& sql) {
    auto file = must(platform::Database::open(exportFile()));
    must(file.execute(sql));
  }
};

}  // namespace testing_support
