// The printing plugin library: the CUPS default printer.
#include "services/plugins/defaultprinting.h"

extern "C" Q_DECL_EXPORT Printing *quillbox_create_printing()
{
    return new DefaultPrinting;
}
