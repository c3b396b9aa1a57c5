// The form entries of the Geneva barcode document, walked over the demo company's return with
// small fixture maps and a layer whose reader fills the value arrays from a table.
#include "tests/canton/DemoReturnFixture.h"

#include "canton/ge/GeBarcodeWriter.h"
#include "canton/ge/GeBarcodeXml.h"
#include "core/BarcodeMapNode.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/FormRows.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "core/XmlDocument.h"
#include "exchange/Compression.h"
#include "platform/Clock.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include <libxml/parser.h>

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>


namespace {

using namespace canton::ge::barcode;

// The broken bar separates the groups in a form header as well as the row count and the rows in a
// stored schedule.
const QChar kBar(0xA6);

// The Geneva layer with a reader that fills the arrays from the test's table and a
// calculation that only records its form code.
class FixtureLayer final : public canton::ge::GeCantonLayer {
 public:
  using Fill = std::function<void(core::ValueArrays& page, core::ValueArrays& main)>;
  // The key is group and form code with a blank between them, as in "B00 B2". A form without an
  // entry is still noted in reads but gets no values.
  std::map<QString, Fill> forms;
  QStringList reads;
  QStringList calcs;

  void KantonLesen(const QString& key, const QString& pages) override {
    reads << key + QLatin1Char('/') + pages;
    // Only the page arrays are emptied. Without this a form that has no fill function would show
    // the page values of the form read before it; the main arrays keep what an earlier form has
    // put there.
    core::valueArrays(false).clear();
    if (const auto found = forms.find(key); found != forms.end()) found->second(core::valueArrays(false), core::valueArrays(true));
  }
  // The mark is added when a calculation asks for a redraw. The expected lists hold bare form
  // codes, so they also check that the walk calls with noRedraw set.
  void KantonKalk(bool, bool, bool& noRedraw, const QString& formCode) override {
    calcs << formCode + (noRedraw ? QString() : QStringLiteral("(redraw)"));
  }
};

// A header child and a row of a fixture map, written compactly.
QString head(const QStringList& items) {
  QString out;
  // The value is the second child, behind an empty n. Items go in unescaped here and in row(), so
  // a fixture text must already be valid inside XML; the ">0" of a zero rule is.
  for (const QString& item : items) out += QStringLiteral("<h><n/><v>%1</v></h>").arg(item);
  return out;
}
QString row(const QStringList& children) {
  QString out = QStringLiteral("<r>");
  for (const QString& child : children) out += QStringLiteral("<c>%1</c>").arg(child);
  return out + QStringLiteral("</r>");
}
// A page value row: f, c, type, main flag, kind, index, page, conversion and, optionally, m.
QString value(const QString& f, const QString& c, const QString& type, const QString& main, const QString& kind,
              const QString& index, const QString& page, const QString& conversion = {}, const QString* m = nullptr) {
  // The walk reads cells by position, so the unused ones are filled as well. Page and index
  // together address the array: page 3 and index 16 of kind A read VA(3, 16). With a blank kind
  // the index text itself is the value, as with "GE" and "after" below.
  QStringList children{QString(), QStringLiteral("x"), f, c, type, QString(), main, kind, index, page, conversion};
  // A null pointer leaves the twelfth cell out altogether, which is not the same row as one with
  // an empty cell.
  if (m) children << *m;
  return row(children);
}
// The key stands in the first cell, which value() leaves empty; that is how a row names a schedule
// or a sheet instead of a value.
QString scheduleRow(const QString& key) { return row({key, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}); }
// A schedule column row: f, c, type, column, conversion, zero rule and, optionally, the m column.
QString column(const QString& f, const QString& c, const QString& type, int col, const QString& conversion = {},
               const QString& zeroRule = {}, int mColumn = 0) {
  QStringList children{QString(), f, c, type, QString(), QString::number(col), conversion, QString(), zeroRule, QString()};
  // Column numbers start at 1, so 0 is free to mean that the row has no m cell.
  if (mColumn) children << QString::number(mColumn);
  return row(children);
}

// The element children of the first element of an XML text, as the map reader hands them over.
std::vector<core::BarcodeMapNode> nodes(const QString& xml) {
  const QByteArray bytes = xml.toUtf8();
  xmlDoc* doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, "UTF-8", XML_PARSE_NONET);
  std::vector<core::BarcodeMapNode> out;
  // A fixture text that does not parse gives no nodes instead of a failure, so a typing error in a
  // map shows up as missing output.
  if (!doc) return out;
  for (const xmlNode* child = xmlDocGetRootElement(doc)->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) out.push_back(core::BarcodeMapNode::fromXml(child));
  // The tree is freed before the nodes are returned, so they must not point into it.
  xmlFreeDoc(doc);
  return out;
}

