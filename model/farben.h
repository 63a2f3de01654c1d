// SPDX-License-Identifier: GPL-3.0-or-later
// The program's colours, one home for the window and the picture. Plain
// 32-bit values in Qt's QRgb layout (0xAARRGGBB, opaque), so the model stays
// free of Qt while the canvas and QColor take them as they are.
#pragma once

#include <cstdint>

namespace lumora::model::farben {

inline constexpr std::uint32_t Schwarz = 0xFF000000u;
inline constexpr std::uint32_t Weiss = 0xFFFFFFFFu;
inline constexpr std::uint32_t Rot = 0xFFFF0000u;
inline constexpr std::uint32_t Gelb = 0xFFFFFF00u;
inline constexpr std::uint32_t Blau = 0xFF0000FFu;
// The function view's parabola pieces, and the barrel rule wherever it is drawn.
inline constexpr std::uint32_t Gruen = 0xFF008000u;
// The trapezoid and the midpoint rule in the convergence plot.
inline constexpr std::uint32_t Orange = 0xFFD06000u;
inline constexpr std::uint32_t Violett = 0xFF8000A0u;
// The ground of panels and controls.
inline constexpr std::uint32_t Grau = 0xFFF0F0F0u;
// Captions of the title bar and the description.
inline constexpr std::uint32_t Marine = 0xFF000080u;
// The coarse grid, and the fine grid's lines (every 10 and every 50 pixels).
inline constexpr std::uint32_t Silber = 0xFFC0C0C0u;
inline constexpr std::uint32_t Hellcyan = 0xFFC0FFFFu;
inline constexpr std::uint32_t Cyan = 0xFF80FFFFu;

}  // namespace lumora::model::farben
