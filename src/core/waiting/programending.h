#pragma once

#include <QtGlobal>

// Whether the program is ending. One object, owned by whoever builds the program and shared with
// everything that waits: once set, every cooperative wait that asks returns at once, so that no
// pause holds up the end.
class ProgramEnding final
{
    Q_DISABLE_COPY_MOVE(ProgramEnding)

public:
    ProgramEnding() = default;

    bool isEnding() const { return m_ending; }
    void setEnding() { m_ending = true; }

private:
    bool m_ending = false;
};
