// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the program under test: one start, and a start that fails is
// a failure. A second start would hide a program that fails now and then.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <ostream>
#include <string>

#include "e2e.h"

using namespace lumora::e2e;

namespace {

// A stand-in for the program: it counts its starts in a file next to it and
// then runs the given shell commands.
class Stellvertreter {
 public:
  explicit Stellvertreter(const QString& befehle) {
    pfad_ = ordner_.filePath(QStringLiteral("programm"));
    QFile datei(pfad_);
    if (!datei.open(QIODevice::WriteOnly)) return;
    datei.write(QStringLiteral("#!/bin/sh\necho start >> '%1'\n%2\n")
                    .arg(ordner_.filePath(QStringLiteral("starts")), befehle)
                    .toUtf8());
    datei.close();
    datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  const QString& Pfad() const { return pfad_; }
  int Starts() const {
    QFile datei(ordner_.filePath(QStringLiteral("starts")));
    if (!datei.open(QIODevice::ReadOnly)) return 0;
    return static_cast<int>(datei.readAll().count('\n'));
  }

 private:
  QTemporaryDir ordner_;
  QString pfad_;
};

struct Fehlstart {
  const char* name;
  QString befehle;
};

[[maybe_unused]] void PrintTo(const Fehlstart& f, std::ostream* aus) { *aus << f.name; }

class Start : public ::testing::TestWithParam<Fehlstart> {
 protected:
  void SetUp() override {
    if (!AnzeigeVorhanden()) GTEST_FAIL() << "no X display (DISPLAY is unset): run under scripts/xvfb.sh";
  }
};

TEST_P(Start, AFailedStartFailsAtOnceWithoutASecondOne) {
  Stellvertreter programm(GetParam().befehle);
  Programm prozess(programm.Pfad());
  std::string grund;
  const auto fenster = Hochfahren(prozess, grund, 3000);
  EXPECT_FALSE(fenster.has_value()) << "a second start showed the window";
  EXPECT_FALSE(grund.empty());
  EXPECT_EQ(programm.Starts(), 1) << grund;
}

// The first start ends at once, a second would show the real window; the
// second never hangs: the window would come up within the wait.
INSTANTIATE_TEST_SUITE_P(
    Fehlstarts, Start,
    ::testing::Values(
        Fehlstart{"EndsAtOnceTheFirstTime",
                  QStringLiteral("[ \"$(wc -l < \"$(dirname \"$0\")/starts\")\" -gt 1 ] && exec '%1'\nexit 1")
                      .arg(QStringLiteral(LUMORA_FASSREGEL_PROGRAMM))},
        Fehlstart{"ShowsNoWindowTheFirstTime",
                  QStringLiteral(
                      "[ \"$(wc -l < \"$(dirname \"$0\")/starts\")\" -gt 1 ] && exec '%1'\nexec sleep 30")
                      .arg(QStringLiteral(LUMORA_FASSREGEL_PROGRAMM))}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
