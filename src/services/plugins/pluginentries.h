#pragma once

class Printing;
class SoundPlayer;

// The entry point of each plugin library: a new object the caller owns.
using CreatePrintingFunction = Printing *(*)();
using CreateSoundPlayerFunction = SoundPlayer *(*)();
inline constexpr char CreatePrintingEntry[] = "quillbox_create_printing";
inline constexpr char CreateSoundPlayerEntry[] = "quillbox_create_sound_player";
