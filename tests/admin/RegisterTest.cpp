#include "admin/Form1.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

namespace {

using testing_support::RecordingLauncher;

class RegisterTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    auto launcher = std::make_unique<RecordingLauncher>();
    launcher_ = launcher.get();
    platform::setLauncher(std::move(launcher));
    for (const char* name : {"abc.ocx", "xyz.dll", "a.b.ocx", "x.tlb", "readme.txt", "setup.exe"})
      writeFile(QStringLiteral("controls/") + QString::fromLatin1(name), "MZ");
    for (const char* name : {"REGOCX32.EXE", "REGSVR32.EXE"}) addRegistrar(QString::fromLatin1(name));
    path_.emplace("PATH", QFile::encodeName(dir() + QStringLiteral("bin")));
  }
  void addRegistrar(const QString& name) {
    const QString path = writeFile(QStringLiteral("bin/") + name, "#!/bin/sh\n");
    ::chmod(QFile::encodeName(path).constData(), 0755);
  }
  static void tick(QListWidget* list, const QString& name) {
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->text() == name) list->item(i)->setCheckState(Qt::Checked);
  }
  static int ticked(QListWidget* list) {
    int n = 0;
    for (int i = 0; i < list->count(); ++i) n += list->item(i)->checkState() == Qt::Checked ? 1 : 0;
    return n;
  }

  RecordingLauncher* launcher_ = nullptr;
  std::optional<testing_support::ScopedEnv> path_;
};

TEST_F(RegisterTest, EachTickedFileGoesToItsRegistrar) {
  admin::Form1 form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Registrierer"));
  EXPECT_EQ(form.allButton()->text(), QStringLiteral("&Alle"));
  EXPECT_EQ(form.noneButton()->text(), QStringLiteral("&Nichts"));
  EXPECT_EQ(form.registerButton()->text(), QStringLiteral("&Registrieren"));
  EXPECT_EQ(form.cancelButton()->text(), QStringLiteral("A&bbrechen"));
  EXPECT_EQ(form.list()->count(), 0);

  const QString folder = dir() + QStringLiteral("controls");
  form.chooseFolder(folder);
  QStringList names;
  for (int i = 0; i < form.list()->count(); ++i) names << form.list()->item(i)->text();
  EXPECT_EQ(names, (QStringList{QStringLiteral("a.b.ocx"), QStringLiteral("abc.ocx"), QStringLiteral("x.tlb"),
                                QStringLiteral("xyz.dll")}));

  form.allButton()->click();
  EXPECT_EQ(ticked(form.list()), 4);
  form.registerButton()->click();
  const QString bin = dir() + QStringLiteral("bin/");
  ASSERT_EQ(launcher_->starts.size(), 4u);
  const struct {
    const char* registrar;
    const char* file;
  } expected[] = {{"REGSVR32.EXE", "a.b.ocx"}, {"REGOCX32.EXE", "abc.ocx"}, {"REGSVR32.EXE", "x.tlb"}, {"REGSVR32.EXE", "xyz.dll"}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(launcher_->starts[i].program, bin + QString::fromLatin1(expected[i].registrar));
    EXPECT_EQ(launcher_->starts[i].arguments, QStringList{folder + QLatin1Char('/') + QString::fromLatin1(expected[i].file)});
  }
  EXPECT_TRUE(launcher_->waited.isEmpty());
  EXPECT_EQ(ticked(form.list()), 4);

  form.noneButton()->click();
  EXPECT_EQ(ticked(form.list()), 0);
  form.registerButton()->click();
  EXPECT_EQ(launcher_->starts.size(), 4u);
  EXPECT_TRUE(dialogs().systemBoxes.empty());
}

TEST_F(RegisterTest, AMissingRegistrarIsNamedOncePerClick) {
  QFile::remove(dir() + QStringLiteral("bin/REGOCX32.EXE"));
  QFile::remove(dir() + QStringLiteral("controls/a.b.ocx"));
  admin::Form1 form;
  form.chooseFolder(dir() + QStringLiteral("controls"));
  tick(form.list(), QStringLiteral("abc.ocx"));
  tick(form.list(), QStringLiteral("xyz.dll"));
  if (qEnvironmentVariableIsSet("FISKARO_SCREENSHOTS")) {
    form.show();
    QTest::qWait(500);  // the folder list reads its folders in the background
    testing_support::saveScreenshot(form, QStringLiteral("register-two-ticked.png"));
  }
  form.registerButton()->click();
  ASSERT_EQ(dialogs().systemBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().systemBoxes[0].text.contains(QStringLiteral("REGOCX32.EXE"))) << dialogs().systemBoxes[0].text.toStdString();
  ASSERT_EQ(launcher_->starts.size(), 1u);
  EXPECT_TRUE(launcher_->starts[0].program.endsWith(QStringLiteral("REGSVR32.EXE")));
  EXPECT_TRUE(admin::registrarFor(QStringLiteral("ABC.OCX")) == QStringLiteral("REGOCX32.EXE"));
  EXPECT_TRUE(admin::registrarFor(QStringLiteral("noextension")) == QStringLiteral("REGSVR32.EXE"));
}

}  // namespace
