#include "engine/preprocessor.h"
#include "textfiles/text_strings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/floating_point.h"
#include "engine/number_text.h"
#include "engine/rewrite_text.h"

namespace qel {

using namespace rewrite;

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Every "(" has its ")" after it and the counts agree.
bool ParenthesesPairUp(std::string_view text)
{
    long depth = 0;
    for (char c : text) {
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// A number only when a digit comes before any exponent letter: "e+1" is the constant e plus 1.
bool HasLeadingDigit(std::string_view text)
{
    for (char c : text) {
        if (IsDigit(c))
            return true;
        if (c == 'e' || c == 'E')
            return false;
    }
    return false;
}

bool IsLetterByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// Walks left to right replacing each isolated occurrence of the name; what is inserted is
// never searched again.
void SubstituteName(std::string& text, std::string_view name, std::string_view value,
                    bool valueIsNegative)
{
    for (size_t found = text.find(name); found != std::string::npos;
         found = text.find(name, found)) {
        if (IsIsolated(text, found, name.size()))
            found = ReplaceKeepingSign(text, found, found + name.size(), value, valueIsNegative);
        else
            ++found;
    }
}

bool IsNegativeNumber(std::string_view value)
{
    value = textfiles::trimBlanks(value);
    return !value.empty() && value.front() == '-' && IsPlainNumber(value);
}

// Argument rounded to double precision, as the functions take it; beyond its range that is
// an overflow.
long double AsDouble(long double value)
{
    return CheckedResult(static_cast<double>(value));
}

// What a user constant puts in place of its name: a plain number as it stands, anything else
// in parentheses, so that a = 1+2 makes a*2 six.
std::string InsertedValue(std::string_view value)
{
    std::string inserted = IsPlainNumber(value) ? std::string(value) : "(" + std::string(value) + ")";
    NormaliseExponents(inserted);
    return inserted;
}

void ComputeCircleFunction(std::string& text, char letter)
{
    const size_t first = text.find(letter);
    if (first == std::string::npos || first + 1 == text.size())
        return;
    const char before = Before(text, first);
    if (first != 0 && before != '(' && before != '^' && !IsOperator(before))
        return;
    for (size_t found = first; found != std::string::npos; found = text.find(letter, found)) {
        size_t argumentBegin = found + 1;
        if (At(text, argumentBegin) == '(')
            ++argumentBegin;
        // The argument runs to the first ")"; only a plain number matters, and one ends where
        // number characters do.
        const size_t argumentEnd = NumberCharactersEnd(text, argumentBegin);
        const bool closed = At(text, argumentEnd) == ')';
        if (!closed && argumentEnd != text.size()) {
            ++found;
            continue;
        }
        const std::string_view argument =
            textfiles::trimBlanks(std::string_view(text).substr(argumentBegin, argumentEnd - argumentBegin));
        long double value = 0.0L;
        if (argument.empty() || !ReadPlainNumber(argument, value)) {
            ++found;
            continue;
        }
        const size_t end = closed ? argumentEnd + 1 : argumentEnd;
        if (GluesToNext(text, end)) {
            ++found;  // "F(2)3": an operator is missing
            continue;
        }
        const long double x = AsDouble(value);
        const long double result =
            letter == 'F' ? CheckedResult(kPi * x * x / 4) : CheckedSqrt(4 * x / kPi);
        found = ReplaceByValue(text, found, end, result);
    }
}

}  // namespace

Preparation PrepareExpression(std::string_view text, std::string& prepared, long double& value)
{
    if (const size_t comment = text.find("//"); comment != std::string_view::npos)
        text = text.substr(0, comment);
    text = textfiles::trimBlanks(text);
    prepared.assign(text);
    if (text.empty() || !ParenthesesPairUp(text))
        return Preparation::Rejected;
    std::replace(prepared.begin(), prepared.end(), ',', '.');
    NormaliseExponents(prepared);
    if (HasLeadingDigit(prepared) && ReadPlainNumber(prepared, value))
        return Preparation::Number;
    return Preparation::Expression;
}

void NormaliseExponents(std::string& text)
{
    for (size_t e = text.find('e'); e != std::string::npos; e = text.find('e', e + 1)) {
        size_t mantissa = e;
        bool digits = false;
        while (mantissa > 0 && (IsDigit(text[mantissa - 1]) || text[mantissa - 1] == '.')) {
            digits = digits || IsDigit(text[mantissa - 1]);
            --mantissa;
        }
        if (!digits || (mantissa > 0 && IsLetterByte(text[mantissa - 1])))
            continue;  // no mantissa, or the digits end a name such as x1
        size_t exponent = e + 1;
        if (IsSign(At(text, exponent)))
            ++exponent;
        if (IsDigit(At(text, exponent)))
            text[e] = 'E';
    }
}

void DeleteSpaces(std::string& text)
{
    const size_t first = text.find(' ');
    if (first != std::string::npos)
        text.erase(std::remove(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(), ' '),
                   text.end());
}

void SimplifySigns(std::string& text)
{
    // Nothing happens before the first two signs in a row.
    size_t first = 0;
    while (first + 1 < text.size() && !(IsSign(text[first]) && IsSign(text[first + 1])))
        ++first;
    for (size_t i = first; i + 1 < text.size(); ++i) {
        if (!IsOperator(text[i]))
            continue;
        if (text[i] == '+' && IsSign(text[i + 1]))
            text.erase(i, 1);
        if (i + 1 >= text.size() || text[i] != '-')
            continue;
        if (text[i + 1] == '-')
            text.replace(i, 2, 1, '+');
        else if (text[i + 1] == '+')
            text.erase(i + 1, 1);
    }
}

void SubstituteConstants(std::string& text, const EvaluationContext& context)
{
    static constexpr std::string_view kPiSpellings[] = {"pi", "Pi", "PI", "pI"};
    static constexpr std::string_view kPiText = " 3.14159265358979E+0000";
    static constexpr std::string_view kEText = " 2.71828182845905E+0000";
    for (std::string_view spelling : kPiSpellings)
        SubstituteName(text, spelling, kPiText, false);
    SubstituteName(text, "e", kEText, false);
    SubstituteName(text, "g", "9.80665", false);
    for (const UserConstant& constant : context.userConstants)
        if (!constant.name.empty() && text.find(constant.name) != std::string::npos)
            SubstituteName(text, constant.name, InsertedValue(constant.value),
                           IsNegativeNumber(constant.value));
}

void ComputeAreaAndDiameter(std::string& text)
{
    ComputeCircleFunction(text, 'F');
    ComputeCircleFunction(text, 'D');
}

}  // namespace qel
