#pragma once

#include <span>
#include <string_view>

namespace Vessa {

/// Both functions write into `chars` from `startIndex` to `endIndex` inclusive and return how many
/// characters they wrote. A negative number, or one that does not fit, writes nothing.
namespace CharUtils {

int IntToCharArray(int value, std::span<char> chars, int startIndex, int endIndex);
int IntToCharArrayZeroFilled(int value, std::span<char> chars, int nDigit, int startIndex, int endIndex);

}  // namespace CharUtils

/// Composes a short text in the caller's buffer without allocating, for displays that change every frame.
class CharBufferWriter {
public:
    /// Drops whatever does not fit.
    void Write(std::span<char> buffer, std::string_view text);
    void Write(std::span<char> buffer, int number);
    void WriteZeroFilled(std::span<char> buffer, int number, int nDigit);
    /// Ends the text with a 0 character, if there is room for one.
    void WriteEnd(std::span<char> buffer) const;

    /// What has been written so far.
    std::string_view Text(std::span<const char> buffer) const {
        return {buffer.data(), static_cast<std::size_t>(_writeIndex)};
    }

private:
    int _writeIndex = 0;
};

}  // namespace Vessa
