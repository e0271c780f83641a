/*
 * Encodes values as a byte string and decodes them back. TaggedWriter appends to bytes_: integers
 * as a type byte plus the fewest little-endian bytes, reals as a type byte plus a 10-byte extended
 * encoding, and strings as a bare length byte plus text. TaggedReader walks bytes_ from position_
 * through Take. The first shortage or wrong type byte stores a message in fault_, and once
 * Failed() is true Take refuses, so every later read yields nothing.
 */
#include "core/combination/TaggedStream.h"

#include <cstring>

#include "core/combination/ExtendedReal.h"
#include "core/localization/FileMessages.h"
#include "core/localization/MessageNumbers.h"

namespace morvik {
namespace {

void AppendLittleEndian(std::string& bytes, uint64_t value, int count)
{
    // Byte i holds bits 8i to 8i+7, lowest byte first; bits above `count` bytes are dropped.
    for (int i = 0; i < count; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint64_t LittleEndian(std::string_view bytes)
{
    uint64_t value = 0;
    // Walks from the last byte down so the first byte ends lowest: {0x38, 0xFF} gives 0xFF38, and
    // an empty view gives 0.
    for (size_t i = bytes.size(); i-- > 0;) value = (value << 8) | static_cast<uint8_t>(bytes[i]);
    return value;
}

// The longest prefix of at most `limit` bytes that does not end inside a UTF-8 character.
size_t CutBetweenCharacters(std::string_view text, size_t limit)
{
    if (text.size() <= limit) return text.size();
    // text[limit] is the first byte left out; while it is a UTF-8 continuation byte the cut moves
    // back, so 254 ASCII bytes followed by a two-byte character cut at 254.
    size_t cut = limit;
    while (cut > 0 && (static_cast<uint8_t>(text[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

}  // namespace

void TaggedWriter::WriteInteger(int32_t value)
{
    // The smallest width that holds the value is chosen: -200 takes Int16, and its bits 0xFFFFFF38
    // give the bytes 0x38 0xFF.
    if (value >= -128 && value <= 127) {
        bytes_ += static_cast<char>(ValueTag::Int8);
        AppendLittleEndian(bytes_, static_cast<uint32_t>(value), 1);
    } else if (value >= -32768 && value <= 32767) {
        bytes_ += static_cast<char>(ValueTag::Int16);
        AppendLittleEndian(bytes_, static_cast<uint32_t>(value), 2);
    } else {
        bytes_ += static_cast<char>(ValueTag::Int32);
        AppendLittleEndian(bytes_, static_cast<uint32_t>(value), 4);
    }
}

void TaggedWriter::WriteString(std::string_view text)
{
    const size_t length = CutBetweenCharacters(text, 255);
    // No type byte is written; the length fits one byte because the cut is at most 255, and longer
    // text is shortened.
    bytes_ += static_cast<char>(length);
    bytes_.append(text.substr(0, length));
}

void TaggedWriter::WriteReal(long double value)
{
    bytes_ += static_cast<char>(ValueTag::Extended);
    const ExtendedBytes encoded = EncodeExtended(value);
    bytes_.append(reinterpret_cast<const char*>(encoded.data()), encoded.size());
}

bool TaggedReader::Take(size_t count, std::string_view& taken)
{
    if (Failed()) return false;
    // On a shortage the message names the total byte count, and the position moves to the end.
    if (Remaining() < count) {
        fault_ = FormatTexts(msg::TableFileEndsEarly, {std::to_string(bytes_.size())});
        position_ = bytes_.size();
        return false;
    }
    taken = bytes_.substr(position_, count);
    position_ += count;
    return true;
}

void TaggedReader::WrongTag(uint8_t tag, size_t at)
{
    fault_ = FormatTexts(msg::TableFileValueType, {std::to_string(tag), std::to_string(at)});
}

std::optional<int32_t> TaggedReader::IntegerOfTag(uint8_t tag)
{
    std::string_view raw;
    switch (static_cast<ValueTag>(tag)) {
    case ValueTag::Int8:
        if (!Take(1, raw)) return std::nullopt;
        // The raw value is reinterpreted with its sign: 0xFF38 read for Int16 gives -200.
        return static_cast<int8_t>(LittleEndian(raw));
    case ValueTag::Int16:
        if (!Take(2, raw)) return std::nullopt;
        return static_cast<int16_t>(LittleEndian(raw));
    case ValueTag::Int32:
        if (!Take(4, raw)) return std::nullopt;
        return static_cast<int32_t>(static_cast<uint32_t>(LittleEndian(raw)));
    default: return std::nullopt;
    }
}

std::optional<int32_t> TaggedReader::ReadInteger()
{
    std::string_view tag;
    // The tag's own offset is kept before Take moves position_, so the message points at the tag.
    const size_t at = position_;
    if (!Take(1, tag)) return std::nullopt;
    const uint8_t value = static_cast<uint8_t>(tag[0]);
    if (value < 2 || value > 4) {
        WrongTag(value, at);
        return std::nullopt;
    }
    return IntegerOfTag(value);
}

std::optional<std::string> TaggedReader::ReadString()
{
    std::string_view length, text;
    if (!Take(1, length)) return std::nullopt;
    // One length byte is read, then that many bytes, with no UTF-8 check.
    if (!Take(static_cast<uint8_t>(length[0]), text)) return std::nullopt;
    return std::string(text);
}

std::optional<long double> TaggedReader::ReadReal()
{
    std::string_view tag, raw;
    const size_t at = position_;
    if (!Take(1, tag)) return std::nullopt;
    const uint8_t value = static_cast<uint8_t>(tag[0]);
    // Integer tags are accepted where a real is read, and are widened to long double.
    if (value >= 2 && value <= 4) {
        auto integer = IntegerOfTag(value);
        if (!integer) return std::nullopt;
        return static_cast<long double>(*integer);
    }
    if (value == static_cast<uint8_t>(ValueTag::Extended)) {
        if (!Take(10, raw)) return std::nullopt;
        ExtendedBytes bytes;
        std::memcpy(bytes.data(), raw.data(), bytes.size());
        return DecodeExtended(bytes);
    }
    if (value == static_cast<uint8_t>(ValueTag::Double)) {
        if (!Take(8, raw)) return std::nullopt;
        // The eight bytes are little-endian whatever the host's byte order; the bits are then
        // copied into a double.
        const uint64_t bits = LittleEndian(raw);
        double number;
        std::memcpy(&number, &bits, sizeof number);  // IEEE binary64, as every supported platform keeps it
        return number;
    }
    WrongTag(value, at);
    return std::nullopt;
}

}  // namespace morvik
