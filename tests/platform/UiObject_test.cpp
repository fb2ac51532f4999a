// Finding objects by name in a tree that grows, is reordered and hands objects to another
// tree: always the first of that name in depth-first order, as a search would give it.
#include "platform/UiObject.h"

#include <gtest/gtest.h>

namespace {

using platform::UiObject;

TEST(UiObject, FindGivesTheFirstOfANameInDepthFirstOrderAsTheTreeChanges) {
    UiObject root("Canvas");
    UiObject& bar = root.AddChild("Bar");
    UiObject& label = bar.AddChild("Label");
    UiObject& panel = root.AddChild("Panel");
    EXPECT_EQ(root.Find("Canvas"), &root);
    EXPECT_EQ(root.Find("Label"), &label);
    EXPECT_EQ(root.Find("Missing"), nullptr);

    // Added after the first look, and a name used a second time, later in the tree.
    UiObject& close = panel.AddChild("Close");
    UiObject& second = panel.AddChild("Label");
    EXPECT_EQ(root.Find("Close"), &close);
    EXPECT_EQ(root.Find("Label"), &label);
    // Reordered: the panel's label now comes first.
    bar.SetAsLastSibling();
    EXPECT_EQ(root.Find("Label"), &second);
    label.SetParent(panel);
    second.SetAsLastSibling();
    EXPECT_EQ(root.Find("Label"), &label);

    // Handed to another tree, an object is found there and no longer here.
    UiObject other("Other");
    UiObject& shelf = other.AddChild("Shelf");
    EXPECT_EQ(other.Find("Close"), nullptr);
    close.SetParent(shelf);
    EXPECT_EQ(root.Find("Close"), nullptr);
    EXPECT_EQ(other.Find("Close"), &close);
    // Below the root, the search covers only that part of the tree.
    EXPECT_EQ(bar.Find("Label"), nullptr);
    EXPECT_EQ(panel.Find("Label"), &label);
}

}  // namespace
