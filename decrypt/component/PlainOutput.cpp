/*
 * Delivers decrypted bytes, either as a file or as a libxml2 document that the caller must free.
 * writePlainFile goes through a temporary neighbour of the target and returns no value on success,
 * while parsePlainXml works in memory only.
 */
#include "decrypt/component/PlainOutput.h"

#include "platform/ReplaceFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <libxml/parser.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace importcrypto {

namespace {

std::optional<DecryptFailure> systemFailure(int error, const char* message) {
  return DecryptFailure{fromSystemError(error), QString::fromLatin1(message)};
}

}  // namespace

std::optional<DecryptFailure> writePlainFile(const QString& outputFileName, const SecureBytes& plain) {
  if (outputFileName.isEmpty()) return systemFailure(ENOENT, "Error creating output file");
  // A new name beside the output, made with the permissions any new file gets.
  QByteArray pattern;
  int fd = -1;
  // O_EXCL refuses a name that exists, so up to 100 random names are tried; with another error a
  // new name would not help, and the loop ends.
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    pattern = QFile::encodeName(platform::besideTarget(
        outputFileName, QStringLiteral(".%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'))));
    fd = ::open(pattern.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return systemFailure(errno, "Error creating output file");
  std::size_t done = 0;
  int error = 0;
  while (done < plain.size()) {
    const ssize_t wrote = ::write(fd, plain.data() + done, plain.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      // A write of 0 bytes sets no errno; it is reported as a full disk instead of being retried
      // forever.
      error = wrote < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(wrote);
  }
  // The data must reach the disk before the rename, or a crash could leave the target name on
  // incomplete content. The first error is the one kept.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    ::unlink(pattern.constData());
    return systemFailure(error, "Error writing output file");
  }
  platform::takeTargetMode(QFile::decodeName(pattern), outputFileName);
  if (std::rename(pattern.constData(), QFile::encodeName(outputFileName).constData()) != 0) {
    // Saved first, because unlink may overwrite errno.
    const int renameError = errno;
    ::unlink(pattern.constData());
    return systemFailure(renameError, "Error creating output file");
  }
  return std::nullopt;
}

xmlDoc* parsePlainXml(const SecureBytes& plain) {
  // xmlReadMemory takes the size as an int.
  if (plain.size() > INT_MAX) return nullptr;
  return xmlReadMemory(reinterpret_cast<const char*>(plain.data()), static_cast<int>(plain.size()), nullptr, nullptr,
                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
}

}  // namespace importcrypto
