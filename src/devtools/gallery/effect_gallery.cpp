/*
 * Shows the loaded effects in a captioned grid, page by page, with one more page for lines, ground
 * marks and materials. Turning a page destroys all stands and builds the new ones, and a timer
 * replays the particle effects so that short ones can be watched again. The number of children of
 * the gallery's object decides where the next stand goes, so nothing but stands may be added
 * directly below it.
 */
#include "devtools/gallery/effect_gallery.h"

#include "engine/effects/ground_mark.h"
#include "engine/effects/lines.h"
#include "engine/effects/particle_effect.h"
#include "engine/input/input.h"
#include "engine/models/model_view.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace orsk::dev {
namespace {

constexpr int Columns = 6;
constexpr int Rows = 3;
constexpr int PerPage = Columns * Rows;
constexpr Vec2 Cell{12.5f, 19};
constexpr float ReplaySeconds = 2;
constexpr std::string_view Figure = "enemy_plain";

/// A band of each land's ground under each row, since an effect has to read against them all.
SharedMesh MakeFloor() {
    Mesh mesh;
    // Three rows of 19 reach from -28.5 to 28.5, so the bands meet at -9.5 and 9.5, halfway
    // between the rows of stands at -19, 0 and 19.
    float near = -Cell.y * Rows / 2;
    for (const std::uint32_t ground : {0x4B4048, 0xE6F0F5, 0x7FB24A}) {
        const float far = near + Cell.y;
        mesh.AddQuad({-99, 0, near}, {-99, 0, far}, {99, 0, far}, {99, 0, near}, {Color::Hex(ground)});
        near = far;
    }
    return Share(std::move(mesh));
}

// A click or the right key goes on a page and the left key goes back, around the ends.
class EffectGallery final : public Component {
    void Started() override {
        ShowPage();
        Every(ReplaySeconds, [this] { Replay(); }, ReplaySeconds);
    }

    void Update() override {
        const bool back = Input::KeyDown(Key::Left);
        if (back || Input::PointerDown() || Input::KeyDown(Key::Right)) {
            // The last page, after the effects, has the lines and materials.
            const int pages = (Assets::All<Effect>().Count() + PerPage - 1) / PerPage + 1;
            // Going back adds `pages - 1`, so the remainder is never taken of a negative number.
            // With 40 effects there are 57 / 18 = 3 pages and the extra one, 4 in all, and back
            // from page 0 gives (0 + 3) % 4 = 3.
            page = (page + (back ? pages - 1 : 1)) % pages;
            ShowPage();
        }
        const float turn = Time::Now() * 5;
        for (Object* mover : movers) {
            // Relative to its parent, so it circles its own stand at a radius of 3.5, once in
            // about 1.3 seconds.
            mover->SetLocalPosition({std::cos(turn) * 3.5f, 1.5f, std::sin(turn) * 3.5f});
        }
    }

    void Replay() const {
        for (ParticleEffect& effect : object.GetAllInChildren<ParticleEffect>()) {
            effect.Play();
        }
    }

    void ShowPage() {
        // Comes before any `AddStand`, which counts the children to find a free place. The movers
        // are cleared along with it because they point below the old stands.
        object.DestroyChildren();
        movers.clear();
        const Snapshot<Effect> effects = Assets::All<Effect>();
        // On the extra page the first index is already at or past the number of effects, so the
        // loop adds nothing.
        for (int index = page * PerPage; index < Min((page + 1) * PerPage, effects.Count()); ++index) {
            const std::string& name = effects[index].AssetName();
            ParticleEffect& effect = AttachEffect(AddStand(name), name);
            effect.object.SetLocalRotation(Quat::Euler(0, 90, 0));
            if (name.ends_with("Trail")) {
                // Effects named as trails are carried around in a circle by `Update`, since a
                // trail shows itself in motion.
                movers.emplace_back(effect.object);
            } else if (effect.IsLooping() && name != "FlameJet") {
                // Looping effects other than the flame jet get a figure, to be seen on a body. It
                // is a child of the effect and so shares its quarter turn.
                AddModel(effect.object.AddChild("Figure"), Figure).object.Rotate({0, 60, 0});
            }
        }
        // No stand was added, so this is the extra page.
        if (object.ChildCount() == 0) {
            ShowLinesAndMarks();
            ShowMaterials();
        }
    }

