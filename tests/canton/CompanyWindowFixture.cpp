/*
 * Works the company window from the tables of a CompanyWindowRow. SetUp turns the row into global
 * state (project, client database, master data, record, noted saves, computation), which has to
 * stand before a window is built and loaded. open() and examples() then create the window, put
 * values in through set(), compute with Kalk() and compare read() with expected(). Names for state
 * outside the window go through before(), which set() also tries, so they work between
 * computations too. TearDown puts the global state back.
 */
#include "tests/canton/CompanyWindowFixture.h"

#include "tests/canton/Builds.h"
#include "tests/canton/CompanyWindowChecks.h"

#include "clients/Kunde.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Texts.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "shell/MenuModel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <stdexcept>

namespace canton_testing::company_window {

namespace {

// Compares the text, not the pointers. An unknown code throws, so a row without a build stops in
// SetUp instead of running on another build.
const BuildRow& build(const char* kanton) {
  for (const BuildRow& row : kBuilds)
    if (QLatin1String(row.kanton) == QLatin1String(kanton)) return row;
  throw std::invalid_argument(kanton);
}

// A flag is true for exactly "1" and false for other text. An amount has to be a whole number:
// toInt() gives 0 for "12.50".
core::Variant masterValue(const QString& value, Master::Kind kind) {
  if (kind == Master::Kind::Flag) return core::Variant(value == QLatin1String("1"));
  if (kind == Master::Kind::Amount) return core::Variant(core::Currency::fromInt(value.toInt()));
  return core::Variant(value);
}

// Check boxes and radio buttons are both read as QAbstractButton. Other widgets give a marker
// text, so a wrong name in a table shows up as a failed comparison.
QString textOf(const QWidget* c) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(c)) return edit->text();
  if (const auto* label = qobject_cast<const QLabel*>(c)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(c)) return button->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(c)) return combo->currentText();
  return QStringLiteral("<no text>");
}

}  // namespace

// The reference points into the list of rows(), and the fixture and NotedSaves keep it for the
// whole test.
const CompanyWindowRow& rowOf(const char* kanton) {
  for (const CompanyWindowRow& row : rows())
    if (QLatin1String(row.kanton) == QLatin1String(kanton)) return row;
  throw std::invalid_argument(kanton);
}

// Works in two ways: with failsBackTo set it writes those values into the master data and notes
// nothing, otherwise it adds one entry to `saved`. failsBackTo stays set, so later saves fail as
// well.
void NotedSaves::StammdatenSpeichern(const QString&) {
  if (failsBackTo) {
    const QString separator = QLatin1String(row_.savedSeparator);
    // Without a separator each character is one column's value: "10" gives "1" and "0". Splitting
    // at an empty string also yields an empty part at both ends, which SkipEmptyParts drops.
    const QStringList values = separator.isEmpty() ? failsBackTo->split(QString(), Qt::SkipEmptyParts) : failsBackTo->split(separator);
    // Stops at the shorter of the two lists, so columns without a value given keep what they hold.
    for (std::size_t i = 0; i < row_.savedColumns.size() && i < static_cast<std::size_t>(values.size()); ++i) {
      const QString column = QLatin1String(row_.savedColumns[i]);
      const auto m = std::find_if(row_.master.begin(), row_.master.end(), [&](const Master& r) { return column == QLatin1String(r.column); });
      // The value takes the kind the row gives the column, so a flag goes back as a boolean; a
      // column that is not in the row's master data is put back as text.
      core::gFelder().Item(column).Wert = masterValue(values[static_cast<qsizetype>(i)], m == row_.master.end() ? Master::Kind::Text : m->kind);
    }
    return;
  }
  QStringList entry;
  for (const char* column : row_.savedColumns) {
    const QString name = QLatin1String(column);
    const bool flag = std::any_of(row_.master.begin(), row_.master.end(),
                                  [&](const Master& m) { return name == QLatin1String(m.column) && m.kind == Master::Kind::Flag; });
    entry << (flag ? QString::number(core::feldIsTrue(name)) : core::feldText(name));
  }
  // Two flags, on and off, with an empty separator are noted as "10", the same form that
  // failsBackTo is split from.
  saved << entry.join(QLatin1String(row_.savedSeparator));
}

