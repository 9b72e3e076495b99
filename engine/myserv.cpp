#include "engine/myserv.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qel {

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

bool Contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != std::string_view::npos;
}

// One left-to-right walk: each run of `find` becomes one `replacement` (runs collapse when
// `collapseRuns`), and nothing inserted is searched again.
std::string ReplaceWalking(std::string_view find, std::string_view replacement,
                           std::string_view text, bool collapseRuns)
{
    std::string out;
    size_t position = 0;
    for (size_t found = text.find(find); found != std::string_view::npos;
         found = text.find(find, position)) {
        out.append(text, position, found - position);
        out.append(replacement);
        position = found + find.size();
        while (collapseRuns && text.substr(position, find.size()) == find)
            position += find.size();
    }
    out.append(text.substr(position));
    return out;
}

// Replaces the first occurrence (with its directly following repetitions when
// `collapseRuns`) and searches again from the start until none is left. A replacement that
// holds the searched text would never end, so that case walks once instead.
std::string ReplaceRepeatedly(std::string_view find, std::string_view replacement,
                              std::string_view text, bool collapseRuns)
{
    if (Contains(replacement, find))
        return ReplaceWalking(find, replacement, text, collapseRuns);
    std::string out(text);
    for (size_t found = out.find(find); found != std::string::npos; found = out.find(find)) {
        size_t end = found + find.size();
        while (collapseRuns && out.compare(end, find.size(), find) == 0)
            end += find.size();
        out.replace(found, end - found, replacement);
    }
    return out;
}

// The UTF-8 characters of a text, each as its bytes.
std::vector<std::string_view> Utf8Characters(std::string_view text)
{
    std::vector<std::string_view> characters;
    size_t i = 0;
    while (i < text.size()) {
        size_t length = 1;
        while (i + length < text.size() &&
               (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
            ++length;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

}  // namespace

bool CheckAndTrim(int checkKind, int tidyMode, std::string& text)
{
    if (text.empty())
        return checkKind == 0;
    if (checkKind == 0 && tidyMode == 0)
        return true;
    const std::string_view trimmed = TrimSpaces(text);
    bool passed = true;
    if (checkKind == 1) {
        int ignored = 0;
        passed = ReadDecimalInteger(trimmed, ignored);
    } else if (checkKind == 2 || checkKind == 3) {
        passed = IsPlainNumber(trimmed);
    }
    if (!passed && tidyMode == 0)
        return false;

    const bool hasExponent = Contains(text, "E") || Contains(text, "e");
    switch (tidyMode) {
    case 1: text = std::string(TrimLeft(text)); break;
    case 2: text = std::string(TrimRight(text)); break;
    case 3: text = std::string(trimmed); break;
    case 4:
        if (Contains(text, ".") && !hasExponent) {
            text = std::string(TrimRight(text));
            while (!text.empty() && text.back() == '0')
                text.pop_back();
            if (!text.empty() && text.back() == '.')
                text.pop_back();
        }
        break;
    case 5:
        if (!hasExponent) {
            text = std::string(TrimLeft(text));
            while (text.size() >= 2 && text.front() == '0')
                text.erase(0, 1);
            if (!text.empty() && text.front() == '.')
                text.insert(0, 1, '0');
        }
        break;
    case 6: std::replace(text.begin(), text.end(), ',', '.'); break;
    case 7:
        text = std::string(trimmed);
        std::replace(text.begin(), text.end(), ',', '.');
        break;
    default: break;
    }
    return passed;
}

std::string ChangeFileExtension(std::string_view fileName, std::string_view extension)
{
    while (!extension.empty() && extension.front() == '*')
        extension.remove_prefix(1);
    while (!extension.empty() && extension.front() == '.')
        extension.remove_prefix(1);
    while (!fileName.empty() && fileName.back() == '*')
        fileName.remove_suffix(1);
    while (!fileName.empty() && fileName.back() == '.')
        fileName.remove_suffix(1);
    if (fileName.empty() || extension.empty())
        return {};
    // Only the last path component has an extension: "my.files/list" has none.
    const size_t folderEnd = fileName.rfind('/');
    const size_t dot = fileName.rfind('.');
    if (dot != std::string_view::npos && (folderEnd == std::string_view::npos || dot > folderEnd)) {
        if (EqualIgnoringCase(fileName.substr(dot + 1), extension))
            return std::string(fileName);
        return std::string(fileName.substr(0, dot + 1)) + std::string(extension);
    }
    if (Contains(extension, "."))
        return std::string(fileName) + std::string(extension);
    return std::string(fileName) + "." + std::string(extension);
}

bool TextToVariant(std::string_view text, Variant& variant)
{
    variant = 0;
    long double value = 0.0L;
    const std::string_view trimmed = TrimSpaces(text);
    if (trimmed.empty() || !ReadPlainNumber(trimmed, value))
        return false;
    variant = static_cast<double>(value);
    return true;
}

long double PowerOf(long double base, long double exponent)
{
    return CheckedExp(exponent * std::log(std::fabs(base)));
}

long double Factorial(long double x)
{
    if (!(x > 1.0L))
        return 1.0L;
    const long double n = std::nearbyint(x);  // halves go to the even neighbour
    long double product = 1.0L;
    for (long double factor = 2.0L; factor <= n; factor += 1.0L) {
        product *= factor;
        if (std::isinf(product))
            throw FloatingPointFault(FloatingPointFault::Kind::Overflow);
    }
    return product;
}

std::string ReplaceText(int mode, std::string_view find, std::string_view replacement,
                        std::string_view text)
{
    if (find.empty() || text.empty())
        return std::string(text);
    switch (mode) {
    case 1: return ReplaceRepeatedly(find, replacement, text, true);
    case 2: {
        // Each character of `find` in turn: its runs become the replacement's character at the
        // same place (or nothing when the replacement is shorter).
        const auto findCharacters = Utf8Characters(find);
        const auto replacementCharacters = Utf8Characters(replacement);
        std::string out(text);
        for (size_t i = 0; i < findCharacters.size(); ++i) {
            const std::string_view with =
                i < replacementCharacters.size() ? replacementCharacters[i] : std::string_view();
            out = ReplaceRepeatedly(findCharacters[i], with, out, true);
        }
        return out;
    }
    case 3: return ReplaceWalking(find, replacement, text, false);
    default: return ReplaceRepeatedly(find, replacement, text, false);
    }
}

std::string SplitAtText(int mode, std::string_view separator, std::string_view text)
{
    if (text.empty() || separator.empty())
        return std::string(text);
    const size_t found = text.find(separator);
    switch (mode) {
    case 1:
    case 10:
        if (found == std::string_view::npos)
            return std::string(text);
        if (found == 0)
            return mode == 1 ? std::string(text) : std::string();
        return std::string(text.substr(0, found));
    case 2:
    case 20:
        if (found == std::string_view::npos)
            return std::string(text);
        return std::string(text.substr(found + separator.size()));
    default: return std::string(text);
    }
}

std::string RepeatText(int count, std::string_view text)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out.append(text);
    return out;
}

bool IsNearZero(int mode, int digits, long double x)
{
    if (mode == 1)
        return std::fabs(x) < 1.0L / std::pow(10.0L, static_cast<long double>(digits));
    return x == 0.0L;
}

}  // namespace qel
