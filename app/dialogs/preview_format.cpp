#include "app/dialogs/preview_format.h"

#include "engine/number_text.h"
#include "engine/result_format.h"

namespace qel::dialogs {

std::string formatPreviewValue(long double value) {
    constexpr int kPreviewDecimals = 12;
    constexpr int kTinyValueWidth = 23;
    std::string text = fixedForm(value, kPreviewDecimals);
    long double shown = 0;
    if (value != 0 && readPlainNumber(text, shown) && shown == 0)
        text = exponentForm(value, kTinyValueWidth);
    return tidyNumberText(text);
}

}  // namespace qel::dialogs
