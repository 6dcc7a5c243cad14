/*
 * Pins down when components are created, enabled, started, updated and destroyed, and what
 * references, searches and poses report in between. Witness components append their hooks to one
 * shared story, which a test empties with TakeStory before the part it wants to judge. Load,
 * Destroy and activation are followed by Step where the effect belongs to a frame, and are checked
 * without it where the effect must be immediate. The order of the words in a story is therefore
 * the order of the engine's phases.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

// Shared by all witnesses and by the callbacks in the tests. Entries end in a space, and so do the
// expected strings.
Static<std::string> story;

/// Notes each hook as "name:hook".
struct Witness final : Component {
    // The empty default lets the hook call it unchecked; calling an empty std::function would
    // throw.
    std::function<void()> whenCreated = [] {};
    std::function<void()> whenUpdated = [] {};

    void Note(const char* hook) { *story += Format("{0}:{1} ", object.name, hook); }
    // The hook is noted before the callback runs, so whatever the callback causes comes later in
    // the story.
    void Created() override { Note("created"), whenCreated(); }
    void Enabled() override { Note("on"); }
    void Started() override { Note("start"); }
    void Update() override { Note("update"), whenUpdated(); }
    void Disabled() override { Note("off"); }
    void Destroyed() override { Note("gone"); }
};

class LifecycleTest : public EngineTest {
protected:
    // Returns the story and leaves it empty, so the next expectation covers just what happens from
    // here on.
    static std::string TakeStory() { return std::exchange(*story, ""); }
};

TEST_F(LifecycleTest, ASceneWakesPhaseByPhaseInTheBuildersOrderAfterTheOldOneDied) {
    Scenes::Add("Old", [] { NewObject("old").Add<Witness>(); });
    Scenes::Add("New", [] {
        // Object b is made first but gets its witness last. The expected a before b shows that the
        // order of adding components counts, not that of making objects.
        Object& second = NewObject("b");
        NewObject("a").Add<Witness>();
        second.Add<Witness>();
    });
    Scenes::Load("Old");
    Step();
    Scenes::OnLoaded.Add(*this, [] { *story += "loaded "; });
    Scenes::Load("New");
    // Drops what the first scene noted while it woke. Old's farewell still appears afterwards,
    // because Load leaves the change of scene to the next Step.
    TakeStory();
    Step();
    EXPECT_EQ(TakeStory(), "old:off old:gone a:created b:created a:on b:on loaded a:start b:start a:update b:update ");

    AllowError("no scene named");
    EXPECT_FALSE(Scenes::Load("Nowhere"));
}

TEST_F(LifecycleTest, HooksWaitForWiringAndForTheFirstActivation) {
    Object& parent = NewObject("parent");
    parent.SetActive(false);
    const FunctionTemplate recipe([](Object& root) {
        // Callback and name are set after Add, yet the story reads "a:created wired", so Created
        // must wait until the whole recipe has run.
        root.Add<Witness>().whenCreated = [] { *story += "wired "; };
        root.name = "a";
    });
    Instantiate(recipe, &parent);
    Step();
    EXPECT_EQ(TakeStory(), "");

    // Prewarming a pool: switched off again before it could start.
    parent.SetActive(true);
    parent.SetActive(false);
    Step();
    EXPECT_EQ(TakeStory(), "a:created wired a:on a:off ");

    // Created is not repeated on the second activation. Start was still owed from the first one
    // and comes once, before the first of two updates.
    parent.SetActive(true);
    Step(2);
    EXPECT_EQ(TakeStory(), "a:on a:start a:update a:update ");
}

TEST_F(LifecycleTest, AnUpdateMayHideReviveAndDestroyOthers) {
    Witness& a = NewObject("a").Add<Witness>();
    Object& b = NewObject("b").Add<Witness>().object;
    Object& c = NewObject("c").Add<Witness>().object;
    Step();
    TakeStory();
    a.whenUpdated = [&] {
        // Going off and on within the frame costs b its update in that frame, but it does not
        // start again: the next step shows a plain update.
        b.SetActive(false);
        b.SetActive(true);
        c.Destroy();
    };
    Step();
    EXPECT_EQ(TakeStory(), "a:update b:off b:on c:off c:gone ");
    // The old callback refers to c, which is gone after the last step, so it must be replaced
    // before a updates again.
    a.whenUpdated = [] {};
    Step();
    EXPECT_EQ(TakeStory(), "a:update b:update ");
}

TEST_F(LifecycleTest, TheDoomedAreUncountedAtOnceAndGoneAtFrameEndButADetachedChildLives) {
    Object& list = NewObject("list");
    const Ref row = list.AddChild("row");
    const Ref witness = row->AddChild("label").Add<Witness>();
    const Ref spared = row->AddChild("spared", {1, 2, 3});
    row->Destroy();
    // Leaves the doomed row before the frame ends, which is what saves it from being destroyed
    // along with its former parent.
    spared->SetParent(nullptr);
    EXPECT_EQ(list.ChildCount(), 0);
    // Even a search that includes hidden objects passes over the doomed witness, while a reference
    // to it holds until the frame ends.
    EXPECT_EQ(Find<Witness>(Hidden::Include), nullptr);
    EXPECT_TRUE(witness);

    Step();
    // New objects may move into the freed places; the old references must stay empty and not point
    // to the newcomers.
    NewObject("takes the slots").Add<Witness>();
    EXPECT_FALSE(row);
    EXPECT_FALSE(witness);
    EXPECT_EQ(spared->Position(), (Vec3{1, 2, 3}));
}

TEST_F(LifecycleTest, DelayedDestructionFollowsGameTimeAndTheEarliestWins) {
    const Ref object = NewObject("effect");
    object->DestroyAfter(0.5f);
    object->DestroyAfter(5);
    Time::SetScale(0);
    // A full second of real time passes at speed zero without using up any of the half second.
    Advance(1);
    EXPECT_TRUE(object);
    Time::SetScale(1);
    // Game time now stands at 0.6, past the first delay. The later call with 5 has not postponed
    // it.
    Advance(0.6f);
    EXPECT_FALSE(object);
}

struct Local final : Singleton<Local> {
    void Created() override { *story += "local "; }
};
struct Lasting final : Survivor<Lasting> {
    void Created() override { *story += "lasting "; }
};

TEST_F(LifecycleTest, SingletonsRefuseASecondAndSurvivorsAreMadeOnce) {
    Scenes::Add("Menu", [] {
        Lasting::Ensure();
        NewObject("first").Add<Local>();
        // This one is refused before its Created runs, so a load of the menu adds "local" once.
        // Two loads give two, while "lasting" appears in the first load alone.
        NewObject("second").Add<Local>();
    });
    Scenes::Add("Empty", [] {});
    for (const char* scene : {"Menu", "Menu", "Empty"}) {
        Scenes::Load(scene);
        Step();
    }
    EXPECT_EQ(TakeStory(), "lasting local local ");
    EXPECT_EQ(Local::Instance(), nullptr);
    EXPECT_NE(Lasting::Instance(), nullptr);
    // A survivor outlasts every scene change above, but not the end of the engine's run.
    RestartEngine();
    EXPECT_EQ(Lasting::Instance(), nullptr);
}

struct Face {
    virtual ~Face() = default;
    int value = 5;
};
struct Faced final : Component, Face {};

TEST_F(LifecycleTest, InterfacesAreFoundAndReferredTo) {
    Object& object = NewObject("object");
    // Put in front so that the search has to pass a component that is not a Face.
    object.Add<Witness>();
    Faced& faced = object.Add<Faced>();
    const Ref<Face> face = object.AddChild("child").GetInParents<Face>();
    EXPECT_EQ(face->value, 5);
    faced.RemoveFromObject();
    // The lookup fails as soon as the component is removed; the reference is checked after the
    // step that ends the frame.
    EXPECT_EQ(object.Get<Face>(), nullptr);
    Step();
    EXPECT_FALSE(face);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldOrTheLocalPose) {
    Object& parent = NewObject("parent", {10, 0, 0});
    parent.SetRotation(Quat::Euler(0, 90, 0));
    parent.SetLocalScale(2);
    Object& kept = NewObject("kept", {0, 0, 1});
    Object& moved = NewObject("moved", {0, 0, 1});
    kept.SetParent(&parent);
    moved.SetParent(&parent, Keep::Local);
    EXPECT_LT(Distance(kept.Position(), {0, 0, 1}), 1e-4f);
    // The local offset (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
    // added to the parent's (10, 0, 0).
    EXPECT_LT(Distance(moved.Position(), {12, 0, 0}), 1e-4f);
    parent.Translate(Vec3::Up);
    EXPECT_NEAR(moved.Position().y, 1, 1e-4f);
}

TEST_F(LifecycleTest, APoseFollowsEveryMoveAboveItWhetherOrNotItWasRead) {
    Object& folder = NewObject("folder");
    Object& walker = folder.AddChild("walker");
    Object& hat = walker.AddChild("hat", {0, 2, 0});
    Object& badge = hat.AddChild("badge", {1, 0, 0});
    Object& other = NewObject("other", {0, 0, 5});
    for (int move = 1; move <= 4; ++move) {
        walker.SetPosition({static_cast<float>(move), 0, 0});
        // Read now and then, reordered, or handed over to another parent and back.
        if (move > 1) {
            EXPECT_EQ(badge.Position(), Vec3(move + 1.f, 2, 0));
        }
        if (move == 2) {
            hat.SetAsFirstSibling();
        }
        if (move == 3) {
            hat.SetParent(&other, Keep::Local);
            // Under the other parent the offsets add up from (0, 0, 5): hat at (0, 2, 5), badge
            // one further in x. Keep::Local leaves the offsets alone both ways.
            EXPECT_EQ(badge.Position(), Vec3(1, 2, 5));
            hat.SetParent(&walker, Keep::Local);
        }
    }
    folder.SetPosition({0, 0, -1});
    EXPECT_EQ(badge.Position(), Vec3(5, 2, -1));
    EXPECT_EQ(hat.Position(), Vec3(4, 2, -1));
}

TEST_F(LifecycleTest, EveryChildThatWasReadFollowsItsParentWhicheverOfThemLeaves) {
    Object& walker = NewObject("walker");
    Object& other = NewObject("other", {0, 0, 5});
    std::vector<Object*> children;
    for (int i = 0; i < 6; ++i) {
        children.push_back(&walker.AddChild("child", {0, static_cast<float>(i), 0}));
    }
    // Each leaves in turn, from the front, the middle and the end of those that were read.
    for (const int leaving : {1, 4, 0, 5}) {
        // Reading first gives every child a current pose, which the moves below must then make
        // outdated.
        for (const Object* child : children) {
            (void)child->Position();
        }
        children[leaving]->SetParent(&other, Keep::Local);
        walker.Translate(Vec3::Right);
        for (int i = 0; i < Count(children); ++i) {
            const Object& holder = children[i]->Parent() == &other ? other : walker;
            // After four rounds the walker is at x = 4, so child 2 stands at (4, 2, 0), while
            // child 1, which left, stands at (0, 1, 5).
            EXPECT_EQ(children[i]->Position(), holder.Position() + Vec3(0, static_cast<float>(i), 0)) << i;
        }
    }
}

} // namespace
} // namespace orsk
