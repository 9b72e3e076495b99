#include "engine/topic_tree.h"

#include <vector>

#include "engine/data/topic_tree_table.h"

namespace qel {
namespace {

std::vector<TopicNode> BuildTree() {
    std::vector<TopicNode> nodes;
    std::vector<int> lastAtDepth;  // absolute index of the latest node seen at each depth
    for (const auto& row : data::TopicTreeRows()) {
        const int index = static_cast<int>(nodes.size());
        const int parent = row.depth == 0 ? -1 : lastAtDepth[row.depth - 1];
        nodes.push_back({row.depth, std::string(row.caption), row.code, std::string(row.hint),
                         std::string(row.picture), parent});
        lastAtDepth.resize(row.depth + 1);
        lastAtDepth[row.depth] = index;
    }
    return nodes;
}

}  // namespace

const std::vector<TopicNode>& TopicTree() {
    static const std::vector<TopicNode> nodes = BuildTree();
    return nodes;
}

int AbsoluteIndexOfCode(int code) {
    const auto& nodes = TopicTree();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].code == code) return static_cast<int>(i);
    return -1;
}

const TopicNode* NodeAt(int index) {
    const auto& nodes = TopicTree();
    if (index < 0 || index >= static_cast<int>(nodes.size())) return nullptr;
    return &nodes[index];
}

bool IsLeaf(int index) {
    const TopicNode* node = NodeAt(index);
    if (node == nullptr) return false;
    const TopicNode* next = NodeAt(index + 1);
    // Depth-first order: a node has children exactly when the next node lies deeper.
    return next == nullptr || next->depth <= node->depth;
}

std::vector<int> ChildrenOf(int index) {
    std::vector<int> children;
    if (index != -1 && NodeAt(index) == nullptr) return children;
    const auto& nodes = TopicTree();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent == index) children.push_back(static_cast<int>(i));
    return children;
}

bool IsCalculationCode(int code) { return IsLeaf(AbsoluteIndexOfCode(code)); }

std::string CaptionPath(int index) {
    std::string path;
    for (const TopicNode* node = NodeAt(index); node != nullptr; node = NodeAt(node->parent))
        path = path.empty() ? node->caption : node->caption + " / " + path;
    return path;
}

}  // namespace qel
