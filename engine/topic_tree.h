#pragma once
// The calculation topic tree: 164 nodes in ten top-level topics, 115 of them leaves (the ready
// calculations). Fixed program data; nodes are kept in depth-first order, so a node's position
// in topicTree() is its absolute index, the number the main window stores as the selected topic.

#include <string>
#include <vector>

namespace qel {

struct TopicNode {
    int depth = 0;        // 0 for a top-level topic
    std::string caption;  // tree caption, UTF-8
    int code = 0;         // calculation code, unique over the tree
    std::string hint;     // hint line: a topic's description or a calculation's bracketed inputs
    std::string picture;  // picture name without folder and ".jpg"
    int parent = -1;      // absolute index of the parent, -1 for a top-level topic
};

// The picture shown before the first selection and in place of a missing one.
inline constexpr const char* kStartPictureName = "Zast-001";

// Every node in depth-first order.
const std::vector<TopicNode>& topicTree();

// Absolute index of the node with this calculation code, or -1 when no node has it.
int absoluteIndexOfCode(int code);

// The node at an absolute index, or nullptr when the index is outside the tree.
const TopicNode* nodeAt(int index);

// True for a ready calculation (a node without children); false for a topic or a bad index.
bool isLeaf(int index);

// Absolute indexes of the children of a node, in order; index -1 gives the top-level topics.
std::vector<int> childrenOf(int index);

// True when the code names a ready calculation (a leaf of the tree).
bool isCalculationCode(int code);

// The captions from the top-level topic down to the node, joined by " / ".
std::string captionPath(int index);

}  // namespace qel
