#include "engine/myserv.h"
#include "textfiles/text_strings.h"

#include <cmath>

namespace qel {

std::string changeFileExtension(std::string_view fileName, std::string_view extension) {
    while (!extension.empty() && extension.front() == '*') extension.remove_prefix(1);
    while (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
    while (!fileName.empty() && fileName.back() == '*') fileName.remove_suffix(1);
    while (!fileName.empty() && fileName.back() == '.') fileName.remove_suffix(1);
    if (fileName.empty() || extension.empty()) return {};
    // Only the last path component has an extension: "my.files/list" has none.
    const size_t folderEnd = fileName.rfind('/');
    const size_t dot = fileName.rfind('.');
    if (dot != std::string_view::npos && (folderEnd == std::string_view::npos || dot > folderEnd)) {
        if (textfiles::sameCaseless(fileName.substr(dot + 1), extension))
            return std::string(fileName);
        return std::string(fileName.substr(0, dot + 1)) + std::string(extension);
    }
    if (extension.find('.') != std::string_view::npos)
        return std::string(fileName) + std::string(extension);
    return std::string(fileName) + "." + std::string(extension);
}

long double powerOf(long double base, long double exponent) {
    return checkedExp(exponent * std::log(std::fabs(base)));
}

long double factorial(long double x) {
    if (!(x > 1.0L)) return 1.0L;
    const long double n = std::nearbyint(x);  // halves go to the even neighbour
    long double product = 1.0L;
    for (long double factor = 2.0L; factor <= n; factor += 1.0L) {
        product *= factor;
        if (std::isinf(product)) throw FloatingPointFault(FloatingPointFault::Kind::Overflow);
    }
    return product;
}

bool isNearZero(long double x, int digits) {
    return std::fabs(x) < 1.0L / std::pow(10.0L, static_cast<long double>(digits));
}

}  // namespace qel
