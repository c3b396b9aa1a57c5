#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

namespace canton_tests {

// The whole content of a file, empty where it cannot be read.
inline QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A zlib stream inflated (Qt's uncompress wants the size first; 16 MB is room enough).
inline QByteArray inflateZlib(const QByteArray& stream) {
  QByteArray prefixed(4, '\0');
  qToBigEndian<quint32>(16u << 20, prefixed.data());
  return qUncompress(prefixed + stream);
}

}  // namespace canton_tests
