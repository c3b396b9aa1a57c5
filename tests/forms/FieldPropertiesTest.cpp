/*
 * Exercises the dialog that sets a field's print flags, and checks both the flags in memory and
 * the files they are written to. The fixture sets up a small form and flag lists; a test selects a
 * field index, loads the dialog for a kind, changes the boxes and presses a button. Confirming
 * rewrites the files of that kind, one line per index. The selected index and the flags are
 * global, so they are set before loading and reset afterwards.
 */
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "forms/PageContent.h"
#include "forms/PrintFlags.h"
#include "forms/VRProp.h"
#include "tests/support/CoreFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>

#include <gtest/gtest.h>

class FieldProperties : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir()).VXSPfad = dir() + QStringLiteral("VXS/");
    core::TaxForm& form = core::gTaxForm();
    form = core::TaxForm{};
    form.Name = QStringLiteral("GH");
    form.page = QStringLiteral("A");
    form.AnzVA = 5;
    form.AnzVN = 12;
    form.AnzVR = 3;
    forms::resetPrintFlags();
    forms::PrintFlags& flags = forms::printFlags();
    // The lists are one longer than the field counts, because the field number itself is the
    // index: five VA fields need the places 0 to 5.
    flags.VANoPrint.assign(6, false);
    flags.VNNoPrint.assign(13, false);
    flags.VNNullPrint.assign(13, false);
    flags.VRNoPrint.assign(4, false);
    flags.VRNullPrint.assign(4, false);
  }
  void TearDown() override {
    // The flags outlive a test, so they are cleared here before the next one starts.
    forms::resetPrintFlags();
    CoreFixture::TearDown();
  }
  // The end of the base name is the form name "GH" followed by the page "A", as set above.
  QString file(const char* extension) const { return dir() + QStringLiteral("VXS/GE15GHA") + QLatin1String(extension); }
  QByteArray content(const char* extension) const {
    QFile f(file(extension));
    // The word returned on failure keeps a file that cannot be opened apart from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
  }
  // Lines 0..last with "-1" at the set indexes.
  static QByteArray lines(int last, std::initializer_list<int> set) {
    QByteArray text;
    for (int i = 0; i <= last; ++i) text += std::find(set.begin(), set.end(), i) != set.end() ? "-1\r\n" : "0\r\n";
    return text;
  }
  // One complete round with a fresh dialog. The index is set before loading, since loading shows
  // that field's flags. Button 0 confirms, button 1 cancels.
  void edit(const QString& kind, std::int16_t index, const std::function<void(forms::VRProp&)>& change, int button) {
    forms::selectedFieldIndex(kind) = index;
    forms::VRProp dialog;
    dialog.Form_Load(kind);
    change(dialog);
    dialog.cmdOkEnd_Click(button);
  }
};

TEST_F(FieldProperties, ATextFieldWritesOnlyItsDoNotPrintFile) {
  forms::selectedFieldIndex(QStringLiteral("VA")) = 2;
  forms::VRProp dialog;
  dialog.Form_Load(QStringLiteral("VA"));
  // The dialog is never shown here, so its boxes would count as not visible in any case; isHidden
  // tells whether the box itself was hidden.
  EXPECT_TRUE(dialog.chkNull().isHidden());
  EXPECT_FALSE(dialog.chkDruck().isHidden());
  dialog.chkDruck().setChecked(true);
  dialog.cmdOkEnd_Click(0);
  EXPECT_EQ(content(".VAS"), lines(5, {2}));
  for (const char* other : {".VNS", ".VNN", ".VRS", ".VRN"}) EXPECT_FALSE(QFile::exists(file(other))) << other;
  EXPECT_TRUE(forms::printFlags().VANoPrint[2]);
}

