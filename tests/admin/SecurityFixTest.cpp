/*
 * Runs admin::runSecurityFix on real folders and reads the outcome back from the access control
 * lists themselves. The tests name folders in the machine store, call run() for the exit code and
 * both output texts, and then ask groupEntry() and owningGroupEntry() what was granted, since mode
 * bits alone cannot show a named group. Settings stay in the store between two runs of one test,
 * so later steps build on earlier ones. SetUp() has to store the data group first, and it skips
 * the test where the disk keeps no lists.
 */
#include "admin/SecurityFix.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include <acl/libacl.h>
#include <sys/acl.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::Hive;

// The settings the tests store, DataGroup, DB_PFAD_N and DB_PFAD_J, all go below this key.
const QString kProductKey = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro");

// The permissions the named group entry of the list grants (through the mask, if any), ""
// when it has none.
QString groupEntry(const QString& path, acl_type_t type, gid_t group) {
  acl_t acl = acl_get_file(QFile::encodeName(path).constData(), type);
  // An unreadable list gives "?", so it can match neither a set of permissions nor the empty
  // string that stands for no entry.
  if (!acl) return QStringLiteral("?");
  // Kept apart from 0: a group without an entry gives "", while an entry granting nothing gives
  // "---".
  std::optional<int> granted;
  int mask = 7;
  acl_entry_t entry;
  for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
    acl_tag_t tag;
    acl_get_tag_type(entry, &tag);
    acl_permset_t set;
    acl_get_permset(entry, &set);
    const int bits = (acl_get_perm(set, ACL_READ) ? 4 : 0) | (acl_get_perm(set, ACL_WRITE) ? 2 : 0) |
                     (acl_get_perm(set, ACL_EXECUTE) ? 1 : 0);
    // The mask may come after the group entries, so it is only remembered here and applied once
    // the loop is done. Without a mask entry the initial 7 lets all three bits through.
    if (tag == ACL_MASK) mask = bits;
    if (tag != ACL_GROUP) continue;
    // The library allocates this copy of the group id, so it is freed for each entry, whether it
    // matches or not.
    auto* qualifier = static_cast<gid_t*>(acl_get_qualifier(entry));
    if (*qualifier == group) granted = bits;
    acl_free(qualifier);
  }
  acl_free(acl);
  if (!granted) return QString();
  // An entry of rwx (7) under a mask of rw- (6) gives 6, which is returned as "rw-".
  const int bits = *granted & mask;
  return QStringLiteral("%1%2%3").arg(bits & 4 ? 'r' : '-').arg(bits & 2 ? 'w' : '-').arg(bits & 1 ? 'x' : '-');
}

