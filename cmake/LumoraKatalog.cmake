# SPDX-License-Identifier: GPL-3.0-or-later
# The English catalogue is complete: Qt's lupdate, run over the sources into a
# copy of i18n/lumora_en.ts, finds no text that lacks its translation. Run by
# CTest (tests/app/CMakeLists.txt) as
#   cmake -DQUELLE=<source root> -DLUPDATE=<lupdate> -DARBEIT=<scratch folder> -P cmake/LumoraKatalog.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT QUELLE OR NOT LUPDATE OR NOT ARBEIT)
  message(FATAL_ERROR "usage: cmake -DQUELLE=... -DLUPDATE=... -DARBEIT=... -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

# The folders whose texts the program shows.
set(ordner app plot datei toolkit)
list(TRANSFORM ordner PREPEND "${QUELLE}/")
file(MAKE_DIRECTORY "${ARBEIT}")
set(kopie "${ARBEIT}/lumora_en.ts")
file(COPY_FILE "${QUELLE}/i18n/lumora_en.ts" "${kopie}")
execute_process(COMMAND "${LUPDATE}" -silent -locations none -no-obsolete ${ordner} -ts "${kopie}"
                RESULT_VARIABLE status ERROR_VARIABLE meldungen)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}): ${meldungen}")
endif()

file(READ "${kopie}" inhalt)
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\">" offen "${inhalt}")
list(LENGTH offen zahl)
if(zahl GREATER 0)
  foreach(eintrag IN LISTS offen)
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${eintrag}")
    message("no English for: ${text}")
  endforeach()
  message(FATAL_ERROR "${zahl} texts of the program lack their English in i18n/lumora_en.ts")
endif()
message(STATUS "every marked text has its English")
