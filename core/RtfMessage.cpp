#include "core/RtfMessage.h"

#include "core/Projekt.h"
#include "core/RtfReader.h"
#include "platform/Paths.h"
#include "platform/Win1252.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace core {
namespace {

QString languageSuffix(std::int16_t sprachwahl) {
  if (sprachwahl == 2) return QStringLiteral("1");
  if (sprachwahl == 3) return QStringLiteral("2");
  return {};
}

// The name with the suffix before its last four characters (".rtf", ".txt").
QString withSuffix(const QString& fileName, const QString& suffix) {
  QString name = fileName;
  return name.insert(std::max<qsizetype>(0, name.size() - 4), suffix);
}

// The rich-text source of the notice file, or the reader's error text.
struct LoadedSource {
  QByteArray rtf;
  QString error;
};

LoadedSource loadNoticeFile(const QString& fileName) {
  const Projekt& p = gProjekt();
  QFile file(
      platform::resolvePath(p.Pfad + QStringLiteral("TEXT\\") + withSuffix(fileName, languageSuffix(p.Sprachwahl))));
  if (!file.open(QIODevice::ReadOnly)) return {{}, file.errorString()};
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return {{}, file.errorString()};
  // A file that is not rich text is shown as its plain text.
  if (!IsRtf(bytes)) bytes = RtfFromPlainText(platform::win1252::decode(bytes));
  return {bytes, {}};
}

}  // namespace

PreparedRtfMessage PrepareRtfMessage(const platform::RtfMessage& message) {
  const Projekt& p = gProjekt();
  QByteArray source;
  if (!message.fileName.trimmed().isEmpty()) {
    LoadedSource loaded = loadNoticeFile(message.fileName);
    if (!loaded.error.isEmpty()) {
      platform::dialogs().msgBoxVLM(loaded.error + QStringLiteral(" File: ") + message.fileName, 0, p.Caption);
      return 0;
    }
    source = std::move(loaded.rtf);
  } else {
    source = RtfFromPlainText(message.text);
  }

  RtfText text = ReadRtf(source);
  if (text.plainText().contains(QLatin1Char('#'))) {
    // Escaped and in a group of its own, the value shows literally and cannot change the
    // source's structure, not even as the number of a control word just before the "#".
    source.replace('#', '{' + RtfEscape(message.placeholder) + '}');
    text = ReadRtf(source);
  }

  if (!message.ownWindow) {
    const QString caption = message.caption.trimmed().isEmpty() ? p.Caption : message.caption;
    return platform::dialogs().msgBoxVLM(text.plainText(), message.style, caption);
  }

  auto form = std::make_unique<MessageForm>(message.owner);
  form->setText(text);
  form->setUp(message.style, message.showCheckBox, message.registryValueName, message.caption);
  return form;
}

int ShowRtfMessage(const platform::RtfMessage& message) {
  PreparedRtfMessage prepared = PrepareRtfMessage(message);
  if (const int* result = std::get_if<int>(&prepared)) return *result;
  MessageForm& form = *std::get<std::unique_ptr<MessageForm>>(prepared);
  form.exec();
  QCoreApplication::processEvents();
  return form.answer();
}

}  // namespace core