    void ShowLinesAndMarks() {
        // Each round adds six stands and so fills one row, which puts the same set on two of the
        // grounds. The last row is left for the six stands of `ShowMaterials`; a stand more in
        // either would push the later ones out of their rows.
        for (int row = 0; row < Rows - 1; ++row) {
            AddStand("Range").Add<GroundMark>(6, Color::Hex(0x8FDCFF));
            GroundMark& target = AddStand("Target").Add<GroundMark>(5, Color::Hex(0xFF5A3C));
            target.stamp = Stamp::Target;
            target.dashes = 14;
            target.spin = 30;
            GroundMark& hold = AddStand("Progress").Add<GroundMark>(3, Color::Hex(0xFFD860));
            hold.progress = 0.7f;
            hold.rim = 0.7f;
            AddLine("Beam", Color::Hex(0xB858FF));
            AddLine("Lightning", Color::Hex(0x58B8FF)).jag = 0.7f;
            // The trail sits on a child of the stand, so it can circle while the caption stays
            // put.
            movers.emplace_back(
                AddStand("Trail").AddChild("Mover").Add<MotionTrail>(Color::Hex(0xFFB040), 0.8f, 0.4f).object);
        }
    }

    void ShowMaterials() {
        const std::array<Vec3, 3> way{{{-5, 0, -3}, {0, 0, 0}, {5, 0, 0}}};
        AddStand("Arrows").Add<MeshRenderer>(Share(MakeArrowStrip(way, 2.2f, 2.5f)),
                                             Material{Surface::Arrows, Color::Hex(0xFF5A3C)});
        AddModel(AddStand("Unlit"), Figure).material.surface = Surface::Unlit;
        AddModel(AddStand("Additive"), Figure).material.surface = Surface::Additive;
        AddModel(AddStand("Faded"), Figure).material.opacity = 0.5f;
        AddModel(AddStand("Coated"), Figure).material.coat = Color::Hex(0x90D8FC, 0.7f);
        ModelView& struck = AddModel(AddStand("Flash"), Figure);
        struck.Every(0.5f, [&struck] { struck.Flash(); });
    }

    Polyline& AddLine(const std::string& name, Color color) {
        Polyline& line = AddStand(name).Add<Polyline>();
        line.points = {{-5, 4, 0}, {5, 1, 0}};
        // The points are relative to the stand, so every line can use the same two.
        line.worldSpace = false;
        line.colors = {color};
        line.style.width = 0.9f;
        return line;
    }

    /// The next free place of the page, with its caption.
    Object& AddStand(const std::string& name) {
        const int row = object.ChildCount() / Columns;
        // Centres the grid on the origin, with the first row at the far end of z. The ninth stand,
        // index 8, is in row 1 and column 2, so its place is (-0.5, 0), which the cell size turns
        // into x = -6.25 and z = 0.
        const Vec2 place{float(object.ChildCount() % Columns) - (Columns - 1) / 2.f, (Rows - 1) / 2.f - float(row)};
        Object& stand = object.AddChild(name, Vec3::FromXZ(place * Cell));
        AddWidget<Label>(AddPinnedCanvas(stand, "Caption", {0, 0, -7.5f}), "Name", name).FontSize(30);
        return stand;
    }

    int page = 0;
    std::vector<Ref<Object>> movers;
};

} // namespace

void BuildEffectGallery() {
    AddCamera({}, 21.5f);
    // An object of its own, because turning a page destroys everything below the gallery's object.
    NewObject("Floor").Add<MeshRenderer>(MakeFloor(), Material{.castsShadow = false});
    NewObject("Effects").Add<EffectGallery>();
}

} // namespace orsk::dev
