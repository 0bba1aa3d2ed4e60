// The inventory's main window as a widget: its stored layout, paging through the descriptions,
// and the double-click that toggles the shading only on the 3D view.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "inventory/inventory_main_form.h"
#include "platform/exception.h"
#include "platform/qt/application.h"

namespace inventory {
namespace {

namespace fs = std::filesystem;

// Drives the real TForm1 through synthetic clicks and keys and reads back its widgets and the
// state in its Screen. The fixture creates one application for the process and gives each test a
// scratch working directory with three description files, which paging opens by bare name. Each
// test builds its own form on the stack, so the form is gone before TearDown removes that
// directory. Tests that depend on window events show the form first and wait until it is exposed.
class MainFormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Function statics, so that the application and the argument storage handed to it live until
    // the process ends; Qt keeps referring to argc and argv after construction.
    static int argc = 1;
    static char name[] = "inventory_form_tests";
    static char* argv[] = {name, nullptr};
    static platform::Application application(argc, argv);
  }

  void SetUp() override {
    fs::create_directories(dir_);
    // The old directory has to be noted before the switch, as TearDown returns to it. Describe
    // writes relative paths, so it may only run after the switch.
    previous_dir_ = fs::current_path();
    fs::current_path(dir_);
    Describe("Ball&Chain.rtf", "Ball and chain");
    Describe("Shield.rtf", "Shield");
    Describe("Default.rtf", "Default");
  }

  void TearDown() override {
    // Leaves the directory before deleting it, so the process is never left in a working directory
    // that no longer exists.
    fs::current_path(previous_dir_);
    fs::remove_all(dir_);
  }

