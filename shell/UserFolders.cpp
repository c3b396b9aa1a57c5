/*
 * Builds the product's folder paths below the standard locations Qt reports, without creating the
 * folders or checking that they exist.
 */
#include "shell/UserFolders.h"

#include "shell/FolderText.h"

#include <QStandardPaths>

namespace shell {
namespace {

const QString kProductFolder = QStringLiteral("Velmont/Fiskaro/");

QString productFolderIn(const QString& folder) {
  // An unknown location stays empty; with the product folder appended it would look like a usable
  // path.
  return folder.isEmpty() ? QString() : withTrailingSeparator(folder) + kProductFolder;
}

}  // namespace

QString AllUsersDataFolder() {
  const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // The list also contains the user's own writable folder, so that one has to be skipped.
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    if (!sameFolder(folder, own)) return productFolderIn(folder);
  }
  return {};
}

QString UserDocumentsDataFolder() {
  return productFolderIn(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

}  // namespace shell
