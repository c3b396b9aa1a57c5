// The demo company's barcode document imported as a new client: the return the import makes
// gives back the document's values, and a failing save or a foreign file stores nothing.
#include "canton/ge/GeBarcodeImport.h"
#include "canton/ge/GeBarcodeImportPlan.h"
#include "canton/ge/GeBarcodeXml.h"
#include "canton/ge/frmImportBarcode.h"
#include "clients/KundeInit.h"
#include "core/CantonLayer.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/Speichern.h"
#include "exchange/BarcodeMap.h"
#include "exchange/Compression.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "core/ValueStore.h"
#include "canton/ge/GeBarcodeImportMap.h"
#include "exchange/InstallExchange.h"
#include "tests/canton/DemoReturnFixture.h"
#include "tests/platform/DatabaseFixture.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

#include <map>

#include <gtest/gtest.h>

namespace {

using canton::ge::barcode::DeCodierungBC;
using testing_support::must;

// Writes the barcode document of whatever return the shared canton layer holds at the moment. The
// round-trip test relies on that: it calls this once for the demo return and once more after
// opening the imported one. The writer receives its save step as a callback, which here goes to
// core::Speichern.
QString shippedDocument() {
  return canton::ge::barcode::BarcodeDocument(core::cantonLayer(), canton::ge::barcode::shippedMaps(),
                                              [](const QString& code, const QString& group, const QString& pages, bool noParent) {
                                                core::Speichern(false, code, group, pages, false, noParent, false, false);
                                              });
}

// Starts from the demo return and checks the import from outside: by row counts in the client
// database, form rows in the Geneva database, the shared value arrays and the message boxes
// recorded by the fixture.
class GeBarcodeImport : public canton_tests::DemoReturnFixture {
 protected:
  void SetUp() override {
    DemoReturnFixture::SetUp();
    // The exchange part is installed after the demo return is in place, on top of what the base
    // fixture has set up.
    exchange::installExchange();
  }

