/*
 * A drop is split into shares, and for each share the controller takes an icon from the pool and
 * aims it at the collector of the loot's category. The flyer then runs as a chain of tweens in
 * which the end of one step starts the next: pop up and jump, wait, fly along a curve, fade,
 * return to the pool. The arrival event is raised when the flight ends, and it carries only that
 * icon's share.
 */
#include "battle/hud/loot_flyer.h"

#include "battle/hud/loot_collectors.h"
#include "core/pools/object_pool_manager.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "widgets/kit.h"

namespace orsk {

namespace {

using Category = ResourceTypeSO::ResourceCategory;

constexpr Vec2 FlightArch{0, 80};
constexpr Vec3 DropLift{0, 1.5f, 0};

/// Experience drops most often, so it is the smallest.
float IconSize(Category category) { return category == Category::XP ? 44 : category == Category::Currency ? 50 : 76; }

} // namespace

// The fade at the end of the last flight left the icon at alpha 0, so a reused one has to be made
// opaque again.
void LootFlyer::OnGetFromPool() {
    KillAllTweens();
    ResourceIcon->SetAlpha(1);
}

void LootFlyer::KillAllTweens() { Tween::KillAll(object); }

Vec2 LootFlyer::ToOffset(Vec2 point) const { return point - ResourceIcon->Parent()->CanvasRect().Center(); }

void LootFlyer::ScatterAndLaunch(Widget& layer, Widget& target, Vec3 worldCenter, const LootEvents::LootPacket& share) {
    packet = share;
    flightTarget = target;
    if (object.Parent() != &layer.object) {
        object.SetParent(&layer.object, Keep::Local);
    }
    const Vec2 start = ToOffset(Canvas::FromWorld(worldCenter));
    const Vec2 direction = CosmeticRandom().InsideUnitCircle().Normalized();
    const Vec2 landing = start + direction * CosmeticRandom().Range(100.f, 150.f);
    ResourceIcon->SetOffset(start);
    Tween::Sequence(object)
        .Then(Tween::Scale(object, 1, scaleDuration).From(0.f).Eased(scaleEase))
        .With(WidgetTween::Jump(*ResourceIcon, landing, jumpPower, 1, jumpDuration))
        .ThenWait(Random().Range(0.05f, 0.5f))
        .ThenCall([this] { StartFly(); });
}

void LootFlyer::StartFly() {
    const Vec2 start = ResourceIcon->Offset();
    const Vec2 end = ToOffset(flightTarget->CanvasRect().Center());
    // The control point of a quadratic Bezier curve. At t = 0.5 the curve is shifted by half of
    // FlightArch, 40 units off the straight line. InBack takes t below 0 at first, so the icon
    // draws back before it leaves. The target's position is read once, so a target that moves
    // later is not followed.
    const Vec2 control = (start + end) / 2 + FlightArch;
    const auto follow = [=, this](float t) {
        ResourceIcon->SetOffset(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
    };
    Tween::Between(object, 0.f, 1, flyDuration * Random().Range(0.8f, 1.2f), follow).Eased(flyEase).OnComplete([this] {
        LootEvents::TriggerLootArrived(packet);
        FadeOutResource();
    });
}

void LootFlyer::FadeOutResource() {
    WidgetTween::Alpha(*ResourceIcon, 0, fadeDuration).OnComplete([this] { Get<Poolable>()->ReturnToPool(); });
}

void LootVisualController::Created() { LootEvents::OnLootDropped.Add(*this, &LootVisualController::HandleLootDropped); }

void LootVisualController::HandleLootDropped(const LootEvents::LootPacket& drop) {
    const ResourceTypeSO& resource = *drop.Type;
    const int icons = resource.Category == Category::Item ? 1 : Random().RangeInclusive(2, 3);
    for (int i = 1; i <= icons; ++i) {
        LootEvents::LootPacket share = drop;
        // Integer division loses the remainder, so the last icon carries it: 10 over 3 icons gives
        // 3, 3 and 4, and 2 over 3 gives 0, 0 and 2.
        share.Amount = drop.Amount / icons + (i == icons ? drop.Amount % icons : 0);
        LootFlyer& flyer =
            *ObjectPoolManager::Instance()->GetObject(Assets::Get<Template>("XPFly"), {}).Get<LootFlyer>();
        flyer.ResourceIcon->SetSprite(resource.FlatIcon.Get()).Sized(IconSize(resource.Category));
        flyer.ScatterAndLaunch(*flightLayer, TargetOf(resource), drop.WorldPosition + DropLift, share);
    }
}

Widget& LootVisualController::TargetOf(const ResourceTypeSO& resource) const {
    switch (resource.Category) {
    case Category::Item: return *itemCollector->CollectorTarget;
    case Category::XP: return *xpCollector->CollectorTarget;
    case Category::Currency: break;
    }
    return *currencyCollector->CollectorTarget;
}

void BuildLootFlyer(Object& root) { root.Add<LootFlyer>().ResourceIcon = root.Add<Image>().CenteredAt(Anchor::Center); }

} // namespace orsk