bool wellFormed(const QByteArray& bytes) {
  // No encoding is passed, so the parser follows the one declared in the document. The bytes must
  // therefore really be in that encoding.
  xmlDoc* doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
  const bool ok = doc != nullptr;
  // libxml2 accepts a null document here, so the failed parse needs no branch of its own.
  xmlFreeDoc(doc);
  return ok;
}

class GeBarcodeWalk : public canton_tests::DemoReturnFixture {
 protected:
  void SetUp() override {
    DemoReturnFixture::SetUp();
    // The plain pointer is taken before ownership moves to the global canton layer. The tests use
    // it to fill forms and to read the recorded calls, and must not delete it.
    auto owned = std::make_unique<FixtureLayer>();
    layer_ = owned.get();
    core::setCantonLayer(std::move(owned));
    // The states and schedules of the demo return are blanked so that a test sees just the forms
    // and rows it sets itself.
    for (const char* group : {"GHS", "WJV", "SJV", "BLL", "SML", "AAL", "H00", "H01", "H02", "H03", "H04", "HJA", "B00", "B01", "B02",
                              "B03", "B04", "B05", "B3L", "EAL", "EBL", "QEA", "TRL"})
      state(group, QString());
    // Covers 25 schedules, five for each of the sheets H00 to H04; i = 2 and j = 3 give
    // H02HHAVX003.
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; j <= 4; ++j) content(QStringLiteral("H%1HHAVX00%2").arg(i, 2, 10, QLatin1Char('0')).arg(j), {});
    content(QStringLiteral("WJVWJAVN065"), {});
    // These fields end up in the id line of the document. The name has a curly apostrophe, which
    // ISO-8859-1 lacks and which is expected as a numeric reference, and an ampersand; the street
    // has quotes to escape.
    core::gFelder().Item(QStringLiteral("NameSt")).Wert = QString::fromUtf8("L’Atelier & Fils");
    core::gFelder().Item(QStringLiteral("Strasse")).Wert = QStringLiteral("Rue \"Haute\" 4");
    core::gFelder().Item(QStringLiteral("PLZ")).Wert = QStringLiteral("1299");
    core::gFelder().Item(QStringLiteral("Ort")).Wert = QString::fromUtf8("Valmont-sur-Rhône");
    core::gFelder().Item(QStringLiteral("RegisterNr")).Wert = QStringLiteral("CHE-101.202.303");
  }

  static void state(const char* group, const QString& value) {
    std::int32_t id = 0;
    // A true result counts as a failure here. In a helper the assertion leaves only the helper, so
    // the test itself runs on after it.
    ASSERT_FALSE(core::SaveRecForm(QStringLiteral("A"), QStringLiteral("ZUSTAND"), value, QLatin1String(group), id));
  }
  // Stores rows in the schedule's own text form: the row count, two bars, then the cells of a row
  // joined by tabs with a bar after the row. Two rows with the cells 10 and 0 give 2¦¦10¦0¦.
  static void content(const QString& key, const std::vector<QStringList>& rows) {
    schedules::Aufstellung* definition = schedules::scheduleState().gAufstellungen.Item(key);
    ASSERT_NE(definition, nullptr) << key.toStdString();
    QString text = QString::number(rows.size()) + kBar + kBar;
    for (const QStringList& cells : rows) text += cells.join(QLatin1Char('\t')) + kBar;
    // No rows means an empty text, not a count of 0 followed by bars.
    definition->Inhalt = rows.empty() ? QString() : text;
    // Inhalt is assigned directly, so the change is flagged by hand before the save.
    definition->Changed = true;
    bool unchanged = false;
    schedules::AufstellungSpeichern(*definition, 0, unchanged, false);
  }

  // The schedule map of the tests.
  MapParts parts() {
    // The lambdas below outlive this call and hand out pointers into the maps, so they share
    // ownership of them.
    const auto columns = std::make_shared<std::map<QString, std::vector<QStringList>>>();
    // The fixture maps are rows of sibling elements without a root, so one is put around them to
    // make them parse.
    for (const core::BarcodeMapNode& node : nodes(QStringLiteral("<m>") + scheduleMap_ + QStringLiteral("</m>")))
      (*columns)[node.name] = columnRows(node);
    const auto sheets = std::make_shared<std::map<QString, MapEntry>>();
    // An entry that MapEntry::of rejects is left out, so asking for its key gives null as for an
    // unknown one.
    for (const core::BarcodeMapNode& node : nodes(QStringLiteral("<m>") + sheetMap_ + QStringLiteral("</m>")))
      if (const auto entry = MapEntry::of(node)) sheets->emplace(node.name, *entry);
    MapParts p;
    p.file = QStringLiteral("CB15J.xml");
    // The flag is read when the walk asks, whereas the two maps are fixed when parts() runs. A
    // test must therefore set scheduleMap_ and sheetMap_ before it calls document() or entries().
    p.available = [this] { return scheduleMapThere_; };
    p.schedule = [columns](const QString& key) -> const std::vector<QStringList>* {
      const auto found = columns->find(key);
      return found == columns->end() ? nullptr : &found->second;
    };
    p.sheet = [sheets](const QString& key) -> const MapEntry* {
      const auto found = sheets->find(key);
      return found == sheets->end() ? nullptr : &found->second;
    };
    return p;
  }

  // The document of the form entries given as map XML, and the stores it asked for.
  QString document(const QString& formEntries) {
    BarcodeMaps maps;
    const std::vector<core::BarcodeMapNode> entries = nodes(QStringLiteral("<m>") + formEntries + QStringLiteral("</m>"));
    // Takes the place of the map's form entries: one writer gets them in order, so whatever it
    // remembers between forms is kept for the whole document. The nodes are copied into the
    // lambda.
    maps.formEntries = [entries](BarcodeWriter& writer) {
      for (const core::BarcodeMapNode& entry : entries) writer.WriteXmlTabelle(entry);
      return QString();
    };
    maps.parts = parts();
    return BarcodeDocument(*layer_, maps, [this](const QString& code, const QString& group, const QString& pages, bool noParent) {
      // The last word is the reverse of noParent: true is noted as off, false as on. The list is
      // not emptied between two documents of one test.
      stores << QStringLiteral("%1 %2 %3 %4").arg(code, group, pages, noParent ? QStringLiteral("off") : QStringLiteral("on"));
    });
  }
  // The document's form entries only (the lines after id, without the end tag).
  QString entries(const QString& formEntries) {
    const QString doc = document(formEntries);
    const qsizetype from = doc.indexOf(QStringLiteral("<id "));
    // The 2 skips the carriage return and line feed behind the id line. The cut relies on an id
    // line and on the doc end tag being the last text.
    const qsizetype start = doc.indexOf(QStringLiteral("\r\n"), from) + 2;
    return doc.mid(start, doc.size() - start - QStringLiteral("</doc>").size());
  }

  FixtureLayer* layer_ = nullptr;
  QStringList stores;
  QString scheduleMap_;
  QString sheetMap_;
  bool scheduleMapThere_ = true;
};

