// Empty and damaged databases met by the start-up: the form-data database is kept aside and
// made anew from a checked template, a damaged template is named and nothing is copied, and a
// damaged client database is offered its repair right there; each message in the user's
// language (French in the Geneva build).
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Database.h"
#include "platform/PageCheck.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/shell/StartupFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <deque>
#include <functional>
#include <ostream>

namespace shell_tests {
namespace {

using testing_support::must;

constexpr int kYes = 6;
constexpr int kNo = 7;
constexpr int kOk = 1;

QString french(const char* key) { return core::GetSprachText(QString::fromUtf8(key), 2); }

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Adds a table of a few pages to the database and overwrites the head of its root page, so
// that the schema still reads but the table does not: damage that only reading every page finds.
void damageAPage(const QString& path) {
  int root = 0;
  int pageSize = 0;
  {
    auto db = must(platform::Database::open(path));
    must(db.execute(QStringLiteral("CREATE TABLE Filler (Line TEXT)")));
    for (int i = 0; i < 200; ++i) must(db.execute(QStringLiteral("INSERT INTO Filler VALUES (?)"), {QString(100, QLatin1Char('x'))}));
    root = must(db.select(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'Filler'"))).rows.front().front().toInt();
    pageSize = must(db.select(QStringLiteral("PRAGMA page_size"))).rows.front().front().toInt();
  }
  ASSERT_GT(root, 1);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.seek(static_cast<qint64>(root - 1) * pageSize));
  ASSERT_EQ(file.write(QByteArray(16, '\xff')), 16);
}

// The files beside the form-data database that keep a set-aside one.
QStringList keptFormData(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("GE15J_*.MDB")}, QDir::Files);
}

bool opensWholly(const QString& path) {
  auto db = platform::Database::open(path);
  return db.ok() && !platform::checkPages(db.value());
}

class StartupDamagedDatabasesTest : public StartupFixture {
 protected:
  QString formData() const { return dataFolder() + QStringLiteral("GE/GE15J.MDB"); }
  QString formTemplate() const { return programFolder() + QStringLiteral("FORMULAR.DTX"); }
  QString clientDb() const { return dataFolder() + QStringLiteral("fiskaroJur.MDB"); }
};

struct FormDataCase {
  const char* name;
  bool empty;  // else a damaged page
};
void PrintTo(const FormDataCase& c, std::ostream* out) { *out << c.name; }

class FormDataDamage : public StartupDamagedDatabasesTest, public testing::WithParamInterface<FormDataCase> {};

// Before, an empty file was taken as a new empty database and a damaged one was used as it
// was; now either is kept unchanged under a new name and a checked copy of the template
// takes its place, and the start goes on.
TEST_P(FormDataDamage, IsKeptAsideAndTheDatabaseMadeAnew) {
  const FormDataCase& c = GetParam();
  if (c.empty) {
    writeBytes(formData(), QByteArray());
  } else {
    writeBytes(formData(), contentOf(formTemplate()));
    damageAPage(formData());
  }
  const QByteArray before = contentOf(formData());
  dialogs().msgBoxAnswers = {kOk};
  dialogs().rtfAnswers = {kOk};
  EXPECT_FALSE(start().has_value());

  const QStringList kept = keptFormData(dataFolder() + QStringLiteral("GE"));
  ASSERT_EQ(kept.size(), 1) << kept.join(' ').toStdString();
  const QString keptPath = dataFolder() + QStringLiteral("GE/") + kept.front();
  EXPECT_EQ(contentOf(keptPath), before) << "kept as it was";
  EXPECT_EQ(contentOf(formData()), contentOf(formTemplate()));
  EXPECT_TRUE(opensWholly(formData()));

  ASSERT_GE(dialogs().msgBoxes.size(), 1u);
  const auto& told = dialogs().msgBoxes.front();
  EXPECT_EQ(told.style, 48);
  const QString reason = c.empty ? french("msgDateiLeer").arg(QDir::toNativeSeparators(formData()))
                                 : QStringLiteral("Le fichier %1 est endommagé").arg(formData());
  EXPECT_TRUE(told.text.startsWith(reason)) << told.text.toStdString();
  EXPECT_TRUE(told.text.endsWith(french("msgFormulardatenNeu").arg(QDir::toNativeSeparators(keptPath))))
      << told.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, FormDataDamage, testing::Values(FormDataCase{"empty", true}, FormDataCase{"damaged page", false}));

struct TemplateCase {
  const char* name;
  bool formDataEmpty;  // else missing
  bool templateEmpty;  // else a damaged page
};
void PrintTo(const TemplateCase& c, std::ostream* out) { *out << c.name; }

class TemplateDamage : public StartupDamagedDatabasesTest, public testing::WithParamInterface<TemplateCase> {};

// Before, an empty or damaged template was copied as the form-data database without a word.
TEST_P(TemplateDamage, IsNamedAndNothingIsCopiedOrMoved) {
  const TemplateCase& c = GetParam();
  QFile::remove(formData());
  if (c.formDataEmpty) writeBytes(formData(), QByteArray());
  if (c.templateEmpty) {
    writeBytes(formTemplate(), QByteArray());
  } else {
    damageAPage(formTemplate());
  }
  dialogs().msgBoxAnswers = {kOk};
  dialogs().rtfAnswers = {kOk};
  const auto ended = start();
  ASSERT_TRUE(ended.has_value());
  EXPECT_EQ(*ended, 0);

  EXPECT_EQ(QFileInfo::exists(formData()), c.formDataEmpty);
  if (c.formDataEmpty) {
    EXPECT_EQ(QFileInfo(formData()).size(), 0);
  }
  EXPECT_TRUE(keptFormData(dataFolder() + QStringLiteral("GE")).isEmpty());
  EXPECT_TRUE(dialogs().rtfMessages.empty());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  const QString text = dialogs().msgBoxes.front().text;
  EXPECT_TRUE(text.endsWith(french("msgFormularvorlageBeschaedigt").arg(QDir::toNativeSeparators(formTemplate()))))
      << text.toStdString();
  EXPECT_EQ(text.startsWith(french("msgDateiLeer").arg(QDir::toNativeSeparators(formData()))), c.formDataEmpty)
      << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, TemplateDamage,
                         testing::Values(TemplateCase{"no form data, empty template", false, true},
                                         TemplateCase{"empty form data, damaged template", true, false}));

class ClientDbDamage : public StartupDamagedDatabasesTest, public testing::WithParamInterface<bool> {};

// Before, the damage surfaced only when a table was read, with a message pointing at a menu
// the ending start-up never showed. Now the start offers the repair command's repair; the
// answer No ends the program and leaves the file as it was.
TEST_P(ClientDbDamage, IsOfferedItsRepairAtOnce) {
  const bool accept = GetParam();
  damageAPage(clientDb());
  const QByteArray damaged = contentOf(clientDb());
  // The question, the rows the repair could not read, its outcome.
  dialogs().msgBoxAnswers = accept ? std::deque<int>{kYes, kOk, kOk} : std::deque<int>{kNo};
  dialogs().rtfAnswers = {kOk};
  const auto ended = start();

  ASSERT_FALSE(dialogs().msgBoxes.empty());
  const auto& question = dialogs().msgBoxes.front();
  EXPECT_EQ(question.style, 36);
  EXPECT_TRUE(question.text.startsWith(QStringLiteral("Le fichier %1 est endommagé").arg(clientDb())))
      << question.text.toStdString();
  EXPECT_TRUE(question.text.endsWith(french("msgKundenDBReparieren"))) << question.text.toStdString();
  if (!accept) {
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(*ended, 0);
    EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(contentOf(clientDb()), damaged);
    return;
  }
  EXPECT_FALSE(ended.has_value());
  EXPECT_EQ(dialogs().msgBoxes.back().text, french("Datenbank wurde erfolgreich repariert."));
  EXPECT_TRUE(opensWholly(clientDb()));
}

INSTANTIATE_TEST_SUITE_P(Answers, ClientDbDamage, testing::Bool());

}  // namespace
}  // namespace shell_tests
