// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real lumora-formel with argument lists and standard-input scripts
// and compares what it prints and how it exits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/gemeinsam/formelgruende.h"

#ifndef LUMORA_FORMEL
#error "LUMORA_FORMEL must name the program under test"
#endif

namespace {

// One finished run: standard output and error as raw bytes, and an exit status. Starte sets the
// status to the exit code, or to 128 plus the signal number, so the -1 default never survives a
// run.
struct Lauf {
  std::string aus;
  std::string fehler;
  int status = -1;
};

// mkstemp replaces XXXXXX with a unique suffix and opens the file. write may take fewer bytes than
// asked, so the loop goes on from where it stopped and gives up on an error or a zero write. On
// failure the test is marked failed and an empty name comes back; the caller removes the file.
std::string TempDatei(const std::string& inhalt) {
  char name[] = "/tmp/lumora-formel-test-XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) {
    ADD_FAILURE() << "mkstemp failed";
    return {};
  }
  std::size_t geschrieben = 0;
  while (geschrieben < inhalt.size()) {
    const auto n = write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
    if (n <= 0) {
      break;
    }
    geschrieben += static_cast<std::size_t>(n);
  }
  close(fd);
  return name;
}

// The whole file is read in binary mode, so bytes such as CR or invalid UTF-8 in the output are
// compared unchanged.
std::string Lesen(const std::string& datei) {
  std::ifstream in(datei, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Locale names handed to LANG; every Fall uses the English one unless it names another.
constexpr const char* kEnglisch = "en_US.UTF-8";
constexpr const char* kDeutsch = "de_DE.UTF-8";

// Starts the program with these arguments and this standard input, the
// desktop's language set by LANG alone; the outputs go through files, so
// neither side can block on a full pipe.
Lauf Starte(const std::vector<std::string>& argumente, const std::string& eingabe = "",
            const char* sprache = kEnglisch) {
  // The input file holds the script; the two output files start empty, and all three are removed
  // after the run.
  const std::string ein = TempDatei(eingabe);
  const std::string aus = TempDatei("");
  const std::string err = TempDatei("");
  const pid_t pid = fork();
  if (pid == 0) {
    // In the child the three files replace standard input, output and error. The parent therefore
    // never reads a pipe while the child writes.
    const int fdEin = open(ein.c_str(), O_RDONLY);
    const int fdAus = open(aus.c_str(), O_WRONLY | O_TRUNC);
    const int fdErr = open(err.c_str(), O_WRONLY | O_TRUNC);
    dup2(fdEin, 0);
    dup2(fdAus, 1);
    dup2(fdErr, 2);
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so they are cleared to let LANG
    // alone decide.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
      unsetenv(name);
    }
    setenv("LANG", sprache, 1);
    std::vector<char*> argv;
    // execv wants non-const char pointers, so the program name and arguments are copied into
    // strings the child owns. The vector ends with the null pointer execv needs.
    std::string programm = LUMORA_FORMEL;
    argv.push_back(programm.data());
    std::vector<std::string> kopie = argumente;
    for (auto& a : kopie) {
      argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    // execv does not search PATH, so LUMORA_FORMEL must be a path. If it fails, the child leaves
    // with 127 through _exit, which skips the test framework's exit handlers in the forked copy.
    execv(programm.c_str(), argv.data());
    _exit(127);
  }
  Lauf lauf;
  int status = 0;
  waitpid(pid, &status, 0);
  // A run killed by a signal reports 128 plus its number, as shells do: signal 11 gives 139.
  lauf.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  lauf.aus = Lesen(aus);
  lauf.fehler = Lesen(err);
  std::remove(ein.c_str());
  std::remove(aus.c_str());
  std::remove(err.c_str());
  return lauf;
}

// One case: the arguments after the program name, the standard input, the exact standard output,
// the exit status, pieces that must occur in standard error, and the value of LANG.
struct Fall {
  const char* name;
  std::vector<std::string> argumente;
  std::string eingabe;
  std::string erwartet;  // standard output
  int status;
  std::vector<std::string> meldungen = {};  // pieces of standard error
  const char* sprache = kEnglisch;
};

// Standard output must match byte for byte, and every piece in meldungen must appear somewhere in
// standard error. A run with status 0 must write nothing there; any other status must write
// something. A wrong status is printed together with the error text.
void Pruefe(const Fall& f) {
  SCOPED_TRACE(f.name);
  const Lauf lauf = Starte(f.argumente, f.eingabe, f.sprache);
  EXPECT_EQ(lauf.aus, f.erwartet);
  EXPECT_EQ(lauf.status, f.status) << lauf.fehler;
  for (const auto& teil : f.meldungen) {
    EXPECT_NE(lauf.fehler.find(teil), std::string::npos) << "stderr: " << lauf.fehler;
  }
  if (f.status == 0) {
    EXPECT_EQ(lauf.fehler, "");
  } else {
    EXPECT_NE(lauf.fehler, "");
  }
}

TEST(LumoraFormel, CommandLine) {
  // clang-format off
  const std::vector<Fall> faelle = {
      {"several X", {"0,5*X^2-1,25*X+3", "0", "2", "-1"}, "", "3 0\n2.5 0\n4.75 0\n", 0},
      {"X defaults to 0", {"X+1"}, "", "1 0\n", 0},
      {"17 digits and status", {"PI", "0"}, "", "3.1415926535897931 0\n", 0},
      {"signs and exponents are X values", {"X", "-3", "1e-5", "+2"}, "",
       "-3 0\n1.0000000000000001e-05 0\n2 0\n", 0},
      {"error status", {"SQRT(X)", "--", "-4"}, "", "0 2\n", 0},
      {"empty formula", {""}, "", "0 1\n", 0},
      {"formula after --", {"--", "-X^2", "3"}, "", "-9 0\n", 0},
      {"parameters", {"-P", "2", "-Q", "0.5", "-R", "-1", "P*SIN(X)+R+SN(1)*0", "1.5707963267948966"},
       "", "1 0\n", 0},
      {"options after the formula", {"X+P", "1", "-P", "2"}, "", "3 0\n", 0},
      {"P carries over from X to X", {"X+P;X", "1", "2"}, "", "1 0\n3 0\n", 0},
      {"range check", {"--xmin", "-1", "--xmax", "10", "X", "5", "20", "-2"}, "",
       "5 0\n0 3\n0 1\n", 0},
      {"slot", {"--slot", "1", "X^2", "--slot", "5", "2*X", "F1(X)+F5(1)", "3"}, "", "11 0\n", 0},
      {"middle dot and E with acute", {"2\xC2\xB7X+\xC3\x89*0", "3"}, "", "6 0\n", 0},
      {"e acute inside a number", {"1\xC3\xA9" "5"}, "", "1 0\n", 0},
      {"euro sign is a Windows-1252 byte", {"\xE2\x82\xAC"}, "", "0 1\n", 0},
      {"MCARLO sequence", {"MCARLO(100)", "0", "0", "0"}, "", "0 0\n3 0\n86 0\n", 0},
  };
  // clang-format on
  for (const auto& f : faelle) {
    // Each case starts the program afresh, so no state passes from one case to the next.
    Pruefe(f);
  }
}

// Every refusal exits with 2, prints nothing on standard output and quotes the offending text in
// its message. A decimal comma that a formula accepts is refused in an X value, as are NaN,
// infinity and numbers beyond the double range.
TEST(LumoraFormel, FaultyCommandLines) {
  const std::vector<Fall> faelle = {
      {"NaN", {"X", "1", "nan"}, "", "", 2, {"malformed X value 'nan'"}},
      {"infinity", {"X", "inf"}, "", "", 2, {"'inf'"}},
      {"overflowing X", {"X", "1e999"}, "", "", 2, {"'1e999'"}},
      {"text X", {"X", "2", "zwei"}, "", "", 2, {"'zwei'"}},
      {"decimal comma in X", {"X", "1,5"}, "", "", 2, {"'1,5'"}},
      {"unknown option", {"-Z", "X"}, "", "", 2, {"unknown option '-Z'"}},
      {"formula that looks like an option", {"-X^2"}, "", "", 2, {"'-X^2'"}},
      {"missing value", {"X", "-P"}, "", "", 2, {"-P needs a value"}},
      {"malformed value", {"-Q", "abc", "X"}, "", "", 2, {"'abc'"}},
      {"slot number", {"--slot", "6", "X", "X"}, "", "", 2, {"slot number '6'"}},
      {"slot without formula", {"X", "--slot", "1"}, "", "", 2, {"--slot"}},
      {"no formula", {"-P", "1"}, "", "", 2, {"no formula"}},
      {"character outside Windows-1252", {"X+\xE4\xB8\xAD"}, "", "", 2, {"U+4E2D"}},
      {"invalid UTF-8", {"X\xFF"}, "", "", 2, {"invalid UTF-8"}},
      {"overlong UTF-8", {"\xC0\xAF"}, "", "", 2, {"invalid UTF-8"}},
      {"X values with -", {"-", "1"}, "", "", 2, {"standard input"}},
  };
  for (const auto& f : faelle) {
    Pruefe(f);
  }
}

// With - the X values come from standard input. NAME=VALUE lines set P, Q, R, the range settings
// or slot formulas Fn; X<TAB>FORMULA lines print a result; reset restores the globals. In the
// first case P=3 gives 2·3 = 6, then F1=X^2 gives 16 + 1 = 17. Unreadable lines are reported with
// their number and skipped, the rest still runs, and the exit status becomes 2.
TEST(LumoraFormel, StandardInput) {
  // clang-format off
  const std::vector<Fall> faelle = {
      {"settings and slots", {"-"}, "P=3\n2\tP*X\nF1=X^2\n4\tF1(X)+1\n", "6 0\n17 0\n", 0},
      {"P set by ; carries over", {"-"}, "1\tX;5\n0\tP\n", "1 0\n5 0\n", 0},
      {"generator carries over, reset restarts it", {"-"},
       "0\tMCARLO(100)\n0\tMCARLO(100)\nreset\n0\tMCARLO(100)\n", "0 0\n3 0\n0 0\n", 0},
      {"reset restores every global", {"-"},
       "P=2\nQ=1\nR=3\nF2=X\nXPruefen=1\nXMax=1\nreset\n5\tP+Q+R+F2(0)\n", "0 1\n", 0},
      {"range check", {"-"}, "XMin=-1\nXMax=1\nXPruefen=1\n2\tX\n-2\tX\nXPruefen=0\n2\tX\n",
       "0 3\n0 1\n2 0\n", 0},
      {"empty slot", {"-"}, "F1=X\nF1=\n0\tF1(X)\n", "0 1\n", 0},
      {"Q and R", {"-"}, "Q=1\nR=-2\n1\tSN(X)+R\n", "-1.2384058440442351 0\n", 0},
      {"empty lines and CRLF", {"-"}, "\n1\tX+1\r\n\r\n2\tX\n", "2 0\n2 0\n", 0},
      {"UTF-8 in a line", {"-"}, "2\t2\xC2\xB7X\n", "4 0\n", 0},
      {"options apply first", {"-P", "4", "-"}, "1\tX*P\n", "4 0\n", 0},
      {"tabs after the first belong to the formula", {"-"}, "1\tX\t+1\n", "1 1\n", 0},
      {"no input", {"-"}, "", "", 0},
      {"malformed lines are reported and skipped", {"-"},
       "x\tX\n1\tX\nFoo=1\nXPruefen=2\nP=\nhello\n2\tX\n\xFF\n3\t\xE4\xB8\xAD\n", "1 0\n2 0\n", 2,
       {"line 1: malformed X value 'x'", "line 3: unknown setting 'Foo'", "line 4:", "line 5:",
        "line 6:", "line 8: invalid UTF-8", "line 9:"}},
  };
  // clang-format on
  for (const auto& f : faelle) {
    // Each script runs in its own process, so reset is the only way a case restarts within itself.
    Pruefe(f);
  }
}

// The strict mode reads school notation, refuses what it cannot read with the
// German reason and status 2, and prints no number where a status says
// otherwise; without it the same texts read as the language always did.
TEST(LumoraFormel, Strict) {
  // clang-format off
  const std::vector<Fall> faelle = {
      {"school notation", {"--streng", "2x\xC2\xB2+3x", "2"}, "", "14 0\n", 0},
      {"the same leniently", {"2x\xC2\xB2+3x", "2"}, "", "2 1\n", 0},
      {"2X leniently", {"2X", "3"}, "", "2 0\n", 0},
      {"pi, e and root", {"--streng", "\xE2\x88\x9A(x)+\xCF\x80-e", "4"}, "", "2.423310825130748 0\n", 0},
      {"option after the formula", {"2X", "3", "--streng"}, "", "6 0\n", 0},
      {"no cap below the double range", {"--streng", "EXP(X)", "25", "710"}, "",
       "72004899337,38588 0\nnicht bestimmbar 4\n", 0, {}, kDeutsch},
      {"undefined is undefined", {"--streng", "1/X", "--", "0", "-2"}, "", "nicht bestimmbar 2\n-0,5 0\n", 0, {}, kDeutsch},
      {"0 to a negative power", {"--streng", "0^(-1)"}, "", "nicht bestimmbar 2\n", 0, {}, kDeutsch},
      {"jump functions", {"--streng", "INT(X)^2", "2.5"}, "", "4 0\n", 0},
      {"slot in school notation", {"--streng", "--slot", "1", "x\xC2\xB2", "F1(X)+1", "3"}, "", "10 0\n", 0},
      {"standard input", {"--streng", "-"}, "3\t2x\nF1=x\xC2\xB3\n2\tF1(x)+1\nP=2\n1\tP\n", "6 0\n9 0\n2 0\n", 0},
  };
  // clang-format on
  for (const auto& f : faelle) {
    // School notation traces as 2·2² + 3·2 = 14. Under de_DE results use a decimal comma, and an
    // undefined value prints nicht bestimmbar with its status. EXP at 25 is still printed, while
    // at 710 it leaves the double range.
    Pruefe(f);
  }
  // Strict refusals give the reason in German, with German quotes and the character position,
  // prefixed by Platz N for a slot or Zeile N for an input line. In the line case the good second
  // line is still printed.
  const std::vector<Fall> fehler = {
      {"missing operator",
       {"--streng", "2 3"},
       "",
       "",
       2,
       {"lumora-formel: Formel fehlerhaft: nach „2“ fehlt ein Rechenzeichen (Zeichen 3)\n"},
       kDeutsch},
      {"unclosed bracket",
       {"--streng", "SIN(X", "1"},
       "",
       "",
       2,
       {"Formel fehlerhaft: „SIN(“ wird nicht geschlossen (Zeichen 1)"},
       kDeutsch},
      {"keyword without bracket",
       {"--streng", "SINX"},
       "",
       "",
       2,
       {"Formel fehlerhaft: nach „SIN“ fehlt „(“ (Zeichen 4)"},
       kDeutsch},
      {"slot",
       {"--streng", "--slot", "2", "X)", "F2(X)"},
       "",
       "",
       2,
       {"Platz 2: Formel fehlerhaft:"},
       kDeutsch},
      {"line on standard input",
       {"--streng", "-"},
       "1\tX+\n2\tX\n",
       "2 0\n",
       2,
       {"Zeile 1: Formel fehlerhaft: nach „+“ fehlt ein Wert (Zeichen 3)"},
       kDeutsch},
  };
  // These cases expect status 2, so Pruefe also demands a non-empty standard error.
  for (const auto& f : fehler) {
    Pruefe(f);
  }
}

// rfind with position 0 tests whether the help starts with the usage line.
TEST(LumoraFormel, Help) {
  const Lauf lauf = Starte({"--help"});
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.aus.rfind("Usage: lumora-formel", 0), 0u);
  for (const char* teil :
       {"-P V", "--xmin", "--slot N TEXT", "--streng", "X<TAB>FORMULA", "reset", "Examples:"}) {
    EXPECT_NE(lauf.aus.find(teil), std::string::npos) << teil;
  }
  // --help after a formula and an X value still wins and ends with status 0.
  EXPECT_EQ(Starte({"X", "--help", "1"}).status, 0);
}

// LUMORA_VERSION must be a string literal; it is joined at compile time into the expected first
// line.
TEST(LumoraFormel, Version) {
  const Lauf lauf = Starte({"--version"});
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.aus.rfind("lumora-formel " LUMORA_VERSION "\n", 0), 0u) << lauf.aus;
  EXPECT_NE(lauf.aus.find("GPLv3+"), std::string::npos);
  EXPECT_EQ(lauf.fehler, "");
  // Like --help, it wins over the rest of the line, even a malformed one.
  EXPECT_EQ(Starte({"--bogus", "--version"}).status, 0);
}

