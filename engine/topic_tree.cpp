#include "engine/topic_tree.h"

#include <vector>

#include "engine/data/topic_tree_table.h"

namespace qel {
namespace {

std::vector<TopicNode> buildTree() {
    std::vector<TopicNode> nodes;
    std::vector<int> lastAtDepth;  // absolute index of the latest node seen at each depth
    for (const auto& row : data::topicTreeRows()) {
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

const std::vector<TopicNode>& topicTree() {
    static const std::vector<TopicNode> nodes = buildTree();
    return nodes;
}

int absoluteIndexOfCode(int code) {
    const auto& nodes = topicTree();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].code == code) return static_cast<int>(i);
    return -1;
}

const TopicNode* nodeAt(int index) {
    const auto& nodes = topicTree();
    if (index < 0 || index >= static_cast<int>(nodes.size())) return nullptr;
    return &nodes[index];
}

bool isLeaf(int index) {
    const TopicNode* node = nodeAt(index);
    if (node == nullptr) return false;
    const TopicNode* next = nodeAt(index + 1);
    // Depth-first order: a node has children exactly when the next node lies deeper.
    return next == nullptr || next->depth <= node->depth;
}

std::vector<int> childrenOf(int index) {
    std::vector<int> children;
    if (index != -1 && nodeAt(index) == nullptr) return children;
    const auto& nodes = topicTree();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent == index) children.push_back(static_cast<int>(i));
    return children;
}

bool isCalculationCode(int code) { return isLeaf(absoluteIndexOfCode(code)); }

std::string captionPath(int index) {
    std::string path;
    for (const TopicNode* node = nodeAt(index); node != nullptr; node = nodeAt(node->parent))
        path = path.empty() ? node->caption : node->caption + " / " + path;
    return path;
}

}  // namespace qel
