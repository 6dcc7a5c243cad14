/*
 * Sorts the loaded models into pages by the start of their names and stands one page at a time on
 * a lawn. ShowPage replaces the models, spaces them by the largest one and works out the camera
 * height that frames them. Update reads the keys and then applies heading, animator flag and zoom
 * afresh each frame, so ShowPage need not pass them on to the models it creates.
 */
#include "devtools/gallery/model_gallery.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model.h"
#include "engine/models/model_view.h"
#include "engine/render/camera.h"

#include <algorithm>

namespace orsk::dev {
namespace {

using Page = std::vector<Ref<const Model>>;

constexpr int ModelsPerSparePage = 24;
constexpr float GameHalfHeight = 25.3f;
constexpr std::array Flags{"isIdle", "isRunning", "isAttacking", "isAbility1", "isAbility2", "isStunned", "isDead"};

/// The cast by kind, and then whatever is left.
std::vector<Page> SortIntoPages() {
    const std::vector<std::vector<std::string_view>> prefixesByPage{
        {"bjorn", "thor", "surtr", "freya", "hel$", "argon", "imp$", "golem"},
        {"enemy_"},
        {"boss_", "dragon$"},
        {"tower_ember_", "tower_mortar_", "tower_hex_"},
        {"tower_archer_", "tower_bomber_", "tower_magic_"},
        {"tower_ice_", "tower_fire_", "tower_tesla_"},
        {"tower_orb_", "tower_hammer_", "tower_well_"},
        {"tower_dragon_", "tower_shotgun", "build_node", "totem_", "barrel", "powder_", "trap_", "training_"},
        {"castle$"},
        {"arrow", "fire_arrow", "bolt", "bomb", "ice_bomb", "orb", "rocket", "shell", "magic_bolt", "spirit_bolt",
         "fireball", "axe$", "hammer", "meteor"},
    };
    // The extra page at the end takes the models that no prefix claims.
    std::vector<Page> pages(prefixesByPage.size() + 1);
    for (const Model& model : Assets::All<Model>()) {
        // The added '$' marks the end of the name. A prefix such as "hel$" then matches only that
        // whole name, while "tower_archer_" matches whatever follows it. Where prefixes of two
        // pages fit, the earlier page wins.
        const std::string name = model.AssetName() + '$';
        const auto listed = std::ranges::find_if(prefixesByPage, [&](const auto& prefixes) {
            return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return name.starts_with(prefix); });
        });
        if (listed != prefixesByPage.end()) {
            pages[listed - prefixesByPage.begin()].emplace_back(model);
        } else {
            (Count(pages.back()) < ModelsPerSparePage ? pages.back() : pages.emplace_back()).emplace_back(model);
        }
    }
    return pages;
}

/// Lays out a page of models on a lawn and works them from the keyboard.
class ModelGallery final : public Component {
public:
    Ref<Camera> camera;

private:
    void Started() override { ShowPage(0); }

    void Update() override {
        // Digits reach only the first nine pages; the later ones need the arrows.
        for (int digit = 1; digit <= 9; ++digit) {
            if (Input::KeyDown(static_cast<Key>(static_cast<int>(Key::Digit0) + digit))) {
                ShowPage(digit - 1);
            }
        }
        if (const int step = Input::KeyDown(Key::Right) - Input::KeyDown(Key::Left)) {
            ShowPage(page + step);
        }
        flag = (flag + Input::KeyDown(Key::Space)) % Count(Flags);
        heading += Input::KeyDown(Key::R) ? 45 : 0;
        atGameScale ^= Input::KeyDown(Key::G);

        camera->orthographicSize = atGameScale ? GameHalfHeight : closeHalfHeight;
        // Exactly one flag is true at a time, because the loop clears the others as it sets the
        // chosen one.
        for (ModelView& view : object.GetAllInChildren<ModelView>()) {
            view.object.SetLocalRotation(Quat::Euler(0, heading, 0));
            for (int index = 0; index < Count(Flags); ++index) {
                view.animator->SetBool(Flags[index], index == flag);
            }
            if (Input::KeyDown(Key::F)) {
                view.Gesture(view.GetModel().HasPart("turret") ? "fire" : "flinch");
            }
        }
    }

    void ShowPage(int index) {
        // Wraps both ways, so that with 11 pages -1 becomes 10 and 11 becomes 0.
        page = (index + Count(pages)) % Count(pages);
        object.DestroyChildren();
        const Page& models = pages[page];
        // The cell is the longest side of the largest model plus 5%. Models are not scaled to fit,
        // so their sizes can be compared within a page.
        float cell = 0;
        for (const Model* model : models) {
            const Vec3 size = model->GetBounds().Size();
            cell = Max(cell, Max(size.x, Max(size.y, size.z)) * 1.05f);
        }
        // Five models stand in 4 columns and 2 rows, twenty in 6 columns and 4 rows. An empty
        // spare page gives 0 columns, which is why the division below uses at least 1.
        const int columns = Min(Count(models), Count(models) > 12 ? 6 : 4);
        const int rows = (Count(models) + columns - 1) / Max(columns, 1);
        for (int slot = 0; slot < Count(models); ++slot) {
            const int row = slot / columns;
            // Centres the grid on the origin: four columns lie at -1.5, -0.5, 0.5 and 1.5 cells,
            // before the spacing factors.
            const Vec3 place{static_cast<float>(slot % columns) - static_cast<float>(columns - 1) / 2, 0,
                             static_cast<float>(rows - 1) / 2 - static_cast<float>(row)};
            Object& stand = object.AddChild(models[slot]->AssetName(), place * Vec3{1.2f, 0, 1.15f} * cell);
            // Raises a model that reaches below its origin until it rests on the lawn, by 0.4 for
            // a lowest point of -0.4. One that hovers is left as it is.
            stand.Translate({0, Max(-models[slot]->GetBounds().min.y, 0), 0});
            AddAnimatedModel(stand, *models[slot]);
        }
        // Takes whichever needs more room, the rows or the columns. For 2 rows of 4 that is the
        // larger of 1.02 and 1.36, so 1.36 cells.
        closeHalfHeight = cell * Max(static_cast<float>(rows) * 0.44f + 0.14f, static_cast<float>(columns) * 0.34f);
        camera->Aim({0, cell * 0.3f, 0});
    }

    std::vector<Page> pages = SortIntoPages();
    int page = 0;
    int flag = 0;
    float heading = 155;
    float closeHalfHeight = 1;
    bool atGameScale = false;
};

} // namespace

void BuildModelGallery() {
    Mesh lawn;
    AddShape(lawn, Solid::Box({240, -1, 240}), Pose{}, {Color::Hex(0x7FB24A)});
    NewObject("Lawn").Add<MeshRenderer>(Share(std::move(lawn)), Material{.castsShadow = false});
    // The camera has to be set before Started runs, because ShowPage aims it.
    NewObject("ModelGallery").Add<ModelGallery>().camera = AddCamera({}, GameHalfHeight);
}

} // namespace orsk::dev