// The shared project is set up first and the row's canton, path and language are written over it.
// Database, master data and record follow, since a window reads them when a test opens it.
void CompanyWindowFixture::SetUp() {
  CoreFixture::SetUp();
  const BuildRow& b = build(row_.kanton);
  core::Projekt& p = geneva(dir());
  p.setKanton(QLatin1String(row_.kanton));
  // The data files are read from the source tree, while the client database is still created in
  // the test folder dir().
  p.Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
  p.Sprachwahl = b.sprachwahl;
  if (row_.language) p.Language = static_cast<std::int16_t>(*row_.language);
  core::setCantonLayer(b.layer());
  forms::resetPageGlobals();
  forms::resetPageWindowState();
  shell::resetMenuState();
  p.setYear(2015);
  setProjectFlags();
  // A row that names a client canton gets a database even without statements; it is then only the
  // fresh one.
  if (!row_.clientDb.empty() || row_.clientKanton) openClientDb(dir(), row_.clientDb);
  if (row_.clientKanton) clients::gKunde().Kanton = QLatin1String(row_.clientKanton);
  if (row_.clientJahr) clients::gKunde().Jahr = QLatin1String(row_.clientJahr);
  for (const Master& m : row_.master) core::gFelder().Add(QLatin1String(m.column), masterValue(QString::fromUtf8(m.value), m.kind));
  handOver(itemsOf(row_.record));
  auto saves = std::make_unique<NotedSaves>(row_);
  // The return services own the object from the next line on. saves_ is taken before the move and
  // may be used until TearDown puts the previous services back.
  saves_ = saves.get();
  previous_ = shell::setReturnServices(std::move(saves));
  canton::setFirmenBerechnung(b.firmenBerechnung());
}

// Gives the services kept by SetUp back to the shell, which ends the use of saves_, and leaves the
// base fixture's own clean-up to the end.
void CompanyWindowFixture::TearDown() {
  putBackCompanyWindow(std::move(previous_));
  forms::resetPageGlobals();
  forms::resetPageWindowState();
  shell::resetMenuState();
  CoreFixture::TearDown();
}

void CompanyWindowFixture::handOver(const QString& text, const QString& group) {
  core::setCachedUebergabe(group, QStringLiteral("A"), text);
}

namespace {

// Points into the global project, so writing through it changes the flag itself; an unknown name
// gives nullptr. A name listed in setProjectFlags() has to be listed here too, because that method
// writes through the pointer unchecked.
bool* projectFlag(const QString& name) {
  core::Projekt& p = core::gProjekt();
  const std::pair<const char*, bool*> flags[] = {{"Kapital", &p.Kapital},         {"Verein", &p.Verein},
                                                 {"Kollektiv", &p.Kollektiv},     {"Korporation", &p.Korporation},
                                                 {"Ausser", &p.Ausser},           {"Ausser2", &p.Ausser2},
                                                 {"Steuerbefreit", &p.Steuerbefreit}};
  for (const auto& [flag, value] : flags)
    if (name == QLatin1String(flag)) return value;
  return nullptr;
}

}  // namespace

// Writes the flags that are off as well as those that are on, so a "flag:" entry of an earlier
// table does not carry over into the next one.
void CompanyWindowFixture::setProjectFlags() {
  for (const char* flag : {"Kapital", "Verein", "Kollektiv", "Korporation", "Ausser", "Ausser2", "Steuerbefreit"})
    *projectFlag(QLatin1String(flag)) = std::any_of(row_.projectFlags.begin(), row_.projectFlags.end(),
                                                    [&](const char* on) { return QLatin1String(on) == QLatin1String(flag); });
}

