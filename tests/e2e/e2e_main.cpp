// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of the end-to-end tests: QProcess wants an application object.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char* argv[]) {
  QCoreApplication anwendung(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