  // Writes a description file; plain text is loaded as it is.
  static void Describe(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

  static std::string Text(const TForm1& form) { return form.REditInventory->toPlainText().toStdString(); }

  // The control Tab moves to from `widget`.
  static QWidget* NextTabStop(QWidget* widget) {
    // The focus chain is a ring that also holds widgets Tab passes over, so those without the
    // TabFocus bit are skipped. If no other widget accepts Tab, the walk comes back round and
    // returns the starting widget.
    QWidget* next = widget->nextInFocusChain();
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
  }

 private:
  // The process id keeps test processes running side by side out of each other's files.
  fs::path dir_ = fs::temp_directory_path() / ("inventory_form_" + std::to_string(::getpid()));
  fs::path previous_dir_;
};

TEST_F(MainFormTest, ControlsSitWhereTheStoredDescriptionPutsThem) {
  TForm1 form;
  EXPECT_EQ(form.Caption(), "Orvane's New Game");
  form.resize(611, 429);  // the client area, as the outer size on a frameless display
  // The bar is 47 high at the bottom, so it starts at 429 - 47 = 382, which is also the height
  // left for the description panel.
  EXPECT_EQ(form.Panel1->geometry(), QRect(0, 382, 611, 47));
  EXPECT_EQ(form.Panel2->geometry(), QRect(0, 0, 233, 382));
  EXPECT_EQ(form.REditInventory->geometry(), QRect(15, 16, 201, 249));
  EXPECT_EQ(Text(form), "REditInventory");
  EXPECT_FALSE(form.REditInventory->isReadOnly());
  EXPECT_EQ(form.REditInventory->lineWrapMode(), QTextEdit::WidgetWidth);
  EXPECT_EQ(form.REditInventory->palette().color(QPalette::Base), form.palette().color(QPalette::ToolTipBase));

  struct Button {
    QPushButton* button;
    const char* caption;
    QRect geometry;
  };
  const Button buttons[] = {{form.BButPrev, "Previous", {15, 11, 75, 25}},
                            {form.BButNext, "Next", {107, 11, 75, 25}},
                            {form.BitBtn3, "Use", {203, 11, 75, 25}},
                            {form.BitBtn4, "Return To Game", {355, 11, 134, 25}}};
  for (size_t i = 0; i < std::size(buttons); ++i) {
    const Button& b = buttons[i];
    EXPECT_EQ(b.button->text().toStdString(), b.caption);
    EXPECT_EQ(b.button->parentWidget(), form.Panel1);
    EXPECT_EQ(b.button->geometry(), b.geometry) << b.caption;
    const QIcon icon = b.button->icon();
    const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
    EXPECT_FALSE(normal.isNull()) << b.caption;
    EXPECT_NE(normal, disabled) << b.caption;
    // The last button has no successor in the table; the checks after the loop close the ring
    // through the description and back to Previous.
    if (i + 1 < std::size(buttons)) {
      EXPECT_EQ(NextTabStop(b.button), buttons[i + 1].button) << b.caption;
    }
  }
  EXPECT_EQ(NextTabStop(form.BitBtn4), form.REditInventory);
  EXPECT_EQ(NextTabStop(form.REditInventory), form.BButPrev) << "the view is no tab stop";
  EXPECT_EQ(form.BButNext->layoutDirection(), Qt::RightToLeft) << "glyph right of the caption";
  EXPECT_FALSE(form.Timer1->Enabled());

  // The panels follow the window: the bar keeps its height, the description panel its width.
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.resize(700, 500);
  // A shown window may get its new size only once events are processed, so this waits for the
  // layout; the exact comparison after it reports the actual geometry on failure.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.Panel1->geometry() == QRect(0, 453, 700, 47); }));
  EXPECT_EQ(form.Panel1->geometry(), QRect(0, 453, 700, 47));
  EXPECT_EQ(form.Panel2->geometry(), QRect(0, 0, 233, 453));
}

TEST_F(MainFormTest, PagingLoadsTheDescriptionOfItemsZeroToTwoOnly) {
  TForm1 form;
  auto next = [&] { QTest::mouseClick(form.BButNext, Qt::LeftButton); };
  auto previous = [&] { QTest::mouseClick(form.BButPrev, Qt::LeftButton); };

  next();
  EXPECT_EQ(form.Screen->Item.ItemIndex, 1);
  EXPECT_EQ(Text(form), "Shield");
  next();
  EXPECT_EQ(Text(form), "Default");
  // From here on a changed file shows whether it was loaded again.
  Describe("Default.rtf", "Default, second version");
  // Paging does not stop at the last item: it goes on to 6, which has no description, and the old
  // text stays.
  for (int index = 3; index <= 6; ++index) {
    next();
    EXPECT_EQ(form.Screen->Item.ItemIndex, index);
    EXPECT_EQ(Text(form), "Default") << index;
  }
  for (int index = 5; index >= 3; --index) {
    previous();
    EXPECT_EQ(Text(form), "Default") << index;
  }
  previous();
  EXPECT_EQ(form.Screen->Item.ItemIndex, 2);
  // Coming back to item 2 reads the file again, so the text changed in the meantime appears;
  // nothing is cached.
  EXPECT_EQ(Text(form), "Default, second version");
  previous();
  previous();
  EXPECT_EQ(Text(form), "Ball and chain");
  previous();
  EXPECT_EQ(form.Screen->Item.ItemIndex, -1);
  EXPECT_EQ(Text(form), "Ball and chain");
  Describe("Ball&Chain.rtf", "Ball and chain, again");
  next();
  EXPECT_EQ(form.Screen->Item.ItemIndex, 0);
  EXPECT_EQ(Text(form), "Ball and chain, again");
  EXPECT_EQ(form.Screen->Item.SpinAngle, 0.0f) << "paging leaves the spin alone";
}

TEST_F(MainFormTest, AMissingDescriptionRaisesAndKeepsTheTextButNotTheIndex) {
  TForm1 form;
  fs::remove("Shield.rtf");
  form.REditInventory->setPlainText("Ball and chain");
  try {
    // Calls the handler directly, so that the exception reaches this try block; Qt does not
    // support exceptions passing through its event delivery.
    form.BButNextClick();
    ADD_FAILURE() << "no error";
  } catch (const platform::Exception& error) {
    EXPECT_EQ(error.Message(), "Cannot open file Shield.rtf");
  }
  // The index moves on before the file is opened, so it is already 1 when the load fails.
  EXPECT_EQ(form.Screen->Item.ItemIndex, 1);
  EXPECT_EQ(Text(form), "Ball and chain");
}

TEST_F(MainFormTest, DoubleClickTogglesShadingOnTheViewOnly) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QWindow* window = form.windowHandle();
  // Sent to the window and not to a widget, so that Qt itself picks the control under the point,
  // as with a real mouse.
  auto double_click = [&](QPoint at) { QTest::mouseDClick(window, Qt::LeftButton, {}, at); };

