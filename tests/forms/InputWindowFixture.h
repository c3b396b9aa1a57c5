/*
 * Opens a real page window on a fixed input page and gives tests the means to move the input, type
 * and read where it stands. SetUp installs the recording doubles and the form's state but no
 * window. A test therefore sets its links or form values first and then calls open(), which
 * creates the window the other helpers work on. Calls made by the page land in the shared
 * inputCalls() log.
 */
#pragma once

#include "core/CantonLayer.h"
#include "core/Felder.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/DataCombo.h"
#include "forms/Formular.h"
#include "forms/PageCurrentField.h"
#include "forms/PageWindowState.h"
#include "tests/forms/FormsFixture.h"
#include "tests/forms/InputRecorders.h"
#include "tests/forms/PageRecorders.h"
#include "core/Strings.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

#include <memory>

// Lets gtest print a QString as readable text in a failed comparison. It must be in the global
// namespace, where QString lives, to be found.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace forms_testing {

// The input page (fixtures/input.mmf.txt) open as page A of form "EA" in a window of
// 200 x 150 mm, shown and active, with every stand-in recording; the input on A001.
class InputWindow : public FormsFixture {
 protected:
  void SetUp() override {
    FormsFixture::SetUp();
    // The log lives as long as the process, so calls of an earlier test are dropped here.
    inputCalls().clear();
    forms::resetPageWindowState();
    // The fixture keeps plain pointers to the doubles; ownership goes to the setters, so the
    // pointers are good until TearDown.
    canton_ = &install<InputCanton>([](auto layer) { core::setCantonLayer(std::move(layer)); });
    shell_ = &install<InputShell>([](auto shell) { forms::setShellServices(std::move(shell)); });
    links_ = &install<InputLinkParts>([](auto parts) { forms::setPageLinkParts(std::move(parts)); });
    install<InputSchedules>([](auto schedules) { forms::setPageSchedules(std::move(schedules)); });
    core::TaxForm& form = core::gTaxForm();
    setPage(QStringLiteral("EA"), QStringLiteral("A"));
    form.DBField = QStringLiteral("EAL");
    form.key = QStringLiteral("EAL EAA");
    form.Pages = QStringLiteral("AB");
    form.IsGH = false;
    form.AnzVA = 20;
    form.AnzVN = 20;
    form.AnzVR = 5;
    form.Magnification = core::Currency::fromInt(100);
    form.LastFieldType = QStringLiteral("VA");
    form.LastFieldIndex = 1;
    usePage(QStringLiteral("INPUT"));
    // Tests can address a column by its position, such as Item(1), so a new one belongs at the
    // end.
    for (const char* column : {"NameSt", "VornameSt", "NameEG", "VornameEG", "ZivilstandID", "FrauAnrede", "MitarbeitVoll", "PLZ",
                               "Ort", "STPflNummer", "Adr1"})
      core::gFelder().Add(QString::fromLatin1(column), QString());
  }
  void TearDown() override {
    // The window goes first, while the doubles it may still call are installed. The current field
    // can point into the window's content and is cleared further down.
    window_.reset();
    core::setCantonLayer(nullptr);
    forms::setShellServices(nullptr);
    forms::resetPageWindowState();
    forms::setCurrentField(nullptr);
    FormsFixture::TearDown();
  }

  forms::Formular& open(int zoom = 100) {
    core::gTaxForm().Magnification = core::Currency::fromInt(zoom);
    window_ = std::make_unique<forms::Formular>();
    forms::Formular& window = *window_;
    // Pixels per millimetre: at 96 dpi it is 3.78, so the window becomes 756 x 567 pixels.
    const double f = window.logicalDpiX() / 25.4;
    window.resize(static_cast<int>(std::lround(200 * f)), static_cast<int>(std::lround(150 * f)));
    // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(window.Load());
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    core::gProjekt().Magnification = static_cast<std::int16_t>(zoom);
    window.CheckForDraw();
    QApplication::processEvents();
    return window;
  }
  forms::Formular& window() { return *window_; }
  // The test folder as the program folder, with the shipped language file and the pictures
  // the page window shows beside its fields.
  void programFolderHere() const {
    core::gProjekt().Pfad = dir();
    QFile::copy(kSourceDir + QStringLiteral("data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    // QFile::copy does not create folders, so the picture folder has to exist before the loop. It
    // does not overwrite either, so calling this twice changes nothing.
    QDir().mkpath(dir() + QStringLiteral("Fisk_Bmps15"));
    for (const char* file : {"option0.bmp", "option1.bmp", "aufstellung.bmp", "bttncontext.ico"})
      QFile::copy(kSourceDir + QStringLiteral("data/Fisk_Bmps15/") + QLatin1String(file), dir() + QStringLiteral("Fisk_Bmps15/") + QLatin1String(file));
  }
  double mm(int pixels) const { return pixels / (window_->logicalDpiX() / 25.4); }
  forms::Eingaben& field(const char* code) {
    const QString c = QString::fromLatin1(code);
    // The letter picks the collection and the rest is the key: "A002" is item "002" of the text
    // fields, and a code with another letter is looked up among the numbers.
    auto& fields = c.startsWith(QLatin1Char('A')) ? window_->content().colVA : window_->content().colVN;
    return fields.item(c.mid(1));
  }
  QString current() const {
    const forms::Eingaben* f = forms::currentField();
    // Builds the same code that field() and go() take, such as "N004" for the number field 4;
    // empty when no field is current.
    return f ? f->Name.right(1) + core::FnKey(f->Index) : QString();
  }
  // Moves the input and places it as the drawing does.
  void go(const char* code) {
    // Leaving the old field can refuse the move, so a test checks current() instead of assuming
    // that the input arrived.
    window_->FeldClicken(QString::fromLatin1(code));
    window_->CheckForDraw();
    QApplication::processEvents();
  }
  QWidget* input() const {
    // Asked again for each key, since a move can switch between the drop-down and the plain edit.
    return window_->bolComboIsVisible() ? static_cast<QWidget*>(window_->comboControl()) : window_->editControl();
  }
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(input(), k, modifiers);
    QApplication::processEvents();
  }
  void type(const QString& text) {
    QTest::keyClicks(input(), text);
    QApplication::processEvents();
  }
  // Acts on the next modal window once it shows (by default it is closed), so that a test can
  // go on past its exec.
  static void onModal(std::function<void(QWidget&)> act = {}) {
    // Call this before the action that opens the dialog, because exec blocks the caller. The timer
    // keeps ticking in the dialog's own event loop and looks for a modal window every 5 ms.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      // Stopped before acting, so that an event loop started by act cannot run it a second time;
      // deleted later, because this is its own slot.
      timer->stop();
      timer->deleteLater();
      if (act) act(*modal);
      else modal->close();
    });
    timer->start(5);
  }
  static core::ValueArray& va() { return core::valueStore().pages.VA; }
  static core::ValueArray& vn() { return core::valueStore().pages.VN; }
  static core::LinkedField& link(const char* key, const char* related, bool overwrite, const char* caption = "") {
    // Cell and bit are both 0 here. Tests that need a particular hidden cell or bit add the link
    // themselves.
    return core::gLinkedFields().Add(QString::fromLatin1(key), QString::fromUtf8(related), QString::fromUtf8(caption), 0, 0, true, 0, 0,
                                     overwrite, 0);
  }

  InputCanton* canton_ = nullptr;
  InputShell* shell_ = nullptr;
  InputLinkParts* links_ = nullptr;
  std::unique_ptr<forms::Formular> window_;
};

}  // namespace forms_testing
