/*
 * Builds text and decimal numbers into a fixed buffer that the caller supplies. The write methods
 * share one index, so every call for a text must be given the same buffer. Both number methods end
 * in the zero-filled conversion, whose returned count moves the index on, and a count of 0 leaves
 * it where it was.
 */
#include "foundation/CharBufferWriter.h"

#include <algorithm>

namespace Vessa {
namespace {

int CountDigits(int value) {
    int count = 1;
    while ((value /= 10) != 0) ++count;
    return count;
}

int LastIndex(std::span<const char> buffer) {
    return static_cast<int>(buffer.size()) - 1;
}

}  // namespace

int CharUtils::IntToCharArray(int value, std::span<char> chars, int startIndex, int endIndex) {
    return IntToCharArrayZeroFilled(value, chars, CountDigits(value), startIndex, endIndex);
}

int CharUtils::IntToCharArrayZeroFilled(int value, std::span<char> chars, int nDigit, int startIndex,
                                        int endIndex) {
    // Nothing is written until both checks pass, so a number is never cut short. For 42 in 4
    // digits from index 3, index 6 must exist, and "0042" is filled from the right.
    if (value < 0 || startIndex < 0 || CountDigits(value) > nDigit) return 0;
    if (nDigit > std::min(endIndex, LastIndex(chars)) - startIndex + 1) return 0;
    for (int i = nDigit - 1; i >= 0; --i, value /= 10)
        chars[startIndex + i] = static_cast<char>('0' + value % 10);
    return nDigit;
}

void CharBufferWriter::Write(std::span<char> buffer, std::string_view text) {
    for (const char c : text) {
        if (_writeIndex <= LastIndex(buffer)) buffer[_writeIndex++] = c;
    }
}

void CharBufferWriter::Write(std::span<char> buffer, int number) {
    _writeIndex += CharUtils::IntToCharArray(number, buffer, _writeIndex, LastIndex(buffer));
}

void CharBufferWriter::WriteZeroFilled(std::span<char> buffer, int number, int nDigit) {
    _writeIndex +=
        CharUtils::IntToCharArrayZeroFilled(number, buffer, nDigit, _writeIndex, LastIndex(buffer));
}

void CharBufferWriter::WriteEnd(std::span<char> buffer) const {
    // The index stays put, so a later write replaces the 0 character.
    if (_writeIndex <= LastIndex(buffer)) buffer[_writeIndex] = '\0';
}

}  // namespace Vessa
