#pragma once

#include <string>

// Each of these starts a game of its own and reports its figures.
namespace cinder {

// Starts this program again with TITLE_FLAG, for which it must call ShowTitle and leave.
void MeasureStart();
inline constexpr char TITLE_FLAG[] = "--show-title";
void ShowTitle();

// Starts this program again with IDLE_FLAG and a scene, a data folder, a frame rate (0 for the display's) and 1 for
// the smallest window (else 0), for which it must call ShowIdle and leave.
void MeasureIdle();
inline constexpr char IDLE_FLAG[] = "--show-idle";
void ShowIdle(const std::string& scene, const std::string& folder, float frameRate, bool isSmall);

void MeasureLoading();
void MeasureFrames();
void MeasureDrawing();
void MeasureFloors();
void MeasureRuns();
void MeasureText();

}  // namespace cinder
