// The viewer's window as a widget, on a virtual X display: a model file dropped on it is opened,
// also one of the other component build's kind; other files are refused.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "tests/support/temp_dir.h"
#include "tools/vivovoz/view_window.h"

namespace vivovoz::view {
namespace {

// Sends a drag of `file` entering the window and, when it is accepted, its drop; returns
// whether the window accepted the drag.
bool DropFile(QWidget& window, const std::string& file) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
  const QPoint centre(window.width() / 2, window.height() / 2);
  QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
  return true;
}

// The window's caption once it reads `expected`, or after two seconds (the caller compares it,
// so a caption that never comes shows in the failure).
std::string CaptionWhenItReads(const QWidget& window, const std::string& expected) {
  (void)QTest::qWaitFor([&] { return window.windowTitle().toStdString() == expected; }, 2000);
  return window.windowTitle().toStdString();
}

TEST(ViewWindowTest, ADroppedModelFileIsOpenedAndOtherFilesAreRefused) {
  vivovoz::testing::TempDir dir;
  const std::string square = dir.Write("square.geo", "Square\r\n4\r\n0 0 0\r\n1 0 0\r\n1 1 0\r\n0 1 0\r\n4 0 1 2 3 \r\n");
  const std::string triangle = dir.Write("triangle.raw", "0 0 0\r\n1 0 0\r\n0 1 0\r\n");
  const std::string notes = dir.Write("notes.txt", "not a model");

  const std::string kSquareCaption = "square.geo (4 vertices, 1 faces) - vivovoz view";
  const std::string kTriangleCaption = "triangle.raw (3 vertices, 1 faces) - vivovoz view";

  ViewOptions options;
  options.file = square;
  ViewWindow window(options);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(CaptionWhenItReads(window, kSquareCaption), kSquareCaption);

  EXPECT_FALSE(DropFile(window, notes));
  EXPECT_TRUE(DropFile(window, triangle));
  EXPECT_EQ(CaptionWhenItReads(window, kTriangleCaption), kTriangleCaption);
  EXPECT_TRUE(DropFile(window, square));
  EXPECT_EQ(CaptionWhenItReads(window, kSquareCaption), kSquareCaption);
}

}  // namespace
}  // namespace vivovoz::view

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
