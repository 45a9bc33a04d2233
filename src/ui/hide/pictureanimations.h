#pragma once

class AnimationRun;

// The animations of lines, text and pictures.
void playTargetZoom(AnimationRun &run);     // 7: a picture shrinks onto targets, a crosshair flashes
void playGridFloor(AnimationRun &run);      // 8: a perspective grid runs toward the viewer
void playGrowingSeconds(AnimationRun &run); // 9: the clock's second grows until it fills the area
void playGrowingLetters(AnimationRun &run); // 10: a text grows letter by letter, then whole
void showStillPicture(AnimationRun &run);   // 11: a picture over the area, with no frame loop
