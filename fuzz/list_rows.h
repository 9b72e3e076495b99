#pragma once
// A small expression list drawn from the fuzzer's bytes.

#include <fuzzer/FuzzedDataProvider.h>

#include "lists/expression_list.h"

namespace qel::fuzz {

inline lists::ExpressionList listFromBytes(FuzzedDataProvider& input, int maxRows) {
    lists::ExpressionList list;
    list.resize(input.ConsumeIntegralInRange(1, maxRows));
    for (int r = 1; r <= list.rowCount(); ++r) {
        lists::ListRow row;
        row.expression = input.ConsumeRandomLengthString(40);
        row.result = input.ConsumeRandomLengthString(24);
        if (input.ConsumeBool()) row.mark = '#';
        row.note = input.ConsumeRandomLengthString(24);
        list.setRow(r, std::move(row));
    }
    return list;
}

}  // namespace qel::fuzz