  EXPECT_TRUE(form.Screen->SmoothShading);
  double_click({400, 200});  // the 3D view
  EXPECT_FALSE(form.Screen->SmoothShading);
  double_click({400, 200});
  EXPECT_TRUE(form.Screen->SmoothShading);
  // In the stored 611 by 429 layout these are the panel below the description, the description,
  // the Previous button, the bare bar right of the last button, and the Next button.
  for (QPoint on_panel : {QPoint(5, 300), QPoint(100, 100), QPoint(50, 405), QPoint(530, 405), QPoint(140, 395)}) {
    double_click(on_panel);
    EXPECT_TRUE(form.Screen->SmoothShading) << on_panel.x() << "," << on_panel.y();
  }
}

TEST_F(MainFormTest, EnterClicksTheFocusedButtonAndTabLeavesTheEditableDescription) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QApplication::setActiveWindow(&form);
  // Gives the widget the focus and lets pending events run before the key is sent, so the key
  // meets a settled focus.
  auto focus = [](QWidget* widget) {
    widget->setFocus();
    QApplication::processEvents();
    return widget;
  };

  QTest::keyClick(focus(form.BButPrev), Qt::Key_Return);
  EXPECT_EQ(form.Screen->Item.ItemIndex, -1);
  // Return and the keypad's Enter are different key codes in Qt, so both are tried.
  QTest::keyClick(focus(form.BButNext), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(form.Screen->Item.ItemIndex, 0);
  QTest::keyClick(focus(form.BitBtn3), Qt::Key_Return);  // Use has no handler: nothing happens
  EXPECT_EQ(form.Screen->Item.ItemIndex, 0);
  EXPECT_TRUE(form.isVisible());

  const std::string text = Text(form);
  QTest::keyClick(focus(form.REditInventory), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form.BButPrev);
  QTest::keyClick(focus(form.REditInventory), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form.BitBtn4);
  EXPECT_EQ(Text(form), text) << "no tab typed into the description";
  QTest::keyClicks(focus(form.REditInventory), "x");
  EXPECT_NE(Text(form), text) << "the description stays editable";
}

TEST_F(MainFormTest, EnterClicksTheFocusedButtonWhileTheWindowIsNotActive) {
  // With no window manager a window may never be activated; keys still reach its focused control.
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Without an active window the application has no focus widget, but the form still remembers its
  // own. The assertions confirm that state first; otherwise the test would only repeat the active
  // case.
  QApplication::setActiveWindow(nullptr);
  ASSERT_FALSE(form.isActiveWindow());
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  ASSERT_EQ(form.focusWidget(), form.BButPrev);
  QTest::keyClick(form.BButPrev, Qt::Key_Return);
  EXPECT_EQ(form.Screen->Item.ItemIndex, -1);
  form.BButNext->setFocus();
  QTest::keyClick(form.BButNext, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(form.Screen->Item.ItemIndex, 0);
}

TEST_F(MainFormTest, ReturnToGameClosesTheWindow) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // The form is on the stack and is asked for its visibility afterwards, so closing may hide it
  // but must not delete it.
  QTest::mouseClick(form.BitBtn4, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace inventory
