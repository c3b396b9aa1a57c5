/*
 * Checks how SendMail() reacts to the mail program's answer: it asks the user only when the
 * program does not answer, and hands other results straight back. A recording mailer supplies the
 * prepared results and keeps what was sent.
 */
#include "core/SendMail.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/RecordingMailer.h"

#include "core/MsgBoxStyle.h"
#include "core/Texts.h"

namespace {

class SendMailTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    auto recording = std::make_unique<testing_support::RecordingMailer>();
    // The pointer has to be taken before the move, which gives the mailer away; it stays valid
    // only while that mailer is installed.
    mailer = recording.get();
    platform::setMailer(std::move(recording));
  }
  testing_support::RecordingMailer* mailer = nullptr;
};

TEST_F(SendMailTest, RetryAsksAgainUntilTheMailProgramAnswersAndCancelGivesUp) {
  using R = platform::MailResult;
  // Two failures answered with retry lead to a third, successful attempt: three sends, but only
  // two message boxes.
  mailer->results = {R::NotAnswering, R::NotAnswering, R::HandedOver};
  dialogs().msgBoxAnswers = {core::kBtnWiederholen, core::kBtnWiederholen};
  EXPECT_EQ(core::SendMail({QStringLiteral("s"), {}, {}, {}}), R::HandedOver);
  EXPECT_EQ(mailer->sent.size(), 3u);
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("Ihr E-Mail Client antwortet nicht.")));
  EXPECT_EQ(dialogs().msgBoxes[0].style, 85);

  mailer->results = {R::NotAnswering};
  dialogs().msgBoxAnswers = {core::kBtnAbbrechen};
  EXPECT_EQ(core::SendMail({}), R::NotAnswering);
  // The list still holds the three earlier sends, so cancelling added just one.
  EXPECT_EQ(mailer->sent.size(), 4u);
}

TEST_F(SendMailTest, CancelInTheMailProgramAndMissingAttachmentComeBackWithoutAMessage) {
  using R = platform::MailResult;
  mailer->results = {R::Cancelled, R::AttachmentMissing};
  EXPECT_EQ(core::SendMail({}), R::Cancelled);
  EXPECT_EQ(core::SendMail({}), R::AttachmentMissing);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

}  // namespace
