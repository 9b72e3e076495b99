#include "app/recent_calculations.h"

#include <gtest/gtest.h>

using qel::app::RecentCalculations;

TEST(RecentCalculations, RepeatOnTheSameTopicReplacesTheNewestLine) {
    RecentCalculations recent;
    EXPECT_TRUE(recent.record("=1.2", 5));
    EXPECT_TRUE(recent.record("=1.3", 5));
    ASSERT_EQ(recent.items().size(), 1u);
    EXPECT_EQ(recent.items().front(), "№1. =1.3");
    EXPECT_TRUE(recent.record("=7", 9));
    EXPECT_EQ(recent.items(), (std::vector<std::string>{"№2. =7", "№1. =1.3"}));
    EXPECT_EQ(recent.currentEntry(), 2);
}

TEST(RecentCalculations, StopsAt255Entries) {
    RecentCalculations recent;
    for (int i = 0; i < 300; ++i) recent.record("=" + std::to_string(i), i);
    EXPECT_EQ(recent.entryCount(), 255);
    EXPECT_EQ(recent.items().size(), 255u);
    EXPECT_EQ(recent.items().front(), "№255. =254");
    EXPECT_FALSE(recent.record("=x", 1000));
}

TEST(RecentCalculations, StepBackWalksToTheOldestAndWrapsToTheNewest) {
    RecentCalculations recent;
    recent.record("=a", 10);
    recent.record("=b", 20);
    recent.record("=c", 30);
    // The user stands on the newest entry's topic: each step goes one entry back.
    struct Step {
        int selectedTopic;
        int expectedTopic;
        int expectedRow;
    };
    const Step steps[] = {{30, 20, 1}, {20, 10, 2}, {10, 30, 0}, {30, 20, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.selectedTopic);
        const auto target = recent.stepBack(step.selectedTopic);
        ASSERT_TRUE(target);
        EXPECT_EQ(target->topicIndex, step.expectedTopic);
        EXPECT_EQ(target->row, step.expectedRow);
    }
}

TEST(RecentCalculations, StepBackStaysWhenTheUserMovedToAnotherTopic) {
    RecentCalculations recent;
    recent.record("=a", 10);
    recent.record("=b", 20);
    const auto target = recent.stepBack(77);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->topicIndex, 20);
    EXPECT_EQ(recent.currentEntry(), 2);
}

TEST(RecentCalculations, EmptyListAndClearing) {
    RecentCalculations recent;
    EXPECT_FALSE(recent.stepBack(0));
    EXPECT_FALSE(recent.choose(0));
    recent.record("=a", 4);
    recent.clear();
    EXPECT_EQ(recent.entryCount(), 0);
    EXPECT_TRUE(recent.items().empty());
    EXPECT_FALSE(recent.stepBack(4));
}

TEST(RecentCalculations, ChoosingARowSelectsItsTopic) {
    RecentCalculations recent;
    recent.record("=a", 10);
    recent.record("=b", 20);
    const auto target = recent.choose(1);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->topicIndex, 10);
    EXPECT_EQ(recent.currentEntry(), 1);
    EXPECT_FALSE(recent.choose(2));
}