// The character 0xFF ends each item rather than standing between items: two items give two of
// them, and an empty list gives an empty text.
QString CompanyWindowFixture::itemsOf(const std::vector<const char*>& items) {
  QString text;
  for (const char* item : items) text += QString::fromUtf8(item) + QChar(0xFF);
  return text;
}

// Numbered names are looked up in the window's own arrays first, and what is not found there is
// searched by object name. The exception is "txt", where a number out of range gives nullptr at
// once.
QWidget* CompanyWindowFixture::control(canton::frmBerechnung& w, const QString& name) {
  static const QRegularExpression numbered(QStringLiteral("^(VN|VR|txt|L)(\\d+)$"));
  if (const QRegularExpressionMatch m = numbered.match(name); m.hasMatch()) {
    const QString kind = m.captured(1);
    const auto n = static_cast<std::size_t>(m.captured(2).toInt());
    if (kind == QLatin1String("txt")) return n < w.txt.size() ? w.txt[n] : nullptr;
    if (kind == QLatin1String("VN") && n < w.VN.size()) return w.VN[n];
    if (kind == QLatin1String("VR") && n < w.VR.size()) return w.VR[n];
    if (kind == QLatin1String("L") && n < w.Label1.size()) return w.Label1[n];
    // Numbers past the end of Label1 belong to the further labels; 20 falls back to Label20 when
    // ZusatzLabel has none for it.
    if (kind == QLatin1String("L")) {
      if (QLabel* further = w.ZusatzLabel(static_cast<int>(n))) return further;
      if (n == 20) return w.Label20;
    }
    return w.findChild<QWidget*>(name);
  }
  if (name == QLatin1String("SSCheck1")) return w.SSCheck1;
  if (name == QLatin1String("SSCheck2")) return w.SSCheck2;
  if (name == QLatin1String("SSOption1")) return w.SSOption1;
  if (name == QLatin1String("SSOption2")) return w.SSOption2;
  if (name == QLatin1String("Cmbo")) return w.Cmbo;
  if (name == QLatin1String("Hinweis")) return w.HinweisEinfacheSteuer;
  return w.findChild<QWidget*>(name);
}

