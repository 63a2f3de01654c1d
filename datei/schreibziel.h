// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program may write a file. Both writers (the construction file
// and the exported picture) write atomically: a new file beside the target,
// renamed over it when complete. For a file that is right; for a device, a
// pipe or a socket of that name (or a link to one) it would put a regular
// file in the place of the node, and as root even replace /dev/full. So each
// writer asks here first and refuses with the reason, changing nothing.
//
// The reasons are sentences without their full stop; each writer puts them
// into its own message.
#pragma once

#include <QString>
#include <optional>

namespace lumora::datei {

// Why nothing may be written at pfad, checked before anything is written:
// the name or the whole path is longer than the file system takes; pfad is,
// or links to, something other than a regular file or a folder; an existing
// file is read-only for us. None otherwise: a missing file, a folder in the
// place of the file and a missing folder are left to the writer, which names
// them in its own words.
std::optional<QString> Schreibzielfehler(const QString& pfad);

// Why a picture may not be written at pfad when it is made from the
// construction file quelle: pfad is that file, by name or through links.
// None when quelle is empty or another file.
std::optional<QString> Quellzielfehler(const QString& pfad, const QString& quelle);

}  // namespace lumora::datei
