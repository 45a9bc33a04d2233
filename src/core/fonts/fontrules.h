#pragma once

#include "core/fonts/pendingfonts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The sizes the font dialog offers, in the order it lists them.
QList<int> fontSizeChoices();

// At most this many faces fill the font dialog's face list; more names only slow it down.
inline constexpr int MaxListedFonts = 300;

// A family name without the foundry tag the font database adds when two foundries make a family of
// that name: "C059 [UKWN]" is "C059". A name without a tag stays as it is.
QString plainFamilyName(const QString &family);

// The families by their plain names, each once, in the order of their first appearance.
QStringList plainFamilyNames(const QStringList &families);

// Whether the font source offers the named face. The name loses the spaces around it and any foundry
// tag (the caller's copy too) and then matches an offered name in any letter case. beforeEachComparison runs
// before every comparison, so that a long list lets the window go on answering.
bool FontAvailable(const QStringList &offered, QString &name,
                   const std::function<void()> &beforeEachComparison = {});

// The size a typed size text gives: a number is brought into 4..55, anything else means the present
// size; either is then taken to the nearest whole number, a half to the even neighbour.
int chosenFontSize(QStringView typed, double presentSize);

// A face and size as a control shows it now; the size may have a fraction.
struct ShownFont
{
    QString name;
    double size = 8;
};

// What the font dialog's OK stores for a target: the typed face, trimmed, when the source offers it,
// else the face the target shows now; the size as chosenFontSize decides it.
PendingFont chosenFont(const QStringList &offered, QString typedFace, QStringView typedSize,
                       const ShownFont &present, const std::function<void()> &beforeEachComparison = {});

// The factory font every target goes back to with "reset all".
PendingFont factoryFont();