// The tool speaks the desktop's language, chosen as the window chooses it:
// German for German and for C, English for every other language.
TEST(LumoraFormel, LanguageOfTheDesktop) {
  // One desktop language with the exact texts expected from it; unbestimmt and formelfehler come
  // from strict mode.
  struct Sprachfall {
    const char* sprache;
    const char* hilfe;       // the help's first line
    const char* zahl;        // 0,5*X^2 at 3
    const char* unbestimmt;  // 1/X at 0, strictly
    const char* meldung;     // a malformed option value
    const char* formelfehler;
  };
  // fr_FR stands for any other language. The value 0.5·9 = 4.5 is printed with the desktop's
  // decimal separator.
  const std::vector<Sprachfall> faelle = {
      {kEnglisch, "Usage: lumora-formel [options] FORMULA [X ...]\n", "4.5 0\n", "undetermined 2\n",
       "lumora-formel: malformed value 'abc' for option -Q\n",
       "lumora-formel: line 1: Formula error: operator missing after “2” (character 3)\n"},
      {"fr_FR.UTF-8", "Usage: lumora-formel [options] FORMULA [X ...]\n", "4.5 0\n", "undetermined 2\n",
       "lumora-formel: malformed value 'abc' for option -Q\n",
       "lumora-formel: line 1: Formula error: operator missing after “2” (character 3)\n"},
      {kDeutsch, "Aufruf: lumora-formel [OPTION …] FORMEL [X …]\n", "4,5 0\n", "nicht bestimmbar 2\n",
       "lumora-formel: fehlerhafter Wert „abc“ für Option -Q\n",
       "lumora-formel: Zeile 1: Formel fehlerhaft: nach „2“ fehlt ein Rechenzeichen (Zeichen 3)\n"},
      {"C", "Aufruf: lumora-formel [OPTION …] FORMEL [X …]\n", "4,5 0\n", "nicht bestimmbar 2\n",
       "lumora-formel: fehlerhafter Wert „abc“ für Option -Q\n",
       "lumora-formel: Zeile 1: Formel fehlerhaft: nach „2“ fehlt ein Rechenzeichen (Zeichen 3)\n"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.sprache);
    const Lauf hilfe = Starte({"--help"}, "", f.sprache);
    // Only the help's first line is compared, up to and including its newline.
    EXPECT_EQ(hilfe.aus.substr(0, hilfe.aus.find('\n') + 1), f.hilfe);
    EXPECT_EQ(Starte({"0,5*X^2", "3"}, "", f.sprache).aus, f.zahl);
    EXPECT_EQ(Starte({"--streng", "1/X", "0"}, "", f.sprache).aus, f.unbestimmt);
    EXPECT_EQ(Starte({"-Q", "abc", "X"}, "", f.sprache).fehler, f.meldung);
    const Lauf zeile = Starte({"--streng", "-"}, "1\t2 3\n", f.sprache);
    EXPECT_EQ(zeile.fehler, f.formelfehler);
    EXPECT_EQ(zeile.status, 2);
  }
  // The help in German says everything the English one says.
  const Lauf deutsch = Starte({"--help"}, "", kDeutsch);
  // Only the presence of each piece is checked, not its order in the help.
  for (const char* teil :
       {"-P V", "--xmin", "--slot N TEXT", "--streng", "X<TAB>FORMEL", "reset", "Beispiele:"}) {
    EXPECT_NE(deutsch.aus.find(teil), std::string::npos) << teil;
  }
  EXPECT_NE(Starte({"--version"}, "", kDeutsch).aus.find("Lizenz GPLv3+"), std::string::npos);
}

// Every reason of the strict reading, in both languages, word for word as
// the window says it.
TEST(LumoraFormel, EveryReasonInBothLanguages) {
  // Formelgrundfaelle lists inputs with their German and English reasons. The -- keeps an input
  // starting with a minus from being read as an option, and standard error must be exactly one
  // prefixed line.
  for (const auto& f : lumora::test::Formelgrundfaelle()) {
    SCOPED_TRACE(f.eingabe);
    EXPECT_EQ(Starte({"--streng", "--", f.eingabe}, "", kDeutsch).fehler,
              "lumora-formel: Formel fehlerhaft: " + f.deutsch + "\n");
    EXPECT_EQ(Starte({"--streng", "--", f.eingabe}, "", kEnglisch).fehler,
              "lumora-formel: Formula error: " + f.englisch + "\n");
  }
}

}  // namespace
