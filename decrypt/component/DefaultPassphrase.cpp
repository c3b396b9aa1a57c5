/*
 * Reads a pass phrase from the first line of a file, named by the caller or by the machine
 * setting. A missing setting, an unopenable file or a refused one gives nothing.
 */
#include "decrypt/component/DefaultPassphrase.h"

#include "decrypt/component/SecureBytes.h"
#include "platform/SettingsStore.h"
#include "platform/Win1252.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace importcrypto {

std::optional<QString> readPassphraseFile(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  // O_NONBLOCK keeps the open from hanging on a pipe without a writer, which the type test then
  // refuses.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  // Tested on the open descriptor, so the file checked is the one read.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || (status.st_mode & (S_IRGRP | S_IROTH)) != 0) {
    ::close(fd);
    return std::nullopt;
  }
  // The first line is all that is read; a pass phrase longer than this is no pass phrase.
  SecureBytes bytes(4096);
  std::size_t done = 0;
  // A read may return fewer bytes than asked, so it repeats until the end, an error or a full
  // buffer.
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  std::size_t end = 0;
  while (end < done && bytes.data()[end] != '\n') ++end;
  // "abc\r\n" ends at 4 by the line feed, then at 3.
  if (end > 0 && bytes.data()[end - 1] == '\r') --end;
  return platform::win1252::decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(end)));
}

std::optional<QString> defaultPassphrase() {
  const std::optional<QString> file = platform::settings().value(
      platform::Hive::LocalMachine, QString::fromLatin1(kComponentKey), QString::fromLatin1(kPassphraseFileValue));
  if (!file) return std::nullopt;
  return readPassphraseFile(*file);
}

}  // namespace importcrypto
