#pragma once

#include <array>

// The colours the charts share, written &hRRGGBB.
namespace ChartColors {
inline constexpr unsigned int Blue = 0x0000FF;
inline constexpr unsigned int Green = 0x00CC00;
inline constexpr unsigned int Red = 0xFF0000;
inline constexpr unsigned int Cyan = 0x00CCCC;
inline constexpr unsigned int Magenta = 0xFF00FF;
inline constexpr unsigned int Yellow = 0xDDDD00;
inline constexpr unsigned int Black = 0x000000;

// Given in turn to new traces whose style names no colour.
inline constexpr std::array<unsigned int, 6> Cycle{Blue, Green, Red, Cyan, Magenta, Yellow};

// Marks a selected graph, plot box or trace.
inline constexpr unsigned int Selection = 0x9FCFFF;
} // namespace ChartColors
