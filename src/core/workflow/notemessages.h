#pragma once

#include "core/seams/messageboxes.h"

// The message boxes of the note area's refusals.
namespace NoteMessages {

MessageBoxRequest editRefusal();

// Asks, with Yes and No, whether to keep explaining how to delete a protected note by hand.
MessageBoxRequest longDeleteRefusal();

MessageBoxRequest shortDeleteRefusal();

} // namespace NoteMessages