// The fixed names are tested before the split at the dot, because "rate.profit" or "Cmbo.index"
// would otherwise be taken for a control with a suffix. A name that cannot be read gives a marker
// in angle brackets, which then fails the comparison with the expected text.
QString CompanyWindowFixture::read(canton::frmBerechnung& w, const QString& name) {
  if (name == QLatin1String("rate.profit")) return w.mstrSatzGewinn;
  if (name == QLatin1String("rate.capital")) return w.mstrSatzKapital;
  if (name == QLatin1String("title")) return w.windowTitle();
  if (name == QLatin1String("saved")) return saves_->saved.join(QLatin1Char(','));
  if (name == QLatin1String("messages")) return QString::number(dialogs().msgBoxes.size());
  if (name.startsWith(QLatin1String("named:"))) {
    if (dialogs().msgBoxes.empty()) return QStringLiteral("<no message>");
    const QString input = w.EingabeName(name.mid(6).toInt());
    // Every text contains the empty string, so an input without a name has to be ruled out or it
    // would count as named.
    return QString::number(!input.isEmpty() && dialogs().msgBoxes.back().text.contains(input));
  }
  if (name.startsWith(QLatin1String("message.has:")))
    return QString::number(!dialogs().msgBoxes.empty() && dialogs().msgBoxes.back().text.contains(name.mid(12)));
  if (name.startsWith(QLatin1String("master:"))) {
    const QString column = name.mid(7);
    // Reads a flag the way NotedSaves notes it, so "master:" values and "saved" entries can be
    // compared with the same 0 and 1.
    const bool flag = std::any_of(row_.master.begin(), row_.master.end(),
                                  [&](const Master& m) { return column == QLatin1String(m.column) && m.kind == Master::Kind::Flag; });
    return flag ? QString::number(core::feldIsTrue(column)) : core::feldText(column);
  }
  if (name == QLatin1String("Cmbo.list")) return comboRows(w).join(QLatin1Char(';'));
  if (name == QLatin1String("VR.empty"))
    return QString::number(std::all_of(w.VR.begin(), w.VR.end(), [](const QLabel* r) { return r->text().isEmpty(); }));
  if (name == QLatin1String("Cmbo.index")) return QString::number(w.Cmbo->currentIndex());
  if (name == QLatin1String("Cmbo.rows")) return QString::number(w.CmboModel->rowCount());
  if (name == QLatin1String("Cmbo.text")) return w.Cmbo->currentText();
  if (name.startsWith(QLatin1String("Cmbo.cell:"))) {
    const QStringList at = name.mid(10).split(QLatin1Char(':'));
    // A part left out counts as 0, so "Cmbo.cell:1" reads row 1, column 0. item() gives null where
    // the list holds no cell.
    const QStandardItem* item = w.CmboModel->item(at.value(0).toInt(), at.value(1).toInt());
    return item ? item->text() : QStringLiteral("<no cell>");
  }
  if (name.startsWith(QLatin1String("Cmbo.header:"))) return w.CmboModel->headerData(name.mid(12).toInt(), Qt::Horizontal).toString();
  // "SSCheck1.checked" becomes the control "SSCheck1" and the reading "checked"; without a dot the
  // control's text is read.
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  const QWidget* c = control(w, dot < 0 ? name : name.left(dot));
  if (c == nullptr) return QStringLiteral("<no control>");
  if (dot < 0) return textOf(c);
  const QString what = name.mid(dot + 1);
  if (what == QLatin1String("checked")) {
    const auto* button = qobject_cast<const QAbstractButton*>(c);
    return button ? QString::number(button->isChecked()) : QStringLiteral("<no box>");
  }
  // isVisibleTo() asks whether the control would show if the window did, so the window itself need
  // not be shown. isHidden() looks at the control alone: inside a hidden container it reads 0 for
  // both.
  if (what == QLatin1String("visible")) return QString::number(c->isVisibleTo(&w));
  if (what == QLatin1String("hidden")) return QString::number(c->isHidden());
  return QStringLiteral("<no such reading>");
}

// Placeholders are filled from the window as it stands at the call, so it has to come after the
// computation whose figures the text refers to.
QString CompanyWindowFixture::expected(canton::frmBerechnung& w, const char* text) {
  static const QRegularExpression placeholder(QStringLiteral("\\{(\\$?)([^}]+)\\}"));
  QString out = QString::fromUtf8(text);
  qsizetype from = 0;
  for (QRegularExpressionMatch m = placeholder.match(out); m.hasMatch(); m = placeholder.match(out, from)) {
    const QString value = m.captured(1).isEmpty() ? read(w, m.captured(2)) : core::GetSprachText(m.captured(2));
    out.replace(m.capturedStart(), m.capturedLength(), value);
    // The search goes on behind the inserted value, so braces inside a value are not expanded.
    // With a rate of "5.5", "Satz {rate.profit}%" becomes "Satz 5.5%" and `from` is 8.
    from = m.capturedStart() + value.size();
  }
  return out;
}

void CompanyWindowFixture::expectField(canton::frmBerechnung& w, const Field& field) {
  EXPECT_EQ(read(w, QLatin1String(field.name)).toStdString(), expected(w, field.text).toStdString()) << field.name;
}

