/*
 * Checks the layouts by building small scenes and comparing the children's local positions with
 * figures worked out by hand. LayoutGrid and FlexHorizontalLayout are tested with sprite children
 * already parented to the layout, since they measure what is drawn. VerticalLayout and GridLayout
 * get loose entries with box colliders, handed over through AddChild. The remaining cases cover
 * button and text rescaling, the timed refresh, and the resizing of two-state buttons as they are
 * placed.
 */
#include "game/interface/layout/LayoutGrid.h"

#include <cmath>

#include "engine/render/Mesh.h"
#include "game/interface/layout/FlexHorizontalLayout.h"
#include "game/interface/layout/GridLayout.h"
#include "game/interface/layout/LayoutGridRefresh.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/layout/VerticalLayout.h"
#include "game/frame/testing/TestFields.h"
#include "game/interface/testing/WidgetTestFixture.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

namespace interface_test {
namespace {

// Helpers shared by the tests below; Child and Entry differ in what the layouts can measure on
// them and in whether they start out parented.
class LayoutTest : public WidgetFixture {
protected:
    template <class T>
    T* MakeLayout(const std::string& name) {
        engine::GameObject* o = runtime.CreateGameObject(name);
        // The node stands away from the origin, so a result given in world coordinates would not
        // match the expected local ones.
        o->GetTransform().SetPosition({100, 500, 0});
        return o->AddComponent<T>();
    }
    // A child drawing a w x h rectangle centred on it.
    engine::GameObject* Child(engine::Component& layout, engine::Vector2 size, const std::string& name = "Child") {
        // Parented on creation, because these layouts walk the node's own children.
        engine::GameObject* o = runtime.CreateGameObject(name, nullptr, &layout.GetGameObject());
        auto* sprite = o->AddComponent<engine::SlicedSprite>();
        sprite->SetSprite(&collection, "std");
        sprite->SetDimensions(size);
        return o;
    }
    // A child with only a box collider (the vertical layouts measure those).
    engine::GameObject* Entry(engine::Vector2 size, const std::string& name = "Entry") {
        // Left without a parent: AddChild is what attaches it.
        engine::GameObject* o = runtime.CreateGameObject(name);
        o->AddComponent<engine::BoxCollider>()->SetSize({size.x, size.y, 1});
        return o;
    }
    static engine::Vector3 At(engine::GameObject* o) { return o->GetTransform().GetLocalPosition(); }
};

TEST_F(LayoutTest, MeasuredCellsFillRowsAndARowIsAsHighAsItsLastCell) {
    auto* grid = MakeLayout<LayoutGrid>("Grid");
    grid->SetNumberOfColumns(3);
    grid->SetMeasuredSpacing(10, 5);
    std::vector<engine::GameObject*> children;
    // The first row ends with 50, so the second starts at -(50 + 5) = -55; that one ends with 20,
    // so the third starts at -55 - 25 = -80. Each row's height thus comes from its third child.
    const std::vector<float> heights{30, 30, 50, 20, 20, 20, 40};
    for (float h : heights) children.push_back(Child(*grid, {100, h}));
    grid->RepositionChildren();
    EXPECT_EQ(At(children[0]), engine::Vector3(50, 0, 0));
    EXPECT_EQ(At(children[1]), engine::Vector3(160, 0, 0));
    EXPECT_EQ(At(children[2]), engine::Vector3(270, 0, 0));
    EXPECT_EQ(At(children[3]), engine::Vector3(50, -55, 0)) << "the row is the third child's 50 plus 5";
    EXPECT_EQ(At(children[5]), engine::Vector3(270, -55, 0));
    EXPECT_EQ(At(children[6]), engine::Vector3(50, -80, 0));
}

struct AlignCase {
    const char* name;
    LayoutGrid::HorizontalAlignment alignment;
    // Expected local x of the two children.
    float first, second;
};
class LayoutGridAlignment : public LayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LayoutGridAlignment, FixedSpacingCentresCellsOnThePitchAndAlignsTheBlock) {
    auto* grid = MakeLayout<LayoutGrid>("Grid");
    grid->SetNumberOfColumns(3);
    // Pitch 100 puts the centres at 50 and 150 although the children are 40 and 70 wide. Two
    // children fill only two of the three columns, so the block is 200 wide and shifts by 100 when
    // centred and by 200 when right-aligned.
    grid->SetFixedSpacing(100, 60);
    grid->SetAlignment(GetParam().alignment);
    engine::GameObject* a = Child(*grid, {40, 40});
    engine::GameObject* b = Child(*grid, {70, 40});
    grid->RepositionChildren();
    EXPECT_FLOAT_EQ(At(a).x, GetParam().first);
    EXPECT_FLOAT_EQ(At(b).x, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Alignments, LayoutGridAlignment,
                         ::testing::Values(AlignCase{"Left", LayoutGrid::HorizontalAlignment::Left, 50, 150},
                                           AlignCase{"Centre", LayoutGrid::HorizontalAlignment::Centre, -50, 50},
                                           AlignCase{"Right", LayoutGrid::HorizontalAlignment::Right, -150, -50}),
                         [](const ::testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, OnlyEnabledChildrenTakeCellsAndRoundingAppliesOnlyWhenShifted) {
    auto* grid = MakeLayout<LayoutGrid>("Grid");
    grid->SetNumberOfColumns(3);
    grid->SetFixedSpacing(5, 10);
    grid->SetOnlyEnabled(true);
    engine::GameObject* a = Child(*grid, {5, 5});
    engine::GameObject* hidden = Child(*grid, {5, 5});
    engine::GameObject* c = Child(*grid, {5, 5});
    // Sits between the other two, so a cell wrongly kept for it would push the last child to 12.5.
    hidden->SetActive(false);
    grid->RepositionChildren();
    EXPECT_FLOAT_EQ(At(a).x, 2.5f);
    EXPECT_FLOAT_EQ(At(c).x, 7.5f) << "the next active child takes the hidden one's cell";
    grid->SetAlignment(LayoutGrid::HorizontalAlignment::Left, true);
    grid->RepositionChildren();
    EXPECT_FLOAT_EQ(At(a).x, 2.5f) << "left alignment shifts nothing, so nothing is rounded";
    // Centred: W = 10, shifts of 5 give 2.5 - 5 and 7.5 - 5, rounded half to even.
    grid->SetAlignment(LayoutGrid::HorizontalAlignment::Centre, true);
    grid->RepositionChildren();
    EXPECT_FLOAT_EQ(At(a).x, -2.0f);
    EXPECT_FLOAT_EQ(At(c).x, 2.0f);
    // Calls the rounding directly to cover an even, an odd and a negative half.
    EXPECT_EQ(LayoutGrid::RoundPosition({2.5f, 3.5f, -0.5f}), engine::Vector3(2, 4, 0));
}

TEST_F(LayoutTest, RescalingSizesButtonsAndTextsFromTheReferenceButton) {
    auto* grid = MakeLayout<LayoutGrid>("Grid");
    // Scaling on enable is off, so only the explicit calls below change any size.
    grid->SetAutoScale(false, true, true);
    engine::GameObject* o = runtime.CreateGameObject("Play", nullptr, &grid->GetGameObject());
    o->AddComponent<engine::BoxCollider>();
    auto* button = o->AddComponent<StandardButton>();
    auto* text = runtime.CreateGameObject("Label", nullptr, o)->AddComponent<MultiFontTextMesh>();
    button->SetLooks(nullptr, text, "std", "down", "off");
    // The tab is given no label, so this child is checked for its size alone.
    engine::GameObject* t = runtime.CreateGameObject("Tab", nullptr, &grid->GetGameObject());
    t->AddComponent<engine::BoxCollider>();
    auto* tab = t->AddComponent<TwoStateButton>();

    grid->ScaleToAspectRatio();
    // 282 and 40 times the scale constant 0.41860464, with all factors at 1.
    EXPECT_NEAR(button->GetSize().x, 118.05f, 0.01f);
    EXPECT_NEAR(button->GetSize().y, 16.74f, 0.01f);
    EXPECT_NEAR(tab->GetSize().x, 118.05f, 0.01f);
    EXPECT_NEAR(grid->GetFixedSpacingX(), 390 * LayoutGrid::c_scaleConstant, 1e-3);
    // The text scale of 0.42 truncates to 0, and the height with it; factor 3 below gives 1.26,
    // which truncates to 1 and so to 40.
    EXPECT_EQ(text->GetData().areaHeight, 0);
    grid->SetTextScalingFactor(3);
    grid->ScaleToAspectRatio();
    EXPECT_EQ(text->GetData().areaHeight, 40);
    EXPECT_NEAR(text->GetData().scale.x, 3 * LayoutGrid::c_scaleConstant, 1e-5);
}

TEST_F(LayoutTest, TheRefreshKeepsRepositioningWhileTimeStandsStill) {
    auto* grid = MakeLayout<LayoutGrid>("Grid");
    grid->SetNumberOfColumns(2);
    grid->SetMeasuredSpacing(0, 0);
    engine::GameObject* a = Child(*grid, {40, 40});
    auto* refresh = grid->GetGameObject().AddComponent<LayoutGridRefresh>();
    refresh->SetGrid(grid);
    // With no game time passing, the refresh never uses up its 0.1 s and must pull the child back
    // on each step.
    engine::Time::SetTimeScale(0.0);
    for (int i = 0; i < 5; ++i) {
        // Knocks the child out of place; a reposition returns it to 20, half its width of 40.
        a->GetTransform().SetLocalPosition({999, 0, 0});
        Step();
        EXPECT_EQ(At(a).x, 20.0f) << i;
    }
    engine::Time::SetTimeScale(1.0);
    // These steps have to use up the 0.1 s before the child is moved again, or the refresh would
    // still bring it back.
    Step(4);
    a->GetTransform().SetLocalPosition({999, 0, 0});
    Step();
    EXPECT_EQ(At(a).x, 999.0f) << "done once 0.1 s of game time has passed";
}

TEST_F(LayoutTest, AFlexRowWrapsBeforeTheItemThatWouldPassTheLine) {
    auto* flex = MakeLayout<FlexHorizontalLayout>("Flex");
    // Two items of 40 with their gaps fill exactly 100, so the first row starts at 0. The third
    // item would reach 140 and wraps; its row is 50 wide, so it starts at 50 and has its centre at
    // 70.
    flex->SetUp(100, 30, 10, FlexHorizontalLayout::TextAlignment::AlignRight);
    engine::GameObject* a = Child(*flex, {40, 10});
    engine::GameObject* b = Child(*flex, {40, 10});
    engine::GameObject* c = Child(*flex, {40, 10});
    flex->RepositionChildren();
    EXPECT_EQ(At(a), engine::Vector3(20, 0, 0));
    EXPECT_EQ(At(b), engine::Vector3(70, 0, 0));
    EXPECT_EQ(At(c), engine::Vector3(70, -30, 0)) << "row 2 starts at 100 - 50";
    // The estimate is 150 / 100 rounded down, not the two rows laid out above.
    EXPECT_EQ(flex->NumberOfRows(), 1);

    // Left aligned: a wide item stands alone, and the very first never opens an empty row.
    auto* left = MakeLayout<FlexHorizontalLayout>("Left");
    left->SetUp(100, 30, 10, FlexHorizontalLayout::TextAlignment::AlignLeft);
    engine::GameObject* wide = Child(*left, {150, 10});
    engine::GameObject* after = Child(*left, {20, 10});
    left->RepositionChildren();
    // At 150 the item passes the line but stays in the first row, centred at 75; the next one then
    // wraps.
    EXPECT_EQ(At(wide), engine::Vector3(75, 0, 0));
    EXPECT_EQ(At(after), engine::Vector3(10, -30, 0));

    // Justified: the free space is shared between the gaps.
    auto* justified = MakeLayout<FlexHorizontalLayout>("Justified");
    justified->SetUp(100, 30, 0, FlexHorizontalLayout::TextAlignment::Justify);
    engine::GameObject* j1 = Child(*justified, {20, 10});
    engine::GameObject* j2 = Child(*justified, {20, 10});
    justified->RepositionChildren();
    // The items take 40 of the 100, so the single gap gets 60 and the second centre is at 20 + 10
    // + 60 = 90.
    EXPECT_EQ(At(j1).x, 10.0f);
    EXPECT_EQ(At(j2).x, 90.0f);
}

TEST_F(LayoutTest, AVerticalLayoutStacksEntriesByTheirColliders) {
    auto* list = MakeLayout<VerticalLayout>("List");
    list->SetPadding(10);
    engine::GameObject* a = Entry({100, 50});
    engine::GameObject* b = Entry({100, 30});
    engine::GameObject* bare = runtime.CreateGameObject("Bare");
    engine::GameObject* c = Entry({100, 20});
    // Set before adding, to show that the scale is back to 1 afterwards.
    a->GetTransform().SetLocalScale({2, 2, 2});
    for (auto* o : {a, b, bare, c}) list->AddChild(*o);
    EXPECT_EQ(a->GetTransform().GetParent(), &list->GetTransform());
    EXPECT_EQ(a->GetTransform().GetLocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(At(a).y, 0.0f);
    // Each entry moves the next one down by its height plus 10: 50 + 10 = 60, then 30 + 10 more
    // makes 100.
    EXPECT_EQ(At(b).y, -60.0f);
    EXPECT_EQ(At(bare).y, -100.0f);
    EXPECT_EQ(At(c).y, -110.0f) << "a child without a collider takes only the padding";
    // Four gaps for four children, so the one after the last entry counts too.
    EXPECT_EQ(list->Height(), 50 + 30 + 20 + 4 * 10.0f);
    // Placing everything again must give the same result as adding one by one.
    list->RepositionChildren();
    EXPECT_EQ(At(c).y, -110.0f);
    list->ClearList(false);
    EXPECT_EQ(list->Height(), 0.0f);
    EXPECT_EQ(list->GetChildCount(), 0u);
}

TEST_F(LayoutTest, AGridLayoutFillsColumnsThenRows) {
    auto* grid = MakeLayout<GridLayout>("Cells");
    grid->SetUp(3, 10, GridLayout::HorizontalAlignment::Left);
    std::vector<engine::GameObject*> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(Entry({50, 40}));
        grid->AddChild(*cells.back());
    }
    // Cells are 60 x 50 with the padding, so the third entry is at 2 x 60 and the fourth opens row
    // 1 at -50.
    EXPECT_EQ(At(cells[2]), engine::Vector3(120, 0, 0));
    EXPECT_EQ(At(cells[3]), engine::Vector3(0, -50, 0));
    EXPECT_EQ(grid->GetCellCounter(), engine::Vector2(0, 1));
    // Two rows of 50, although the second holds one entry.
    EXPECT_EQ(grid->Height(), 100.0f);
    grid->SetUp(3, 10, GridLayout::HorizontalAlignment::Centre);
    // SetUp only stores the values, so the entries move when they are placed again: three columns
    // of 60 are 180 wide, and half of that is 90.
    grid->RepositionChildren();
    EXPECT_EQ(At(cells[0]).x, -90.0f);
    grid->ClearList(false);
    EXPECT_EQ(grid->GetCellCounter(), engine::Vector2());
}

TEST_F(LayoutTest, TwoStateButtonsAreResizedFromTheirOriginalSizeAsTheyArePlaced) {
    auto* list = MakeLayout<VerticalLayout>("List");
    TestFields fields;
    ASSERT_EQ(fields.Apply(*list, {{"m_padding", 0}, {"m_childScaleFactor", {0.5, 2}}}), "");
    engine::GameObject* o = Entry({100, 40});
    auto* button = o->AddComponent<TwoStateButton>();
    list->AddChild(*o);
    // 100 x 0.5 and 40 x 2. The list's height is then the resized 80 and not the original 40, as
    // the padding is 0.
    EXPECT_EQ(button->GetSize(), engine::Vector2(50, 80));
    EXPECT_EQ(list->Height(), 80.0f);
}

}  // namespace
}  // namespace interface_test
