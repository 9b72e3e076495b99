#include "engine/topic_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/formula_catalogue.h"

namespace qel {
namespace {

TEST(TopicTree, HasTheDesignedShape) {
    const auto& nodes = TopicTree();
    ASSERT_EQ(nodes.size(), 164u);
    std::set<int> codes;
    std::set<std::string> pictures;
    int leaves = 0;
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        codes.insert(nodes[i].code);
        pictures.insert(nodes[i].picture);
        leaves += IsLeaf(i);
    }
    EXPECT_EQ(codes.size(), nodes.size()) << "codes are unique";
    EXPECT_EQ(leaves, 115);
    EXPECT_EQ(pictures.size(), 139u);
    EXPECT_EQ(ChildrenOf(-1).size(), 10u);
}

TEST(TopicTree, EveryNodeRoundTripsAndHangsUnderItsParent) {
    const auto& nodes = TopicTree();
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        SCOPED_TRACE(nodes[i].caption);
        EXPECT_EQ(AbsoluteIndexOfCode(nodes[i].code), i);
        EXPECT_EQ(NodeAt(i), &nodes[i]);
        const int parent = nodes[i].parent;
        if (parent == -1) {
            EXPECT_EQ(nodes[i].depth, 0);
        } else {
            EXPECT_LT(parent, i);
            EXPECT_EQ(nodes[i].depth, nodes[parent].depth + 1);
            EXPECT_FALSE(IsLeaf(parent));
        }
        const auto siblings = ChildrenOf(parent);
        EXPECT_NE(std::find(siblings.begin(), siblings.end(), i), siblings.end());
    }
}

TEST(TopicTree, LeavesAreExactlyTheCalculationsOfTheCatalogue) {
    const auto& nodes = TopicTree();
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        SCOPED_TRACE(nodes[i].caption);
        const auto record = FormulaFor(nodes[i].code, PhysicalConstantTexts{});
        EXPECT_EQ(record.has_value(), IsLeaf(i));
        EXPECT_EQ(IsCalculationCode(nodes[i].code), IsLeaf(i));
        EXPECT_EQ(ChildrenOf(i).empty(), IsLeaf(i));
        // A calculation's hint line lists one bracketed caption per input; the acoustic sums and
        // the time addition take any number of values.
        const int code = nodes[i].code;
        if (record && code != 5001 && code != 5002 && code != 50301) {
            EXPECT_EQ(std::count(nodes[i].hint.begin(), nodes[i].hint.end(), '['), record->inputCount);
        }
    }
}

TEST(TopicTree, NavigationHelpers) {
    const int index = AbsoluteIndexOfCode(1016);
    EXPECT_EQ(CaptionPath(index),
              "Аэродинамика / Диаметр воздуховода / по Q (кВт) / плотность - по температуре");
    EXPECT_EQ(NodeAt(index)->picture, "Diam-05");
    const auto hydraulics = ChildrenOf(AbsoluteIndexOfCode(0));
    ASSERT_EQ(hydraulics.size(), 5u);
    EXPECT_EQ(NodeAt(hydraulics[0])->caption, "Скорость жидкости");
    EXPECT_EQ(NodeAt(0)->caption, "Акустика");
    EXPECT_EQ(NodeAt(163)->code, 50001);
    EXPECT_EQ(NodeAt(164), nullptr);
    EXPECT_EQ(NodeAt(-1), nullptr);
    EXPECT_FALSE(IsLeaf(164));
    EXPECT_TRUE(ChildrenOf(164).empty());
    EXPECT_EQ(AbsoluteIndexOfCode(12345), -1);
    EXPECT_EQ(CaptionPath(-1), "");
    EXPECT_EQ(NodeAt(AbsoluteIndexOfCode(50030))->hint, "[Угол \"A\"] [Сторона \"b\"] [Угол \"B\"]");
}

}  // namespace
}  // namespace qel