// Tries the window-wide names first, then before(), and takes what is left for a control. A failed
// ASSERT leaves only this method; the caller carries on.
void CompanyWindowFixture::set(canton::frmBerechnung& w, const char* name, const char* value) {
  const QString n = QLatin1String(name);
  const QString v = QString::fromUtf8(value);
  if (n == QLatin1String("Gemeinde")) {
    // clear() drops the column captions together with the rows, so "Cmbo.header" no longer reads
    // them afterwards. The model takes ownership of the new cells.
    w.CmboModel->clear();
    QList<QStandardItem*> cells;
    for (const QString& cell : v.split(QLatin1Char('|'))) cells << new QStandardItem(cell);
    w.CmboModel->appendRow(cells);
    w.Cmbo->setCurrentIndex(0);
    return;
  }
  if (n == QLatin1String("Cmbo.index")) return w.Cmbo->setCurrentIndex(v.toInt());
  // An unknown name gives index -1, which leaves the list with no row chosen.
  if (n == QLatin1String("Cmbo.text")) return w.Cmbo->setCurrentIndex(w.Cmbo->findText(v));
  if (n == QLatin1String("close")) {
    if (v == QLatin1String("accept"))
      w.accept();
    else
      w.reject();
    return;
  }
  if (n == QLatin1String("answers")) {
    // The answers have to be queued before the step that brings up the messages.
    for (int i = 0; i < v.toInt(); ++i) dialogs().msgBoxAnswers.push_back(1);
    return;
  }
  if (n == QLatin1String("saves.fail")) {
    saves_->failsBackTo = v;
    return;
  }
  if (n.startsWith(QLatin1Char('@'))) {
    w.setProperty(n.mid(1).toLatin1().constData(), v.toDouble());
    return;
  }
  // Lets a step change the record, master data, flags or database under an open window.
  if (before(n, v)) return;
  const bool check = n == QLatin1String("check");
  // With "check" the value holds the control's name, as in "check" with "SSOption2"; otherwise the
  // name does.
  QWidget* c = control(w, check ? v : n);
  ASSERT_NE(c, nullptr) << (check ? value : name);
  if (auto* button = qobject_cast<QAbstractButton*>(c)) {
    if (v == QLatin1String("click"))
      button->click();
    else
      button->setChecked(check || v == QLatin1String("1"));
    return;
  }
  auto* edit = qobject_cast<QLineEdit*>(c);
  ASSERT_NE(edit, nullptr) << name;
  edit->setText(v);
}

// The result tells whether the name belongs here, not whether setting it worked: an unknown flag
// fails its expectation and still gives true.
bool CompanyWindowFixture::before(const QString& n, const QString& v) {
  if (n == QLatin1String("record") || n.startsWith(QLatin1String("record:"))) {
    // An empty value hands over an empty record, not one with a single empty item. "5||7" becomes
    // three items, the middle one empty, each ended by 0xFF as in itemsOf().
    handOver(v.isEmpty() ? QString() : v.split(QLatin1Char('|')).join(QChar(0xFF)) + QChar(0xFF),
             n.startsWith(QLatin1String("record:")) ? n.mid(7) : QStringLiteral("GHS"));
    return true;
  }
  if (n.startsWith(QLatin1String("flag:"))) {
    bool* flag = projectFlag(n.mid(5));
    EXPECT_NE(flag, nullptr) << n.toStdString();
    if (flag) *flag = v == QLatin1String("1");
    return true;
  }
  if (n == QLatin1String("sql")) {
    // Needs the client database that SetUp opens for rows with statements or a client canton.
    testing_support::must(core::gKundeDB()->execute(v));
    return true;
  }
  if (n.startsWith(QLatin1String("master:"))) {
    const QString column = n.mid(7);
    const auto m = std::find_if(row_.master.begin(), row_.master.end(), [&](const Master& r) { return column == QLatin1String(r.column); });
    core::gFelder().Item(column).Wert = masterValue(v, m == row_.master.end() ? Master::Kind::Text : m->kind);
    return true;
  }
  return false;
}

