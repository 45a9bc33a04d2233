#pragma once

class AnimationRun;

// The animations made of many small independent elements.
void playStarDrift(AnimationRun &run);    // 1: stars drift to the left, slow ones dimmer
void playWarpStars(AnimationRun &run);    // 2: stars fly out of the centre
void playSparkBand(AnimationRun &run);    // 16: a band fills with twinkling dots
void playCellDissolve(AnimationRun &run); // 17: the area is painted over cell by cell
