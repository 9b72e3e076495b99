#include "engine/failure_diagnosis.h"

#include <array>
#include <vector>

#include "engine/function_step.h"
#include "engine/number_text.h"
#include "textfiles/text_strings.h"
#include "engine/result_format.h"

namespace qel {

namespace {

enum class TokenKind { Number, Name, Symbol };

struct Token {
    TokenKind kind = TokenKind::Symbol;
    std::string_view text;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// Numbers (digits, ".", an exponent letter followed by digits), names (runs of letters and
// digits that start with a letter) and single symbols; spaces are skipped.
std::vector<Token> Tokens(std::string_view text)
{
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const size_t start = i;
        if (c == ' ') {
            ++i;
            continue;
        }
        if (IsDigit(c) || c == '.') {
            while (i < text.size() && (IsDigit(text[i]) || text[i] == '.'))
                ++i;
            if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
                size_t exponent = i + 1;
                if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
                    ++exponent;
                if (exponent < text.size() && IsDigit(text[exponent])) {
                    i = exponent;
                    while (i < text.size() && IsDigit(text[i]))
                        ++i;
                }
            }
            tokens.push_back({TokenKind::Number, text.substr(start, i - start)});
        } else if (IsLetterByte(c)) {
            while (i < text.size() && (IsLetterByte(text[i]) || IsDigit(text[i])))
                ++i;
            tokens.push_back({TokenKind::Name, text.substr(start, i - start)});
        } else {
            tokens.push_back({TokenKind::Symbol, text.substr(start, 1)});
            ++i;
        }
    }
    return tokens;
}

bool IsSymbol(const Token* token, char c)
{
    return token != nullptr && token->kind == TokenKind::Symbol && token->text[0] == c;
}

// A number as the user would write it: number texts of 15 digits shown briefly.
std::string Brief(const Token& token)
{
    long double value = 0.0L;
    if (token.kind == TokenKind::Number && ReadPlainNumber(token.text, value))
        return FormatForDisplay(value, EvaluationContext{});
    return std::string(token.text);
}

bool IsCallable(std::string_view name)
{
    return FunctionNamed(name).has_value() || name == "F" || name == "D";
}

// The function name a run such as "sin30" starts with, when the rest is digits.
std::string_view FunctionBeforeDigits(std::string_view name)
{
    size_t letters = 0;
    while (letters < name.size() && !IsDigit(name[letters]))
        ++letters;
    if (letters == name.size())
        return {};
    const std::string_view head = name.substr(0, letters);
    return IsCallable(head) ? head : std::string_view();
}

bool IsKnownConstant(std::string_view name, const EvaluationContext& context)
{
    if (name == "pi" || name == "Pi" || name == "PI" || name == "pI" || name == "e" || name == "g")
        return true;
    for (const UserConstant& constant : context.userConstants)
        if (constant.name == name)
            return true;
    return false;
}

class Diagnosis {
public:
    Diagnosis(std::string_view text, const EvaluationContext& context)
        : tokens_(Tokens(text)), context_(context)
    {
    }

    EvaluationFailure Run()
    {
        for (auto check : {&Diagnosis::StrayCharacter, &Diagnosis::Names, &Diagnosis::Adjacency,
                           &Diagnosis::DoubledParentheses, &Diagnosis::LeadingSign,
                           &Diagnosis::ZeroDivisor, &Diagnosis::LargeFactorial,
                           &Diagnosis::UndefinedPower, &Diagnosis::OutsideDomain})
            if (auto failure = (this->*check)())
                return *failure;
        return Failure(FailureReason::NotReducible);
    }

private:
    using Found = std::optional<EvaluationFailure>;

    static EvaluationFailure Failure(FailureReason reason, std::string detail = {})
    {
        EvaluationFailure failure;
        failure.reason = reason;
        failure.detail = std::move(detail);
        return failure;
    }

    const Token* At(size_t index) const { return index < tokens_.size() ? &tokens_[index] : nullptr; }

    // Ends an operand: a number, a name, ")" or "!".
    bool EndsOperand(const Token* token) const
    {
        return token != nullptr && (token->kind != TokenKind::Symbol || IsSymbol(token, ')') ||
                                    IsSymbol(token, '!'));
    }
    // Starts an operand: a number, a name or "(".
    bool StartsOperand(const Token* token) const
    {
        return token != nullptr && (token->kind != TokenKind::Symbol || IsSymbol(token, '('));
    }

