#pragma once
#include <QIcon>
#include <QString>

namespace morvik {

// The icon of a command: the desktop icon theme's icon of the freedesktop name `name` (or its "-symbolic"
// form, all that some themes carry), else one drawn here from `glyph`, a short sign of what the command does,
// so that a button never shows an empty or a borrowed picture. It stands in the chart layer because the chart's
// own command bar uses it; the windows' tool bars take theirs from it too.
QIcon CommandIcon(const char* name, const QString& glyph);

// The picture CommandIcon draws when the theme has no icon of the name.
QIcon GlyphIcon(const QString& glyph);

}  // namespace morvik