// In the m cell of a row this gives 1 for the value 12 and 0 for the value 0 in the first test.
const QString kM = QStringLiteral("neg");

// Runs the four kinds of entry through one document: main values, page values with a schedule, a
// form with several sheets, and a schedule gathered over the real estate sheets. The whole text is
// compared, line ends included, and then the calls that produced it.
TEST_F(GeBarcodeWalk, TheDocumentOfAFixtureReturnIsExact) {
  // A plain number as m does not come through: the row with 7 is expected with m 0.
  const QString m7 = QStringLiteral("7");
  // The rows of this form have the main flag set, so the values go into the main arrays; the other
  // forms fill the page arrays.
  layer_->forms[QStringLiteral("GHS GH")] = [](core::ValueArrays&, core::ValueArrays& main) {
    main.VA(3, 16) = QString(QChar(0xFC));
    main.VA(0, 31) = QStringLiteral("1.1.2014");
    main.VA(0, 2) = QStringLiteral("GE");
    main.VA(0, 3) = QString::fromUtf8("Valmont-sur-Rhône");
    main.VR(0, 0) = QStringLiteral("12");
    main.VR(0, 1) = QStringLiteral("0");
    main.VN(0, 5) = QStringLiteral("100.75");
    main.VD(0, 7) = QStringLiteral("1");
  };
  layer_->forms[QStringLiteral("WJV WJ")] = [](core::ValueArrays& page, core::ValueArrays&) { page.VN(0, 0) = QStringLiteral("4000"); };
  layer_->forms[QStringLiteral("B00 B2")] = [](core::ValueArrays& page, core::ValueArrays&) { page.VN(0, 0) = QStringLiteral("100"); };
  layer_->forms[QStringLiteral("B02 B2")] = [](core::ValueArrays& page, core::ValueArrays&) { page.VN(0, 0) = QStringLiteral("300"); };
  // Of the six groups in the B2 header these two have a state, so two forms are read and the table
  // has two rows, 100 and 300.
  state("B00", QStringLiteral("E 05.01.2015"));
  state("B02", QStringLiteral("E 05.01.2015"));
  content(QStringLiteral("WJVWJAVN065"), {{QStringLiteral("10"), QStringLiteral("Lumen & Co")}, {QStringLiteral("5"), QStringLiteral("Orbis")}});
  // The map names H00HHAVX010, yet the rows come from the schedules ending in 000 of H00 and H02,
  // one after the other in one table. Nowhere has no place number, and the last two rows have no
  // second cell, so their second record is left out.
  content(QStringLiteral("H00HHAVX000"), {{QStringLiteral("1"), QStringLiteral("Valmont-sur-Rhône")}, {QStringLiteral("2"), QStringLiteral("Nowhere")}});
  content(QStringLiteral("H02HHAVX000"), {{QStringLiteral("3"), QStringLiteral("GE")}, {QStringLiteral("4")}, {QStringLiteral("5")}});
  scheduleMap_ = QStringLiteral("<WJVWJAVN065>") + column("W", "1", "N", 1) + column("W", "2", "", 2) + QStringLiteral("</WJVWJAVN065>") +
                 QStringLiteral("<H00HHAVX010>") + column("H", "1", "N", 1) + column("H", "2", "", 2, "-1") + QStringLiteral("</H00HHAVX010>");
  const QString map =
      QStringLiteral("<e>") + head({"GH", "", "1", "Main form", "GHS", "GH", "ABCD"}) + value("G", "1", "B", "1", "A", "16", "3") +
      value("G", "2", "D", "1", "A", "31", "0") + value("G", "3", "", "1", "A", "2", "0", "-2") +
      value("G", "4", "", "1", "A", "3", "0", "-1") + value("G", "5", "", "", "", "GE", "0") + value("G", "6", "", "1", "R", "0", "0", {}, &kM) +
      value("G", "7", "", "1", "R", "1", "0", {}, &kM) + value("G", "8", "N", "1", "N", "5", "0", {}, &m7) + QStringLiteral("</e>") +
      QStringLiteral("<e>") + head({"WJ", "", "1", "Securities", "WJV", "WJ", "A---"}) + value("W", "0", "N", "", "N", "0", "0") +
      scheduleRow("WJVWJAVN065") + QStringLiteral("</e>") + QStringLiteral("<e>") +
      head({"B2", "", "6", "Sheets", QStringList{"B00", "B01", "B02", "B03", "B04", "B05"}.join(kBar), "B2", "A---"}) +
      value("B", "0", "N", "", "N", "0", "0") + QStringLiteral("</e>") + QStringLiteral("<e>") +
      head({"HH", "", "1", "Real estate", "H00", "HH", "A---"}) + scheduleRow("H00HHAVX010") + QStringLiteral("</e>");
  const QString doc = document(map);
  // Date and version are filled in from the running program, so the text does not depend on the
  // day of the test.
  const QString expected = QStringLiteral(
      "<?xml version=\"1.0\" encoding =\"ISO-8859-1\"?>\r\n"
      "<doc>\r\n"
      "<ii period=\"2014\" date=\"%1\" provider=\"Fiskaro\" version=\"%2\"/>\r\n"
      "<id type=\"SA\" name=\"L&#8217;Atelier &amp; Fils\" addr=\"Rue &quot;Haute&quot; 4\" zip=\"1299\" city=\"Valmont-sur-Rh\u00f4ne\" sno=\"CHE-101.202.303\"/>\r\n"
      " <fh id=\"GH\" desc=\"Main form\">\r\n<fd>\r\n"
      "<dr f=\"G\" c=\"1\" m=\"0\" v=\"true\"/>\r\n"
      "<dr f=\"G\" c=\"2\" m=\"0\" v=\"20140101\"/>\r\n"
      "<dr f=\"G\" c=\"3\" m=\"0\" v=\"9025\"/>\r\n"
      "<dr f=\"G\" c=\"4\" m=\"0\" v=\"6691\"/>\r\n"
      "<dr f=\"G\" c=\"5\" m=\"0\" v=\"GE\"/>\r\n"
      "<dr f=\"G\" c=\"6\" m=\"1\" v=\"12\"/>\r\n"
      "<dr f=\"G\" c=\"7\" m=\"0\" v=\"0\"/>\r\n"
      "<dr f=\"G\" c=\"8\" m=\"0\" v=\"100\"/>\r\n"
      "</fd>\r\n</fh>\r\n"
      " <fh id=\"WJ\" desc=\"Securities\">\r\n<fd>\r\n"
      "<dr f=\"W\" c=\"0\" m=\"0\" v=\"4000\"/>\r\n"
      "<tb>\r\n<td>\r\n<dr f=\"W\" c=\"1\" m=\"0\" v=\"10\"/>\r\n<dr f=\"W\" c=\"2\" m=\"0\" v=\"Lumen &amp; Co\"/>\r\n</td>\r\n"
      "<td>\r\n<dr f=\"W\" c=\"1\" m=\"0\" v=\"5\"/>\r\n<dr f=\"W\" c=\"2\" m=\"0\" v=\"Orbis\"/>\r\n</td>\r\n</tb>\r\n"
      "</fd>\r\n</fh>\r\n"
      " <fh id=\"B2\" desc=\"Sheets\">\r\n<fd>\r\n<tb>\r\n"
      "<td>\r\n<dr f=\"B\" c=\"0\" m=\"0\" v=\"100\"/>\r\n</td>\r\n"
      "<td>\r\n<dr f=\"B\" c=\"0\" m=\"0\" v=\"300\"/>\r\n</td>\r\n"
      "</tb>\r\n</fd>\r\n</fh>\r\n"
      " <fh id=\"HH\" desc=\"Real estate\">\r\n<fd>\r\n<tb>\r\n"
      "<td>\r\n<dr f=\"H\" c=\"1\" m=\"0\" v=\"1\"/>\r\n<dr f=\"H\" c=\"2\" m=\"0\" v=\"6691\"/>\r\n</td>\r\n"
      "<td>\r\n<dr f=\"H\" c=\"1\" m=\"0\" v=\"2\"/>\r\n</td>\r\n"
      "<td>\r\n<dr f=\"H\" c=\"1\" m=\"0\" v=\"3\"/>\r\n<dr f=\"H\" c=\"2\" m=\"0\" v=\"9025\"/>\r\n</td>\r\n"
      "<td>\r\n<dr f=\"H\" c=\"1\" m=\"0\" v=\"4\"/>\r\n</td>\r\n"
      "<td>\r\n<dr f=\"H\" c=\"1\" m=\"0\" v=\"5\"/>\r\n</td>\r\n"
      "</tb>\r\n</fd>\r\n</fh>\r\n"
      "</doc>")
                               .arg(platform::clock::today().toString(QStringLiteral("yyyyMMdd")), core::gProjekt().VersionComplete());
  EXPECT_EQ(doc, expected);
  EXPECT_EQ(layer_->calcs, (QStringList{"GH", "WJ", "B2", "B2", "HH"}));
  // B01 and B03 to B05 are missing because a group without a state is not even read. The real
  // estate form is read once, for H00, although rows of H02 are written too.
  EXPECT_EQ(layer_->reads, (QStringList{"GHS GH/ABCD", "WJV WJ/A---", "B00 B2/A---", "B02 B2/A---", "H00 HH/A---"}));
  // Only the securities form asks for a store.
  EXPECT_EQ(stores, (QStringList{"WJ WJV A--- off"}));
  EXPECT_TRUE(wellFormed(exchange::ansiBytes(doc)));
}

