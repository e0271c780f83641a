/*
 * Handles the choice of where a chart is exported and which picture file it goes to.
 * ToggleGraphTarget switches targets on a click, PictureFileKindOf gives the file extension and
 * dialog filter for a target, and the code functions turn targets into integers and back.
 */
#include "core/chart/GraphExport.h"

namespace morvik {

GraphTarget ToggleGraphTarget(GraphTarget current, GraphTarget clicked)
{
    // Clicking the current target again switches to Bitmap when it is Clipboard, and to Clipboard
    // otherwise.
    if (clicked != current) return clicked;
    return clicked == GraphTarget::Clipboard ? GraphTarget::Bitmap : GraphTarget::Clipboard;
}

PictureFileKind PictureFileKindOf(GraphTarget target)
{
    switch (target) {
    case GraphTarget::Metafile: return {"svg", "Distributions Files (*.svg)|*.svg|All files (*.*)|*.*"};
    case GraphTarget::Jpeg: return {"jpg", "Distributions Files (*.jpg)|*.jpg|All files (*.*)|*.*"};
    case GraphTarget::Bitmap:
    case GraphTarget::Clipboard: break;
    }
    // Bitmap and Clipboard both save as BMP.
    return {"bmp", "Distributions Files (*.bmp)|*.bmp|All files (*.*)|*.*"};
}

int GraphTargetCode(GraphTarget target) { return static_cast<int>(target); }

GraphTarget GraphTargetFromCode(int code)
{
    // Codes outside 0..3 fall back to Clipboard.
    return code >= 0 && code <= 3 ? static_cast<GraphTarget>(code) : GraphTarget::Clipboard;
}

}  // namespace morvik
