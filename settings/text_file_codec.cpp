#include "text_file_codec.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qel::settings {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Length of the UTF-8 sequence starting at bytes[i], or 0 when it is not well formed
// (overlong forms, surrogates and code points beyond U+10FFFF are refused).
size_t utf8SequenceLength(std::string_view bytes, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    unsigned min = 0;
    unsigned codePoint = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, min = 0x80, codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min = 0x800, codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

bool isUtf8WithNonAscii(std::string_view bytes) {
    bool nonAscii = false;
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = utf8SequenceLength(bytes, i);
        if (length == 0)
            return false;
        nonAscii = nonAscii || length > 1;
        i += length;
    }
    return nonAscii;
}

// Converts with iconv. With `replaceInvalid` an unconvertible input byte becomes U+FFFD
// (only used towards UTF-8); without it the conversion fails on the first such character.
bool convert(const char* to, const char* from, std::string_view input, std::string& output,
             bool replaceInvalid) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    output.clear();
    output.reserve(input.size() * 2);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[4096];
    bool ok = true;
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
        output.append(buffer, static_cast<size_t>(out - buffer));
        if (rc != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        if (!replaceInvalid) {
            ok = false;
            break;
        }
        output += "\xEF\xBF\xBD";  // U+FFFD
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    return ok;
}

std::string toCrLf(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result += '\r';
        result += text[i];
    }
    return result;
}

FileResult failure(std::string what, const std::string& path, int error) {
    what += " \"" + path + "\"";
    if (error != 0)
        what += ": " + std::string(std::strerror(error));
    return {false, what};
}

}  // namespace

std::string decodeFileText(std::string_view bytes) {
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom)
        return std::string(bytes.substr(kUtf8Bom.size()));
    // Notepad's "Unicode": the Windows profile routines read it, so a file edited that way
    // still opens.
    if (bytes.substr(0, 2) == "\xFF\xFE") {
        std::string utf8;
        convert("UTF-8", "UTF-16LE", bytes.substr(2), utf8, true);
        return utf8;
    }
    if (isUtf8WithNonAscii(bytes))
        return std::string(bytes);
    std::string utf8;
    convert("UTF-8", "CP1251", bytes, utf8, true);
    return utf8;
}

bool fitsWindows1251(std::string_view utf8) {
    std::string ignored;
    return convert("CP1251", "UTF-8", utf8, ignored, false);
}

TextEncoding chosenEncoding(std::string_view utf8) {
    return fitsWindows1251(utf8) ? TextEncoding::Windows1251 : TextEncoding::Utf8WithBom;
}

std::string encodeFileText(std::string_view utf8) {
    const std::string text = toCrLf(utf8);
    std::string windows1251;
    if (convert("CP1251", "UTF-8", text, windows1251, false))
        return windows1251;
    return std::string(kUtf8Bom) + text;
}

FileResult readFileBytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failure("Не удалось открыть файл", path, errno);
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return failure("Не удалось прочитать файл", path, EISDIR);
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            return failure("Не удалось прочитать файл", path, error);
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return {};
}

FileResult readTextFile(const std::string& path, std::string& utf8) {
    std::string bytes;
    FileResult result = readFileBytes(path, bytes);
    utf8 = result ? decodeFileText(bytes) : std::string();
    return result;
}

FileResult writeFileAtomically(const std::string& path, std::string_view bytes,
                               const BeforeRenameHook& beforeRename) {
    namespace fs = std::filesystem;
    fs::path target(path);
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code ec;
        target = fs::weakly_canonical(target, ec);
        if (ec)
            return failure("Не удалось записать файл", path, ec.value());
    }

    // New files get the usual mode (0666 less the umask); a replaced file keeps its own.
    mode_t mode = 0;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    std::string temporary = target.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failure("Не удалось создать временный файл для", path, errno);
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return failure("Не удалось записать файл", path, error);
    };
    for (size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return abandon(errno);
        }
        written += static_cast<size_t>(n);
    }
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        return abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure("Не удалось записать файл", path, error);
    }
    if (beforeRename && !beforeRename(temporary)) {
        ::unlink(temporary.c_str());
        return failure("Запись прервана, файл не изменен:", path, 0);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure("Не удалось записать файл", path, error);
    }
    return {};
}

FileResult writeTextFile(const std::string& path, std::string_view utf8,
                         const BeforeRenameHook& beforeRename) {
    return writeFileAtomically(path, encodeFileText(utf8), beforeRename);
}

}  // namespace qel::settings
