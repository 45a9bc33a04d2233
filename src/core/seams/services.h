#pragma once

class Clock;
class CommandLauncher;
class MessageBoxes;
class Printing;
class RandomSource;
class SoundPlayer;
class SpellChecker;
class TrayIcon;

// Everything that leaves the process, handed to the windows in one object. Production fills it with
// the real implementations (ProductionServices); tests with fakes.
struct Services
{
    MessageBoxes &messageBoxes;
    SoundPlayer &soundPlayer;
    CommandLauncher &commandLauncher;
    TrayIcon &trayIcon;
    Printing &printing;
    Clock &clock;
    RandomSource &random;
    SpellChecker &spelling;
};
