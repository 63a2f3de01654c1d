// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry for the GUI layers: one QApplication for all cases, German and
// with the program's fonts, as the real program sets them up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/sprache.h"

int main(int argc, char* argv[]) {
  // Unit tests never need a screen (CTest sets this too; test discovery at
  // build time does not).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings of this process alone: CTest runs cases side by side, and one
  // that remembers a language or a window size must not see another's (nor
  // the user's own).
  const QTemporaryDir einstellungen;
  if (!einstellungen.isValid()) return 1;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen.path()));
  lumora::app::VorStart();
  QApplication anwendung(argc, argv);
  lumora::app::Einrichten(anwendung);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
