// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of read and write permissions as an ordinary user. Root ignores the
// permission bits, and the tests run as root in CI and in containers; there
// such a check runs as the user nobody, so it runs everywhere:
//   - NobodyUebergeben gives a test's folder to nobody (as root), so that the
//     owner's bits the test sets are nobody's;
//   - AlsNobody runs a piece of the test in a child process as nobody and
//     brings its text back;
//   - Unprivilegiert turns a command line into one that runs as nobody.
// Without root everything runs as the user the test runs as.
#pragma once

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumora::test {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNogroup = 65534;

inline bool IstRoot() { return geteuid() == 0; }

inline bool NobodyUebergeben(const QString& ordner) {
  if (!IstRoot()) return true;
  bool gut = lchown(QFile::encodeName(ordner).constData(), kNobody, kNogroup) == 0;
  QDirIterator alle(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
  while (alle.hasNext())
    gut = lchown(QFile::encodeName(alle.next()).constData(), kNobody, kNogroup) == 0 && gut;
  return gut;
}

// Runs pruefung as nobody and gives its text; a child that fails to become
// nobody or ends without an answer gives a text that says so, which no
// check expects.
inline std::string AlsNobody(const std::function<std::string()>& pruefung) {
  if (!IstRoot()) return pruefung();
  int rohr[2];
  if (pipe(rohr) != 0) return "<no pipe>";
  const pid_t kind = fork();
  if (kind < 0) return "<no fork>";
  if (kind == 0) {
    close(rohr[0]);
    std::string antwort = "<not nobody>";
    if (setgroups(0, nullptr) == 0 && setresgid(kNogroup, kNogroup, kNogroup) == 0 &&
        setresuid(kNobody, kNobody, kNobody) == 0) {
      antwort = pruefung();
    }
    const char* rest = antwort.data();
    std::size_t offen = antwort.size();
    while (offen > 0) {
      const ssize_t n = write(rohr[1], rest, offen);
      if (n <= 0) break;
      rest += n;
      offen -= static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(rohr[1]);
  std::string antwort;
  char puffer[4096];
  for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;)
    antwort.append(puffer, static_cast<std::size_t>(n));
  close(rohr[0]);
  int status = 0;
  waitpid(kind, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "<child failed>";
  return antwort;
}

// The program and arguments to start so that `programm argumente` runs as
// nobody (through setpriv from util-linux).
inline QStringList Unprivilegiert(const QString& programm, const QStringList& argumente) {
  if (!IstRoot()) return QStringList{programm} + argumente;
  return QStringList{QStringLiteral("setpriv"),
                     QStringLiteral("--reuid=%1").arg(kNobody),
                     QStringLiteral("--regid=%1").arg(kNogroup),
                     QStringLiteral("--clear-groups"),
                     QStringLiteral("--"),
                     programm} +
         argumente;
}

}  // namespace lumora::test
