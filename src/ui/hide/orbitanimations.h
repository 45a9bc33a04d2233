#pragma once

class AnimationRun;

// The animations built from ellipses, arcs and pie wedges around the area's vertical centre line.
void playOrbitingArcs(AnimationRun &run); // 3: short arcs circle flat ellipses and change orbit
void playRingTower(AnimationRun &run);    // 4: the same in a tower narrowing upward
void playGalaxy(AnimationRun &run);       // 5: a disc of arcs and a column of small rings
void playFunnel(AnimationRun &run);       // 6: ellipses sink and shrink into a point
void playRipple(AnimationRun &run);       // 12: a wave of concentric flat ellipses
void playWedgeHelix(AnimationRun &run);   // 13: a stack of turning wedge pairs
void playRadarSweep(AnimationRun &run);   // 14: ten fading wedges turn round the centre
void playRingBurst(AnimationRun &run);    // 15: a thick ring bursts out, an arc circles in it
