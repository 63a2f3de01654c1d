// SPDX-License-Identifier: GPL-3.0-or-later
// The peer of the start-up benchmark: a bare Qt Widgets window of the
// module window's size, nothing in it, shown at once; with --text it holds
// one line of text in the module's font, the least a window with words needs.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <cstring>
#include <optional>

int main(int argc, char* argv[]) {
  const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
  QApplication anwendung(argc, argv);
  QWidget fenster;
  fenster.resize(1001, 690);
  // Made only when asked for: a label made and hidden would already set up
  // the fonts.
  std::optional<QLabel> zeile;
  if (text) {
    zeile.emplace(QStringLiteral("Keplersche Fassregel"), &fenster);
    zeile->setFont(QFont(QStringLiteral("Verdana"), 10));
    zeile->move(10, 10);
  }
  fenster.show();
  return QApplication::exec();
}
