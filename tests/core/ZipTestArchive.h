#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <zip.h>

#include <optional>
#include <vector>

namespace zip_test {

// One member of an archive written by the tests.
struct Member {
  QString name;
  QByteArray data;
  std::optional<QDateTime> modified = std::nullopt;
  bool symlink = false;  // a Unix symbolic link pointing at `data`
};

// Writes the archive with libzip; member names are stored exactly as given.
inline void writeArchive(const QString& path, const std::vector<Member>& members) {
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr) << "zip_open " << error;
  for (const Member& member : members) {
    zip_source_t* source = zip_source_buffer(archive, member.data.constData(), member.data.size(), 0);
    ASSERT_NE(source, nullptr);
    const zip_int64_t index = zip_file_add(archive, member.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << zip_strerror(archive);
    const auto at = static_cast<zip_uint64_t>(index);
    if (member.modified) {
      ASSERT_EQ(zip_file_set_mtime(archive, at, member.modified->toSecsSinceEpoch(), 0), 0);
    }
    const zip_uint32_t mode = member.symlink ? 0120777 : 0100644;
    ASSERT_EQ(zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, mode << 16), 0);
  }
  ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

// A member as read back: its name, method and content.
struct Stored {
  QString name;
  zip_uint16_t method = 0;
  QByteArray data;
};

// The members of an archive; nothing when it cannot be opened.
inline std::optional<std::vector<Stored>> readArchive(const QString& path) {
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive) return std::nullopt;
  std::vector<Stored> members;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
    QByteArray data(static_cast<qsizetype>(stat.size), '\0');
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    if (file) {
      zip_fread(file, data.data(), stat.size);
      zip_fclose(file);
    }
    members.push_back({QString::fromUtf8(stat.name), stat.comp_method, data});
  }
  zip_discard(archive);
  return members;
}

}  // namespace zip_test
