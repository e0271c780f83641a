/*
 * Gets a window's caption set through its FormFacts and looks texts up in a set by object name,
 * kind and position. A window whose facts name no caption function gets an empty set. The four
 * public lookups fix the kind and pass 0 for unused coordinates, which matches what the header's
 * builders store.
 */
#include "core/localization/CaptionSets.h"

#include <algorithm>

#include "core/localization/Forms.h"

namespace morvik {

namespace {

std::optional<std::string_view> Find(std::span<const CaptionText> set, std::string_view objectName, CaptionKind kind,
                                     int column, int row)
{
    // Linear search where the first match wins, so a duplicated entry hides any later one with the
    // same name, kind, column and row.
    auto found = std::find_if(set.begin(), set.end(), [&](const CaptionText& entry) {
        return entry.objectName == objectName && entry.kind == kind && entry.column == column && entry.row == row;
    });
    if (found == set.end()) return std::nullopt;
    return found->text;
}

}  // namespace

std::span<const CaptionText> CaptionSet(Form form, Language language)
{
    const FormFacts& facts = FactsOf(form);
    // With an empty set, every lookup returns nullopt.
    if (!facts.captions) return {};
    return facts.captions(language);
}

std::optional<std::string_view> FindCaption(std::span<const CaptionText> set, std::string_view objectName)
{
    return Find(set, objectName, CaptionKind::Caption, 0, 0);
}

std::optional<std::string_view> FindHint(std::span<const CaptionText> set, std::string_view objectName)
{
    return Find(set, objectName, CaptionKind::Hint, 0, 0);
}

std::optional<std::string_view> FindCell(std::span<const CaptionText> set, std::string_view objectName, int column,
                                         int row)
{
    return Find(set, objectName, CaptionKind::Cell, column, row);
}

std::optional<std::string_view> FindItem(std::span<const CaptionText> set, std::string_view objectName, int index)
{
    // An item's index is stored in `column`, as the Item builder does, and its row is always 0.
    return Find(set, objectName, CaptionKind::Item, index, 0);
}

}  // namespace morvik
