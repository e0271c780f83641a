/*
 * Maps each form to the four position keys it uses in the settings file, and reads and writes its
 * place through them, starting from the form's default size. The key spelling comes from the
 * form's facts. Forms without a module name have no keys, so reading gives the default and writing
 * does nothing.
 */
#include "core/shell/WindowPlacement.h"

#include <string>

namespace morvik {
namespace {

// The four keys of a window, with the spelling written to the file (reading ignores case).
struct PositionKeys {
    std::string left, top, width, height;
};

PositionKeys KeysOf(const FormFacts& facts)
{
    const std::string module = facts.module;
    // Example with module "M": Lower gives M.left, M.top, M.width, M.height; the capital spelling
    // with a dot gives M.Width and M.Height; CapitalSizeNoDot gives Mleft, Mtop, MWidth, MHeight.
    const std::string prefix = facts.spelling == PositionKeySpelling::CapitalSizeNoDot ? module : module + ".";
    const bool capital = facts.spelling != PositionKeySpelling::Lower;
    return {prefix + "left", prefix + "top", prefix + (capital ? "Width" : "width"),
            prefix + (capital ? "Height" : "height")};
}

// A width of 0 in the form's facts stands for the screen width passed in.
int OrScreen(int width, int screenWidth) { return width == 0 ? screenWidth : width; }

}  // namespace

bool HasPositionKeys(Form form) { return FactsOf(form).module != nullptr; }

WindowPlacement DefaultWindowPlacement(Form form, int screenWidth)
{
    const WindowSize size = FactsOf(form).defaultSize;
    return {0, 0, OrScreen(size.width, screenWidth), size.height};
}

WindowPlacement ResetWindowPlacement(Form form, int screenWidth)
{
    const WindowSize size = FactsOf(form).resetSize;
    return {0, 0, OrScreen(size.width, screenWidth), size.height};
}

WindowPlacement ReadWindowPlacement(const SettingsFile& settings, Form form, int screenWidth)
{
    WindowPlacement placement = DefaultWindowPlacement(form, screenWidth);
    if (!HasPositionKeys(form)) return placement;
    const PositionKeys keys = KeysOf(FactsOf(form));
    // Left and top take any stored whole number, negative ones included; only width and height are
    // checked here.
    placement.left = settings.ReadInteger(PositionSection, keys.left, placement.left);
    placement.top = settings.ReadInteger(PositionSection, keys.top, placement.top);
    // A window of no size could never be seen again: such a value counts as damaged.
    const int width = settings.ReadInteger(PositionSection, keys.width, placement.width);
    const int height = settings.ReadInteger(PositionSection, keys.height, placement.height);
    if (width > 0) placement.width = width;
    if (height > 0) placement.height = height;
    return placement;
}

void WriteWindowPlacement(SettingsFile& settings, Form form, const WindowPlacement& placement)
{
    if (!HasPositionKeys(form)) return;
    const PositionKeys keys = KeysOf(FactsOf(form));
    settings.WriteInteger(PositionSection, keys.left, placement.left);
    settings.WriteInteger(PositionSection, keys.top, placement.top);
    settings.WriteInteger(PositionSection, keys.width, placement.width);
    settings.WriteInteger(PositionSection, keys.height, placement.height);
}

}  // namespace morvik
