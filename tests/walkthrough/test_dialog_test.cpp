// The test dialog's rules, driven through its widgets (Qt, off-screen platform).

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <climits>

#include "platform/message_box.h"
#include "walkthrough/Texture.h"
#include "walkthrough/walk_main_form.h"

namespace walkthrough {
namespace {

// Drives the real main window and its test dialog through focus changes and key presses, then
// checks three things: the edit texts, the values behind them and the error reports. SetUp opens
// the dialog from the main window and waits until it is shown and active, because the exit checks
// depend on focus. Each test starts with new forms, so no text or value carries over. Conversion
// errors reach the tests through a handler that collects them in reports. The last test needs only
// the main window and checks its detail menu.
class TestDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetErrorReportHandler([this](const std::string& text) { reports.push_back(text); });
    form1.winId();  // the main window exists on the display before its dialog, as in the program
    form1.SetTestDialog(&form2);
    form1.Test1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form2));
    QApplication::setActiveWindow(&form2);
  }
  // The handler captures this fixture, so it has to be removed before the fixture is destroyed.
  void TearDown() override { platform::SetErrorReportHandler({}); }

  QString Text(int edit) const { return form2.Edit[static_cast<size_t>(edit)]->text(); }
  void Focus(int edit) {
    form2.Edit[static_cast<size_t>(edit)]->setFocus();
    // Runs pending events, so what the focus change triggers has happened before the caller checks
    // it.
    QApplication::processEvents();
  }

  TForm1 form1;
  // Refers to form1, so it must be declared after it: members are built in this order and
  // destroyed in reverse.
  TForm2 form2{form1};
  TestValues& values = form1.Courtyard->Test;  // what the dialog edits
  std::vector<std::string> reports;
};

TEST_F(TestDialogTest, BelongsToTheMainWindowAndStaysModeless) {
  ASSERT_NE(form1.windowHandle(), nullptr);
  ASSERT_NE(form2.windowHandle(), nullptr);
  EXPECT_EQ(form2.windowHandle()->transientParent(), form1.windowHandle());
  EXPECT_EQ(form2.windowType(), Qt::Dialog) << "only dialog-kind windows are marked transient on X11";
  EXPECT_EQ(form2.windowModality(), Qt::NonModal);
}

TEST_F(TestDialogTest, OpensShowingZeroInTheSevenEdits) {
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(Text(i), "0") << "Edit" << i;
  EXPECT_EQ(Text(8), "");
}

// Edit1 and Edit2 feed TestPoint1, Edit3 feeds TestPoint2.X and Edit7 feeds TestIndex. The "x" in
// Edit2 ends the pass, so the valid 3 and 12 behind it are not stored.
TEST_F(TestDialogTest, LeavingAnEditConvertsInOrderUpToTheFirstFaultyOne) {
  form2.Edit[1]->setText("1.5");
  form2.Edit[2]->setText("x");
  form2.Edit[3]->setText("3");
  form2.Edit[7]->setText("12");
  Focus(1);
  Focus(12);  // another control of the dialog
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "'x' is not a valid floating point value");
  EXPECT_EQ(values.TestPoint1.X, 1.5f);
  EXPECT_EQ(values.TestPoint1.Y, 0.0f);
  EXPECT_EQ(values.TestPoint2.X, 0.0f);
  EXPECT_EQ(values.TestIndex, 0);

  // With Edit2 corrected, leaving it converts the whole row, including the values that were held
  // back before.
  form2.Edit[2]->setText("-2");
  Focus(2);
  Focus(7);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(values.TestPoint1.Y, -2.0f);
  EXPECT_EQ(values.TestPoint2.X, 3.0f);
  EXPECT_EQ(values.TestIndex, 12);
}