  QString writeDocument(const QByteArray& bytes) {
    const QString path = dir() + QStringLiteral("barcode-import.xml");
    // The local QFile closes when the function returns, so the bytes are on disk before the import
    // opens the path. The name is fixed, and a second call in the same test replaces the first
    // document.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  qint64 rows(const QString& sql) {
    const auto result = core::gKundeDB()->select(sql);
    // Takes the first cell of the first row, which suits the COUNT and MAX queries below. A failed
    // select gives -1, a value no count can have.
    return result.ok() ? result.value().rows.front().at(0).toLongLong() : -1;
  }
  qint64 formRows(std::int32_t returnId) {
    platform::Database db = must(platform::Database::open(dataFolder() + QStringLiteral("GE/GE15J.MDB")));
    // The underscore in LIKE stands for exactly one character, so the pattern finds the return's
    // number behind a one-character prefix. For return 12 it matches X12, but neither 12 nor X112.
    return must(db.select(QStringLiteral("SELECT COUNT(*) FROM FORMULARE WHERE Kunde_Nr LIKE ?"),
                          {QStringLiteral("_") + QString::number(returnId)}))
        .rows.front()
        .at(0)
        .toLongLong();
  }
};

TEST_F(GeBarcodeImport, TheDemoCompanysDocumentComesBackAsANewClient) {
  core::cantonLayer().WriteBarcodeXml(false);
  const QString document = shippedDocument();
  // The text is turned into the program's own ANSI bytes, the form in which the reader expects a
  // document declared as ISO-8859-1.
  const QString path = writeDocument(exchange::ansiBytes(document));
  const qint64 clientsBefore = rows(QStringLiteral("SELECT COUNT(*) FROM A_SteuerPfl"));

  const std::int32_t id = DeCodierungBC(path);
  ASSERT_GT(id, 0);
  EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM A_SteuerPfl")), clientsBefore + 1);
  EXPECT_GT(formRows(id), 0);

  // Every value the document carries is stored where it came from: each form read back
  // without its calculation holds the placed values, each schedule the document's rows.
  ASSERT_TRUE(clients::KundeInit(id, true));
  auto read = canton::ge::barcode::ReadBarcodeDocumentFile(path);
  // A reference into the variant, and forms() points into it too, so read must stay alive until
  // the loop is done.
  const auto& decoded = std::get<canton::ge::barcode::BarcodeDocumentContent>(read);
  const auto node = exchange::ReadBarcodeFormNode(canton::ge::barcode::ImportFormNodeName(QStringLiteral("SA")));
  ASSERT_TRUE(node.node);
  const canton::ge::barcode::ImportParts parts = canton::ge::barcode::ShippedImportParts();
  // The values the forms' calculations make again on the save: from the sheets whose rows
  // came back in the collected schedules (real estate, participations), and the main form's
  // flags of those sheets.
  const QStringList recomputed = {"B00 D0/1",  "B00 N0/75", "B3L N0/70", "B3L N0/71", "EAL N1/42",
                                  "EBL N1/69", "GHS A3/13", "GHS A3/16", "HJA N3/10", "TRL N1/234"};
  int checked = 0;
  int schedules = 0;
  for (const auto* form : decoded.forms()) {
    const auto entry = canton::ge::barcode::FindImportFormEntry(*node.node, form->attributes.value(0));
    ASSERT_TRUE(entry) << form->attributes.value(0).toStdString();
    // The plan is made again from the same document and serves as the expected result, so the test
    // compares what the import should have placed with what the database gives back.
    const auto plan = canton::ge::barcode::PlanFormImport(*form, *entry, parts);
    for (const auto& set : plan.pages) {
      // Loads the pages of this set into the shared value arrays. It has to run for each set
      // before its values are compared, or they would be checked against the set before.
      core::cantonLayer().KantonLesen(set.group + QLatin1Char(' ') + set.formCode, set.pageMask);
      for (const auto& v : set.values) {
        if (recomputed.contains(QStringLiteral("%1 %2%3/%4").arg(set.group, v.target).arg(v.page).arg(v.index))) continue;
        // The map row decides which of the two groups of arrays holds the value; the target then
        // picks text, number or the third array.
        const core::ValueArrays& arrays = core::valueArrays(v.mainArrays);
        const core::ValueArray& array = v.target == QLatin1String("A")   ? arrays.VA
                                        : v.target == QLatin1String("N") ? arrays.VN
                                                                         : arrays.VD;
        // Blanks at either end do not count as a difference.
        EXPECT_EQ(array(v.page, v.index).trimmed(), v.value.trimmed())
            << set.group.toStdString() << " " << v.target.toStdString() << v.page << "/" << v.index;
        ++checked;
      }
    }
    for (const auto& content : plan.schedules) {
      schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(content.key);
      ASSERT_NE(schedule, nullptr) << content.key.toStdString();
      // The content is loaded without further processing, so it can be compared as one text, row
      // count and separators included.
      schedules::LoadScheduleContentRaw(*schedule);
      EXPECT_EQ(schedule->Inhalt, content.content) << content.key.toStdString();
      ++schedules;
    }
  }
  // Guards against a pass without any comparison, since an empty plan would go through both loops
  // silently.
  EXPECT_GT(checked, 40);
  EXPECT_GT(schedules, 3);

  // The document of the new return: the forms that take nothing from the collected schedules
  // of the real-estate and participation sheets come back as they went.
  const QString again = shippedDocument();
  const auto blocks = [](const QString& text) {
    std::map<QString, QString> byId;
    // The match is lazy, so it stops at the first closing fh and not at the last, and the dot must
    // also match line ends because a form spans several lines.
    const QRegularExpression form(QStringLiteral("<fh id=\"([^\"]*)\"[^>]*>.*?</fh>"),
                                  QRegularExpression::DotMatchesEverythingOption);
    for (auto it = form.globalMatch(text); it.hasNext();) {
      const auto m = it.next();
      byId[m.captured(1)] = m.captured(0);
    }
    return byId;
  };
  const auto before = blocks(document);
  const auto after = blocks(again);
  const QStringList dependent = {"100", "120", "140", "160", "170", "180", "190", "200", "210", "230"};
  int same = 0;
  for (const auto& [formId, text] : before) {
    if (dependent.contains(formId)) continue;
    // A form missing from the second document is compared as an empty text and so fails under its
    // id.
    EXPECT_EQ(after.count(formId) ? after.at(formId) : QString(), text) << formId.toStdString();
    ++same;
  }
  EXPECT_GT(same, 0);
}

TEST_F(GeBarcodeImport, AFailureAtTheThirdFormStoresNothing) {
  core::cantonLayer().WriteBarcodeXml(false);
  const QString path = writeDocument(exchange::ansiBytes(shippedDocument()));
  const qint64 clientsBefore = rows(QStringLiteral("SELECT COUNT(*) FROM A_SteuerPfl"));
  const qint64 returnsBefore = rows(QStringLiteral("SELECT COUNT(*) FROM A_SteuerPflV"));
  // The number the next return would take when counting on from the highest one. It is worked out
  // before the import, because the failed call returns 0 and tells no number.
  const qint64 next = rows(QStringLiteral("SELECT MAX(SteuerPfVlID) FROM A_SteuerPflV")) + 1;
  // The answer is queued beforehand, as the message box appears inside the import call.
  dialogs().msgBoxAnswers.push_back(1);
  int saved = 0;
  // The save step is replaced: the first two page sets are really stored and the third throws, so
  // there is something to take back.
  const std::int32_t id = DeCodierungBC(path, [&](const canton::ge::barcode::PageSet& set) {
    if (++saved == 3) throw core::Error(3022, QStringLiteral("Schreibfehler"));
    canton::ge::barcode::SaveImportedPageSet(set);
  });
  EXPECT_EQ(id, 0);
  EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM A_SteuerPfl")), clientsBefore);
  EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM A_SteuerPflV")), returnsBefore);
  // Form rows lie in another database than the client tables, so undoing only the client side
  // would show here.
  EXPECT_EQ(formRows(static_cast<std::int32_t>(next)), 0);
  ASSERT_FALSE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(dialogs().msgBoxes.back().text.contains(QStringLiteral("nichts gespeichert")));
  EXPECT_TRUE(dialogs().msgBoxes.back().text.contains(QStringLiteral("Schreibfehler")));
}

TEST_F(GeBarcodeImport, AForeignFileIsNamedAndCreatesNothing) {
  const qint64 clientsBefore = rows(QStringLiteral("SELECT COUNT(*) FROM A_SteuerPfl"));
  const QString path = writeDocument("<?xml version=\"1.0\"?><root><id/></root>");
  // One answer is enough, since the refusal is the only message expected, and it must name the
  // file.
  dialogs().msgBoxAnswers.push_back(1);
  EXPECT_EQ(DeCodierungBC(path), 0);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(QStringLiteral("barcode-import.xml")));
  EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM A_SteuerPfl")), clientsBefore);
}