TEST_F(FieldProperties, ANumericFieldRewritesBothFilesWithAllItsIndexes) {
  forms::printFlags().VNNoPrint[7] = true;
  edit(QStringLiteral("VN"), 4, [](forms::VRProp& d) {
    EXPECT_FALSE(d.chkNull().isHidden());
    EXPECT_FALSE(d.chkDruck().isChecked());
    d.chkNull().setChecked(true);
  }, 0);
  EXPECT_EQ(content(".VNS"), lines(12, {7}));
  EXPECT_EQ(content(".VNN"), lines(12, {4}));
  EXPECT_FALSE(QFile::exists(file(".VAS")));

  // The computed kind has its own pair of files; the dialog shows the stored flags.
  forms::printFlags().VRNullPrint[1] = true;
  edit(QStringLiteral("VR"), 1, [](forms::VRProp& d) {
    EXPECT_TRUE(d.chkNull().isChecked());
    d.chkDruck().setChecked(true);
  }, 0);
  EXPECT_EQ(content(".VRS"), lines(3, {1}));
  EXPECT_EQ(content(".VRN"), lines(3, {1}));
}

TEST_F(FieldProperties, CancelChangesNothing) {
  edit(QStringLiteral("VN"), 4, [](forms::VRProp& d) { d.chkDruck().setChecked(true); }, 1);
  EXPECT_FALSE(QFile::exists(file(".VNS")));
  EXPECT_FALSE(forms::printFlags().VNNoPrint[4]);
}

TEST_F(FieldProperties, AFlagSetInOneReturnHoldsWhenThePageOpensAgain) {
  edit(QStringLiteral("VN"), 3, [](forms::VRProp& d) { d.chkNull().setChecked(true); }, 0);
  // Drops the flags in memory, so what is found below can come only from the file.
  forms::resetPrintFlags();
  forms::PageContent page;
  auto field = std::make_unique<forms::Eingaben>();
  field->Name = QStringLiteral("VN");
  field->Index = 3;
  forms::Eingaben& shown = page.colVN.add(std::move(field), QStringLiteral("003"));
  page.ReadVNNoPrint();
  // The 12 fields give 13 places, index 0 included.
  ASSERT_EQ(forms::printFlags().VNNullPrint.size(), 13u);
  EXPECT_TRUE(forms::printFlags().VNNullPrint[3]);
  // Reading also passes the flag on to the field on the page, not just to the list.
  EXPECT_TRUE(shown.ShowNull());
}

TEST_F(FieldProperties, AnUnwritableFolderIsReportedAndTheStoredFlagStays) {
  // A plain file occupies the folder's name, so nothing can be created beneath it and the write
  // fails.
  writeFile(QStringLiteral("VXS"), "a file where the folder should be");
  dialogs().msgBoxAnswers = {1};
  edit(QStringLiteral("VA"), 1, [](forms::VRProp& d) { d.chkDruck().setChecked(true); }, 0);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("GE15GHA.VAS"))) << dialogs().msgBoxes[0].text.toStdString();
  // The flag in memory changes only after a successful write, so memory and file do not drift
  // apart.
  EXPECT_FALSE(forms::printFlags().VANoPrint[1]);
  EXPECT_EQ(content(".VAS"), QByteArray("missing"));
}

TEST_F(FieldProperties, ARewriteReplacesTheOldFileWhole) {
  // Nine lines, more than the six the form needs: any rest of the old content would show up after
  // the new lines.
  writeFile(QStringLiteral("VXS/GE15GHA.VAS"), "-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n");
  edit(QStringLiteral("VA"), 0, [](forms::VRProp& d) { d.chkDruck().setChecked(true); }, 0);
  EXPECT_EQ(content(".VAS"), lines(5, {0}));
}

// A picture of the dialog for a numeric field, for looking at: FISKARO_SCREENSHOTS names the folder.
TEST_F(FieldProperties, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names the folder for the pictures";
  // QFile::copy does not overwrite, so this also fails if the target already exists.
  ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml")));
  forms::selectedFieldIndex(QStringLiteral("VN")) = 4;
  forms::printFlags().VNNullPrint[4] = true;
  forms::VRProp dialog;
  dialog.Form_Load(QStringLiteral("VN"));
  dialog.show();
  // Lets the pending layout and paint events run before the picture is taken.
  QApplication::processEvents();
  QDir().mkpath(folder);
  dialog.grab().save(folder + QStringLiteral("/field-properties.png"));
}