void CompanyWindowFixture::take(canton::frmBerechnung& w, const Step& step) {
  for (const Field& f : step.set) set(w, f.name, f.text);
  if (step.compute == Compute::Computes) {
    ASSERT_TRUE(w.Kalk());
  } else if (step.compute == Compute::Refused) {
    // The refusal brings up a message, so its answer has to be queued before Kalk() is called.
    dialogs().msgBoxAnswers.push_back(1);
    EXPECT_FALSE(w.Kalk());
  }
  for (const Field& f : step.expect) expectField(w, f);
}

void CompanyWindowFixture::open(const Opening& opening) {
  SCOPED_TRACE(opening.name);
  // The names must be ones before() knows; one that needs an open window, such as "VN0", fails
  // here. The window is built only afterwards so that loading finds these values.
  for (const Field& f : opening.before) ASSERT_TRUE(before(QLatin1String(f.name), QString::fromUtf8(f.text))) << f.name;
  canton::frmBerechnung w;
  w.Form_Load();
  for (const Step& step : opening.steps) take(w, step);
}

QStringList CompanyWindowFixture::outputs(canton::frmBerechnung& w, const std::vector<const char*>& names) {
  QStringList shown;
  for (const char* name : names) shown << read(w, QLatin1String(name));
  return shown;
}

QStringList CompanyWindowFixture::expectedOutputs(canton::frmBerechnung& w, const std::vector<const char*>& texts) {
  QStringList out;
  for (const char* text : texts) out << expected(w, text);
  return out;
}

// Resets master data, record and flags because earlier tables of the same test may have changed
// them. A table then uses one window for its cases in turn, or a new one for each case.
void CompanyWindowFixture::examples(const Examples& table) {
  // Each table starts from the row's master data, record and flags.
  for (const Master& m : row_.master) core::gFelder().Item(QLatin1String(m.column)).Wert = masterValue(QString::fromUtf8(m.value), m.kind);
  handOver(itemsOf(row_.record));
  setProjectFlags();
  for (const Field& f : table.before) ASSERT_TRUE(before(QLatin1String(f.name), QString::fromUtf8(f.text))) << f.name;
  std::unique_ptr<canton::frmBerechnung> shared;
  for (const Example& c : table.cases) {
    SCOPED_TRACE(c.name);
    // Values are matched to the table's columns by position, so each case must be as wide as the
    // table.
    ASSERT_EQ(c.in.size(), table.in.size());
    ASSERT_EQ(c.out.size(), table.out.size());
    // On a window of its own, what is set before a window opens is set first.
    std::vector<bool> done(c.in.size(), false);
    if (!shared || table.windowPerCase) {
      // `done` marks inputs that before() has taken, so they are not set again on the loaded
      // window. On a shared window it stays false, and such inputs are set after loading.
      for (std::size_t i = 0; i < c.in.size(); ++i)
        done[i] = table.windowPerCase && c.in[i] != nullptr && before(QLatin1String(table.in[i]), QString::fromUtf8(c.in[i]));
      shared = std::make_unique<canton::frmBerechnung>();
      shared->Form_Load();
      // Runs for each new window: once for a shared one, otherwise before every case.
      for (const Field& f : table.prepare) set(*shared, f.name, f.text);
    }
    canton::frmBerechnung& w = *shared;
    // On a shared window an input given as nullptr keeps the value the previous case left in it.
    for (std::size_t i = 0; i < c.in.size(); ++i)
      if (c.in[i] != nullptr && !done[i]) set(w, table.in[i], c.in[i]);
    for (const int round : {1, 2}) {
      // Computed again on the fields as formatted, the same figures.
      SCOPED_TRACE(round);
      ASSERT_TRUE(w.Kalk());
      // Joined into one text, so a single failure shows the whole set of outputs and not just the
      // first that differs.
      EXPECT_EQ(outputs(w, table.out).join(QLatin1Char('|')).toStdString(), expectedOutputs(w, c.out).join(QLatin1Char('|')).toStdString());
      for (const Field& f : c.also) expectField(w, f);
      for (const Field& f : table.always) expectField(w, f);
    }
  }
}

}  // namespace canton_testing::company_window