TEST_F(TestDialogTest, NumberBeyondSingleRangeReportsOverflowAndStoresNothingFromThere) {
  for (const char* beyond : {"1e39", "-3.5E38"}) {
    // The focus moves before the reset, so whatever that move converts or reports is wiped before
    // the real check. TestIndex needs no reset, as the bad Edit2 stops each pass before Edit7.
    Focus(2);
    values.TestPoint1 = {};
    values.TestPoint2 = {};
    reports.clear();
    form2.Edit[1]->setText("2");
    form2.Edit[2]->setText(beyond);
    form2.Edit[3]->setText("3");
    form2.Edit[7]->setText("12");
    Focus(12);
    ASSERT_EQ(reports.size(), 1u) << beyond;
    EXPECT_EQ(reports[0], "Floating point overflow");
    EXPECT_EQ(values.TestPoint1.X, 2.0f);
    EXPECT_EQ(values.TestPoint1.Y, 0.0f) << beyond;
    EXPECT_EQ(values.TestPoint2.X, 0.0f);
    EXPECT_EQ(values.TestIndex, 0);
  }
  form2.Edit[2]->setText("3.4E38");  // just inside the range
  Focus(2);
  Focus(12);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(values.TestPoint1.Y, 3.4e38f);
  EXPECT_EQ(values.TestIndex, 12);
}

TEST_F(TestDialogTest, EmptyEditReportsTheEmptyText) {
  form2.Edit[1]->setText("");
  Focus(1);
  Focus(2);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "'' is not a valid floating point value");
  // Edit1 must be valid again, or the pass would stop there and never reach the faulty Edit7.
  form2.Edit[1]->setText("0");
  form2.Edit[7]->setText("1.5");
  Focus(12);
  EXPECT_EQ(reports.back(), "'1.5' is not a valid integer value");
}

TEST_F(TestDialogTest, UpDownStepsOnlyWhenItsPositionMoves) {
  form2.UpDown1->Press(platform::UpDown::Button::Down);  // at 0: nothing
  EXPECT_EQ(values.TestIndex, 0);
  EXPECT_EQ(Text(7), "0");
  // 105 presses against a top position of 100: the last five move nothing and so must not step the
  // index.
  for (int i = 0; i < 105; ++i) form2.UpDown1->Press(platform::UpDown::Button::Up);
  EXPECT_EQ(form2.UpDown1->Position(), 100);
  EXPECT_EQ(values.TestIndex, 100);
  EXPECT_EQ(Text(7), "100");
  form2.UpDown1->Press(platform::UpDown::Button::Down);
  EXPECT_EQ(values.TestIndex, 99);
}

// Leaving Edit1 converts Edit7 back into TestIndex, so the count survives the focus changes only
// because each step also writes the new index to Edit7.
TEST_F(TestDialogTest, ArrowsStepTheIndexFromAnyEdit) {
  for (int edit : {1, 4, 7, 16}) {
    Focus(edit);
    QTest::keyClick(form2.Edit[static_cast<size_t>(edit)], Qt::Key_Right);
  }
  EXPECT_EQ(values.TestIndex, 4);
  Focus(5);
  QTest::keyClick(form2.Edit[5], Qt::Key_Left);
  EXPECT_EQ(values.TestIndex, 3);
  EXPECT_EQ(Text(7), "3");
}

TEST_F(TestDialogTest, AnyKeyFirstRewritesEdit7WithTheIndex) {
  Focus(7);
  values.TestIndex = 4;
  form2.Edit[7]->setText("");
  QTest::keyClick(form2.Edit[7], Qt::Key_5);
  EXPECT_EQ(Text(7), "45");  // rewritten to "4", then the typed digit goes in
  // Typing alone converts nothing; the 45 would be stored only when an exit check runs.
  EXPECT_EQ(values.TestIndex, 4);
}