// Three ways to vanish: B2 has no group with a state, QE is read but has no values, and EA is
// passed over unread while its state is blank, though its header names one sheet.
TEST_F(GeBarcodeWalk, EntriesWithoutStatesOrValuesVanish) {
  layer_->forms[QStringLiteral("EAL EA")] = [](core::ValueArrays& page, core::ValueArrays&) { page.VN(1, 24) = QStringLiteral("7"); };
  const QString b2 = QStringLiteral("<e>") + head({"B2", "", "6", "Sheets", QStringList{"B00", "B01", "B02", "B03", "B04", "B05"}.join(kBar), "B2", "A---"}) +
                     value("B", "0", "N", "", "N", "0", "0") + QStringLiteral("</e>");
  const QString qe = QStringLiteral("<e>") + head({"QE", "", "1", "Empty", "QEA", "QE", "A---"}) + value("Q", "0", "N", "", "N", "0", "0") +
                     value("Q", "1", "", "", "A", "0", "0") + QStringLiteral("</e>");
  const QString ea = QStringLiteral("<e>") + head({"EA", "", "1", "Allocation", "EAL", "EA", "AB--"}) + value("E", "0", "N", "", "N", "24", "1") +
                     QStringLiteral("</e>");
  EXPECT_EQ(entries(b2 + qe + ea), QString());
  EXPECT_EQ(layer_->reads, (QStringList{"QEA QE/A---"}));

  // The same entry appears once its state is set. Its value sits in VN(1, 24), matching page 1 and
  // index 24 of the row.
  state("EAL", QStringLiteral("E 05.01.2015"));
  EXPECT_EQ(entries(ea), QStringLiteral(" <fh id=\"EA\" desc=\"Allocation\">\r\n<fd>\r\n<dr f=\"E\" c=\"0\" m=\"0\" v=\"7\"/>\r\n</fd>\r\n</fh>\r\n"));
}

