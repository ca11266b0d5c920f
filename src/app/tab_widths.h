// How wide tabs are: the full 120 pixels while they all fit into the strip's
// width less 5, else an equal share of it, rounded down.
#pragma once

constexpr int kFullTabWidth = 120;

inline int TabRoom(int stripWidth) { return stripWidth - 5; }

inline bool TabsFit(int stripWidth, int count) { return TabRoom(stripWidth) >= count * kFullTabWidth; }

inline int SharedTabWidth(int stripWidth, int count) {
  return TabsFit(stripWidth, count) ? kFullTabWidth : TabRoom(stripWidth) / count;
}
