/*
 * Follows objects through the pool: taken by template or by key, returned through their own
 * component or the manager, and reused. A witness component writes down the order of the callbacks
 * and the position at that moment, which shows when an object is placed. The other tests cover the
 * limits of a pool, pools declared in advance and the return after a lifetime.
 */
#include "core/pools/object_pool_manager.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

/// Writes down what happens to it, and where.
struct Witness final : Component, IPoolable {
    void Enabled() override { story += "on "; }
    // The position is part of the record because the callback runs before the object is moved to
    // its new place.
    void OnGetFromPool() override { story += Format("get@{0} ", Position().x); }
    void OnReturnToPool() override { story += "return "; }
    void Disabled() override { story += "off "; }

    std::string story;
};

class PoolTest : public EngineTest {
protected:
    Object& Take(float x = 0) { return pools.GetObject(arrow, {x, 0, 0}); }
    static void Return(Object& pooled) { pooled.Get<Poolable>()->ReturnToPool(); }

    const Template& arrow = Assets::Create<FunctionTemplate>("Arrow", [](Object& root) { root.Add<Witness>(); });
    ObjectPoolManager& pools = NewObject("Pools").Add<ObjectPoolManager>();
};

TEST_F(PoolTest, AnObjectIsWokenThenToldThenPlacedAndReturnsOnlyOnce) {
    Object& first = Take(5);
    Return(first);
    Return(first);
    // Neither this nor the second Return adds to the story or makes a second spare, so the two
    // takes below give different objects.
    pools.ReturnObject(first, "Arrow");
    EXPECT_EQ(&Take(9), &first);
    EXPECT_NE(&Take(), &first);
    // On its second trip the object is told at 5, where it was left, and stands at 9 once the take
    // is over.
    EXPECT_EQ(first.Get<Witness>()->story, "on get@0 return off on get@5 ");
    EXPECT_EQ(first.Position().x, 9);
}

TEST_F(PoolTest, AFullPoolDestroysTheSurplusAndSkipsSparesThatHaveDied) {
    pools.CreatePool("Arrow", arrow, 2, 2);
    // Weak references, because two of these objects are destroyed below and a plain reference to
    // them would dangle.
    const Ref<Object> taken[] = {Take(), Take(), Take()};
    for (Object* pooled : taken) {
        Return(*pooled);
    }
    taken[1]->Destroy();
    // The pool kept the first two and has no room for the third. With the second destroyed while
    // it lay in the pool, the first is the one left to give.
    EXPECT_EQ(pools.GetObject("Arrow", {}), taken[0].Get());
    Step();
    EXPECT_FALSE(taken[2]);
}

TEST_F(PoolTest, DeclaredPoolsArePrewarmedAndUnknownOnesAreRefused) {
    pools.poolItems = {{.poolKey = "Warm", .prefab = arrow, .defaultCapacity = 3, .prewarmPool = true},
                       {.poolKey = "Late", .prefab = arrow, .initializeOnStart = false, .prewarmPool = true}};
    Step();
    ASSERT_TRUE(pools.GetObject("Late", {}));
    // Three spares of "Warm" and the one object just taken from "Late", whose pool came into being
    // on demand. Spares are inactive, hence the search among hidden objects.
    EXPECT_EQ(FindAll<Witness>(Hidden::Include).Count(), 4);
    pools.ResetPool("Warm");
    // The reset adds three new spares, 4 + 3 = 7, and the former three are still counted as no
    // step has passed.
    EXPECT_EQ(FindAll<Witness>(Hidden::Include).Count(), 7);

    AllowError("doesn't exist");
    AllowError("No prefab");
    EXPECT_FALSE(pools.GetObject("Unknown", {}));
}

TEST_F(PoolTest, ALifetimeRunsOnGameTime) {
    Object& pooled = Take();
    pooled.Get<Poolable>()->maxLifetime = 2;
    Time::SetScale(0);
    // Longer than the lifetime of 2, but at scale 0 no game time passes.
    Advance(3);
    EXPECT_TRUE(pooled.IsActive());
    Time::SetScale(1);
    Advance(2.1f);
    EXPECT_FALSE(pooled.IsActive());

    Take();
    // One second is within the lifetime of 2, so it is the call below that returns the object, not
    // the clock.
    Advance(1);
    pooled.Add<AutoReturnToPool>().Return();
    EXPECT_FALSE(pooled.IsActive());
}

} // namespace
} // namespace orsk