// The map row for the first schedule stands twice in the entry, but its table is expected once.
// Its second row holds 0, which gives a table row without a record.
TEST_F(GeBarcodeWalk, ASchedulesTableIsWrittenOnceAndALinkedScheduleShowsItsSource) {
  content(QStringLiteral("WJVWJAVN065"), {{QStringLiteral("10")}, {QStringLiteral("0")}});
  // The schedule's own 99 must not appear: once it is linked, its map columns are applied to the
  // rows of the source.
  content(QStringLiteral("WJVWJAVN105"), {{QStringLiteral("99")}});
  schedules::scheduleState().gAufstellungen.Item(QStringLiteral("WJVWJAVN105"))->LinkedTo = QStringLiteral("WJVWJAVN065");
  scheduleMap_ = QStringLiteral("<WJVWJAVN065>") + column("W", "1", "N", 1) + QStringLiteral("</WJVWJAVN065><WJVWJAVN105>") +
                 column("L", "1", "N", 1, {}, ">0", 1) + QStringLiteral("</WJVWJAVN105>");
  const QString wj = QStringLiteral("<e>") + head({"WJ", "", "1", "Securities", "WJV", "WJ", "A---"}) + scheduleRow("WJVWJAVN065") +
                     scheduleRow("WJVWJAVN065") + scheduleRow("WJVWJAVN105") + QStringLiteral("</e>");
  // The linked table: row 1 is 10 (m = 1 - 10), row 2 is 0 (m = 1, so the empty value is written as 0).
  EXPECT_EQ(entries(wj), QStringLiteral(" <fh id=\"WJ\" desc=\"Securities\">\r\n<fd>\r\n"
                                        "<tb>\r\n<td>\r\n<dr f=\"W\" c=\"1\" m=\"0\" v=\"10\"/>\r\n</td>\r\n<td>\r\n</td>\r\n</tb>\r\n"
                                        "<tb>\r\n<td>\r\n<dr f=\"L\" c=\"1\" m=\"-9\" v=\"10\"/>\r\n</td>\r\n"
                                        "<td>\r\n<dr f=\"L\" c=\"1\" m=\"1\" v=\"0\"/>\r\n</td>\r\n</tb>\r\n"
                                        "</fd>\r\n</fh>\r\n"));
}