TEST_F(GeBarcodeImport, TheWindowAsksForTheFileAndWhetherToClose) {
  canton::ge::frmImportBarcode window;
  window.show();
  // An empty answer plays the user cancelling the file dialog. The import then ends without a
  // message and the window stays open.
  dialogs().openAnswers.push_back(std::nullopt);
  window.Command1_Click();
  ASSERT_EQ(dialogs().openRequests.size(), 1u);
  EXPECT_EQ(dialogs().openRequests[0].title, QStringLiteral("Excel-Dateien"));
  EXPECT_EQ(dialogs().openRequests[0].filter, QStringLiteral("xml-Dateien (*.xml)|*.xml"));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << "a cancelled dialog ends the import";
  EXPECT_TRUE(window.isVisible());

  dialogs().openAnswers.push_back(writeDocument("no xml"));
  // The first answer goes to the refusal of the unreadable file, the second to the question
  // whether to close. That question comes after a failed import too.
  dialogs().msgBoxAnswers = {1, 6};
  window.Command1_Click();
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes[1].text, QStringLiteral("fertig! Fenster schliesssen?"));
  EXPECT_FALSE(window.isVisible());
  // Only with the environment variable set is a picture saved. The window has just been closed by
  // the answer and must be shown again first.
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    window.show();
    QApplication::processEvents();
    window.grab().save(folder + QStringLiteral("/barcode-import-window.png"));
  }
}

}  // namespace
