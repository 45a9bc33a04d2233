#pragma once

#include "core/seams/messageboxes.h"

#include <QPointer>
#include <QWidget>

// Real modal message boxes over the active window.
class DialogMessageBoxes final : public MessageBoxes
{
public:
    MessageAnswer ask(const MessageBoxRequest &request) override;

private:
    QWidget *ownerWindow() const;

    QPointer<QWidget> m_lastOwner;
};
