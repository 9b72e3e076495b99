#pragma once
// Rows of the topic tree table, in depth-first order; read through engine/topic_tree.h.

#include <span>
#include <string_view>

namespace qel::data {

struct TopicTreeRow {
    int depth;  // 0 for a top-level topic
    std::string_view caption;
    int code;
    std::string_view hint;
    std::string_view picture;
};

std::span<const TopicTreeRow> topicTreeRows();

}  // namespace qel::data
