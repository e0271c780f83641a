#include "core/shell/SettingsFile.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>

#include <SimpleIni.h>

#include "core/common/AtomicFile.h"
#include "core/localization/FileMessages.h"
#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "core/statlib/NumberParse.h"

namespace morvik {

namespace {

// Section and key as one name, matched without regard to (ASCII) letter case as the file matches them.
std::string KeyName(const std::string& section, const std::string& key)
{
    std::string name = section + '\n' + key;
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

}  // namespace

struct SettingsFile::Impl {
    // CSimpleIniA matches section and key names without regard to case; one value per key, one line per value.
    CSimpleIniA ini{/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
    Impl() { ini.SetSpaces(false); }  // "key=value", as the profile format writes it

    // A key this run wrote: its value before the first write (none when the key was missing) and its value now.
    struct Written {
        std::string section, key;
        std::optional<std::string> before;
        std::string now;
    };
    std::map<std::string, Written> written;
};

SettingsFile::SettingsFile() : impl_(std::make_unique<Impl>()) {}
SettingsFile::~SettingsFile() = default;
SettingsFile::SettingsFile(SettingsFile&&) noexcept = default;
SettingsFile& SettingsFile::operator=(SettingsFile&&) noexcept = default;

SettingsFile SettingsFile::Load(const std::string& path)
{
    std::string text;
    const bool read = ReadFileUpTo(path, MaxSettingsFileBytes, text) == CappedRead::Ok;
    SettingsFile settings = read ? FromText(text) : SettingsFile();
    settings.path_ = path;
    // A dangling link counts as present too: saving would replace the link by a file.
    std::error_code error;
    const auto type = std::filesystem::symlink_status(path, error).type();
    settings.unreadable_ = !read && type != std::filesystem::file_type::not_found;
    return settings;
}

SettingsFile SettingsFile::FromText(const std::string& text)
{
    SettingsFile settings;
    // A file the parser refuses reads as empty: every key then takes its default.
    if (settings.impl_->ini.LoadData(text) < 0) settings.impl_->ini.Reset();
    return settings;
}

std::string SettingsFile::ReadString(const std::string& section, const std::string& key,
                                     const std::string& fallback) const
{
    const char* value = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    return value ? std::string(value) : fallback;
}

bool SettingsFile::HasKey(const std::string& section, const std::string& key) const
{
    return impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr) != nullptr;
}

int SettingsFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const
{
    auto value = ParseInt32(ReadString(section, key, std::string()));
    return value ? *value : fallback;
}

bool SettingsFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const
{
    auto value = ParseInt64(ReadString(section, key, std::string()));
    return value ? *value != 0 : fallback;
}

double SettingsFile::ReadFloat(const std::string& section, const std::string& key, double fallback) const
{
    auto value = ParseDouble(ReadString(section, key, std::string()));
    return value ? *value : fallback;
}

Colour SettingsFile::ReadColour(const std::string& section, const std::string& key, Colour fallback) const
{
    auto value = ParseInt64(ReadString(section, key, std::string()));
    if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<uint32_t>::max()) {
        return fallback;
    }
    return static_cast<Colour>(static_cast<uint32_t>(*value));
}

void SettingsFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    std::string oneLine = value;
    std::replace_if(
        oneLine.begin(), oneLine.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const char* old = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    const std::string name = KeyName(section, key);
    auto entry = impl_->written.find(name);
    if (entry == impl_->written.end()) {
        std::optional<std::string> before = old ? std::optional<std::string>(old) : std::nullopt;
        entry = impl_->written.emplace(name, Impl::Written{section, key, std::move(before), oneLine}).first;
    }
    entry->second.now = oneLine;
    // A baseline write is what the file holds as far as this run is concerned.
    if (!recording_) entry->second.before = oneLine;
    impl_->ini.SetValue(section.c_str(), key.c_str(), oneLine.c_str());
}

void SettingsFile::WriteInteger(const std::string& section, const std::string& key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void SettingsFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

void SettingsFile::WriteFloat(const std::string& section, const std::string& key, double value)
{
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    WriteString(section, key, ec == std::errc() ? std::string(buffer, end) : std::string("0"));
}

void SettingsFile::WriteColour(const std::string& section, const std::string& key, Colour value)
{
    WriteInteger(section, key, static_cast<int32_t>(value));
}

std::string SettingsFile::Text() const
{
    std::string text;
    impl_->ini.Save(text, /*addSignature=*/false);
    return text;
}

std::optional<Message> SettingsFile::Save() const
{
    if (unreadable_) {
        // Not read, so not replaced; something that is no file at all is named for what it is.
        const FileKind kind = KindOfFile(path_);
        if (kind != FileKind::Regular && kind != FileKind::Missing) {
            return WriteFailureMessage({WriteOutcome::Failure::NotRegular, kind, 0}, path_);
        }
        return Message::Error(FormatText(msg::WriteError, path_));
    }
    const WriteOutcome written = WriteFileSafely(path_, Text());
    if (!written) return WriteFailureMessage(written, path_);
    return std::nullopt;
}

void SettingsFile::Baseline(const std::function<void(SettingsFile&)>& write)
{
    recording_ = false;
    write(*this);
    recording_ = true;
}

bool SettingsFile::HasChanges() const
{
    return std::any_of(impl_->written.begin(), impl_->written.end(),
                       [](const auto& entry) { return entry.second.before != entry.second.now; });
}

std::optional<Message> SettingsFile::SaveChanges()
{
    if (!HasChanges() || path_.empty()) return std::nullopt;  // settings from a text have no file
    SettingsFile fresh = Load(path_);
    for (const auto& [name, entry] : impl_->written) {
        if (entry.before != entry.now) fresh.WriteString(entry.section, entry.key, entry.now);
    }
    if (std::optional<Message> failure = fresh.Save()) return failure;
    for (auto& [name, entry] : impl_->written) entry.before = entry.now;
    unreadable_ = false;
    return std::nullopt;
}

std::optional<Message> UpdateSettingsFile(const std::string& path, const std::function<void(SettingsFile&)>& change)
{
    SettingsFile settings = SettingsFile::Load(path);
    change(settings);
    return settings.Save();
}

}  // namespace morvik
