#pragma once

#include <QString>

#include <optional>

// How stored texts become values. A text that does not convert gives nothing, and the caller keeps
// its field at the start value.

// A plain decimal number: optional sign, digits with an optional point, optional exponent.
std::optional<double> settingNumber(QStringView text);

// "true" or "false" in any case, or a number: 0 is false, anything else true.
std::optional<bool> settingBool(QStringView text);

// A number taken to the nearest whole number, a half to the even neighbour; nothing when that falls
// outside -32768..32767.
std::optional<int> settingInt16(QStringView text);