// The permissions of the owning group's own entry.
int owningGroupEntry(const QString& path) {
  acl_t acl = acl_get_file(QFile::encodeName(path).constData(), ACL_TYPE_ACCESS);
  int bits = -1;
  acl_entry_t entry;
  for (int which = ACL_FIRST_ENTRY; acl && acl_get_entry(acl, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
    acl_tag_t tag;
    acl_get_tag_type(entry, &tag);
    if (tag != ACL_GROUP_OBJ) continue;
    acl_permset_t set;
    acl_get_permset(entry, &set);
    bits = (acl_get_perm(set, ACL_READ) ? 4 : 0) | (acl_get_perm(set, ACL_WRITE) ? 2 : 0) | (acl_get_perm(set, ACL_EXECUTE) ? 1 : 0);
  }
  if (acl) acl_free(acl);
  return bits;
}

// Access control lists need the disk: a folder in memory may keep none.
class SecurityFixTest : public testing_support::CoreFixture {
 protected:
  SecurityFixTest() : CoreFixture(Folder::Disk) {}
  void SetUp() override {
    CoreFixture::SetUp();
    group_ = ::getgid();
    // The setting holds the group's name, not its number, so the process's own group is looked up
    // first. Without a name the fatal assertion ends the set-up and the test body does not run.
    const group* entry = ::getgrgid(group_);
    ASSERT_NE(entry, nullptr);
    store().setValue(Hive::LocalMachine, kProductKey, QStringLiteral("DataGroup"), QString::fromLocal8Bit(entry->gr_name));
    const QString probe = writeFile(QStringLiteral("probe"), "x");
    // An entry for a named group cannot be expressed in plain mode bits, so setting this list on a
    // throwaway file shows whether the file system really stores lists.
    acl_t acl = acl_from_text("u::rw-,g::r--,g:0:r--,m::r--,o::---");
    const bool supported = acl_set_file(QFile::encodeName(probe).constData(), ACL_TYPE_ACCESS, acl) == 0;
    acl_free(acl);
    QFile::remove(probe);
    if (!supported) GTEST_SKIP() << "the file system of the test folder keeps no ACLs";
  }
  struct Result {
    int exitCode;
    QString out;
    QString err;
  };
  Result run() {
    QString out;
    QString err;
    QTextStream o(&out);
    QTextStream e(&err);
    const int code = admin::runSecurityFix(o, e);
    // The streams may still hold text in their buffers. Both are flushed before the strings are
    // copied into the result.
    o.flush();
    e.flush();
    return {code, out, err};
  }
  // The mode is set by a separate chmod because the umask does not affect that call, so the file
  // gets exactly the bits asked for.
  QString makeFile(const QString& relative, mode_t mode) {
    const QString path = writeFile(relative, "data");
    ::chmod(QFile::encodeName(path).constData(), mode);
    return path;
  }
  // lstat describes a link itself rather than its target. The value also carries the file type
  // bits, so callers mask it when they compare permissions only.
  static mode_t mode(const QString& path) {
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode;
  }
  gid_t group_ = 0;
};

TEST_F(SecurityFixTest, TheTreeGetsTheGroupEntriesAndNewFilesInheritThem) {
  const QString data = dir() + QStringLiteral("Data");
  const QString file = makeFile(QStringLiteral("Data/GE/GE15J.mdb"), 0640);
  const QString tool = makeFile(QStringLiteral("Data/run.sh"), 0750);
  const QString outside = makeFile(QStringLiteral("outside.txt"), 0600);
  // The link puts a file from outside into the tree. The checks on outside.txt below show that the
  // run does not follow it.
  QFile::link(outside, data + QStringLiteral("/link.txt"));
  // Both values must be taken before the run, as they are what the file is compared with
  // afterwards.
  const mode_t fileBefore = mode(file);
  const int owningGroupBefore = owningGroupEntry(file);
  store().setValue(Hive::LocalMachine, kProductKey, QStringLiteral("DB_PFAD_N"), data);
  // The second setting spells the folder in capitals, while only Data was created. The run must
  // still succeed and report one opened folder.
  store().setValue(Hive::LocalMachine, kProductKey, QStringLiteral("DB_PFAD_J"), dir() + QStringLiteral("DATA"));

  const Result r = run();
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(r.out.count(QStringLiteral(" is open to the group ")), 1) << r.out.toStdString();

  EXPECT_EQ(groupEntry(data, ACL_TYPE_ACCESS, group_), QStringLiteral("rwx"));
  // The default list is what new files and folders inherit, so it is checked on the top folder and
  // on GE below it.
  EXPECT_EQ(groupEntry(data, ACL_TYPE_DEFAULT, group_), QStringLiteral("rwx"));
  EXPECT_EQ(groupEntry(data + QStringLiteral("/GE"), ACL_TYPE_DEFAULT, group_), QStringLiteral("rwx"));
  // Execute follows what the file had before: the 0640 file ends with rw-, the 0750 script with
  // rwx.
  EXPECT_EQ(groupEntry(file, ACL_TYPE_ACCESS, group_), QStringLiteral("rw-"));
  EXPECT_EQ(groupEntry(tool, ACL_TYPE_ACCESS, group_), QStringLiteral("rwx"));
  // Owner and others as they were; the group bits now show the mask.
  EXPECT_EQ(mode(file) & 07707, fileBefore & 07707);
  EXPECT_EQ(owningGroupEntry(file), owningGroupBefore);
  // Mode 0640 gives the owning group read only, which is 4. This guards the comparison above
  // against two equal but wrong values such as -1.
  EXPECT_EQ(owningGroupBefore, 4);
  // 0 means the file has no entries beyond those the mode bits express.
  EXPECT_EQ(acl_extended_file_nofollow(QFile::encodeName(outside).constData()), 0);
  EXPECT_EQ(mode(outside) & 0777, 0600u);

  // Created after the run, so its entry can only come from the default list of GE. The file is
  // opened without execute permission, which narrows the inherited rwx to rw-.
  QFile later(data + QStringLiteral("/GE/new.txt"));
  ASSERT_TRUE(later.open(QIODevice::WriteOnly));
  later.close();
  EXPECT_EQ(groupEntry(later.fileName(), ACL_TYPE_ACCESS, group_), QStringLiteral("rw-"));
}

TEST_F(SecurityFixTest, OnlyTheFoldersNamedAndFitAreChanged) {
  const QString jur = dir() + QStringLiteral("jur");
  const QString nat = dir() + QStringLiteral("nat");
  QDir().mkpath(jur);
  QDir().mkpath(nat);
  // A list belongs to the file and not to one of its names, so opening it here would open the name
  // outside the folder too. The file is left alone with a message, and the exit code stays 0.
  const QString hardLinked = makeFile(QStringLiteral("jur/twice.txt"), 0600);
  ::link(QFile::encodeName(hardLinked).constData(), QFile::encodeName(dir() + QStringLiteral("twice-elsewhere")).constData());
  store().setValue(Hive::LocalMachine, kProductKey, QStringLiteral("DB_PFAD_J"), jur);
  Result r = run();
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(groupEntry(jur, ACL_TYPE_ACCESS, group_), QStringLiteral("rwx"));
  // The folder nat exists, but no setting names it yet.
  EXPECT_EQ(groupEntry(nat, ACL_TYPE_ACCESS, group_), QString());
  EXPECT_EQ(groupEntry(hardLinked, ACL_TYPE_ACCESS, group_), QString());
  EXPECT_TRUE(r.err.contains(QStringLiteral("twice.txt has several hard links")));

  // DB_PFAD_J still names jur, so one refused folder is enough to turn the exit code to 1.
  store().setValue(Hive::LocalMachine, kProductKey, QStringLiteral("DB_PFAD_N"), QStringLiteral("/etc"));
  r = run();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains(QStringLiteral("refused: /etc"))) << r.err.toStdString();

  store().setValue(Hive::LocalMachine, kProductKey, QStringLiteral("DB_PFAD_N"), nat);
  store().setValue(Hive::LocalMachine, kProductKey, QStringLiteral("DataGroup"), QStringLiteral("no-such-group-here"));
  r = run();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains(QStringLiteral("the data group no-such-group-here does not exist")));
  // Now nat is named and fit, yet without a valid group it stays unchanged.
  EXPECT_EQ(groupEntry(nat, ACL_TYPE_ACCESS, group_), QString());
}

