// SPDX-License-Identifier: GPL-3.0-or-later
// The peer of the start-up benchmark: a bare Qt Widgets window of the
// module window's size, nothing in it, shown at once.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication anwendung(argc, argv);
  QWidget fenster;
  fenster.resize(1001, 690);
  fenster.show();
  return QApplication::exec();
}
