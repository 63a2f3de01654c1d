# SPDX-License-Identifier: GPL-3.0-or-later
# The release version is written once, in project(); this hands it to the
# code as a generated header. Programs link lumora_version and include
# "lumora/version.h".
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
               ${PROJECT_BINARY_DIR}/generated/lumora/version.h @ONLY)
add_library(lumora_version INTERFACE)
target_include_directories(lumora_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
