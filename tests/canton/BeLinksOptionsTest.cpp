// The Bern field links and helper-dialog dispatch: the every-fifth run of the E2 sheets and the
// helper dialogs by their upper-cased name.
#include "BernFixture.h"
#include "LinkTableFixture.h"

#include "core/LinkedFields.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

class BeLinksOptions : public canton_testing::LinkTableFixture<canton_testing::BernFixture> {
 protected:
  // The keys of the open page's table, in the order they were added.
  static QStringList keys() {
    QStringList out;
    core::LinkedFields& links = core::gLinkedFields();
    for (int i = 1; i <= links.Count(); ++i) out << links.Item(i).key;
    return out;
  }
};

const char* const kE0 = "E00 E0A|E01 E0A|E02 E0A|E03 E0A|E04 E0A|E05 E0A|E06 E0A|E07 E0A|E08 E0A|E09 E0A";
const char* const kE1 = "EE0 E1A|EE1 E1A|EE2 E1A|EE3 E1A";

// The every-fifth run from N004 to N109 leaves out N059 and N079, which carry the rows of the
// rates and of the master data; no key of the table occurs twice.
TEST_F(BeLinksOptions, TheEveryFifthRunOfTheAllocationSheet) {
  for (const char* sheet : {"E20 E2A", "E23 E2A"}) {
    SCOPED_TRACE(sheet);
    open(sheet);
    const QStringList all = keys();
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
    for (int i = 4; i <= 109; i += 5) {
      const QString key = QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0'));
      const core::LinkedField* l = link(key.toLatin1().constData());
      ASSERT_NE(l, nullptr) << key.toStdString();
      const int expected = i == 59 ? 3 : i == 79 ? 100 : 1;
      EXPECT_EQ(l->IndexOfVD, expected) << key.toStdString();
    }
  }
}

// The layer with its helper dialogs recorded.
class RecordingBern final : public canton::be::BeCantonLayer {
 public:
  QStringList helpers;

 protected:
  void ShowHelperDialog(const QString& name) override { helpers << name; }
};

TEST_F(BeLinksOptions, TheHelperDialogsByTheirUpperCasedNameAndTheRestToTheFederalDialogs) {
  RecordingBern& layer = canton_testing::install<RecordingBern>(core::setCantonLayer);
  for (const char* name : {"DLGGHVN013_1", "dlgghvn013_2", "DlgGhVn014_1", "DLGVJVN016_1", "dlgGHVN015_1", "DLGVJVN016_2",
                           "DLGGHVN013_0"})
    layer.ShowFieldDialog(QLatin1String(name));
  EXPECT_EQ(layer.helpers, (QStringList{"DLGGHVN013_1", "DLGGHVN013_2", "DLGGHVN014_1", "DLGVJVN016_1"}));
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGGHVN015_1)", "OpenDialogSchedule(DLGVJVN016_2)",
                                         "OpenDialogSchedule(DLGGHVN013_0)"}));
}

}  // namespace
