#pragma once

#include <QString>

#include <functional>

// The width of a text in the properties window's label font, in pixels.
using LabelTextWidth = std::function<double(const QString &)>;

// The heading: "Properties of the current selected note." and, on a second line, how many of the
// 400 places are in use.
QString propertiesHeading(int noteCount);

// The subject as its label shows it: unchanged when it fits, else shortened from its end until the
// rest and " ..." are narrower than the label.
QString shortenedSubject(const QString &subject, double labelWidth, const LabelTextWidth &width);

// The note file's path as its label shows it: unchanged when it fits, else shortened from its start
// until "..." and the rest are no wider than the label, so that the file name stays in sight.
QString shortenedLocation(const QString &path, double labelWidth, const LabelTextWidth &width);

QString protectionSentence(bool isProtected);
