# SPDX-License-Identifier: GPL-3.0-or-later
# The layering check finds what it must: a small tree with one include of
# each kind against the layering fails the check with a line for each, and
# the same tree without them passes.
#   cmake -DPRUEFUNG=<cmake/LumoraSchichten.cmake> -DARBEIT=<scratch folder>
#         -DQTCORE=<include dirs of Qt6::Core> -P selbsttest.cmake
cmake_minimum_required(VERSION 3.25)

set(baum "${ARBEIT}/schichten-selbsttest")
file(REMOVE_RECURSE "${baum}")

# Allowed: own headers, the layers below, Qt Core in datei, any Qt in plot.
file(WRITE "${baum}/formula/a.cpp" "#include \"formula/a.h\"\n#include \"specfun/specfun.h\"\n#include <cmath>\n")
file(WRITE "${baum}/datei/b.cpp" "#include \"model/model.h\"\n#include <QJsonDocument>\n#include <QtCore/QFile>\n")
file(WRITE "${baum}/plot/c.cpp" "#include \"numerik/n.h\"\n#include \"toolkit/canvas.h\"\n#include <QImage>\n")
file(WRITE "${baum}/app/d.cpp" "#include \"datei/b.h\"\n#include \"plot/c.h\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DQUELLE=${baum} -DQTCORE=${QTCORE} -P ${PRUEFUNG}
                RESULT_VARIABLE status OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a tree that keeps the layering failed the check:\n${aus}")
endif()

# One fault of each kind.
set(faelle
  "plot/e.cpp|#include \"app/tfinter.h\"|plot may not include app"
  "model/f.h|  #  include \"plot/kontext.h\"|model may not include plot"
  "formula/g.cpp|#include \"model/model.h\"|formula may not include model"
  "numerik/h.cpp|#include \"toolkit/canvas.h\"|numerik may not include toolkit"
  "specfun/i.cpp|#include <QString>|specfun is free of Qt"
  "formula/j.h|#include <QtCore/QString>|formula is free of Qt"
  "datei/k.cpp|#include <QImage>|datei may use Qt Core only"
  "datei/l.cpp|#include <QtGui/QColor>|datei may use Qt Core only"
  "tools/m.cpp|#include \"plot/parabel.h\"|tools may not include plot")
foreach(fall IN LISTS faelle)
  string(REPLACE "|" ";" teile "${fall}")
  list(GET teile 0 datei)
  list(GET teile 1 zeile)
  file(WRITE "${baum}/${datei}" "${zeile}\n")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -DQUELLE=${baum} -DQTCORE=${QTCORE} -P ${PRUEFUNG}
                RESULT_VARIABLE status OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
if(status EQUAL 0)
  message(FATAL_ERROR "includes against the layering passed the check:\n${aus}")
endif()
foreach(fall IN LISTS faelle)
  string(REPLACE "|" ";" teile "${fall}")
  list(GET teile 0 datei)
  list(GET teile 2 meldung)
  string(FIND "${aus}" "${datei}: ${meldung}" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "not reported: ${datei} (${meldung}):\n${aus}")
  endif()
endforeach()
file(REMOVE_RECURSE "${baum}")
message(STATUS "every include against the layering reported")