    Found StrayCharacter()
    {
        for (const Token& token : tokens_)
            if (token.kind == TokenKind::Symbol &&
                std::string_view("+-*/^!()").find(token.text[0]) == std::string_view::npos)
                return Failure(FailureReason::UnexpectedCharacter, std::string(token.text));
        return std::nullopt;
    }

    Found Names()
    {
        for (size_t i = 0; i < tokens_.size(); ++i) {
            const Token& token = tokens_[i];
            if (token.kind != TokenKind::Name)
                continue;
            const Token* before = i > 0 ? &tokens_[i - 1] : nullptr;
            const Token* after = At(i + 1);
            if (IsCallable(token.text)) {
                if (EndsOperand(before))
                    return Failure(FailureReason::MissingOperator,
                                   Brief(*before) + std::string(token.text));
                if (!IsSymbol(after, '('))
                    return Failure(FailureReason::FunctionWithoutParenthesis,
                                   std::string(token.text));
                continue;
            }
            if (IsKnownConstant(token.text, context_)) {
                // Left in the text only when something touches it.
                if (EndsOperand(before))
                    return Failure(FailureReason::MissingOperator,
                                   Brief(*before) + std::string(token.text));
                if (StartsOperand(after))
                    return Failure(FailureReason::MissingOperator,
                                   std::string(token.text) + Brief(*after));
                continue;
            }
            if (const std::string_view function = FunctionBeforeDigits(token.text); !function.empty())
                return Failure(FailureReason::FunctionWithoutParenthesis, std::string(function));
            if (IsSymbol(before, ')') || IsSymbol(before, '!'))
                return Failure(FailureReason::MissingOperator,
                               std::string(before->text) + std::string(token.text));
            return Failure(FailureReason::UnknownName, std::string(token.text));
        }
        return std::nullopt;
    }

    Found Adjacency()
    {
        for (size_t i = 0; i + 1 < tokens_.size(); ++i) {
            const bool call = tokens_[i].kind == TokenKind::Name && IsCallable(tokens_[i].text);
            if (!call && EndsOperand(&tokens_[i]) && StartsOperand(&tokens_[i + 1]))
                return Failure(FailureReason::MissingOperator,
                               Brief(tokens_[i]) + Brief(tokens_[i + 1]));
        }
        return std::nullopt;
    }

    // The number in parentheses that starts at `open`: its last token index, or nothing.
    std::optional<size_t> EnclosedNumberEnd(size_t open) const
    {
        size_t i = open + 1;
        if (IsSymbol(At(i), '+') || IsSymbol(At(i), '-'))
            ++i;
        if (At(i) == nullptr || At(i)->kind != TokenKind::Number || !IsSymbol(At(i + 1), ')'))
            return std::nullopt;
        return i + 1;
    }

    Found DoubledParentheses()
    {
        for (size_t i = 0; i + 1 < tokens_.size(); ++i)
            if (IsSymbol(&tokens_[i], '(') && IsSymbol(&tokens_[i + 1], '(')) {
                const auto close = EnclosedNumberEnd(i + 1);
                if (close && IsSymbol(At(*close + 1), ')'))
                    return Failure(FailureReason::DoubledParentheses);
            }
        return std::nullopt;
    }

    // A "-" that starts the text or follows "(" belongs to the number after it, so -2^2 would
    // square -2.
    Found LeadingSign()
    {
        for (size_t i = 0; i + 2 < tokens_.size(); ++i) {
            if (!IsSymbol(&tokens_[i], '-') || (i > 0 && !IsSymbol(&tokens_[i - 1], '(')))
                continue;
            const Token* number = At(i + 1);
            const Token* op = At(i + 2);
            if (number->kind != TokenKind::Number)
                continue;
            if (IsSymbol(op, '!'))
                return Failure(FailureReason::AmbiguousSign, Brief(*number) + "!");
            if (IsSymbol(op, '^') && At(i + 3) != nullptr)
                return Failure(FailureReason::AmbiguousSign,
                               Brief(*number) + "^" + Operand(i + 3));
        }
        return std::nullopt;
    }