TEST_F(SecurityFixTest, HomeFoldersAndTheSharedSystemFoldersAreRefused) {
  QStringList refused = {QStringLiteral("/var/lib"), QStringLiteral("/var/spool"), QStringLiteral("/opt"), QStringLiteral("/srv")};
  // Every user's home folder that exists here, and the folder holding the homes below /home.
  setpwent();
  while (const passwd* entry = getpwent()) {
    const QString home = QString::fromLocal8Bit(entry->pw_dir);
    // Two slashes are the minimum: /home/user is taken, while /root and / are not. Accounts
    // sharing a home add it once.
    if (home.count(QLatin1Char('/')) >= 2 && QFileInfo(home).isDir() && !refused.contains(home)) refused << home;
  }
  endpwent();
  for (const QString& folder : refused) {
    if (!QFileInfo(folder).isDir()) continue;
    // Taken anew for each folder, so that the check after the run shows its mode was not touched.
    const mode_t before = mode(folder);
    store().setValue(Hive::LocalMachine, kProductKey, QStringLiteral("DB_PFAD_J"), folder);
    const Result r = run();
    EXPECT_EQ(r.exitCode, 1) << folder.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("refused: ") + folder)) << r.err.toStdString();
    EXPECT_EQ(groupEntry(folder, ACL_TYPE_ACCESS, group_), QString()) << folder.toStdString();
    EXPECT_EQ(mode(folder), before);
  }
  // The counterpart to the refusals: the same setting with a folder below the test folder
  // succeeds.
  const QString fit = dir() + QStringLiteral("Fiskaro");
  QDir().mkpath(fit);
  store().setValue(Hive::LocalMachine, kProductKey, QStringLiteral("DB_PFAD_J"), fit);
  EXPECT_EQ(run().exitCode, 0) << "a folder of its own is opened";
}

TEST_F(SecurityFixTest, MachineSettingsOthersMayWriteAreRefused) {
  const QString data = dir() + QStringLiteral("Data");
  QDir().mkpath(data);
  store().setValue(Hive::LocalMachine, kProductKey, QStringLiteral("DB_PFAD_J"), data);
  const QString settings = writeFile(QStringLiteral("xdg/Velmont/Fiskaro.ini"), "[x]\n");
  // Points the search for machine-wide settings at the test's own folder, so the mode of the file
  // written above decides the outcome.
  const testing_support::ScopedEnv configDirs("XDG_CONFIG_DIRS", QFile::encodeName(dir() + QStringLiteral("xdg")));
  ::chmod(QFile::encodeName(settings).constData(), 0666);
  Result r = run();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains(QStringLiteral("writable by others"))) << r.err.toStdString();
  EXPECT_EQ(groupEntry(data, ACL_TYPE_ACCESS, group_), QString());
  ::chmod(QFile::encodeName(settings).constData(), 0644);
  r = run();
  // The file belongs to whoever runs the test. With mode 0644 it therefore passes only for root;
  // for other users the complaint moves from the mode to the owner.
  if (::geteuid() == 0) {
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(groupEntry(data, ACL_TYPE_ACCESS, group_), QStringLiteral("rwx"));
  } else {
    EXPECT_TRUE(r.err.contains(QStringLiteral("does not belong to root"))) << r.err.toStdString();
  }
}

}  // namespace
