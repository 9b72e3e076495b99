#include "refbook/core/ini_document.h"
#include "refbook/core/text_lines.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace fendra {
namespace {

struct KeyLine {
    std::string key;
    std::string value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    std::string value = TrimBlanks(line.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return KeyLine{TrimBlanks(line.substr(0, eq)), std::move(value)};
}

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<std::string> SectionName(std::string_view line) {
    const std::string trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() != '[')
        return std::nullopt;
    const auto close = trimmed.find(']');
    return TrimBlanks(std::string_view(trimmed).substr(1, close == std::string::npos
                                                              ? std::string::npos
                                                              : close - 1));
}

}  // namespace

std::string TrimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

bool SameAsciiCaseless(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument doc;
    while (!text.empty()) {
        std::string_view line = TakeLine(text);
        if (auto name = SectionName(line))
            doc.sections_.push_back(Section{std::string(line), std::move(*name), {}});
        else
            doc.sections_.back().lines.emplace_back(line);
    }
    return doc;
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    const auto found = std::find_if(sections_.begin() + 1, sections_.end(), [&](const Section& s) {
        return SameAsciiCaseless(s.name, name);
    });
    return found == sections_.end() ? nullptr : &*found;
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) {
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

std::optional<std::string> IniDocument::Value(std::string_view section,
                                              std::string_view key) const {
    if (const Section* found = FindSection(section))
        for (const auto& line : found->lines)
            if (auto entry = ParseKeyLine(line); entry && SameAsciiCaseless(entry->key, key))
                return entry->value;
    return std::nullopt;
}

void IniDocument::EraseSection(std::string_view section) {
    std::erase_if(sections_, [&](const Section& s) {
        return !s.header.empty() && SameAsciiCaseless(s.name, section);
    });
}

void IniDocument::SetValue(std::string_view section, std::string_view key,
                           std::string_view value) {
    Section* target = FindSection(section);
    if (!target) {
        auto& last = sections_.back().lines;
        if (!last.empty() && !TrimBlanks(last.back()).empty())
            last.emplace_back();  // a blank line before a new section, as Windows writes it
        sections_.push_back(Section{"[" + std::string(section) + "]", std::string(section), {}});
        target = &sections_.back();
    }
    std::string line = std::string(key) + "=" + std::string(value);
    for (auto& existing : target->lines) {
        if (auto entry = ParseKeyLine(existing); entry && SameAsciiCaseless(entry->key, key)) {
            existing = std::move(line);
            return;
        }
    }
    // New keys go after the section's last non-empty line.
    auto insertAt = target->lines.end();
    while (insertAt != target->lines.begin() && TrimBlanks(*std::prev(insertAt)).empty())
        --insertAt;
    target->lines.insert(insertAt, std::move(line));
}

std::string IniDocument::Text() const {
    std::string out;
    for (const auto& section : sections_) {
        if (!section.header.empty())
            out += section.header + "\r\n";
        for (const auto& line : section.lines)
            out += line + "\r\n";
    }
    return out;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        ok = written > 0;
        done += ok ? static_cast<std::size_t>(written) : 0;
    }
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    // mkstemp creates the file for its owner only; a settings file is an ordinary one.
    ok = ok && chmod(temp.c_str(), 0644) == 0;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0)
        return true;
    std::remove(temp.c_str());
    return false;
}

}  // namespace fendra
