#pragma once

#include "canton/common/CantonServicesImpl.h"
#include "canton/common/StartBuild.h"
#include "canton/gr/GrCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/Currency.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "federal/FederalCatalogue.h"
#include "forms/Formular.h"
#include "forms/PageContent.h"
#include "forms/PageSchedules.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "shell/PageLifecycle.h"
#include "tests/shell/StartupFixture.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoGrisonsReturn.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace canton_tests {

// The data folder scripts/run prepares, with the Graubünden build wired as its start routine
// wires it; `startBuild` runs the build's start with its identity and the program's arguments.
class GrDemoFixture : public shell_tests::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    const auto failure = demodata::makeDemoDataFolder(dataFolder().chopped(1), true);
    ASSERT_FALSE(failure) << failure->toStdString();
    core::setCantonLayer(std::make_unique<canton::gr::GrCantonLayer>());
    canton::installCantonServices();
    schedules::installSchedules();
    core::setFederalForms(std::make_unique<federal::FederalCatalogue>());
  }
  void TearDown() override {
    if (window_) window_->Unload();
    window_.reset();
    shell::resetPageState();
    forms::setPageSchedules(nullptr);
    schedules::resetScheduleState();
    core::setCantonLayer(nullptr);
    StartupFixture::TearDown();
  }

  // The build's start up to the shown main window, each shared step wrapped by the hooks.
  std::optional<int> startBuild(const canton::BuildIdentity& identity, const QStringList& arguments = {},
                                const std::function<void()>& inReadReg1 = {}, const std::function<void()>& beforeSubMain = {}) {
    const shell_tests::ClockTicker ticker;
    const canton::StartSteps shared = canton::shellStartSteps(arguments);
    const canton::StartSteps steps{shared.CheckMarkerFiles,
                                   [&] {
                                     shared.ReadReg1();
                                     if (inReadReg1) inReadReg1();
                                   },
                                   [&] {
                                     if (beforeSubMain) beforeSubMain();
                                     shared.SubMain();
                                   }};
    const auto code = shell_tests::endsWith([&] { canton::Main(identity, steps); });
    shell_tests::runEvents();
    return code;
  }

  forms::Formular& openPage(const char* key) {
    if (window_) window_->Unload();
    core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(key));
    core::gTaxForm().Magnification = core::Currency::fromInt(100);
    window_ = std::make_unique<forms::Formular>();
    window_->resize(1000, 760);
    window_->show();
    QApplication::processEvents();
    EXPECT_TRUE(window_->Load()) << key;
    QApplication::processEvents();
    return *window_;
  }

  // The input field of the open page by its kind letter and index ("A000", "N012", "R003").
  const forms::Eingaben& field(const char* key) const {
    const QString code = QString::fromLatin1(key);
    const forms::PageContent& page = window_->content();
    const auto& fields = code.startsWith(QLatin1Char('A'))   ? page.colVA
                         : code.startsWith(QLatin1Char('R')) ? page.colVR
                                                             : page.colVN;
    return fields.item(code.mid(1));
  }

  // Types `text` into the field, appended to what it holds, and leaves the field.
  static void type(forms::Formular& page, const char* key, const QString& text) {
    page.FeldClicken(QLatin1String(key));
    QApplication::processEvents();
    QTest::keyClicks(page.editControl(), text);
    QTest::keyClick(page.editControl(), Qt::Key_Tab);
    QApplication::processEvents();
  }

  // Types `text` over what the field holds and leaves the field.
  static void typeOver(forms::Formular& page, const char* key, const QString& text) {
    page.FeldClicken(QLatin1String(key));
    QApplication::processEvents();
    QTest::keyClick(page.editControl(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(page.editControl(), text);
    QTest::keyClick(page.editControl(), Qt::Key_Tab);
    QApplication::processEvents();
  }

  // What a start step sees of the build's identity.
  static QString seen(const char* step) {
    const core::Projekt& p = core::gProjekt();
    return QStringLiteral("%1 %2 %3 language %4 barcode %5 %6 zj=%7 hz=%8")
        .arg(QLatin1String(step), p.NatJur, p.Kanton())
        .arg(p.Language)
        .arg(p.BarcodeVer)
        .arg(p.Year())
        .arg(p.Zwischen_Jahr)
        .arg(p.HasZwischTax);
  }

  // Every page of the open return's catalogue opens without a message; the notes and
  // enclosures, which open in the supplementary-sheet window, aside.
  void expectEveryPageOpensWithoutAMessage(int atLeast) {
    QStringList keys;
    for (int i = 1; i <= core::gTaxForms().Count(); ++i) keys << core::gTaxForms().Item(i).key;
    ASSERT_GT(keys.size(), atLeast);
    for (const QString& key : keys) {
      const core::TaxForm& form = *core::gTaxForms().Item(key);
      const QString code = form.Name + form.page;
      if (code == QLatin1String("NOA") || code == QLatin1String("BBA")) continue;
      SCOPED_TRACE(key.toStdString());
      openPage(key.toLatin1().constData());
      EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
      dialogs().msgBoxes.clear();
    }
  }

  // With the page file of GHC removed and that of GHD damaged (`prefix` is the build's, "GR15"),
  // each page names its file and closes; then GHB opens without a message.
  void expectAMissingOrDamagedPageFileNamed(const QString& canton, const QString& prefix) {
    const QString pages = programFolder() + canton + QStringLiteral("/BMP15_jur/");
    ASSERT_TRUE(QFile::remove(pages + prefix + QStringLiteral("GHC.MMF")));
    QFile damaged(pages + prefix + QStringLiteral("GHD.MMF"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("no page");
    damaged.close();
    for (const char* key : {"GHS GHC", "GHS GHD"}) {
      SCOPED_TRACE(key);
      dialogs().msgBoxes.clear();
      dialogs().msgBoxAnswers = {1};
      if (window_) window_->Unload();
      core::gTaxForm() = *core::gTaxForms().Item(QLatin1String(key));
      window_ = std::make_unique<forms::Formular>();
      EXPECT_FALSE(window_->Load());
      ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
      EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(prefix + QString::fromLatin1(key).mid(4, 3)))
          << dialogs().msgBoxes.front().text.toStdString();
      window_.reset();
    }
    dialogs().msgBoxes.clear();
    openPage("GHS GHB");
    EXPECT_TRUE(dialogs().msgBoxes.empty());
  }

  // The build's definitions file `file` (below the program folder) missing, then malformed:
  // `open` starts the build and opens the return, one message names the file, and
  // `pageStillOpens` then finds its page.
  void expectAMissingOrMalformedDefinitionsFileReportedOnce(const QString& file, const std::function<void()>& open,
                                                            const std::function<void()>& pageStillOpens) {
    const QString path = programFolder() + file;
    const QString name = file.section(QLatin1Char('/'), -1);
    for (const char* content : {static_cast<const char*>(nullptr), "<dataroot><EG><n>RV</n></EG>"}) {
      SCOPED_TRACE(content ? "malformed" : "missing");
      QFile::remove(path);
      if (content) {
        QFile malformed(path);
        ASSERT_TRUE(malformed.open(QIODevice::WriteOnly));
        malformed.write(content);
      }
      shell::resetPageState();
      dialogs().msgBoxes.clear();
      dialogs().msgBoxAnswers = {1, 1, 1, 1};
      open();
      if (::testing::Test::HasFatalFailure()) return;
      int naming = 0;
      for (const auto& box : dialogs().msgBoxes) naming += box.text.contains(name) ? 1 : 0;
      EXPECT_EQ(naming, 1);
      dialogs().msgBoxAnswers.clear();
      pageStillOpens();
      if (!window_) return;
      window_->Unload();
      window_.reset();
    }
  }

  std::unique_ptr<forms::Formular> window_;
};

}  // namespace canton_tests
