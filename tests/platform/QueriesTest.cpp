/*
 * Runs SQL through Database against a small table, checking that repeated statement texts give
 * fresh results and that rows can be handed to a callback while the connection stays usable.
 */
#include "platform/Database.h"
#include "tests/platform/DatabaseFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using testing_support::DatabaseFixture;
using testing_support::must;

class Queries : public DatabaseFixture {
 protected:
  Database db = makeDatabase(QStringLiteral("q.mdb"));
  void SetUp() override {
    must(db.execute(QStringLiteral("CREATE TABLE T (k INTEGER, t TEXT)")));
    // Each text is ten times its key, so k = 3 is stored with "30" and a wrong binding shows in
    // the result.
    for (int k = 1; k <= 3; ++k) must(db.execute(QStringLiteral("INSERT INTO T VALUES (?, ?)"), {k, QString::number(k * 10)}));
  }
};

// Statements are prepared once and reused: each run has its own values, a failed one leaves
// the next alone, and a changed table is read as it now is.
TEST_F(Queries, AReusedStatementAnswersEachRunAndFollowsTheSchema) {
  const QString byKey = QStringLiteral("SELECT t FROM T WHERE k = ?");
  // Key 2 comes back after 3 and 1, so values left over from an earlier run would show.
  for (const int k : {2, 3, 1, 2}) EXPECT_EQ(must(db.select(byKey, {k})).rows.at(0).at(0), QString::number(k * 10));
  EXPECT_TRUE(must(db.select(byKey, {9})).rows.empty());

  EXPECT_FALSE(db.select(QStringLiteral("SELECT nope FROM T")).ok());
  // Two placeholders with one value must fail; the same text then runs with both and reports one
  // changed row.
  EXPECT_FALSE(db.execute(QStringLiteral("INSERT INTO T VALUES (?, ?)"), {1}).ok());
  EXPECT_EQ(must(db.execute(QStringLiteral("INSERT INTO T VALUES (?, ?)"), {4, QStringLiteral("40")})), 1);

  const QString all = QStringLiteral("SELECT * FROM T ORDER BY k");
  EXPECT_EQ(must(db.select(all)).rows.size(), 4u);
  must(db.execute(QStringLiteral("DROP TABLE T")));
  must(db.execute(QStringLiteral("CREATE TABLE T (k INTEGER, t TEXT, u TEXT)")));
  must(db.execute(QStringLiteral("INSERT INTO T VALUES (?, ?, ?)"), {7, QStringLiteral("a"), QStringLiteral("b")}));
  // Same text as before the table was rebuilt: a column list kept from then would lack `u`.
  const SqlRows changed = must(db.select(all));
  EXPECT_EQ(changed.columns, (QStringList{"k", "t", "u"}));
  ASSERT_EQ(changed.rows.size(), 1u);
  EXPECT_EQ(changed.rows[0], (QVariantList{7, "a", "b"}));
}

TEST_F(Queries, SelectEachHandsOverTheRowsInOrderAndLetsTheCallerQuery) {
  QStringList seen;
  must(db.selectEach(QStringLiteral("SELECT k, t FROM T WHERE k > ? ORDER BY k"), {1}, [&](const QVariantList& row) {
    // Queries the same table while the outer select is still delivering. With k > 1 the callback
    // sees keys 2 and 3.
    const SqlRows again = must(db.select(QStringLiteral("SELECT t FROM T WHERE k = ?"), {row.at(0)}));
    seen << row.at(1).toString() + QLatin1Char('=') + again.rows.at(0).at(0).toString();
  }));
  EXPECT_EQ(seen, (QStringList{"20=20", "30=30"}));
  EXPECT_FALSE(db.selectEach(QStringLiteral("SELECT nope FROM T"), {}, [](const QVariantList&) {}).ok());
}

}  // namespace
