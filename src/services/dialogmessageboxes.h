#pragma once

#include "core/seams/messageboxes.h"

// Real modal message boxes over the active window.
class DialogMessageBoxes final : public MessageBoxes
{
public:
    MessageAnswer ask(const MessageBoxRequest &request) override;
};
