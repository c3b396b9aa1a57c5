/*
 * Sends messages through DesktopMailer while a recording launcher stands in as the platform's
 * launcher, then checks the recorded program starts and the files left on disk. The fixture swaps
 * the launcher in before each test and puts the earlier one back afterwards. Every path lies below
 * a temporary folder, so attachment sources and the mailer's copies vanish with the fixture.
 */
#include "platform/Mail.h"
#include "tests/support/RecordingLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DesktopMailerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto recording = std::make_unique<testing_support::RecordingLauncher>();
    // The raw pointer has to be taken before the move, which leaves `recording` null. The fixture
    // doesn't own it, so it is good only while the launcher stays installed.
    launcher = recording.get();
    previous_ = platform::setLauncher(std::move(recording));
  }
  void TearDown() override { platform::setLauncher(std::move(previous_)); }

  // WriteOnly truncates, so a second call with the same name replaces the earlier content. The
  // file closes when the function returns, which puts the bytes on disk before the mailer reads
  // the path.
  QString write(const QString& name, const QByteArray& bytes) const {
    const QString path = temp.path() + QLatin1Char('/') + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // Nothing here creates this folder, so a test can tell from its existence whether the mailer
  // needed it.
  QString mailFolder() const { return temp.path() + QStringLiteral("/cache/mail"); }

  QTemporaryDir temp;
  testing_support::RecordingLauncher* launcher = nullptr;

 private:
  std::unique_ptr<platform::Launcher> previous_;
};

TEST_F(DesktopMailerTest, HandsSubjectBodyRecipientAndAPrivateCopyOfTheAttachmentToXdgEmail) {
  const QString source = write(QStringLiteral("Export.temp"), "zip bytes");
  platform::DesktopMailer mailer(mailFolder());
  // Line break, quotes, `$HOME` and backticks must arrive unchanged as a single argument, with no
  // shell expanding or splitting them.
  platform::MailMessage message{QStringLiteral("Exportdatei von fiskaro"),
                                QStringLiteral("Zeile 1\r\nZeile 2; \"quoted\" $HOME `x`"),
                                {{QStringLiteral("Steueramt"), QStringLiteral("fristen@example.ch")}},
                                {{source, QStringLiteral("Export.Z15")}}};

  ASSERT_EQ(mailer.send(message), platform::MailResult::HandedOver);

  ASSERT_EQ(launcher->starts.size(), 1u);
  EXPECT_EQ(launcher->starts[0].program, QStringLiteral("xdg-email"));
  const QStringList& args = launcher->starts[0].arguments;
  // One for --utf8, two each for subject, body and attachment, one for the recipient: 1 + 2 + 2 +
  // 2 + 1 = 8. The assertion also guards the indexing below.
  ASSERT_EQ(args.size(), 8);
  EXPECT_EQ(args.mid(0, 5), (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), message.subject,
                                         QStringLiteral("--body"), message.body}));
  EXPECT_EQ(args[5], QStringLiteral("--attach"));
  EXPECT_EQ(args[7], QStringLiteral("Steueramt <fristen@example.ch>"));

  // The copy carries the shown name, lies below the mail folder and only its owner reads it.
  const QFileInfo copy(args[6]);
  EXPECT_EQ(copy.fileName(), QStringLiteral("Export.Z15"));
  // The trailing slash keeps a sibling such as "mail2" from passing as a subfolder.
  EXPECT_TRUE(copy.absoluteFilePath().startsWith(QDir(mailFolder()).absolutePath() + QLatin1Char('/')));
  QFile copied(copy.absoluteFilePath());
  ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
  EXPECT_EQ(copied.readAll(), QByteArray("zip bytes"));
  const auto folderPermissions = QFileInfo(copy.absolutePath()).permissions();
  EXPECT_FALSE(folderPermissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
  EXPECT_FALSE(copy.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
}

TEST_F(DesktopMailerTest, EachMessageGetsItsOwnFolderSoAnEarlierAttachmentStaysAsItWas) {
  platform::DesktopMailer mailer(mailFolder());
  ASSERT_EQ(mailer.send({{}, {}, {}, {{write(QStringLiteral("a.txt"), "first"), QStringLiteral("Liste.txt")}}}),
            platform::MailResult::HandedOver);
  ASSERT_EQ(mailer.send({{}, {}, {}, {{write(QStringLiteral("a.txt"), "second"), QStringLiteral("Liste.txt")}}}),
            platform::MailResult::HandedOver);
  ASSERT_EQ(launcher->starts.size(), 2u);
  // Without subject and body the arguments are --utf8, --attach and the path, hence index 2.
  // Source path and shown name are equal in both messages, so only separate folders keep "first"
  // readable.
  QFile first(launcher->starts[0].arguments.at(2));
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  EXPECT_EQ(first.readAll(), QByteArray("first"));
  EXPECT_NE(launcher->starts[0].arguments.at(2), launcher->starts[1].arguments.at(2));
}

TEST_F(DesktopMailerTest, MessageWithoutAttachmentOrAddressPassesOnlyWhatItHas) {
  platform::DesktopMailer mailer(mailFolder());
  // A recipient with a name but no address is left out, as is the empty body.
  ASSERT_EQ(mailer.send({QStringLiteral("Rechnung"), {}, {{QStringLiteral("Muster AG"), {}}}, {}}),
            platform::MailResult::HandedOver);
  EXPECT_EQ(launcher->starts.at(0).arguments,
            (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("Rechnung")}));
  EXPECT_FALSE(QFileInfo::exists(mailFolder()));
}

TEST_F(DesktopMailerTest, MissingAttachmentOrMailProgramThatCannotStart) {
  platform::DesktopMailer mailer(mailFolder());
  EXPECT_EQ(mailer.send({{}, {}, {}, {{temp.path() + QStringLiteral("/missing.Z15"), {}}}}),
            platform::MailResult::AttachmentMissing);
  EXPECT_TRUE(launcher->starts.empty());

  // With no attachment in the message, the failed start alone decides the result.
  launcher->programsStart = false;
  EXPECT_EQ(mailer.send({QStringLiteral("x"), {}, {}, {}}), platform::MailResult::NotAnswering);
}

}  // namespace
