#pragma once

#include <QString>

// An update package as the installer sees it: the folder of the installer's program file,
// which holds parameters.txt, language.txt, orders.txt and the source folders.
namespace setup {

// The message-box styles the installer uses.
inline constexpr int kStyleRetryCancel = 5;
inline constexpr int kStyleCritical = 16;
inline constexpr int kStyleWarning = 48;
inline constexpr int kAnswerRetry = 4;

class Package {
 public:
  // `folder` ends with "/" or not; both work.
  explicit Package(QString folder);

  const QString& folder() const { return folder_; }
  QString filePath(const QString& name) const { return folder_ + name; }

  // The caption of the installer's main window at this moment: the title of its messages and
  // what "[ProductName]" stands for.
  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption) { caption_ = caption; }
  // 1 German, 2 French, 3 Italian.
  int language() const { return language_; }
  void setLanguage(int language) { language_ = language; }

  // The value of the key in parameters.txt, read afresh at every call; "" when missing.
  QString ReadParameter(const QString& key) const;
  // The text of a full key ("StartTextF") in language.txt, with "\n" turned into a carriage
  // return and "[ProductName]" into the caption.
  QString ReadLanguageText(const QString& key) const;
  // The text of a text name in the user-interface language ("StartText" → "StartTextD").
  QString text(const QString& name) const;
  QString languageLetter() const;

  // "Error <number>" CR description, error icon, under the caption.
  void showError(int number, const QString& description) const;

 private:
  QString lookUp(const QString& fileName, const QString& key) const;

  QString folder_;
  QString caption_;
  int language_ = 1;
};

}  // namespace setup
