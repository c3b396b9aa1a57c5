// The per-page flag files: print suppression, zero display and the printable values.
#include "forms/PageContent.h"
#include "tests/forms/FormsFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using forms::printFlags;
using forms_testing::kSourceDir;

// The Anz values are highest indexes, not counts: AnzVA 4 gives five VA slots, AnzVN 2 three and
// AnzVR 1 two. The expected vectors in the tests have these lengths.
class FlagFiles : public forms_testing::FormsFixture {
 protected:
  void SetUp() override {
    FormsFixture::SetUp();
    core::TaxForm& form = core::gTaxForm();
    form.AnzVA = 4;
    form.AnzVN = 2;
    form.AnzVR = 1;
    usePage(QStringLiteral("FLAGS"));
  }

  // Leaves out a .VRN on purpose: with only a .VRS in the folder, reading takes the path that
  // AnOldVRSWithoutVRNBecomesTheZeroFlags checks.
  void useFlagFiles() const {
    for (const char* ext : {".VAS", ".VNN", ".VNS", ".VRS"})
      QFile::copy(kSourceDir + QStringLiteral("tests/forms/fixtures/vxs/GE15GHA") + QLatin1String(ext),
                  dir() + QStringLiteral("vxs/GE15GHA") + QLatin1String(ext));
  }

  // ReadMMF comes first because it creates the fields; the flag readers then set ShowNull on them.
  void readAll() {
    ASSERT_FALSE(page.ReadMMF().error);
    page.ReadVANoPrint();
    page.ReadVNNoPrint();
    page.ReadNullPrint();
  }

  bool showNull(const core::KeyedCollection<forms::Eingaben>& fields, const char* key) const {
    return fields.item(QString::fromLatin1(key)).ShowNull();
  }

  forms::PageContent page;
};

TEST_F(FlagFiles, WithoutFilesNoFlagIsSetAndThePrintableValuesAreTheFields) {
  readAll();
  const forms::PrintFlags& flags = printFlags();
  EXPECT_EQ(flags.VANoPrint, std::vector<bool>(5, false));
  EXPECT_EQ(flags.VNNoPrint, std::vector<bool>(3, false));
  EXPECT_EQ(flags.VNNullPrint, std::vector<bool>(3, false));
  EXPECT_EQ(flags.VRNoPrint, std::vector<bool>(2, false));
  EXPECT_EQ(flags.VRNullPrint, std::vector<bool>(2, false));
  // A slot without a field keeps 0, so the position in the array stays equal to the field's index.
  EXPECT_EQ(flags.VAPrintable, (std::vector<std::int16_t>{0, 3, 0, 0, 1}));  // no field at 3
  EXPECT_EQ(flags.VNPrintable, (std::vector<std::int16_t>{0, 3, 0}));
  EXPECT_EQ(flags.VRPrintable, (std::vector<std::int16_t>{3, 0}));
}

TEST_F(FlagFiles, TheFilesOfAPageWithAGapApplyToEveryField) {
  useFlagFiles();
  readAll();
  const forms::PrintFlags& flags = printFlags();
  // Flags go by index, not by position among the fields: the fifth one reaches field 004 although
  // 003 does not exist.
  EXPECT_EQ(flags.VANoPrint, (std::vector<bool>{false, true, false, false, true}));
  EXPECT_FALSE(showNull(page.colVA, "000"));
  EXPECT_TRUE(showNull(page.colVA, "001"));
  EXPECT_TRUE(showNull(page.colVA, "004"));
  // ".VNN" with the lines 0, -1 and 1, written with CR LF.
  EXPECT_EQ(flags.VNNullPrint, (std::vector<bool>{false, true, true}));
  EXPECT_FALSE(showNull(page.colVN, "000"));
  EXPECT_TRUE(showNull(page.colVN, "001"));
  EXPECT_TRUE(showNull(page.colVN, "002"));
  EXPECT_EQ(flags.VNNoPrint, (std::vector<bool>{true, false, false}));
}

TEST_F(FlagFiles, AnOldVRSWithoutVRNBecomesTheZeroFlags) {
  useFlagFiles();
  readAll();
  // The old file is moved, not copied, so a second read would find the .VRN.
  EXPECT_FALSE(QFile::exists(dir() + QStringLiteral("vxs/GE15GHA.VRS")));
  QFile moved(dir() + QStringLiteral("vxs/GE15GHA.VRN"));
  ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
  EXPECT_EQ(moved.readAll(), "-1\r\n0\r\n");
  EXPECT_EQ(printFlags().VRNullPrint, (std::vector<bool>{true, false}));
  // Once the .VRS has become the .VRN, nothing is left to suppress printing, so these flags stay
  // false.
  EXPECT_EQ(printFlags().VRNoPrint, (std::vector<bool>{false, false}));
  EXPECT_TRUE(showNull(page.colVR, "000"));
  EXPECT_FALSE(showNull(page.colVR, "001"));
}

TEST_F(FlagFiles, AVRSBesideAVRNIsTheSuppressFileAndBothStay) {
  writeFile(QStringLiteral("vxs/GE15GHA.VRS"), "0\n-1\n");
  // The lower-case name has to be found as well, or the .VRS would be taken for an old zero file.
  // The single line fills slot 0 and leaves slot 1 false.
  writeFile(QStringLiteral("vxs/ge15gha.vrn"), "-1\n");
  readAll();
  EXPECT_EQ(printFlags().VRNoPrint, (std::vector<bool>{false, true}));
  EXPECT_EQ(printFlags().VRNullPrint, (std::vector<bool>{true, false}));
  EXPECT_TRUE(QFile::exists(dir() + QStringLiteral("vxs/GE15GHA.VRS")));
}

TEST_F(FlagFiles, LinesBeyondTheCountAreSkippedAndAFileOverridesEarlierShowNull) {
  writeFile(QStringLiteral("vxs/GE15GHA.VNN"), "0\n0\nx\n-1\n-1\n");
  ASSERT_FALSE(page.ReadMMF().error);
  // Set between the two reads, so that the 0 in the file has something to clear.
  page.colVN.item(QStringLiteral("000")).setShowNull(true);
  page.ReadVNNoPrint();
  EXPECT_EQ(printFlags().VNNullPrint, (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(showNull(page.colVN, "000"));
}

TEST_F(FlagFiles, AKindWithoutValuesHasEmptyArrays) {
  // An index of -1 means no values: -1 + 1 gives arrays of length 0.
  core::gTaxForm().AnzVR = -1;
  readAll();
  EXPECT_TRUE(printFlags().VRPrintable.empty());
  EXPECT_TRUE(printFlags().VRNullPrint.empty());
}

}  // namespace
