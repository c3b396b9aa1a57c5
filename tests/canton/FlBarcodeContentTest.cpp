// The content of the Liechtenstein barcode for the demo company's return: a header naming the
// archive's length, the tax year and the person's identifier, then the archive with the one
// e-tax document, named after that identifier, holding the record of every form of the return.
#include "tests/canton/DemoBuildFixture.h"
#include "tests/canton/PdfBarcodes.h"

#include "canton/fl/FlEtaxXml.h"
#include "core/FeldValues.h"
#include "exchange/InstallExchange.h"
#include "forms/PageGlobals.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FlBarcodeContent : public canton_tests::DemoBuildFixture {
 protected:
  FlBarcodeContent() : DemoBuildFixture("FL") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    exchange::installExchange();
    ASSERT_NO_FATAL_FAILURE(openDemoReturn());
  }
  void TearDown() override {
    forms::resetPageGlobals();
    DemoBuildFixture::TearDown();
  }
  QTemporaryDir out_;
};

TEST_F(FlBarcodeContent, TheHeaderAndTheArchiveOfTheEtaxDocument) {
  core::cantonLayer().WriteBarcodeXml(false);
  const QByteArray content = forms::pageGlobals().gBarcodeData;
  const QString pid = core::feldText(QStringLiteral("PID"));
  const QByteArray archive = content.mid(30);
  EXPECT_EQ(content.left(30), canton::fl::EtaxContentHeader(archive.size(), 2014, pid));
  const QStringList members = canton_tests::unzippedMembers(archive, out_.path());
  ASSERT_EQ(members.size(), 1);
  EXPECT_EQ(members[0], canton::fl::EtaxBaseName(pid) + QStringLiteral(".xml"));
  const QByteArray member = canton_tests::fileBytes(out_.path() + QStringLiteral("/unzipped/") + members[0]);
  for (const char* form : {"GH", "DF", "HB", "HD", "HH", "HI"})
    EXPECT_TRUE(member.contains(QByteArray("<fh fn=\"") + form + '"')) << form << " is in the document";
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
