#include "app/dialogs/preview_format.h"

#include "engine/number_text.h"
#include "engine/result_format.h"

namespace qel::dialogs {

std::string FormatPreviewValue(long double value) {
    constexpr int kPreviewDecimals = 12;
    constexpr int kTinyValueWidth = 23;
    std::string text = FixedForm(value, kPreviewDecimals);
    long double shown = 0;
    if (value != 0 && ReadPlainNumber(text, shown) && shown == 0)
        text = ExponentForm(value, kTinyValueWidth);
    return TidyNumberText(text);
}

}  // namespace qel::dialogs
