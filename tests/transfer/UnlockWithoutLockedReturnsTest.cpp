// "Unlock returns" without a locked return says so instead of closing unseen; with one it
// opens its list.
#include "core/Texts.h"
#include "tests/transfer/TransferFixture.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <gtest/gtest.h>

namespace {

using testing_support::must;

// Adds nothing to the shared fixture; it only gives the test a suite name of its own.
class UnlockWithoutLockedReturns : public testing_support::TransferFixture {};

TEST_F(UnlockWithoutLockedReturns, TheBrowserSaysWhyItDoesNotOpen) {
  const struct {
    const char* locked;  // the returns locked before the command
    bool opens;
  } cases[] = {{"", false}, {"104", true}};
  // Both cases run in one test on the same database, so each pass has to undo what the one before
  // it left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locked);
    dialogs().msgBoxes.clear();
    // Clears the flag on all rows, so that afterwards only the return named in the case carries
    // it.
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET RollstuhlEG = 0")));
    // An empty string begins with its terminator, so the first case skips this update and no
    // return is locked.
    if (*c.locked)
      must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET RollstuhlEG = -1 WHERE SteuerPfVlID = %1")
                                 .arg(QLatin1String(c.locked))));
    transfer::frmBackDatsImpExpBlaettern window;
    window.mbyteAktuellerTyp = 10;
    // Set before Load, which may raise the box this answers.
    dialogs().msgBoxAnswers = {1};
    EXPECT_EQ(window.Load(), c.opens);
    if (c.opens) {
      EXPECT_TRUE(dialogs().msgBoxes.empty());
    } else {
      // ASSERT rather than EXPECT, because front() on an empty list would be undefined.
      ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
      EXPECT_EQ(dialogs().msgBoxes.front().text,
                core::GetSprachText(QStringLiteral("Es gibt keine gesperrten Steuererklärungen.")));
    }
  }
}

}  // namespace
