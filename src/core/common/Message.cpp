#include "core/common/Message.h"

namespace morvik {

// Maps each dialog kind to a title number from 1 to 4. Any other value falls back to 3, Error's
// number.
int TitleNumber(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Confirmation: return 1;
    case DialogKind::Information: return 2;
    case DialogKind::Error: return 3;
    case DialogKind::Warning: return 4;
    }
    return 3;
}

}  // namespace morvik
