#pragma once

// Each of these starts a game of its own and reports its figures.
namespace cinder {

// Starts this program again with TITLE_FLAG, for which it must call ShowTitle and leave.
void MeasureStart();
inline constexpr char TITLE_FLAG[] = "--show-title";
void ShowTitle();

void MeasureLoading();
void MeasureFrames();
void MeasureDrawing();
void MeasureFloors();
void MeasureRuns();

}  // namespace cinder
