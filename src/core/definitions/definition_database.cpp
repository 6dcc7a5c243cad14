/*
 * Looks definitions up by id along two routes. The databases search only the entries that content
 * lists: towers and heroes through an index built on demand, spells by a scan of the list. The
 * free lookup at the end ignores those lists and scans the loaded assets. The checks tie the two
 * together by asking a database for each loaded definition.
 */
#include "core/definitions/definition_database.h"

#include "engine/data/archive.h"

namespace orsk {

namespace {

/// Reports definitions that the game could not reach through the database.
template <class T, class Database> void CheckListed(const Database& database, Problems& problems) {
    // Comparing addresses catches both faults: an unlisted definition gives null, and one with a
    // shared id may give its twin.
    for (const T& definition : Assets::All<T>()) {
        problems.Require(database.Get(definition.ID()) == &definition, "{0} is not listed, or shares its id",
                         definition.AssetName());
    }
}

// With duplicate ids, the first loaded match wins.
template <class T> const T* FindLoaded(std::string_view id) {
    for (const T& definition : Assets::All<T>()) {
        if (definition.ID() == id) {
            return &definition;
        }
    }
    return nullptr;
}

} // namespace

template <class T> const T* DefinitionDatabase<T>::Get(std::string_view id) const {
    if (id.empty()) {
        return nullptr;
    }
    // The first lookup with an id builds the index, so `definitions` must be filled by then.
    if (!lookup.IsBuilt()) {
        lookup.Build(definitions, [](const T& definition) { return definition.ID(); });
    }
    return lookup.Find(id);
}

template <class T> void DefinitionDatabase<T>::Fields(Archive& a) { a("definitions", definitions); }

template <class T> void DefinitionDatabase<T>::Check(Problems& problems) const { CheckListed<T>(*this, problems); }

template class DefinitionDatabase<TowerDefinitionSO>;
template class DefinitionDatabase<HeroInnitSO>;

SpellStrategySO* AbilityDatabaseSO::Get(std::string_view id) const {
    // Empty entries in the list are skipped.
    const auto found = std::ranges::find_if(
        AllAbilities, [&](const SpellStrategySO* spell) { return spell && spell->abilityID == id; });
    return found == AllAbilities.end() ? nullptr : found->Get();
}

void AbilityDatabaseSO::Fields(Archive& a) { a("AllAbilities", AllAbilities); }

void AbilityDatabaseSO::Check(Problems& problems) const { CheckListed<SpellStrategySO>(*this, problems); }

const InstancedDefinition* FindDefinition(std::string_view id, EntityType type) {
    switch (type) {
    case EntityType::Tower: return FindLoaded<TowerDefinitionSO>(id);
    case EntityType::Spell: return FindLoaded<SpellStrategySO>(id);
    // Heroes end here too, as their definition is not an `InstancedDefinition`.
    default: return nullptr;
    }
}

} // namespace orsk
