// SPDX-License-Identifier: GPL-3.0-or-later
#include "datei/schreibziel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>
#include <climits>

namespace lumora::datei {
namespace {

// The longest file name the folder's file system takes, in bytes: the
// nearest existing folder is asked, as the name's own folder may be missing.
long Namensgrenze(const QString& ordner) {
  // The loop walks up through the parent folders until it reaches one that exists or the root. For
  // example, with "/a/b/c" where only "/a" exists, it asks "/a".
  QString frage = ordner;
  while (!QFileInfo(frage).isDir() && !QDir(frage).isRoot()) frage = QFileInfo(frage).absolutePath();
  const long grenze = pathconf(QFile::encodeName(frage).constData(), _PC_NAME_MAX);
  // pathconf returns -1 when the limit is unknown or the call fails. In that case the compile-time
  // NAME_MAX is used.
  return grenze > 0 ? grenze : NAME_MAX;
}

std::optional<QString> Laengenfehler(const QFileInfo& info) {
  const QByteArray pfad = QFile::encodeName(info.absoluteFilePath());
  // Both checks count encoded bytes, not characters. PATH_MAX includes the closing NUL, so a path
  // of exactly PATH_MAX bytes already fails, and the message gives PATH_MAX - 1 as the most
  // allowed.
  if (pfad.size() >= PATH_MAX) {
    return QCoreApplication::translate("Lumora",
                                       "Der Pfad ist zu lang für das Dateisystem (%1 Bytes, höchstens %2)")
        .arg(pfad.size())
        .arg(PATH_MAX - 1);
  }
  const qsizetype name = QFile::encodeName(info.fileName()).size();
  const long grenze = Namensgrenze(info.absolutePath());
  // A name exactly as long as the limit passes. Only a longer one is refused.
  if (name > grenze) {
    return QCoreApplication::translate(
               "Lumora", "Der Dateiname ist zu lang für das Dateisystem (%1 Bytes, höchstens %2)")
        .arg(name)
        .arg(grenze);
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> Schreibzielfehler(const QString& pfad) {
  const QFileInfo info(pfad);
  // Lengths are checked before anything else, so an overlong name is refused even when the file
  // does not exist yet.
  if (auto fehler = Laengenfehler(info)) return fehler;
  // QFileInfo follows links: a link is judged by what it points to.
  if (!info.exists() || info.isDir()) return std::nullopt;
  // Reached only for an existing entry that is neither a folder nor a regular file once links are
  // followed.
  if (!info.isFile()) {
    return QCoreApplication::translate(
        "Lumora", "Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket");
  }
  if (!info.isWritable()) return QCoreApplication::translate("Lumora", "Die Datei ist schreibgeschützt");
  return std::nullopt;
}

std::optional<QString> Quellzielfehler(const QString& pfad, const QString& quelle) {
  if (quelle.isEmpty()) return std::nullopt;
  // canonicalFilePath is empty for a target that does not exist, including a broken link. A new
  // picture name therefore never counts as the source.
  const QString ziel = QFileInfo(pfad).canonicalFilePath();
  if (ziel.isEmpty() || ziel != QFileInfo(quelle).canonicalFilePath()) return std::nullopt;
  return QCoreApplication::translate("Lumora",
                                     "Das ist die Datei der Konstruktion; das Bild würde sie ersetzen");
}

}  // namespace lumora::datei
