#pragma once

#include <QtGlobal>

// How long a benchmark that runs for a while (animations, idling) measures: the environment
// variable's whole seconds when set and positive, else the fallback.
inline int runSeconds(const char *variable, int fallback)
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue(variable, &ok);
    return ok && seconds > 0 ? seconds : fallback;
}