    // The operand text from token `from`: a signed number or a name, or "(…)".
    std::string Operand(size_t from) const
    {
        std::string text;
        if (IsSymbol(At(from), '-') || IsSymbol(At(from), '+'))
            text += tokens_[from++].text;
        if (At(from) == nullptr)
            return text;
        if (IsSymbol(At(from), '('))
            return text + "(…)";
        return text + Brief(tokens_[from]);
    }

    // The value of the signed number at `from` (or the number in parentheses there).
    std::optional<long double> NumberAt(size_t from) const
    {
        size_t i = from;
        if (IsSymbol(At(i), '(')) {
            if (!EnclosedNumberEnd(i))
                return std::nullopt;
            ++i;
        }
        bool negative = false;
        if (IsSymbol(At(i), '+') || IsSymbol(At(i), '-'))
            negative = tokens_[i++].text[0] == '-';
        long double value = 0.0L;
        if (At(i) == nullptr || At(i)->kind != TokenKind::Number ||
            !ReadPlainNumber(At(i)->text, value))
            return std::nullopt;
        return negative ? -value : value;
    }

    Found ZeroDivisor()
    {
        for (size_t i = 0; i + 1 < tokens_.size(); ++i)
            if (IsSymbol(&tokens_[i], '/'))
                if (const auto divisor = NumberAt(i + 1); divisor && *divisor == 0.0L)
                    return Failure(FailureReason::DivisionByZero);
        return std::nullopt;
    }

    Found LargeFactorial()
    {
        long double value = 0.0L;
        for (size_t i = 0; i + 1 < tokens_.size(); ++i)
            if (tokens_[i].kind == TokenKind::Number && IsSymbol(&tokens_[i + 1], '!') &&
                ReadPlainNumber(tokens_[i].text, value) && value > 1754.0L)
                return Failure(FailureReason::FactorialTooLarge, Brief(tokens_[i]) + "!");
        return std::nullopt;
    }

    Found UndefinedPower()
    {
        for (size_t i = 1; i + 1 < tokens_.size(); ++i) {
            if (!IsSymbol(&tokens_[i], '^'))
                continue;
            std::string base;
            long double value = 0.0L;
            if (tokens_[i - 1].kind == TokenKind::Number &&
                ReadPlainNumber(tokens_[i - 1].text, value) && value == 0.0L) {
                base = "0";
            } else if (IsSymbol(&tokens_[i - 1], ')') && i >= 4 && IsSymbol(&tokens_[i - 3], '-') &&
                       IsSymbol(&tokens_[i - 4], '(')) {
                base = "(-" + Brief(tokens_[i - 2]) + ")";
            } else {
                continue;
            }
            return Failure(FailureReason::UndefinedPower, base + "^" + Operand(i + 1));
        }
        return std::nullopt;
    }

    Found OutsideDomain()
    {
        for (size_t i = 0; i + 1 < tokens_.size(); ++i)
            if (tokens_[i].kind == TokenKind::Name && IsSymbol(&tokens_[i + 1], '(') &&
                NumberAt(i + 1))
                return Failure(FailureReason::OutsideDomain, std::string(tokens_[i].text));
        return std::nullopt;
    }

    std::vector<Token> tokens_;
    const EvaluationContext& context_;
};

}  // namespace

EvaluationFailure DiagnoseFailure(Reduction how, std::string_view leftover,
                                  const EvaluationContext& context)
{
    EvaluationFailure failure;
    switch (how) {
    case Reduction::Rejected:
        failure.reason = textfiles::trimBlanks(leftover).empty() ? FailureReason::EmptyText
                                                      : FailureReason::UnpairedParentheses;
        return failure;
    case Reduction::TooLong: failure.reason = FailureReason::TooLong; return failure;
    case Reduction::Value:
    case Reduction::Stuck: break;
    }
    return Diagnosis(leftover, context).Run();
}

std::optional<EvaluationFailure> EvaluateWithReason(std::string_view text,
                                                    const EvaluationContext& context,
                                                    long double& value)
{
    std::string leftover;
    const Reduction how = ReduceExpression(text, context, value, leftover);
    if (how == Reduction::Value)
        return std::nullopt;
    return DiagnoseFailure(how, leftover, context);
}

}  // namespace qel
