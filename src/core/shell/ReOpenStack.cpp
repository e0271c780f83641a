/*
 * Keeps the list of reopenable histograms, newest first and at most Capacity long. Each entry
 * holds a file, a multiple and an interval count, and two entries count as the same when they
 * share a file name and a multiple. In the settings file the list is stored as a count plus three
 * indexed keys per entry. MergeReOpenStacks combines this run's changes with the stack stored in
 * the file at program end, when another run changed that stack in the meantime. MenuItems and
 * TableRows present the entries for the menu and for the table.
 */
#include "core/shell/ReOpenStack.h"

#include <algorithm>

#include "core/common/Paths.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/shell/WindowPlacement.h"

namespace morvik {
namespace {

constexpr const char* CountKey = "Celkem ReOpen";

// Example: FileKey(3) gives "ReOpen-soubor  [3]".
std::string EntryKey(const char* stem, int index) { return stem + std::to_string(index) + "]"; }
std::string FileKey(int index) { return EntryKey("ReOpen-soubor  [", index); }
std::string MultipleKey(int index) { return EntryKey("ReOpen-nasobek [", index); }
std::string IntervalsKey(int index) { return EntryKey("ReOpen-interval[", index); }

}  // namespace

bool ReOpenStack::Push(const std::string& file, const std::string& multiple, const std::string& intervals)
{
    if (file.empty()) return false;
    const std::string name = FileNameOf(file);
    // Only the file name is compared, not the folder. A file of the same name and multiple from
    // another folder counts as known, and the entry already there keeps its place.
    const bool known = std::any_of(entries_.begin(), entries_.end(), [&](const ReOpenEntry& entry) {
        return FileNameOf(entry.file) == name && entry.multiple == multiple;
    });
    if (known) return false;
    entries_.insert(entries_.begin(), ReOpenEntry{file, multiple, intervals});
    // The oldest entry falls off the bottom once the stack is over Capacity.
    if (Count() > Capacity) entries_.pop_back();
    return true;
}

bool ReOpenStack::PushNewMultiple(const std::string& shownName, const std::string& multiple)
{
    if (shownName.empty()) return false;
    for (const ReOpenEntry& entry : entries_) {
        // The first entry whose file name, or whose histogram name, equals the shown name is used.
        if (FileNameOf(entry.file) == shownName || HistogramNameOf(entry.file) == shownName) {
            const ReOpenEntry found = entry;  // Push moves the entries
            // The push is refused if that file name already has an entry with the new multiple.
            return Push(found.file, multiple, found.intervals);
        }
    }
    return false;
}

void ReOpenStack::Remove(int index)
{
    // Out-of-range indices are ignored, and so are they in SetIntervals.
    if (index >= 0 && index < Count()) entries_.erase(entries_.begin() + index);
}

void ReOpenStack::SetIntervals(int index, const std::string& intervals)
{
    if (index >= 0 && index < Count()) entries_[index].intervals = intervals;
}

ReOpenStack MergeReOpenStacks(const ReOpenStack& atStart, const ReOpenStack& now, const ReOpenStack& onDisk)
{
    const auto holds = [](const ReOpenStack& stack, const ReOpenEntry& entry) {
        return std::find(stack.Entries().begin(), stack.Entries().end(), entry) != stack.Entries().end();
    };
    if (onDisk.Entries() == atStart.Entries()) return now;  // nobody else wrote the stack meanwhile
    ReOpenStack merged;
    // The file's entries, oldest first, without those this run removed.
    for (auto entry = onDisk.Entries().rbegin(); entry != onDisk.Entries().rend(); ++entry) {
        // Skips the entries this run removed: present at start but gone now.
        if (holds(atStart, *entry) && !holds(now, *entry)) continue;
        // Pushing oldest first rebuilds the newest-first order; Push also drops duplicates and
        // anything beyond Capacity.
        merged.Push(entry->file, entry->multiple, entry->intervals);
    }
    // This run's new entries on top, the newest last.
    for (auto entry = now.Entries().rbegin(); entry != now.Entries().rend(); ++entry) {
        // Entries present at start are already in the stack read from the file, unless another run
        // removed them.
        if (holds(atStart, *entry)) continue;
        // An entry of the file with the same name and multiple (the same file, or its count changed) gives way.
        for (int index = merged.Count() - 1; index >= 0; --index) {
            if (FileNameOf(merged.Entry(index).file) == FileNameOf(entry->file) &&
                merged.Entry(index).multiple == entry->multiple) {
                merged.Remove(index);
            }
        }
        merged.Push(entry->file, entry->multiple, entry->intervals);
    }
    return merged;
}

// Example: index 2 gives "N21".
std::string ReOpenItemName(int index) { return "N" + std::to_string(index) + "1"; }

std::array<ReOpenStack::MenuItem, ReOpenStack::Capacity> ReOpenStack::MenuItems() const
{
    std::array<MenuItem, Capacity> items;
    for (int i = 0; i < Capacity; ++i) {
        const std::string file = i < Count() ? entries_[i].file : std::string();
        items[i] = {ReOpenItemName(i), "&" + std::to_string(i) + " " + file, file.size() > 3};
    }
    return items;
}

std::vector<std::array<std::string, 5>> ReOpenStack::TableRows() const
{
    std::vector<std::array<std::string, 5>> rows;
    // A heading row comes first, so table row r shows entry r - 1.
    rows.push_back({"", "Histogram (.dis)", TextCis(msg::ReOpenMultipleHeading), TextCis(msg::ReOpenBinsHeading),
                    TextCis(msg::ReOpenFolderHeading)});
    for (int r = 1; r <= Count(); ++r) {
        const ReOpenEntry& entry = entries_[r - 1];
        const std::string name = FileNameOf(entry.file);
        // The padding lines up numbers 1 to 9 with numbers from 10 up. The name loses its last
        // four characters ("a.dis" becomes "a"), and a name shorter than four characters becomes
        // empty.
        rows.push_back({std::string(r < 10 ? "    " : "   ") + std::to_string(r),
                        name.substr(0, name.size() >= 4 ? name.size() - 4 : 0), entry.multiple, entry.intervals,
                        FolderOf(entry.file)});
    }
    return rows;
}

ReOpenStack ReadReOpenStack(const SettingsFile& settings)
{
    ReOpenStack stack;
    // A negative count reads as 0, and a count above Capacity is cut to Capacity.
    const int count = std::clamp(settings.ReadInteger(ReOpenSection, CountKey, 0), 0, ReOpenStack::Capacity);
    // Read from the oldest up, so that pushing keeps the stored order.
    for (int i = count - 1; i >= 0; --i) {
        const std::string file = settings.ReadString(ReOpenSection, FileKey(i), "");
        // Entries with no file are skipped; Push also drops duplicates.
        if (file.empty()) continue;
        stack.Push(file, settings.ReadString(ReOpenSection, MultipleKey(i), ""),
                   settings.ReadString(ReOpenSection, IntervalsKey(i), ""));
    }
    return stack;
}

void WriteReOpenStack(SettingsFile& settings, const ReOpenStack& stack)
{
    // Only the keys from 0 to Count - 1 are written. Keys above them from an earlier, longer stack
    // lie beyond the count, so reading ignores them.
    settings.WriteInteger(ReOpenSection, CountKey, stack.Count());
    for (int i = 0; i < stack.Count(); ++i) {
        const ReOpenEntry& entry = stack.Entry(i);
        settings.WriteString(ReOpenSection, FileKey(i), entry.file);
        settings.WriteString(ReOpenSection, MultipleKey(i), entry.multiple);
        settings.WriteString(ReOpenSection, IntervalsKey(i), entry.intervals);
    }
}

Message ReOpenMissingFileQuestion(const std::string& file)
{
    return Message::Confirmation(FormatText(msg::MissingReOpenFileQuestion, file));
}

Message ReOpenUnreadableFileQuestion(const std::string& file)
{
    // A confirmation like the one above, built from a different message text.
    return Message::Confirmation(FormatText(msg::MissingReOpenFile, file));
}

}  // namespace morvik