TEST_F(TestDialogTest, TabAndShiftTabMoveOnKeepingTheTypedIndex) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int next;  // the edit the focus goes to
  };
  // Backtab alone: the Shift press before it is a key of its own, which rewrites Edit7 as any
  // key does.
  for (const Case c : {Case{Qt::Key_Tab, Qt::NoModifier, 8}, Case{Qt::Key_Backtab, Qt::NoModifier, 6}}) {
    // Index and text are reset together, so the exit check caused by the next focus change cannot
    // bring back the 7 of the first case.
    values.TestIndex = 0;
    form2.Edit[7]->setText("0");
    Focus(7);
    form2.Edit[7]->end(false);
    QTest::keyClick(form2.Edit[7], Qt::Key_7);
    ASSERT_EQ(Text(7), "07");  // rewritten to "0", then the digit
    QTest::keyClick(form2.Edit[7], c.key, c.modifiers);
    // Leaving converts "07" to 7. Had the navigation key been handled like other keys, Edit7 would
    // first have been rewritten with the old index 0 and the digit lost.
    EXPECT_EQ(values.TestIndex, 7) << c.key;
    EXPECT_EQ(Text(7), "07") << "the key handler saw the navigation key";
    EXPECT_EQ(form2.focusWidget(), form2.Edit[static_cast<size_t>(c.next)]) << c.key;
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(TestDialogTest, ExitCheckFollowsTheDialogsOwnFocusAlsoWhileAnotherWindowIsActive) {
  // An invalid text makes each exit check visible, as it produces a report.
  form2.Edit[1]->setText("");
  Focus(1);
  // Another window active (as after a click on the 3D view): the dialog's focus stays in Edit1.
  QApplication::setActiveWindow(&form1);
  QApplication::processEvents();
  EXPECT_TRUE(reports.empty()) << "switching windows runs no exit check";
  // A click into Edit3 moves the dialog's focus before the dialog is active again (without a
  // window manager it may never be).
  form2.Edit[3]->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "'' is not a valid floating point value");
  QApplication::setActiveWindow(&form2);
  QApplication::processEvents();
  EXPECT_EQ(reports.size(), 1u) << "activating the dialog again runs no exit check";
}

TEST_F(TestDialogTest, IndexStepPastTheTopReportsOverflowAndWraps) {
  Focus(3);
  // Set after the focus move, because leaving an edit could convert the "0" in Edit7 over it.
  values.TestIndex = INT_MAX;
  QTest::keyClick(form2.Edit[3], Qt::Key_Right);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "Integer overflow");
  EXPECT_EQ(values.TestIndex, INT_MIN);
  EXPECT_EQ(Text(7), "0");  // not refreshed by the failed step
}

TEST_F(TestDialogTest, F12FillsThePointsFromZeroTwoAndMinusTwo) {
  Focus(1);
  QTest::keyClick(form2.Edit[1], Qt::Key_F12);
  const float points[] = {values.TestPoint1.X, values.TestPoint1.Y, values.TestPoint2.X,
                          values.TestPoint2.Y, values.TestPoint3.X, values.TestPoint3.Y};
  // Edits count from 1 and the array from 0, hence i - 1. Any of the three texts is accepted, but
  // the stored value must agree with it.
  for (int i = 1; i <= 6; ++i) {
    EXPECT_TRUE(Text(i) == "0" || Text(i) == "2" || Text(i) == "-2") << Text(i).toStdString();
    EXPECT_EQ(Text(i).toFloat(), points[i - 1]);
  }
  EXPECT_EQ(values.TestIndex, 0);
}

TEST(DetailMenu, ExactlyOneItemIsCheckedAfterEachChoice) {
  TForm1 form1;
  QAction* items[] = {form1.Highest1, form1.Medium1, form1.Low1, form1.Lowest1, form1.UltraLow1};
  auto checked = [&] {
    std::string marks;
    for (QAction* item : items) marks += item->isChecked() ? 'x' : '.';
    return marks;
  };
  EXPECT_EQ(checked(), ".x...");  // Medium at start
  struct Case {
    int item;
    const char* marks;
  };
  // Item 0 is chosen twice in a row: picking the checked item again must leave it checked, not
  // toggle it off.
  for (const Case c : {Case{4, "....x"}, Case{0, "x...."}, Case{0, "x...."}, Case{3, "...x."}, Case{1, ".x..."}}) {
    items[c.item]->trigger();  // as a mouse pick does
    EXPECT_EQ(checked(), c.marks) << c.item;
  }
  form1.Lowest1->trigger();
  // The menu choice must reach the drawing conditions: Lowest keeps the trees but drops spikes and
  // textured masonry.
  const DetailConditions d = form1.Courtyard->Detail();
  EXPECT_FALSE(d.full_detail);
  EXPECT_FALSE(d.textured_masonry);
  EXPECT_FALSE(d.spikes_shown);
  EXPECT_TRUE(d.trees_shown);
}

}  // namespace
}  // namespace walkthrough

int main(int argc, char** argv) {
  // Has to come before QApplication is built, since its constructor picks the platform; offscreen
  // needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
