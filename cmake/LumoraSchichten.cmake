# SPDX-License-Identifier: GPL-3.0-or-later
# Layering check: every header a layer includes lies in the layer itself or
# in one it may use, and a layer uses no more of Qt than it may. Run by CTest
# (tests/CMakeLists.txt) as
#   cmake -DQUELLE=<source root> [-DQTCORE=<include dirs of Qt6::Core>] -P cmake/LumoraSchichten.cmake
# It prints every include that points the wrong way and fails if there is one.
# Tests, benchmarks and the fuzzer may include everything and are not checked.
cmake_minimum_required(VERSION 3.25)

# One row per layer: its folder, the folders whose headers it may include,
# and the Qt it may use: "kein" (none), "Core" (Qt Core only) or "alle".
# "lumora" is the build's generated folder (lumora/version.h), below every layer.
set(LUMORA_SCHICHTEN
  "specfun : : kein"
  "formula : specfun : kein"
  "model : : kein"
  "numerik : formula specfun : kein"
  "datei : model numerik formula : Core"
  "toolkit : : alle"
  "plot : model toolkit formula numerik : alle"
  "app : model toolkit plot formula specfun numerik datei lumora : alle"
  "tools : formula lumora : kein"
  "handbuch : app formula datei : alle")

if(NOT QUELLE)
  message(FATAL_ERROR "usage: cmake -DQUELLE=<source root> [-DQTCORE=...] -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

# The folder of Qt Core's own headers (QString, QJsonDocument, ...).
set(qtcore_ordner "")
foreach(ordner IN LISTS QTCORE)
  if(ordner MATCHES "/QtCore$")
    set(qtcore_ordner "${ordner}")
  endif()
endforeach()

set(fehler 0)
foreach(zeile IN LISTS LUMORA_SCHICHTEN)
  string(REPLACE ":" ";" teile "${zeile}")
  list(GET teile 0 schicht)
  list(GET teile 1 erlaubt)
  list(GET teile 2 qt)
  string(STRIP "${schicht}" schicht)
  string(STRIP "${qt}" qt)
  separate_arguments(erlaubt)
  if(NOT IS_DIRECTORY "${QUELLE}/${schicht}")
    continue()
  endif()
  file(GLOB_RECURSE dateien RELATIVE "${QUELLE}" "${QUELLE}/${schicht}/*.h" "${QUELLE}/${schicht}/*.cpp")
  list(SORT dateien)
  foreach(datei IN LISTS dateien)
    file(STRINGS "${QUELLE}/${datei}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(include IN LISTS includes)
      if(include MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)/[^\"]*\"")
        # A header of our tree: its first folder must be this layer or one it uses.
        set(ziel "${CMAKE_MATCH_1}")
        if(NOT ziel STREQUAL schicht AND NOT ziel IN_LIST erlaubt)
          message("${datei}: ${schicht} may not include ${ziel}: ${include}")
          math(EXPR fehler "${fehler} + 1")
        endif()
      elseif(include MATCHES "#[ \t]*include[ \t]*<(Q[^>]*)>")
        set(kopf "${CMAKE_MATCH_1}")
        if(qt STREQUAL "kein")
          message("${datei}: ${schicht} is free of Qt: ${include}")
          math(EXPR fehler "${fehler} + 1")
        elseif(qt STREQUAL "Core")
          if(kopf MATCHES "^(Qt[A-Za-z]+)/")
            set(modul_ok FALSE)
            if(CMAKE_MATCH_1 STREQUAL "QtCore")
              set(modul_ok TRUE)
            endif()
          elseif(qtcore_ordner)
            set(modul_ok FALSE)
            if(EXISTS "${qtcore_ordner}/${kopf}")
              set(modul_ok TRUE)
            endif()
          else()
            # Without Qt's headers at hand the build's link line decides.
            set(modul_ok TRUE)
          endif()
          if(NOT modul_ok)
            message("${datei}: ${schicht} may use Qt Core only: ${include}")
            math(EXPR fehler "${fehler} + 1")
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(fehler GREATER 0)
  message(FATAL_ERROR "${fehler} include(s) against the layering")
endif()
message(STATUS "Layering kept")