// A sheet's values land directly in the form that names the sheet, without a form element of their
// own. The ten-character key fits neither a sheet key of four characters nor a schedule key of
// eleven and is passed over.
TEST_F(GeBarcodeWalk, SheetRowsWalkTheirSheetAndTheSecuritiesFormIsStored) {
  layer_->forms[QStringLiteral("EA1 EA")] = [](core::ValueArrays& page, core::ValueArrays&) { page.VN(0, 1) = QStringLiteral("11"); };
  // The value is there to show up if the sheet were walked. The state of EA2 is blank, so 22 must
  // not appear, neither through the row inside EA01 nor through the one in the form itself.
  layer_->forms[QStringLiteral("EA2 EA")] = [](core::ValueArrays& page, core::ValueArrays&) { page.VN(0, 1) = QStringLiteral("22"); };
  state("EAL", QStringLiteral("E 05.01.2015"));
  state("EA1", QStringLiteral("E 05.01.2015"));
  state("EA2", QString());
  state("WJV", QStringLiteral("E 05.01.2015"));
  sheetMap_ = QStringLiteral("<EA01>") + head({"", "", "", "", "EA1", "EA", "A---"}) + value("S", "1", "N", "", "N", "1", "0") +
              row({QStringLiteral("EA02"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}) + QStringLiteral("</EA01><EA02>") +
              head({"", "", "", "", "EA2", "EA", "A---"}) + value("S", "2", "N", "", "N", "1", "0") + QStringLiteral("</EA02><WJ01>") +
              head({"", "", "", "", "WJV", "WJ", "A---"}) + QStringLiteral("</WJ01>");
  const QString ea = QStringLiteral("<e>") + head({"EA", "", "1", "Allocation", "EAL", "EA", "AB--"}) + row({QStringLiteral("EA01"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}) +
                     row({QStringLiteral("EA02"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}) + row({QStringLiteral("WJ01"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}) +
                     row({QStringLiteral("TOOLONGKEY"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}) + QStringLiteral("</e>");
  const QString wj = QStringLiteral("<e>") + head({"WJ", "", "1", "Securities", "WJV", "WJ", "A---"}) + QStringLiteral("</e>");
  EXPECT_EQ(entries(ea + wj), QStringLiteral(" <fh id=\"EA\" desc=\"Allocation\">\r\n<fd>\r\n<dr f=\"S\" c=\"1\" m=\"0\" v=\"11\"/>\r\n</fd>\r\n</fh>\r\n"));
  EXPECT_EQ(layer_->reads, (QStringList{"EAL EA/AB--", "EA1 EA/A---", "WJV WJ/A---", "WJV WJ/A---"}));
  // The securities form is stored twice, first as a sheet of EA with the parent on, then as an
  // entry of its own with it off. Neither leaves text behind, as it has no values.
  EXPECT_EQ(stores, (QStringList{"WJ WJV A--- on", "WJ WJV A--- off"}));
}

// Four entries fail in four ways, and the failure stays within the entry: B2 is still written
// after the others. Open elements are closed, so what was written before the failure remains.
TEST_F(GeBarcodeWalk, AnErrorEndsTheFormWalkAndLeavesAWellFormedDocument) {
  // In the internal mode the errors appear as message boxes, which lets the test count them; an
  // answer is queued for each of the four.
  core::runState().gInternalMode = true;
  dialogs().msgBoxAnswers = {1, 1, 1, 1};
  // The second column supplies m as 1 minus the cell. The first row gives 1 - 1 = 0 and is
  // written; 9E99 in the second row ends the walk, which leaves a closed but empty table row.
  content(QStringLiteral("WJVWJAVN065"), {{QStringLiteral("10"), QStringLiteral("1")}, {QStringLiteral("20"), QStringLiteral("9E99")}});
  layer_->forms[QStringLiteral("B00 B2")] = [](core::ValueArrays& page, core::ValueArrays&) { page.VN(0, 0) = QStringLiteral("100"); };
  state("B00", QStringLiteral("E 05.01.2015"));
  scheduleMap_ = QStringLiteral("<WJVWJAVN065>") + column("W", "1", "N", 1, {}, {}, 2) + QStringLiteral("</WJVWJAVN065>");
  const QString wj = QStringLiteral("<e>") + head({"WJ", "", "1", "Securities", "WJV", "WJ", "A---"}) + scheduleRow("WJVWJAVN065") +
                     value("W", "9", "", "", "", "after", "0") + QStringLiteral("</e>");
  // The unknown schedule key stands between two value rows, so 100 is written and "after" is not.
  const QString b2 = QStringLiteral("<e>") + head({"B2", "", "2", "Sheets", QStringList{"B00", "B01"}.join(kBar), "B2", "A---"}) +
                     value("B", "0", "N", "", "N", "0", "0") + scheduleRow("XXXXXXXXXXX") + value("B", "9", "", "", "", "after", "0") +
                     QStringLiteral("</e>");
  // The header has six items where the other entries have seven, and the next one has a word for
  // its count. Both are passed over without a form element.
  const QString short_ = QStringLiteral("<e>") + head({"X", "", "1", "Short", "QEA", "QE"}) + QStringLiteral("</e>");
  const QString count = QStringLiteral("<e>") + head({"X", "", "two", "Count", "QEA", "QE", "A---"}) + QStringLiteral("</e>");
  const QString doc = document(short_ + wj + count + b2);
  EXPECT_TRUE(doc.contains(QStringLiteral("<tb>\r\n<td>\r\n<dr f=\"W\" c=\"1\" m=\"0\" v=\"10\"/>\r\n</td>\r\n<td>\r\n</td>\r\n</tb>\r\n</fd>\r\n</fh>\r\n")))
      << doc.toStdString();
  EXPECT_TRUE(doc.contains(QStringLiteral("<tb>\r\n<td>\r\n<dr f=\"B\" c=\"0\" m=\"0\" v=\"100\"/>\r\n</td>\r\n</tb>\r\n</fd>\r\n</fh>\r\n")));
  EXPECT_FALSE(doc.contains(QStringLiteral("after")));
  EXPECT_FALSE(doc.contains(QStringLiteral("Short")));
  EXPECT_FALSE(doc.contains(QStringLiteral("Count")));
  EXPECT_TRUE(wellFormed(exchange::ansiBytes(doc)));
  // The two walks that ended are shown in the internal mode, the entries passed over too.
  ASSERT_EQ(dialogs().msgBoxes.size(), 4u);
  EXPECT_TRUE(dialogs().msgBoxes[3].text.contains(QStringLiteral("XXXXXXXXXXX")));
}

// Schedules and sheets both come from the map that is absent, so the rows naming them are skipped.
// The value row between them is still written, which shows that the walk goes on.
TEST_F(GeBarcodeWalk, WithoutTheScheduleMapTheEntriesLoseOnlyTheirTables) {
  scheduleMapThere_ = false;
  dialogs().msgBoxAnswers = {1};
  layer_->forms[QStringLiteral("WJV WJ")] = [](core::ValueArrays& page, core::ValueArrays&) { page.VN(0, 0) = QStringLiteral("4000"); };
  content(QStringLiteral("WJVWJAVN065"), {{QStringLiteral("10")}});
  const QString wj = QStringLiteral("<e>") + head({"WJ", "", "1", "Securities", "WJV", "WJ", "A---"}) + scheduleRow("WJVWJAVN065") +
                     row({QStringLiteral("EA01"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}) + value("W", "0", "N", "", "N", "0", "0") +
                     scheduleRow("WJVWJAVN105") + QStringLiteral("</e>");
  // The entry is walked twice in one document: the form appears both times, while the absent map
  // is reported once.
  EXPECT_EQ(entries(wj + wj), QStringLiteral(" <fh id=\"WJ\" desc=\"Securities\">\r\n<fd>\r\n<dr f=\"W\" c=\"0\" m=\"0\" v=\"4000\"/>\r\n</fd>\r\n</fh>\r\n")
                                      .repeated(2));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("CB15J.xml")));
}

}  // namespace
