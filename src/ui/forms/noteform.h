#pragma once

#include "ui/skin/dialogframe.h"

#include <QString>

#include <array>

class QLabel;

// What the properties window tells about one note, before it is fitted to the labels.
struct NoteFacts
{
    int noteCount = 0;
    QString subject;
    QString createdTime;
    QString modifiedTime;
    QString location;
    bool isProtected = false;
};

// The properties window of the selected note: a heading with the note count, then the captions
// "Subject:", "Created:", "Modified:", "Location:" and "Protection:" with their values, and the
// frame's OK alone. Label1(k) is the label named "Label1_k". A subject too wide for its label ends
// in " ...", a location too wide begins with "...", measured in the value labels' font.
class NoteForm final : public DialogFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoteForm)

public:
    static constexpr int LabelCount = 11;

    NoteForm(const Skin &skin, const FrameOptions &options, QWidget *opener);
    ~NoteForm() override;

    void showFacts(const NoteFacts &facts);
    QLabel *label(int k) const { return m_labels[size_t(k)]; }

private:
    void buildLabels();

    std::array<QLabel *, LabelCount> m_labels{};
};
